#include "platform/qt/media/MovieTimeline.h"

#include <algorithm>
#include <cstdlib>

namespace gv {
namespace {

constexpr std::int64_t kLongestJumpWithBreaksUs = 10'000'000;
constexpr std::int64_t kLongestJumpUs = 3'600'000'000LL;
// Where times break, a stream may step back by a couple of its pieces (a
// picture, a block of sound): stamps rounded, or a piece's length stated
// a little long. A piece of no stated length counts as this long.
constexpr std::int64_t kPiecesBack = 2;
constexpr std::int64_t kShortestPieceUs = 25'000;
// How far apart two streams' ends, or their new stamps, may lie at one
// break: the sound of a recording may end, or start, a little before or
// after its pictures.
constexpr std::int64_t kAgreeUs = 1'000'000;

}  // namespace

MovieTimeline::MovieTimeline(bool declaresBreaks) : movie_(std::make_shared<Movie>(declaresBreaks)), stream_(0) {
  movie_->streams.emplace_back();
}

MovieTimeline MovieTimeline::AnotherStream(Order order) {
  const std::lock_guard<std::mutex> lock(movie_->mutex);
  movie_->streams.emplace_back().asRead = order == Order::AsRead;
  return MovieTimeline(movie_, movie_->streams.size() - 1);
}

bool MovieTimeline::Breaks(std::int64_t jumpUs, std::int64_t pieceUs, std::int64_t beforeUs) const {
  if (!movie_->declaresBreaks) return jumpUs > kLongestJumpUs || jumpUs < -kLongestJumpUs;
  return jumpUs > kLongestJumpWithBreaksUs || jumpUs < -kPiecesBack * std::max({pieceUs, beforeUs, kShortestPieceUs});
}

bool MovieTimeline::Agrees(const Stream& stream, const Movie::Break& other, std::int64_t stampUs) const {
  // The same break: it leaves from about where the other left, or goes on
  // from about the same stamp.
  return std::abs(stream.nextUs - other.placeUs) <= kAgreeUs || std::abs(stampUs - other.toUs) <= kAgreeUs;
}

std::int64_t MovieTimeline::GoesOnFrom(const Stream& stream) const {
  // A stream's first piece far in goes on from the movie's start.
  if (!stream.asRead || !stream.any) return stream.nextUs;
  // Another stream read that reaches past it by more than a couple of
  // pieces lasts longer before a join; where the file's times only jump,
  // the streams read end about together, and each goes on as it was.
  std::int64_t furthest = stream.nextUs;
  for (const Stream& other : movie_->streams)
    if (other.asRead && other.nextUs - stream.nextUs > kPiecesBack * std::max({stream.pieceUs, other.pieceUs,
                                                                                kShortestPieceUs}))
      furthest = std::max(furthest, other.nextUs);
  return furthest;
}

std::int64_t MovieTimeline::Place(std::int64_t stampUs, std::int64_t durationUs) {
  const std::lock_guard<std::mutex> lock(movie_->mutex);
  Stream& stream = movie_->streams[stream_];
  std::vector<Movie::Break>& breaks = movie_->breaks;
  const std::int64_t duration = std::max<std::int64_t>(durationUs, 0);
  // The first piece is measured from the movie's start, the others from
  // the end of the one before.
  if (Breaks(stampUs - stream.shiftUs - stream.nextUs, duration, stream.pieceUs)) {
    // The next break of the movie's it has not come to that agrees: one
    // of another stream alone (its first piece far in, a stamp wrong once)
    // is passed by.
    std::size_t next = stream.breaks;
    while (next < breaks.size() && !Agrees(stream, breaks[next], stampUs)) ++next;
    if (next < breaks.size()) {
      stream.shiftUs = breaks[next].shiftUs;
      stream.breaks = next + 1;
    } else {
      // The first to come to it goes on from where it, or the reading,
      // had reached: a stream the reading is ahead in comes to a join
      // first, and one stamped wrong once is not taken where another
      // stream is.
      const std::int64_t from = GoesOnFrom(stream);
      stream.shiftUs = stampUs - from;
      breaks.push_back({stream.shiftUs, from, stampUs});
      stream.breaks = breaks.size();
    }
  }
  const std::int64_t at = stampUs - stream.shiftUs;
  stream.nextUs = at + duration;
  stream.pieceUs = duration;
  stream.any = true;
  return at;
}

std::int64_t MovieTimeline::EndUs() const {
  const std::lock_guard<std::mutex> lock(movie_->mutex);
  return movie_->streams[stream_].nextUs;
}

}  // namespace gv
