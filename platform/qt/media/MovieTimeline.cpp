#include "platform/qt/media/MovieTimeline.h"

namespace gv {
namespace {

constexpr std::int64_t kLongestJumpWithBreaksUs = 10'000'000;
constexpr std::int64_t kLongestJumpUs = 3'600'000'000LL;

}  // namespace

MovieTimeline::MovieTimeline(bool declaresBreaks)
    : longestJumpUs_(declaresBreaks ? kLongestJumpWithBreaksUs : kLongestJumpUs) {}

std::int64_t MovieTimeline::Place(std::int64_t stampUs, std::int64_t durationUs) {
  std::int64_t at = stampUs - shiftUs_;
  // The first piece is measured from the movie's start, the others from
  // the end of the one before.
  const std::int64_t jump = at - nextUs_;
  if (jump > longestJumpUs_ || jump < -longestJumpUs_) {
    shiftUs_ += jump;
    at = nextUs_;
  }
  nextUs_ = at + (durationUs > 0 ? durationUs : 0);
  return at;
}

}  // namespace gv
