#include "platform/qt/media/PlayClock.h"

#include "platform/Clock.h"
#include "platform/qt/media/SoundPlacer.h"

namespace gv {
namespace {

// Microseconds of the program's clock from `from` to `to`, across its
// wrap; none when `from` is later.
qint64 UsBetween(std::uint32_t from, std::uint32_t to) {
  const std::uint32_t ms = to - from;
  return ms > 0x80000000u ? 0 : qint64{ms} * 1000;
}

// The longest an output's count stands still, with samples left, before
// the play goes on without it: a server on a busy machine may take over a
// second and a half to take its first samples, a sink counts its first
// buffer once written and may then stand a second or more until the server
// takes more, and a server held a few seconds goes on where it stood.
constexpr std::uint32_t kLongestStandMs = 5000;

}  // namespace

void PlayClock::Start(std::shared_ptr<const DecodingWave> sound, std::shared_ptr<const SoundPlacer> placer) {
  const std::lock_guard<std::mutex> lock(mutex_);
  sound_ = std::move(sound);
  placer_ = std::move(placer);
  awaited_ = true;
  state_ = sound_ ? State::SoundStarting : State::NoSound;
  baseUs_ = 0;
  fromMs_ = GetClock().Now();
  fromPlayedUs_ = 0;
  standPlayedUs_ = -1;
  stands_ = false;
  dry_ = false;
  framesAtStep_ = 0;
}

void PlayClock::AwaitSound(bool awaited) {
  const std::lock_guard<std::mutex> lock(mutex_);
  awaited_ = awaited;
}

bool PlayClock::ByProgram(State state) { return state >= State::NoSound; }

qint64 PlayClock::ValueAt(const DecodingWave::Account& sound, std::uint32_t nowMs) const {
  switch (state_) {
    case State::Idle: return 0;
    case State::SoundStarting: return baseUs_;
    case State::BySound: return placer_ ? placer_->TimeAt(sound.playedUs) : sound.playedUs;
    default: return baseUs_ + UsBetween(fromMs_, nowMs);
  }
}

void PlayClock::Change(State to, const DecodingWave::Account& sound, std::uint32_t nowMs) {
  // From one state by the program's clock to another the time runs on as
  // it was.
  if (!(ByProgram(state_) && ByProgram(to))) {
    baseUs_ = ValueAt(sound, nowMs);
    fromMs_ = nowMs;
    fromPlayedUs_ = sound.playedUs;
  }
  state_ = to;
}

void PlayClock::Follow(const DecodingWave::Account& sound, std::uint32_t nowMs) {
  if (sound.stopped) {
    stands_ = false;
    if (state_ == State::Stopped) return;
    // On from the moment it stopped: its played time has stood since.
    const bool wasBySound = !ByProgram(state_);
    Change(State::Stopped, sound, nowMs);
    if (wasBySound && UsBetween(sound.stoppedAt, nowMs) > 0) fromMs_ = sound.stoppedAt;
    return;
  }
  const bool stood = !dry_ && UsBetween(standFromMs_, nowMs) > qint64{kLongestStandMs} * 1000;
  switch (state_) {
    case State::SoundStarting:
    case State::BySound:
      if (state_ == State::SoundStarting && sound.playedUs > 0)
        Change(State::BySound, sound, nowMs);
      else if (dry_ && (state_ == State::BySound || sound.finished || !awaited_))
        Change(sound.finished ? State::SoundEnded : State::Starved, sound, nowMs);
      else if ((stands_ = stood))
        Change(State::Starved, sound, nowMs);
      break;
    case State::Starved:
      // The samples come again once the output's count moves on from
      // where it stood.
      if (sound.playedUs > fromPlayedUs_) {
        stands_ = false;
        Change(State::BySound, sound, nowMs);
      } else if (sound.finished && dry_) {
        stands_ = false;
        Change(State::SoundEnded, sound, nowMs);
      }
      break;
    default: break;
  }
}

void PlayClock::Step(bool held) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!sound_ || state_ == State::Idle) return;
  const std::uint32_t nowMs = GetClock().Now();
  const DecodingWave::Account sound = sound_->Now();
  // The one rule of a sound that ran dry, for the clock and for where the
  // sound's next samples go.
  dry_ = !held && !sound.waiting && sound.playedUs >= sound.writtenUs;
  framesAtStep_ = placer_ ? placer_->Frames() : 0;
  if (sound.playedUs != standPlayedUs_) {
    standPlayedUs_ = sound.playedUs;
    standFromMs_ = nowMs;
  }
  // A sound that started and ran dry between two steps goes through both
  // changes.
  for (int change = 0; change < 3; ++change) {
    const State was = state_;
    Follow(sound, nowMs);
    if (state_ == was) break;
  }
}

qint64 PlayClock::NowUs() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (state_ == State::Idle) return 0;
  DecodingWave::Account sound;
  if (state_ == State::BySound && sound_) sound.playedUs = sound_->PlayedUs();
  return ValueAt(sound, GetClock().Now());
}

PlayClock::State PlayClock::Now() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return state_;
}

bool PlayClock::ByProgram() const { return ByProgram(Now()); }

bool PlayClock::SoundStands() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return stands_;
}

bool PlayClock::RanDry() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Samples placed since the step are held by the play.
  return dry_ && (!placer_ || placer_->Frames() == framesAtStep_);
}

}  // namespace gv
