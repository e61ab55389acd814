#pragma once
// Wave playback on the default audio output. Silent where there is none.
#include <QAudioFormat>
#include <QByteArray>
#include <memory>

#include "platform/WavePlayer.h"

class QAudioSink;
class QBuffer;

namespace gv {

class QtWavePlayer : public WavePlayer {
 public:
  QtWavePlayer();
  ~QtWavePlayer() override;
  void Play(const std::string& path, int flags) override;

 private:
  void Stop();
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
  bool loop_ = false;
  QByteArray lastFile_, lastDevice_, lastSamples_;
  QAudioFormat lastFormat_;
};

}  // namespace gv
