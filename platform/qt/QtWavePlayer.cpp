#include "platform/qt/QtWavePlayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>

#include "platform/WaveData.h"

namespace gv {

QtWavePlayer::QtWavePlayer() = default;

QtWavePlayer::~QtWavePlayer() { Stop(); }

void QtWavePlayer::Stop() {
  loop_ = false;
  if (sink_) {
    sink_->disconnect();
    sink_->stop();
  }
  sink_.reset();
  buffer_.reset();
}

void QtWavePlayer::Play(const std::string& path, int flags) {
  Stop();
  if (path.empty()) return;
  auto wave = WaveData::Load(path);
  if (!wave) return;
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(wave->sampleRate));
  format.setChannelCount(wave->channels);
  switch (wave->bitsPerSample) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    default: format.setSampleFormat(wave->formatTag == 3 ? QAudioFormat::Float : QAudioFormat::Int32); break;
  }
  if (!device.isFormatSupported(format)) return;
  buffer_ = std::make_unique<QBuffer>();
  buffer_->setData(reinterpret_cast<const char*>(wave->samples.data()), static_cast<qsizetype>(wave->samples.size()));
  buffer_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  loop_ = (flags & snd::Loop) != 0;
  QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State s) {
    if (s == QAudio::IdleState && loop_ && buffer_ && sink_) {
      buffer_->seek(0);
      sink_->start(buffer_.get());
    }
  });
  sink_->start(buffer_.get());
  if ((flags & snd::Async) == 0 && !loop_) {
    // Synchronous play: wait for the end of the sound.
    QEventLoop wait;
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, &wait, [&wait](QAudio::State s) {
      if (s != QAudio::ActiveState) wait.quit();
    });
    if (sink_->state() == QAudio::ActiveState) wait.exec(QEventLoop::ExcludeUserInputEvents);
    Stop();
  }
}

}  // namespace gv
