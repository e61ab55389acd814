#pragma once
// Wave playback on the default audio output. Silent where there is none.
// The call only hands the sound to a thread of its own (WaveOutputThread),
// which also finds the device, so an asynchronous play returns at once,
// however long the sound takes to decode or the audio server to answer.
// Destroyed, it ends at once, whatever the sound or its decoding is doing.
#include "platform/WavePlayer.h"
#include "platform/qt/media/WaveOutputThread.h"

namespace gv {

class QtWavePlayer : public WavePlayer {
 public:
  QtWavePlayer();
  // A synchronous play holds the calling thread until the sound has played,
  // or at the latest a second past its length (its output may stand still,
  // or not open), and runs none of its events meanwhile: its window stays
  // still.
  void Play(const std::string& path, int flags) override;
  // Returns once every play asked for has handed its first samples to the
  // audio server (or been found silent), or after half a minute.
  void Settle();
  // Files read and decoded so far: each once while it is kept.
  int Decodes();
  // Whether a sound is still being decoded.
  bool Decoding();

 private:
  WaveOutputThread output_;  // called from the thread that plays (the window thread)
};

}  // namespace gv
