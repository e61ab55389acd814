/*
 * Plays a wave file on the default audio output through one sink fed from an in-memory buffer.
 * When the device refuses the wave's own format, the samples are converted to the device's
 * preferred format by a media decoder run in a nested event loop. Play stops any earlier sound
 * first. A looping sound rewinds its buffer each time the sink goes idle. A synchronous one waits
 * in a nested loop until the sink leaves the active state, then stops. Stop and the destructor
 * release the sink and the buffer.
 */
#include "platform/qt/QtWavePlayer.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include "platform/WaveData.h"

namespace gv {
namespace {

QAudioFormat FormatOf(const WaveData& wave) {
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(wave.sampleRate));
  format.setChannelCount(wave.channels);
  switch (wave.bitsPerSample) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    // Any other depth is described as 32-bit samples: float when the format tag is 3, integer
    // otherwise.
    default: format.setSampleFormat(wave.formatTag == 3 ? QAudioFormat::Float : QAudioFormat::Int32); break;
  }
  return format;
}

// The samples converted to `wanted` (rate, channels, sample format) by the
// media framework's resampler; empty when it cannot.
QByteArray Convert(const WaveData& wave, const QAudioFormat& wanted) {
  // The decoder reads a whole file, so the samples are wrapped back into a wave file in memory.
  const std::vector<std::uint8_t> file = wave.Serialize();
  QBuffer source;
  source.setData(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  source.open(QIODevice::ReadOnly);
  QAudioDecoder decoder;
  decoder.setAudioFormat(wanted);
  decoder.setSourceDevice(&source);
  QByteArray converted;
  QEventLoop wait;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, &wait, [&] {
    QAudioBuffer b = decoder.read();
    converted.append(b.constData<char>(), b.byteCount());
  });
  QObject::connect(&decoder, &QAudioDecoder::finished, &wait, &QEventLoop::quit);
  // An error or the timeout empties the result, so a partial conversion is never played and the
  // caller sees the failure as empty.
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &wait, [&] {
    converted.clear();
    wait.quit();
  });
  // A sound plays for seconds; a conversion that takes longer is given up.
  QTimer::singleShot(10000, &wait, [&] {
    converted.clear();
    wait.quit();
  });
  decoder.start();
  // When the decoder does not get as far as decoding, no nested loop is entered and the result
  // stays as it is.
  if (decoder.isDecoding()) wait.exec(QEventLoop::ExcludeUserInputEvents);
  decoder.stop();
  return converted;
}

}  // namespace

QtWavePlayer::QtWavePlayer() = default;

QtWavePlayer::~QtWavePlayer() { Stop(); }

void QtWavePlayer::Stop() {
  loop_ = false;
  if (sink_) {
    // Disconnected before stopping, so neither the loop's restart nor a synchronous wait reacts to
    // this stop.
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
  QAudioFormat format = FormatOf(*wave);
  buffer_ = std::make_unique<QBuffer>();
  if (device.isFormatSupported(format)) {
    buffer_->setData(reinterpret_cast<const char*>(wave->samples.data()), static_cast<qsizetype>(wave->samples.size()));
  } else {
    // The output takes another rate, channel count or sample format.
    format = device.preferredFormat();
    buffer_->setData(Convert(*wave, format));
    // The conversion gave nothing: nothing plays, and no buffer is left behind.
    if (buffer_->data().isEmpty()) {
      buffer_.reset();
      return;
    }
  }
  buffer_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  loop_ = (flags & snd::Loop) != 0;
  // The connection's context is the sink, so the restart handler goes away with the sink;
  // rewinding to 0 replays from the first sample.
  QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State s) {
    if (s == QAudio::IdleState && loop_ && buffer_ && sink_) {
      buffer_->seek(0);
      sink_->start(buffer_.get());
    }
  });
  sink_->start(buffer_.get());
  // An asynchronous or looping sound returns at once and keeps playing while the player and its
  // sink live.
  if ((flags & snd::Async) == 0 && !loop_) {
    // Synchronous play: wait for the end of the sound.
    QEventLoop wait;
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, &wait, [&wait](QAudio::State s) {
      if (s != QAudio::ActiveState) wait.quit();
    });
    // A sink that never became active would never send the change that ends the wait, so the loop
    // is entered only while it plays.
    if (sink_->state() == QAudio::ActiveState) wait.exec(QEventLoop::ExcludeUserInputEvents);
    Stop();
  }
}

}  // namespace gv
