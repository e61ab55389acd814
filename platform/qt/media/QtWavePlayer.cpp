#include "platform/qt/media/QtWavePlayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <optional>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/WaveData.h"
#include "platform/qt/media/QtWaveDecoder.h"

namespace gv {
namespace {

QAudioFormat FormatOf(const WaveData& wave) {
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(wave.sampleRate));
  format.setChannelCount(wave.channels);
  switch (wave.bitsPerSample) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    default: format.setSampleFormat(wave.formatTag == 3 ? QAudioFormat::Float : QAudioFormat::Int32); break;
  }
  return format;
}

}  // namespace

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
  QFile file(QString::fromStdString(ResolveNoCase(path)));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray read = file.readAll();
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  // A battle plays the same few sounds over and over: the samples made for
  // the output are kept for the last file and device.
  if (read != lastFile_ || device.id() != lastDevice_) {
    lastFile_ = read;
    lastDevice_ = device.id();
    lastSamples_.clear();
    const std::vector<std::uint8_t> bytes(read.begin(), read.end());
    if (const std::optional<WaveData> wave = QtWaveDecoder::Read(bytes)) {
      lastFormat_ = FormatOf(*wave);
      if (device.isFormatSupported(lastFormat_)) {
        lastSamples_ = QByteArray(reinterpret_cast<const char*>(wave->samples.data()),
                                  static_cast<qsizetype>(wave->samples.size()));
      } else {
        // The output takes another rate, channel count or sample format.
        lastFormat_ = device.preferredFormat();
        const std::vector<std::uint8_t> converted = QtWaveDecoder::Convert(wave->Serialize(), lastFormat_);
        lastSamples_ = QByteArray(reinterpret_cast<const char*>(converted.data()),
                                  static_cast<qsizetype>(converted.size()));
      }
    }
  }
  if (lastSamples_.isEmpty()) return;
  const QAudioFormat format = lastFormat_;
  buffer_ = std::make_unique<QBuffer>();
  buffer_->setData(lastSamples_);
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
