#pragma once
// A test's fake clock watched for a wait made inside another one. A wait
// that lets window events run calls the clock's idle step while it waits;
// `meanwhile` runs at each idle step of an outermost wait, as what the
// user does while the window waits (a press, a hover, a timer's tick), and
// is given the milliseconds waited so far. A step it starts that waits
// again shows as a depth of two.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "support/WatchingClock.h"

namespace gvtest {

class NestedWaits {
 public:
  NestedWaits(gv::FakeClock& clock, std::function<void(std::uint32_t waited)> meanwhile)
      : meanwhile_(std::move(meanwhile)), watch_(clock, [this](std::uint32_t ms) { Step(ms); }) {}

  // The deepest wait seen since the last Restart: 0 when nothing waited.
  int Deepest() const { return deepest_; }
  std::uint32_t Waited() const { return waited_; }
  void Restart() { deepest_ = 0, waited_ = 0; }

 private:
  void Step(std::uint32_t ms) {
    ++depth_;
    deepest_ = std::max(deepest_, depth_);
    waited_ += ms;
    if (depth_ == 1) meanwhile_(waited_);
    --depth_;
  }

  std::function<void(std::uint32_t)> meanwhile_;
  int depth_ = 0, deepest_ = 0;
  std::uint32_t waited_ = 0;
  WatchingClock watch_;
};

}  // namespace gvtest
