#pragma once
#include "platform/Clock.h"

namespace gv {

// The real millisecond clock, counted from the program's start.
class SystemClock : public Clock {
 public:
  std::uint32_t Now() override;
  void Idle(std::uint32_t ms) override;
};

}  // namespace gv
