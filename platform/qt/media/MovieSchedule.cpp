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
// picture shown a little late is better than none. A packet whose picture
// would be passed over even if decoded at once is not decoded where the
// stream can start again soon: at the next packet, or at a key picture due
// within a second.
constexpr std::int64_t kMostLateUs = 100'000;
constexpr std::int64_t kNearKeyUs = 1'000'000;
// The longest a picture stands past its time while pictures come late:
// then a late one is shown, and a pass whose decoding lags ends this long
// after its pictures.
constexpr std::int64_t kLongestStandUs = 1'000'000;
// What a picture's decoder is fed in vain before the movie is refused:
// far more packets than any decoder holds back (its threads, its
// reordering), or what a few of the largest (4K, each its own key picture)
// take.
constexpr std::size_t kRefusalPackets = 64;
constexpr std::size_t kRefusalBytes = 32u << 20;

bool Past(std::int64_t endUs, std::int64_t nowUs) {
  return endUs != MovieSchedule::kNoTime && nowUs - endUs > kMostLateUs;
}

}  // namespace

bool MovieSchedule::SoundToCome(const Reading& reading, const Sound& sound) const {
  if (!streams_.sound || !streams_.output || sound.done || sound.stopped || read_) return false;
  // Pictures read this far past it: the sound has ended in the file.
  return !streams_.picture || reading.picturesReadUs - sound.decodedUs <= kLongestApartUs;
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
  // The pictures read are held for it only up to a bound.
  return SoundToCome(reading, sound) && (!streams_.picture || reading.queuedBytes < kMostQueuedBytes);
}

bool MovieSchedule::MakesRoomForSound(const Reading& reading, const Sound& sound) const {
  return streams_.picture && !sound.stands && SoundToCome(reading, sound) &&
         reading.queuedBytes >= kMostQueuedBytes && sound.waitingUs < kSoundAheadUs;
}

bool MovieSchedule::ReadsOn(const Reading& reading, const Sound& sound) const {
  if (read_) return false;
  if (streams_.picture && reading.queued < kPacketsAhead) return true;
  return WantsSound(reading, sound);
}

FfmpegMovieDecoder::Decoding MovieSchedule::DecodingOf(const Packet& packet, std::int64_t nowUs, Lag& lag) {
  if (lag.shownAtUs == kNoTime || !Past(packet.endUs, nowUs)) return Decoding::All;
  const std::int64_t startUs = packet.startUs != kNoTime ? packet.startUs : packet.endUs;
  lag.behindFromUs = lag.behindFromUs == kNoTime ? startUs : std::min(lag.behindFromUs, startUs);
  if (packet.intraOnly) return Decoding::SkipToKey;
  if (packet.nextKeyUs != kNoTime && packet.nextKeyUs - nowUs <= kNearKeyUs) return Decoding::SkipToKey;
  return Decoding::NonReference;
}

FfmpegMovieDecoder::Placed MovieSchedule::Place(std::int64_t startUs, std::int64_t durationUs, std::int64_t nowUs,
                                                Lag& lag) {
  const std::int64_t behindFrom = lag.behindFromUs == kNoTime ? startUs : std::min(lag.behindFromUs, startUs);
  if (lag.shownAtUs != kNoTime && Past(startUs + durationUs, nowUs) &&
      nowUs - std::max(lag.shownAtUs, behindFrom) < kLongestStandUs) {
    lag.behindFromUs = behindFrom;
    return Placed::PassOver;
  }
  lag.shownAtUs = std::max(nowUs, startUs);
  lag.behindFromUs = kNoTime;
  return Placed::Show;
}

std::int64_t MovieSchedule::PastBy(std::int64_t nowUs) { return nowUs - kMostLateUs - 1; }

bool MovieSchedule::WantsPicture() const { return ahead_.size() < kPicturesAhead; }

void MovieSchedule::Add(DecodedPicture&& picture) {
  pictureEndUs_ = std::max(pictureEndUs_, picture.startUs + picture.durationUs);
  ahead_.push_back(std::move(picture));
}

bool MovieSchedule::Due(std::int64_t nowUs) const { return !ahead_.empty() && ahead_.front().startUs <= nowUs; }

DecodedPicture MovieSchedule::TakeDue(std::int64_t nowUs) {
  while (handedOn_ && ahead_.size() > 1 && nowUs - ahead_[1].startUs > kMostLateUs) {
    ahead_.pop_front();
    ++passedOver_;
  }
  handedOn_ = true;
  DecodedPicture due = std::move(ahead_.front());
  ahead_.pop_front();
  return due;
}

bool MovieSchedule::Refused(const Streams& streams, const Reading& reading) {
  if (!streams.picture || reading.anyPicture) return false;
  return reading.picturesDone || reading.packetsFed >= kRefusalPackets || reading.bytesFed >= kRefusalBytes;
}

bool MovieSchedule::Ended(std::int64_t nowUs, const Reading& reading, const Sound& sound) const {
  // A movie never ends as played without a picture: it is refused.
  if (!read_ || (streams_.picture && !reading.anyPicture) || nowUs < pictureEndUs_) return false;
  if (streams_.sound && !(streams_.output && !sound.stopped ? sound.done : nowUs >= sound.placedUs)) return false;
  if (!streams_.picture || (reading.picturesDone && ahead_.empty())) return true;
  // The decoding lags behind the play: what it still holds is let go,
  // where the packets tell how far the pictures reach.
  return reading.picturesEndUs != kNoTime && nowUs - std::max(pictureEndUs_, reading.picturesEndUs) >= kLongestStandUs;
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
