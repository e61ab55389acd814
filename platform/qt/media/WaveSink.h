#pragma once
// The audio output of one WaveOutput: a sink on the default device, opened,
// fed and closed on a thread of its own. The audio server may hold an
// opening for long (a server stopped still answers nothing), and the media
// framework waits for good on one the audio library gave up on, so nothing
// waits for this thread: its owner hands it plays and looks at what became
// of them. A play handed over while an opening is under way takes that
// sink once it opens, when the format is the same; the plays in between
// are passed over. While a sink exists the wave it plays hears of every
// look at the server; it hears that it stopped only when the server ended
// the stream, the sink failed, or the play was stopped or replaced. A play
// replaced, or whose owner has gone, tells its wave nothing more, and
// takes nothing from it: the wave may play on through another output. A
// sink closed is kept until the audio library can no longer call it
// (RetiredSinks), and its thread, the one that made it, outlives it.
#include <QAudioDevice>
#include <chrono>
#include <memory>

class QThread;

namespace gv {

class DecodingWave;

class WaveSink {
 public:
  struct Play {
    std::shared_ptr<DecodingWave> wave;  // none: only stops what plays
    QAudioDevice device;
    bool loop = false;
  };

  WaveSink();
  // Closes the sink and ends the thread, waiting for it, unless an opening
  // holds it or it keeps a sink it closed: then the thread is left to end
  // once the opening returns and those sinks are gone.
  ~WaveSink();
  WaveSink(const WaveSink&) = delete;
  WaveSink& operator=(const WaveSink&) = delete;

  // From any one thread, the owner's: plays `play` in place of what plays,
  // at once; returns its number, by which the owner looks at what became
  // of it.
  unsigned Start(Play play);
  // Samples, or their end, have come for the wave that plays.
  void Wake();
  // Play `number` has handed its first samples to the audio server, or
  // never will: it ended, or another play took its place.
  bool Started(unsigned number) const;
  // Play `number` has ended: played to its end, its output gone or failed,
  // or another play took its place.
  bool Ended(unsigned number) const;
  // Wait up to `most` for either; whether it came.
  bool WaitStarted(unsigned number, std::chrono::milliseconds most) const;
  bool WaitEnded(unsigned number, std::chrono::milliseconds most) const;
  // How long the audio server has held the opening under way; zero when
  // none is.
  std::chrono::milliseconds Opening() const;

 private:
  struct Shared;
  class Feeder;

  std::shared_ptr<Shared> shared_;  // with the feeder, which may outlive this
  QThread* thread_;                 // the feeder's; let go of once it has ended
  Feeder* feeder_;                  // lives on thread_, and ends with it
};

}  // namespace gv
