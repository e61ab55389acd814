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
//                       ^   dry, or stands 5 s  |
//                       '------ plays again ----'
//   BySound, Starved, SoundStarting --dry, finished--> SoundEnded (program's)
//   any of them --the output stops the sound--> Stopped (program's)
//   Start(none) ---> NoSound (program's)
//
// An output that stands (its count still with samples left to play, its
// stream not stopped) holds the play on the sound's place: one pause of
// the stall's length, and no picture ahead of its sound. Only after 5 s
// does the play go on without it; back on the sound it is the sound's place
// again, behind the pictures already shown, and the next ones wait for it.
// By the program's clock the time goes on from the value at the change.
//
// The state is moved by the play's own thread, once a step (Step); every
// other call only reads, from any thread.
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
    BySound,        // the output plays the sound, or stands: the place of the sample it plays
    // By the program's clock:
    NoSound,     // no sound, or no output for it
    Starved,     // the output has played all it was given, or stood too long, and more may come
    SoundEnded,  // the sound's stream has ended and all of it has played
    Stopped,     // the output stopped the sound (its end, or a failed device)
  };

  // A play starting now, timed by `sound` (its samples placed by `placer`)
  // while it plays, or by the program's clock when there is none.
  void Start(std::shared_ptr<const DecodingWave> sound, std::shared_ptr<const SoundPlacer> placer);
  // Whether the play still reads on for its sound: a sound not yet heard
  // holds the play at its start only while it is awaited.
  void AwaitSound(bool awaited);
  // Moves the state on by the sound's account now. `held`: the play holds
  // samples it has not handed the output yet.
  void Step(bool held);

  // Microseconds into the play; 0 before it starts.
  qint64 NowUs() const;
  State Now() const;
  // Whether the program's clock times the play now: waits then move it.
  bool ByProgram() const;
  // The output stood too long, with samples left to play: the play went on
  // without it.
  bool SoundStands() const;
  // The sound ran dry: the output has played all it was given and nothing
  // waits for it, as of the last step, and nothing was placed since. What
  // comes next of it plays from the play's time.
  bool RanDry() const;

 private:
  qint64 ValueAt(const DecodingWave::Account& sound, std::uint32_t nowMs) const;
  void Follow(const DecodingWave::Account& sound, std::uint32_t nowMs);
  void Change(State to, const DecodingWave::Account& sound, std::uint32_t nowMs);
  static bool ByProgram(State state);

  mutable std::mutex mutex_;
  std::shared_ptr<const DecodingWave> sound_;
  std::shared_ptr<const SoundPlacer> placer_;
  bool awaited_ = true;
  State state_ = State::Idle;
  qint64 baseUs_ = 0;               // the play's time at the last change
  std::uint32_t fromMs_ = 0;        // the program's clock then
  qint64 fromPlayedUs_ = 0;         // the sound's played time then
  qint64 standPlayedUs_ = -1;       // the sound's count last seen
  std::uint32_t standFromMs_ = 0;   // since when it has stood, on the program's clock
  bool stands_ = false;             // the play went on without the output for it
  bool dry_ = false;
  std::int64_t framesAtStep_ = 0;  // the placer's then
};

}  // namespace gv
