/*
 * Counts the looks in a row at which a running play is at an unchanged position; a look at a
 * paused play resets the count.
 */
#include "platform/qt/media/StandstillWatch.h"

namespace gv {

bool StandstillWatch::Look(bool running, std::int64_t position) {
  if (!running) {
    still_ = 0;
    last_ = -1;
    return false;
  }
  still_ = position == last_ ? still_ + 1 : 0;
  last_ = position;
  return still_ >= looks_;
}

}  // namespace gv
