#pragma once
// The clock of a movie's play: where on the movie's timeline the play is.
// While the output plays the sound it is the place of the last sample
// played (SoundPlacer::TimeAt of how long the stream has played, carried on
// by the program's clock between the output's accounts); otherwise the
// program's clock, going on from where the play stood.
//
//   Start(sound) ---> SoundStarting (holds at 0)
//                       |  plays              | stands 5 s, or dry and
//                       v                     v the sound not awaited
//                     BySound --------------> Starved (program's clock)
//                       ^   dry, or stands      |
//                       |   0.5 s (5 s from its |
//                       |   first 3 s)          |
//                       '------ plays again ----'
//   BySound, Starved, SoundStarting --dry, finished--> SoundEnded (program's)
//   any of them --the output stops the sound--> Stopped (program's)
//   Start(none) ---> NoSound (program's)
//
// By the program's clock the time goes on from the value at the change.
// Back on the sound it is the sound's place again: after an output stood,
// that is behind the pictures already shown, and the next ones wait for it.
// Read from any thread.
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/qt/media/DecodingWave.h"

namespace gv {

class SoundPlacer;

class PlayClock {
 public:
  enum class State {
    Idle,           // not started: 0
    SoundStarting,  // its sound is on its way to the output: the play waits at its start
    BySound,        // the output plays the sound: the place of the sample it plays
    // By the program's clock:
    NoSound,     // no sound, or no output for it
    Starved,     // the output has played all it was given, or stands, and more may come
    SoundEnded,  // the sound's stream has ended and all of it has played
    Stopped,     // the output stopped the sound (its end, or a failed device)
  };

  // A play starting now, timed by `sound` (its samples placed by `placer`)
  // while it plays, or by the program's clock when there is none.
  void Start(std::shared_ptr<const DecodingWave> sound, std::shared_ptr<const SoundPlacer> placer);
  // Whether the play still reads on for its sound: a sound not yet heard
  // holds the play at its start only while it is awaited.
  void AwaitSound(bool awaited);
  // Microseconds into the play; 0 before it starts.
  qint64 NowUs() const;
  State Now() const;
  // Whether the program's clock times the play now: waits then move it.
  bool ByProgram() const;
  // The output stands, with samples left to play: the play went on
  // without it.
  bool SoundStands() const;

 private:
  // Moves to the state the sound's account calls for; under the lock.
  void Follow(const DecodingWave::Account& sound, std::uint32_t nowMs) const;
  qint64 ValueAt(const DecodingWave::Account& sound, std::uint32_t nowMs) const;
  void Change(State to, const DecodingWave::Account& sound, std::uint32_t nowMs) const;
  // The sound's count has stood for more than `ms` with samples left to play.
  bool Stood(const DecodingWave::Account& sound, std::uint32_t nowMs, std::uint32_t ms) const;
  static bool ByProgram(State state);

  mutable std::mutex mutex_;
  std::shared_ptr<const DecodingWave> sound_;
  std::shared_ptr<const SoundPlacer> placer_;
  bool awaited_ = true;
  // Moved on by whoever reads the clock.
  mutable State state_ = State::Idle;
  mutable qint64 baseUs_ = 0;          // the play's time at the last change
  mutable std::uint32_t fromMs_ = 0;    // the program's clock then
  mutable qint64 fromPlayedUs_ = 0;     // the sound's played time then
  mutable std::uint32_t startedMs_ = 0;  // when the sound first played, on the program's clock
  mutable qint64 standPlayedUs_ = -1;   // the sound's count last seen
  mutable std::uint32_t standFromMs_ = 0;  // since when it has stood, on the program's clock
  mutable bool stands_ = false;          // the play went on without the output for it
};

}  // namespace gv
