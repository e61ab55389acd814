#pragma once
// The clock of a movie's play: while its sound plays, how much of the sound
// the audio output has played; without a sound or an output, and once the
// sound has stopped, the program's clock, going on from where the sound
// stopped. Read from any thread.
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <mutex>

namespace gv {

class DecodingWave;

class PlayClock {
 public:
  // A play starting now, timed by `sound` while it plays, or by the
  // program's clock when there is none.
  void Start(std::shared_ptr<const DecodingWave> sound);
  // Microseconds into the play; 0 before it starts.
  qint64 NowUs() const;
  // Whether the sound times the play now: waits then go by real time.
  bool BySound() const;

 private:
  mutable std::mutex mutex_;
  bool started_ = false;
  std::shared_ptr<const DecodingWave> sound_;
  std::uint32_t startMs_ = 0;
};

}  // namespace gv
