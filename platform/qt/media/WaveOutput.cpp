#include "platform/qt/media/WaveOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/FileLookup.h"
#include "platform/WaveData.h"
#include "platform/WavePlayer.h"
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

QByteArray Bytes(const std::vector<std::uint8_t>& v) {
  return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// The file's samples made for the device; empty when there is nothing to play.
ReadyWave Decode(const std::string& path, const QAudioDevice& device) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray read = file.readAll();
  const std::optional<WaveData> wave = QtWaveDecoder::Read(std::vector<std::uint8_t>(read.begin(), read.end()));
  if (!wave) return {};
  ReadyWave ready;
  ready.format = FormatOf(*wave);
  if (device.isFormatSupported(ready.format)) {
    ready.samples = Bytes(wave->samples);
  } else {
    // The output takes another rate, channel count or sample format.
    ready.format = device.preferredFormat();
    ready.samples = Bytes(QtWaveDecoder::Convert(wave->Serialize(), ready.format));
  }
  return ready;
}

// Past its length a synchronous sound is waited for no longer.
constexpr int kSyncSlackMs = 2000;

}  // namespace

WaveOutput::WaveOutput() {
  decoding_.setObjectName(QStringLiteral("wave decoding"));
  decoder_.moveToThread(&decoding_);
  decoding_.start();
}

WaveOutput::~WaveOutput() {
  Stop();
  decoding_.quit();
  decoding_.wait();
}

void WaveOutput::Stop() {
  loop_ = false;
  if (sink_) {
    sink_->disconnect();
    sink_->stop();
  }
  sink_.reset();
  buffer_.reset();
}

ReadyWave WaveOutput::SoundFor(const std::string& path, const QAudioDevice& device) {
  // A file is known by its place, length and time of writing, so one the
  // designer writes anew is read anew.
  const std::string found = ResolveNoCase(path);
  std::error_code error;
  const auto length = std::filesystem::file_size(found, error);
  if (error) return {};
  const auto written = std::filesystem::last_write_time(found, error).time_since_epoch().count();
  if (error) return {};
  const std::string key = device.id().toStdString() + '\n' + found + '\n' + std::to_string(length) + '\n' +
                          std::to_string(written);
  if (const ReadyWave* kept = cache_.Find(key)) return *kept;

  ++decodes_;
  ReadyWave ready;
  // The framework's decoder needs an event loop while it works; that loop
  // must not run this thread's events, the plays asked for meanwhile, so the
  // decoding has a thread of its own and this one waits for it.
  QMetaObject::invokeMethod(
      &decoder_, [&ready, &found, &device] { ready = Decode(found, device); }, Qt::BlockingQueuedConnection);
  // An unplayable file is kept too, as nothing to play, until it changes.
  cache_.Keep(key, ready);
  return ready;
}

void WaveOutput::Play(const std::string& path, int flags, const QAudioDevice& device) {
  Stop();
  if (path.empty() || device.isNull()) return;
  const ReadyWave sound = SoundFor(path, device);
  if (sound.samples.isEmpty()) return;
  buffer_ = std::make_unique<QBuffer>();
  buffer_->setData(sound.samples);
  buffer_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, sound.format);
  loop_ = (flags & snd::Loop) != 0;
  QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State s) {
    if (s == QAudio::IdleState && loop_ && buffer_ && sink_) {
      buffer_->seek(0);
      sink_->start(buffer_.get());
    }
  });
  sink_->start(buffer_.get());
  if ((flags & snd::Async) == 0 && !loop_) {
    // Synchronous play: the sound is waited for here, on the output's own
    // thread, while the caller waits for this call.
    QEventLoop wait;
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, &wait, [&wait](QAudio::State s) {
      if (s != QAudio::ActiveState) wait.quit();
    });
    const qint64 ms = sound.format.durationForBytes(static_cast<qint32>(sound.samples.size())) / 1000;
    QTimer::singleShot(static_cast<int>(ms) + kSyncSlackMs, &wait, &QEventLoop::quit);
    if (sink_->state() == QAudio::ActiveState) wait.exec();
    Stop();
  }
}

}  // namespace gv
