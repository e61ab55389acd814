#pragma once
// The millisecond clock every wait and animation is timed by, and the hook
// through which a wait lets pending window events run.
#include <cstdint>
#include <functional>

namespace gv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds of a free-running 32-bit counter (wraps like timeGetTime).
  virtual std::uint32_t Now() = 0;
  // Called by a waiting loop that still needs `ms` milliseconds: a real clock
  // sleeps a little, a fake one advances.
  virtual void Idle(std::uint32_t ms) = 0;
};

// The program-wide clock: the system clock unless a test installed another.
Clock& GetClock();
// Installs `clock` (not owned); nullptr restores the system clock.
void SetClock(Clock* clock);

// Runs pending window events; does nothing until a window layer installs a pump.
void PumpEvents();
void SetEventPump(std::function<void()> pump);

}  // namespace gv
