#pragma once
// A test's fake clock seen through an observer of every wait's idle step,
// and of every reading where one is asked for, installed as the program's
// clock for the observer's lifetime.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "platform/FakeClock.h"

namespace gvtest {

// With a `longestStep`, a wait wakes at least that often, as the system
// clock's do.
class WatchingClock : public gv::Clock {
 public:
  WatchingClock(gv::FakeClock& inner, std::function<void(std::uint32_t)> onIdle,
                std::uint32_t longestStep = std::numeric_limits<std::uint32_t>::max())
      : inner_(inner), onIdle_(std::move(onIdle)), longestStep_(longestStep) {
    gv::SetClock(this);
  }
  ~WatchingClock() override { gv::SetClock(&inner_); }
  // `onReading` runs at each reading of the clock as well, on the thread
  // that reads it: a moment inside a look that waits for nothing.
  void OnEachReading(std::function<void()> onReading) { onReading_ = std::move(onReading); }
  std::uint32_t Now() override {
    if (onReading_) onReading_();
    return inner_.Now();
  }
  void Idle(std::uint32_t ms) override {
    onIdle_(ms);
    inner_.Idle(std::min(ms, longestStep_));
  }

 private:
  gv::FakeClock& inner_;
  std::function<void(std::uint32_t)> onIdle_;
  std::uint32_t longestStep_;
  std::function<void()> onReading_;
};

}  // namespace gvtest
