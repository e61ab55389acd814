#include "platform/Clock.h"

#include "platform/SystemClock.h"

namespace gv {
namespace {

Clock* g_clock = nullptr;

std::function<void()>& Pump() {
  static std::function<void()> pump;
  return pump;
}

}  // namespace

Clock& GetClock() {
  static SystemClock system;
  return g_clock ? *g_clock : system;
}

void SetClock(Clock* clock) { g_clock = clock; }

void PumpEvents() {
  if (Pump()) Pump()();
}

void SetEventPump(std::function<void()> pump) { Pump() = std::move(pump); }

}  // namespace gv
