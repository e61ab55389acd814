#pragma once
// The sound players' work, done on a thread of their own so that the window
// thread never waits for it: reading a sound (once: the sounds are kept in a
// WaveCache), having it decoded on a thread of the decoding's own, and
// handing it to the audio output (a WaveSink on the default device, from
// DefaultAudioOutput), which opens, feeds and closes its sink on a thread of
// its own. Samples are pushed to the audio server as soon as they are there
// and the server takes them: a kept or PCM sound's from the opening on, a
// compressed one's from its first decoded blocks on, a movie's as its
// player decodes them. Only an output the server ends, or that fails, is a
// stopped one; one that stands still keeps its stream, and is fed again
// once it takes samples again. No call here waits for the audio server.
#include <QAudioDevice>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt/media/DefaultAudioOutput.h"
#include "platform/qt/media/WaveCache.h"
#include "platform/qt/media/WaveSink.h"

namespace gv {

class DecodingWave;

class WaveOutput : public QObject {
 public:
  WaveOutput();
  // Ends the decoding at once, whatever it is doing. Deleted on its own
  // thread, outside any of its calls.
  ~WaveOutput() override;

  // Plays the wave file with the sound calls' flags, stopping what plays;
  // an empty path only stops. A synchronous play returns once the sound has
  // played, or at the latest a second past its length on the program's
  // clock from the call, whatever its output does. A missing or unplayable
  // file, or no device, plays nothing.
  void Play(const std::string& path, int flags);
  // From any thread: a streamed wave for a sound of `rate` and `channels`
  // on `device`, in a format the device takes; nothing without a device.
  static std::shared_ptr<DecodingWave> StreamWave(const QAudioDevice& device, int rate, int channels);
  // Stops what plays and plays `wave` (made by StreamWave), which its
  // caller decodes into. The wave tells when its output has opened, how
  // much of it has played, and when the output stopped it (the stream
  // ended or failed, or it was stopped here).
  void PlayStream(std::shared_ptr<DecodingWave> wave, const QAudioDevice& device);
  void Stop();
  // Files read so far (each at its first play, and again once changed).
  int Decodes() const { return decodes_; }
  // Whether a sound is still being decoded.
  bool Decoding() const { return !decoding_.empty(); }
  // From another thread, once the plays asked for have been taken: returns
  // when the last one has handed its first samples to the audio server or
  // has none to hand, or after `most`.
  void WaitStarted(std::chrono::milliseconds most);

 private:
  // The file's sound for the device, kept, still decoding or read now;
  // nothing when there is nothing to play.
  std::shared_ptr<DecodingWave> SoundFor(const std::string& path, const QAudioDevice& device);
  // Has `file` decoded (or converted) into `format` on the decoding thread.
  std::shared_ptr<DecodingWave> Decode(const std::string& key, std::vector<std::uint8_t> file,
                                       const QAudioFormat& format, bool stream);
  // Hands `wave` to the sink.
  void Start(const QAudioDevice& device, std::shared_ptr<DecodingWave> wave, bool loop);
  // From the decoding thread: samples or an end are there.
  void AskFeed();
  // Keeps the sounds whose decoding ended, and tells the sink of samples.
  void Feed();
  // A sink whose opening the server has held too long is left to it: a new
  // one takes the play, so that the play is heard once the server answers.
  void LookAtTheOpening();

  // Every member is the output thread's (the thread the object was moved
  // to), unless it says otherwise.
  DefaultAudioOutput device_;
  WaveCache cache_;
  std::map<std::string, std::shared_ptr<DecodingWave>>
      decoding_;  // by their key; each wave shared with the decoding thread
  QThread decodingThread_;
  QObject decoder_;                     // lives on decodingThread_
  std::atomic<bool> feedAsked_{false};  // set by the decoding thread

  // What plays, and its number on the sink.
  WaveSink::Play play_;
  unsigned playing_ = 0;
  QTimer openingWatch_;  // while a play is under way

  // Shared with a thread that waits for a play's start (WaitStarted).
  std::mutex sinkMutex_;
  std::shared_ptr<WaveSink> sink_;
  // Read by other threads only through calls run on this one.
  int decodes_ = 0;
};

}  // namespace gv
