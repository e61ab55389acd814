#include "platform/qt/media/MovieSchedule.h"

#include <algorithm>

namespace gv {
namespace {

// Decoded ahead of the play: a few pictures, and enough sound that the
// output never runs dry between two steps.
constexpr std::size_t kPicturesAhead = 3;
constexpr std::int64_t kSoundAheadUs = 500'000;
// Pictures this far ahead of the sound decoded: in a file whose streams
// are interleaved as usual, the sound has ended (or pauses) there.
constexpr std::int64_t kSoundBehindUs = 2'000'000;
// Pictures kept while the sound is read; past this the earliest are passed
// over, and then only when the sound lies far on in the file.
constexpr std::size_t kMostPictureBytes = 64u << 20;
// Streams that lie further apart than this in a file are not waited for.
constexpr std::int64_t kLongestApartUs = 10'000'000;
// A picture is passed over only when the one after it is this late too: a
// sound's clock may step on by a few of its blocks at once, and a picture
// shown a little late is better than none.
constexpr std::int64_t kMostLateUs = 100'000;
// The length a file states for its sound may be rounded.
constexpr std::int64_t kStatedSlackUs = 100'000;

std::size_t BytesOf(const DecodedPicture& picture) { return std::size_t(picture.stride) * picture.height; }

}  // namespace

bool MovieSchedule::SoundBehind(const Sound& sound) const {
  return streams_.picture && latestUs_ > sound.decodedUs + kSoundBehindUs;
}

bool MovieSchedule::AwaitsSound(const Sound& sound) const {
  if (!streams_.sound || !streams_.output || sound.done || read_) return false;
  if (!SoundBehind(sound)) return true;
  // The sound has ended in the file, or pauses, unless the file says it
  // goes on: then it lies further on in the file.
  return streams_.soundStatedEndUs > sound.decodedUs + kStatedSlackUs &&
         latestUs_ - sound.decodedUs <= kLongestApartUs;
}

bool MovieSchedule::WantsSound(const Sound& sound) const {
  // Without an output the sound is still decoded: its length is the play's
  // when there is no picture. So is one whose output gave it up, so that
  // the pass reaches the file's end.
  if (!streams_.output || sound.stopped) return streams_.sound && !streams_.picture;
  if (!AwaitsSound(sound) || sound.waitingUs >= kSoundAheadUs) return false;
  // As usual the sound comes with its pictures: more pictures are kept for
  // it only up to a bound, and then the play shows them first.
  return SoundBehind(sound) || ahead_.size() < kPicturesAhead || aheadBytes_ < kMostPictureBytes;
}

MovieSchedule::Read MovieSchedule::NextRead(const Sound& sound) const {
  if (read_) return Read::No;
  if (streams_.picture && ahead_.size() < kPicturesAhead) return Read::Yes;
  if (!WantsSound(sound)) return Read::No;
  if (aheadBytes_ >= kMostPictureBytes && ahead_.size() > 1) return Read::PassingOverTheEarliest;
  return Read::Yes;
}

void MovieSchedule::Add(DecodedPicture&& picture) {
  anyPicture_ = true;
  latestUs_ = std::max(latestUs_, picture.startUs);
  pictureEndUs_ = std::max(pictureEndUs_, picture.startUs + picture.durationUs);
  aheadBytes_ += BytesOf(picture);
  ahead_.push_back(std::move(picture));
}

void MovieSchedule::PassOverEarliest() {
  if (ahead_.empty()) return;
  aheadBytes_ -= BytesOf(ahead_.front());
  ahead_.pop_front();
}

bool MovieSchedule::Due(std::int64_t nowUs) const { return !ahead_.empty() && ahead_.front().startUs <= nowUs; }

DecodedPicture MovieSchedule::TakeDue(std::int64_t nowUs) {
  while (ahead_.size() > 1 && nowUs - ahead_[1].startUs > kMostLateUs) PassOverEarliest();
  DecodedPicture due = std::move(ahead_.front());
  aheadBytes_ -= BytesOf(due);
  ahead_.pop_front();
  return due;
}

bool MovieSchedule::Ended(std::int64_t nowUs, const Sound& sound) const {
  if (!read_ || !ahead_.empty() || nowUs < pictureEndUs_) return false;
  if (!streams_.sound) return true;
  return streams_.output ? sound.done : nowUs >= sound.decodedUs;
}

std::int64_t MovieSchedule::WaitUs(std::int64_t nowUs, const Sound& sound, std::int64_t most) const {
  std::int64_t next = nowUs + most;
  if (!ahead_.empty())
    next = ahead_.front().startUs;
  else if (read_ && !streams_.output)
    next = std::max(pictureEndUs_, streams_.sound ? sound.decodedUs : 0);
  return std::clamp<std::int64_t>(next - nowUs, 0, most);
}

}  // namespace gv
