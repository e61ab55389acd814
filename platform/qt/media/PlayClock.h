#pragma once
// The clock of a movie's play, in named states: by its sound while the
// output plays it; by the program's clock, going on from where the play
// stood, while there is no sound to follow (none, or no output for it, the
// output starved or stopped, the sound's stream ended); back to the sound
// once the output plays again. Each change keeps the time where it was, so
// the play never goes back: time spent off the sound is carried as an
// offset. Read from any thread.
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/qt/media/DecodingWave.h"

namespace gv {

class PlayClock {
 public:
  enum class State {
    Idle,           // not started: 0
    SoundStarting,  // its sound is on its way to the output: the play waits at its start
    BySound,        // the output plays the sound: how much of it has played
    // By the program's clock:
    NoSound,     // no sound, or no output for it
    Starved,     // the output has played all it was given, and more may come
    SoundEnded,  // the sound's stream has ended and all of it has played
    Stopped,     // the output stopped the sound (its end, or a failed device)
  };

  // A play starting now, timed by `sound` while it plays, or by the
  // program's clock when there is none.
  void Start(std::shared_ptr<const DecodingWave> sound);
  // Whether the play still reads on for its sound: a sound not yet heard
  // holds the play at its start only while it is awaited.
  void AwaitSound(bool awaited);
  // Microseconds into the play; 0 before it starts.
  qint64 NowUs() const;
  State Now() const;
  // Whether the program's clock times the play now: waits then move it.
  bool ByProgram() const;
  // Stop-gap while the clock still counts the sound's samples from its
  // start: the play has left its sound because the output's count stood
  // still, with samples left to play, for longer than a starting or a
  // playing output ever stands (on the program's clock). The play then goes
  // on as one without an output, and comes back to the sound once its
  // count moves again.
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
  bool awaited_ = true;
  // Moved on by whoever reads the clock.
  mutable State state_ = State::Idle;
  mutable qint64 baseUs_ = 0;        // the play's time at the last change
  mutable std::uint32_t fromMs_ = 0;  // the program's clock then (by the program's clock)
  mutable qint64 fromPlayedUs_ = 0;  // the sound's played time then (by the sound)
  mutable qint64 told_ = 0;          // what NowUs last said: it never goes back
  // The stop-gap's look at the sound's count.
  mutable qint64 standPlayedUs_ = -1;     // the count last seen
  mutable std::uint32_t standFromMs_ = 0;  // since when it has stood, on the program's clock
  mutable bool stands_ = false;           // the play left the sound for it
};

}  // namespace gv
