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

// The output holds nothing more to play: what it was given has played.
bool Dry(const DecodingWave::Account& sound) { return !sound.waiting && sound.playedUs >= sound.writtenUs; }

// The longest an output's count stands still while it plays, and while it
// opens and starts: a server on a busy machine may take over a second and
// a half to take its first samples, and a sink counts its first buffer
// once written, then may stand a second or more until the server starts
// taking more. Its first seconds count as its start.
constexpr std::uint32_t kLongestStandMs = 500;
constexpr std::uint32_t kLongestStartMs = 5000;
constexpr std::uint32_t kStartingMs = 3000;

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
  startedMs_ = fromMs_ - kStartingMs;
  standPlayedUs_ = -1;
  stands_ = false;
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

void PlayClock::Change(State to, const DecodingWave::Account& sound, std::uint32_t nowMs) const {
  // From one state by the program's clock to another the time runs on as
  // it was.
  if (!(ByProgram(state_) && ByProgram(to))) {
    baseUs_ = ValueAt(sound, nowMs);
    fromMs_ = nowMs;
    fromPlayedUs_ = sound.playedUs;
  }
  state_ = to;
}

bool PlayClock::Stood(const DecodingWave::Account& sound, std::uint32_t nowMs, std::uint32_t ms) const {
  return !Dry(sound) && UsBetween(standFromMs_, nowMs) > qint64{ms} * 1000;
}

void PlayClock::Follow(const DecodingWave::Account& sound, std::uint32_t nowMs) const {
  if (sound.stopped) {
    stands_ = false;
    if (state_ == State::Stopped) return;
    // On from the moment it stopped: its played time has stood since.
    const bool wasBySound = !ByProgram(state_);
    Change(State::Stopped, sound, nowMs);
    if (wasBySound && UsBetween(sound.stoppedAt, nowMs) > 0) fromMs_ = sound.stoppedAt;
    return;
  }
  const bool dry = Dry(sound);
  switch (state_) {
    case State::SoundStarting:
      if (sound.playedUs > 0) {
        startedMs_ = nowMs;
        Change(State::BySound, sound, nowMs);
      }
      else if (dry && (sound.finished || !awaited_))
        Change(sound.finished ? State::SoundEnded : State::Starved, sound, nowMs);
      else if ((stands_ = Stood(sound, nowMs, kLongestStartMs)))
        Change(State::Starved, sound, nowMs);
      break;
    case State::BySound:
      if (dry)
        Change(sound.finished ? State::SoundEnded : State::Starved, sound, nowMs);
      else if ((stands_ = Stood(sound, nowMs,
                                UsBetween(startedMs_, standFromMs_) < qint64{kStartingMs} * 1000 ? kLongestStartMs
                                                                                         : kLongestStandMs)))
        Change(State::Starved, sound, nowMs);
      break;
    case State::Starved:
      // The samples come again once the output's count moves on from
      // where it stood.
      if (sound.playedUs > fromPlayedUs_) {
        stands_ = false;
        Change(State::BySound, sound, nowMs);
      } else if (sound.finished && dry) {
        stands_ = false;
        Change(State::SoundEnded, sound, nowMs);
      }
      break;
    default: break;
  }
}

qint64 PlayClock::NowUs() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (state_ == State::Idle) return 0;
  const std::uint32_t nowMs = GetClock().Now();
  const DecodingWave::Account sound = sound_ ? sound_->Now() : DecodingWave::Account{};
  if (sound.playedUs != standPlayedUs_) {
    standPlayedUs_ = sound.playedUs;
    standFromMs_ = nowMs;
  }
  // A sound that started and ran dry while nobody looked goes through
  // both changes.
  for (int change = 0; sound_ && change < 3; ++change) {
    const State was = state_;
    Follow(sound, nowMs);
    if (state_ == was) break;
  }
  return ValueAt(sound, nowMs);
}

PlayClock::State PlayClock::Now() const {
  NowUs();
  const std::lock_guard<std::mutex> lock(mutex_);
  return state_;
}

bool PlayClock::ByProgram() const { return ByProgram(Now()); }

bool PlayClock::SoundStands() const {
  NowUs();
  const std::lock_guard<std::mutex> lock(mutex_);
  return stands_;
}

}  // namespace gv
