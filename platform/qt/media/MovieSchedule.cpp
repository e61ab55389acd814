#include "platform/qt/media/MovieSchedule.h"

#include <algorithm>

namespace gv {
namespace {

// Decoded ahead of the play: a few pictures, and enough sound that the
// output never runs dry between two steps.
constexpr std::size_t kPicturesAhead = 2;
constexpr std::int64_t kSoundAheadUs = 500'000;
// Picture packets read ahead of their decoding: enough for a decoder's
// threads and a burst of small packets.
constexpr std::size_t kPacketsAhead = 32;
// The reading goes on for the sound while the picture packets it holds
// stay under this, and lie no further ahead of the sound than the next.
constexpr std::size_t kMostQueuedBytes = 64u << 20;
constexpr std::int64_t kLongestApartUs = 10'000'000;
// A picture is passed over only when it is this late, past its own end:
// a sound's clock may step on by a few of its blocks at once, and a
// picture shown a little late is better than none. One a second late or
// more has the decoding skip to the next key picture.
constexpr std::int64_t kMostLateUs = 100'000;
constexpr std::int64_t kCatchUpUs = 1'000'000;
// What a movie is read for in vain before it is refused: a few seconds of
// its pictures, or what a few of the largest (4K, each its own key picture)
// take while a decoder's threads fill.
constexpr std::size_t kRefusalBytes = 32u << 20;
constexpr std::int64_t kRefusalUs = 5'000'000;

}  // namespace

bool MovieSchedule::BeforeRefusal(const Streams& streams, const Reading& reading) {
  return streams.picture && !reading.anyPicture &&
         (reading.pictureBytesRead >= kRefusalBytes || reading.picturesReadUs >= kRefusalUs);
}

bool MovieSchedule::WantsSound(const Reading& reading, const Sound& sound) const {
  // Without an output the sound is still decoded: its length is the play's
  // when there is no picture. So is one whose output gave it up, and one
  // whose output stands, as far as the play has gone.
  if (!streams_.output || sound.stopped) return streams_.sound && !streams_.picture;
  if (sound.stands) return !streams_.picture && sound.placedUs < sound.playUs + kSoundAheadUs;
  return AwaitsSound(reading, sound) && sound.waitingUs < kSoundAheadUs;
}

bool MovieSchedule::AwaitsSound(const Reading& reading, const Sound& sound) const {
  if (!streams_.sound || !streams_.output || sound.done || sound.stopped || read_) return false;
  if (!streams_.picture) return true;
  // The pictures read are held for it only up to a bound: past it the
  // sound has ended in the file, or lies too far on.
  return reading.queuedBytes < kMostQueuedBytes && reading.picturesReadUs - sound.decodedUs <= kLongestApartUs &&
         !BeforeRefusal(streams_, reading);
}

bool MovieSchedule::ReadsOn(const Reading& reading, const Sound& sound) const {
  if (read_ || BeforeRefusal(streams_, reading)) return false;
  if (streams_.picture && reading.queued < kPacketsAhead) return true;
  return WantsSound(reading, sound);
}

FfmpegMovieDecoder::Placed MovieSchedule::Place(std::int64_t startUs, std::int64_t durationUs, std::int64_t nowUs) {
  const std::int64_t late = nowUs - (startUs + durationUs);
  if (late > kCatchUpUs) return Placed::SkipToKey;
  if (late > kMostLateUs) return Placed::PassOver;
  return Placed::Show;
}

bool MovieSchedule::WantsPicture() const { return ahead_.size() < kPicturesAhead; }

void MovieSchedule::Add(DecodedPicture&& picture) {
  pictureEndUs_ = std::max(pictureEndUs_, picture.startUs + picture.durationUs);
  ahead_.push_back(std::move(picture));
}

bool MovieSchedule::Due(std::int64_t nowUs) const { return !ahead_.empty() && ahead_.front().startUs <= nowUs; }

DecodedPicture MovieSchedule::TakeDue(std::int64_t nowUs) {
  while (ahead_.size() > 1 && nowUs - ahead_[1].startUs > kMostLateUs) {
    ahead_.pop_front();
    ++passedOver_;
  }
  DecodedPicture due = std::move(ahead_.front());
  ahead_.pop_front();
  return due;
}

bool MovieSchedule::Refused(const Streams& streams, const Reading& reading, std::size_t bytesTried,
                            std::int64_t triedUs) {
  if (!streams.picture || reading.anyPicture) return false;
  return reading.picturesDone || bytesTried >= kRefusalBytes || triedUs >= kRefusalUs;
}

bool MovieSchedule::Ended(std::int64_t nowUs, const Reading& reading, const Sound& sound) const {
  if (!read_ || (streams_.picture && !reading.picturesDone) || !ahead_.empty() || nowUs < pictureEndUs_) return false;
  if (!streams_.sound) return true;
  return streams_.output && !sound.stopped ? sound.done : nowUs >= sound.placedUs;
}

std::int64_t MovieSchedule::WaitUs(std::int64_t nowUs, const Sound& sound, std::int64_t most) const {
  std::int64_t next = nowUs + most;
  if (!ahead_.empty())
    next = ahead_.front().startUs;
  else if (read_ && !streams_.output)
    next = std::max(pictureEndUs_, streams_.sound ? sound.placedUs : 0);
  return std::clamp<std::int64_t>(next - nowUs, 0, most);
}

}  // namespace gv
