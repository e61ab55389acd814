#pragma once
// The place of one stream's pieces on a movie's timeline, from the times the
// file stamps on them. A jump of the times is a break in the file's times,
// not a pause of the movie, only where the file's format says its times may
// break (an MPEG transport stream, say) and the jump is over 10 s; in other
// formats a still or a silence may last that long, and only a jump of more
// than an hour is taken for a break. After a break the stream goes on from
// where it was. A stream's first piece is held to the same bound from the
// movie's start. Nothing here knows of a decoder, an output or a clock.
#include <cstdint>

namespace gv {

class MovieTimeline {
 public:
  explicit MovieTimeline(bool declaresBreaks);

  // The place of a piece stamped `stampUs` (from the movie's start) that
  // lasts `durationUs`.
  std::int64_t Place(std::int64_t stampUs, std::int64_t durationUs);
  // Where the stream's pieces placed so far end.
  std::int64_t EndUs() const { return nextUs_; }
  // The longest jump that is not a break.
  std::int64_t LongestJumpUs() const { return longestJumpUs_; }

 private:
  const std::int64_t longestJumpUs_;
  std::int64_t shiftUs_ = 0;  // taken from every stamp: the breaks so far
  std::int64_t nextUs_ = 0;   // where the last piece placed ends
};

}  // namespace gv
