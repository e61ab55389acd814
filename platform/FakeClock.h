#pragma once
#include <atomic>

#include "platform/Clock.h"

namespace gv {

// A clock for tests: time moves only when told to, and a wait advances it at
// once to its end, so timed code runs instantly and exactly. A player's
// thread may wait on it beside the window thread.
class FakeClock : public Clock {
 public:
  explicit FakeClock(std::uint32_t start = 0) : now_(start) {}
  std::uint32_t Now() override { return now_; }
  void Idle(std::uint32_t ms) override;
  void Advance(std::uint32_t ms) { now_ += ms; }
  void Set(std::uint32_t t) { now_ = t; }
  // Total milliseconds that waits have spent in Idle.
  std::uint64_t IdleTotal() const { return idle_; }

 private:
  std::atomic<std::uint32_t> now_;
  std::atomic<std::uint64_t> idle_{0};
};

// Installs a FakeClock for the lifetime of the guard.
class ScopedFakeClock {
 public:
  explicit ScopedFakeClock(std::uint32_t start = 0);
  ~ScopedFakeClock();
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
  FakeClock& clock() { return clock_; }

 private:
  FakeClock clock_;
};

}  // namespace gv
