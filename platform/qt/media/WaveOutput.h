#pragma once
// The wave player's work, done on a thread of its own so that the window
// thread never waits for it: reading and decoding a sound (once: the sounds
// are kept in a WaveCache), and the audio output that plays it.
#include <QAudioDevice>
#include <QObject>
#include <QThread>
#include <memory>
#include <string>

#include "platform/qt/media/WaveCache.h"

class QAudioSink;
class QBuffer;

namespace gv {

class WaveOutput : public QObject {
 public:
  WaveOutput();
  ~WaveOutput() override;

  // Plays the wave file on `device` with the sound calls' flags, stopping
  // what plays; an empty path only stops. A synchronous play returns when
  // the sound has ended. A missing or unplayable file plays nothing.
  void Play(const std::string& path, int flags, const QAudioDevice& device);
  void Stop();
  // Files read and decoded so far (each at its first play).
  int Decodes() const { return decodes_; }

 private:
  // The file's samples made for the device, from the cache or read and
  // decoded now; empty when there is nothing to play.
  ReadyWave SoundFor(const std::string& path, const QAudioDevice& device);

  WaveCache cache_;
  QThread decoding_;
  QObject decoder_;  // lives on decoding_
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
  bool loop_ = false;
  int decodes_ = 0;
};

}  // namespace gv
