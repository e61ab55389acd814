/*
 * Waits advance the test clock at once, a zero wait by one millisecond; the guard installs it.
 */
#include "platform/FakeClock.h"

namespace gv {

void FakeClock::Idle(std::uint32_t ms) {
  std::uint32_t step = ms == 0 ? 1 : ms;
  now_ += step;
  idle_ += step;
}

ScopedFakeClock::ScopedFakeClock(std::uint32_t start) : clock_(start) { SetClock(&clock_); }

ScopedFakeClock::~ScopedFakeClock() { SetClock(nullptr); }

}  // namespace gv
