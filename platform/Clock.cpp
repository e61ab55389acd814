/*
 * Holds the installed clock and event pump, with the system clock and no pump as the defaults.
 */
#include "platform/Clock.h"

#include <atomic>

#include "platform/SystemClock.h"

namespace gv {
namespace {

// Read by the players' threads too.
std::atomic<Clock*> g_clock{nullptr};

std::function<void()>& Pump() {
  static std::function<void()> pump;
  return pump;
}

}  // namespace

Clock& GetClock() {
  static SystemClock system;
  // One load, so a concurrent SetClock cannot change the pointer between the test and its use.
  Clock* installed = g_clock;
  return installed ? *installed : system;
}

void SetClock(Clock* clock) { g_clock = clock; }

void PumpEvents() {
  if (Pump()) Pump()();
}

void SetEventPump(std::function<void()> pump) { Pump() = std::move(pump); }

}  // namespace gv
