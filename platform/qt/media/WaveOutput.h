#pragma once
// The sound players' work, done on a thread of their own so that the window
// thread never waits for it: reading a sound (once: the sounds are kept in a
// WaveCache), having it decoded on a thread of the decoding's own, and the
// audio output that plays it, on the default device (DefaultAudioOutput).
// Samples are pushed to the audio server as soon as they are there: a kept
// or PCM sound's within the call, a compressed one's from its first decoded
// blocks on, a movie's as its player decodes them. An output the server
// gives up (ended, or standing still) is a stopped one.
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt/media/DefaultAudioOutput.h"
#include "platform/qt/media/WaveCache.h"

class QAudioSink;
class QEventLoop;
class QIODevice;

namespace gv {

class DecodingWave;

class WaveOutput : public QObject {
 public:
  WaveOutput();
  // Ends the decoding at once, whatever it is doing. Deleted on its own
  // thread, outside any of its calls.
  ~WaveOutput() override;

  // Plays the wave file with the sound calls' flags, stopping what plays;
  // an empty path only stops. A synchronous play returns when the sound has
  // ended, or its output was lost. A missing or unplayable file, or no
  // device, plays nothing.
  void Play(const std::string& path, int flags);
  // Stops what plays and starts a sound of `rate` and `channels` that its
  // caller decodes into the streamed wave returned, in the wave's format;
  // nothing when there is no device to play it. The wave tells how much of
  // it has played, and when the output stopped it (lost, or stopped here).
  std::shared_ptr<DecodingWave> PlayStream(int rate, int channels);
  void Stop();
  // Files read so far (each at its first play, and again once changed).
  int Decodes() const { return decodes_; }
  // Whether a sound is still being decoded.
  bool Decoding() const { return !decoding_.empty(); }
  // From another thread, once the plays asked for have been taken: returns
  // when the last one has handed its first samples to the audio server or
  // has none to hand.
  void WaitStarted();

 private:
  // The file's sound for the device, kept, still decoding or read now;
  // nothing when there is nothing to play.
  std::shared_ptr<DecodingWave> SoundFor(const std::string& path, const QAudioDevice& device);
  // Has `file` decoded (or converted) into `format` on the decoding thread.
  std::shared_ptr<DecodingWave> Decode(const std::string& key, std::vector<std::uint8_t> file,
                                       const QAudioFormat& format, bool stream);
  // Starts the output of `wave` on `device`; false when it cannot start.
  bool Start(const QAudioDevice& device, std::shared_ptr<DecodingWave> wave, bool loop);
  // From the decoding thread: samples or an end are there.
  void AskFeed();
  // Keeps the sounds whose decoding ended, writes what the output has room
  // for, and ends a sound that has played or whose output was lost.
  void Feed();
  // Whether the server has stood still too long: neither taken samples nor
  // moved its count of what it played while the sink held a full buffer.
  // `free` is the sink's room before the writes, `room` what they left.
  bool Standing(qint64 free, qint64 room);
  // The server has given up the stream: the play stops as if asked to.
  void Lose();
  void SetStarting(bool starting);

  // Every member is the output thread's (the thread the object was moved
  // to), unless it says otherwise.
  DefaultAudioOutput device_;
  WaveCache cache_;
  std::map<std::string, std::shared_ptr<DecodingWave>>
      decoding_;  // by their key; each wave shared with the decoding thread
  QThread decodingThread_;
  QObject decoder_;                     // lives on decodingThread_
  std::atomic<bool> feedAsked_{false};  // set by the decoding thread

  // What plays.
  std::shared_ptr<DecodingWave> wave_;  // shared with its decoding, or with a movie's player
  QAudioSink* sink_ = nullptr;
  QIODevice* io_ = nullptr;  // the sink's, to write to
  qint64 at_ = 0;            // the next byte to write
  qint64 bufferMs_ = 0;
  bool loop_ = false;
  bool padded_ = false;  // the end, and the silence after it, are written
  QElapsedTimer paddedAt_;
  // What the server did, as last seen.
  qint64 playedSeen_ = 0;   // its count of played time
  qint64 roomLeft_ = 0;     // the sink's room the last writes left
  bool begun_ = false;      // it has taken samples since the sink was last filled
  QElapsedTimer standing_;  // since it last took samples or moved its count
  QTimer feeder_;
  QEventLoop* waiting_ = nullptr;  // a synchronous play's

  // Shared with the thread that waits for a play's start (WaitStarted).
  std::mutex startMutex_;
  std::condition_variable startChanged_;
  bool starting_ = false;
  // Read by other threads only through calls run on this one.
  int decodes_ = 0;
};

}  // namespace gv
