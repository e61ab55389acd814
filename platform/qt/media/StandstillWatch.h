#pragma once
// The end guard of a play that a stream's end should end: it looks at the
// play now and then and tells when the play has stood still (running, its
// position unchanged) for so many looks in a row that it will not move on.
// A paused play stands still by choice and is not counted.
#include <cstdint>

namespace gv {

class StandstillWatch {
 public:
  explicit StandstillWatch(int looks) : looks_(looks) {}
  // One look at the play; true once it has stood still for all the looks.
  bool Look(bool running, std::int64_t position);

 private:
  int looks_;
  int still_ = 0;
  std::int64_t last_ = -1;
};

}  // namespace gv
