#include "platform/qt/media/WaveOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QEventLoop>
#include <QIODevice>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/FileLookup.h"
#include "platform/WaveData.h"
#include "platform/WavePlayer.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/FfmpegWaveDecoder.h"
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

// An opened file, closed when it goes.
struct OpenFile {
  explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd;
};

std::string Stamp(const timespec& t) { return std::to_string(t.tv_sec) + '.' + std::to_string(t.tv_nsec); }

// A file is known by its place and by all that tells a change of it: a
// copy put in its place that keeps the length and the time of writing
// still has a new change time, or is another file.
std::string KeyOf(const QAudioDevice& device, const std::string& path, const struct stat& st) {
  return device.id().toStdString() + '\n' + path + '\n' + std::to_string(st.st_size) + ' ' + Stamp(st.st_mtim) +
         ' ' + Stamp(st.st_ctim) + ' ' + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino);
}

std::vector<std::uint8_t> ReadAll(int fd, std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

// On the decoding thread: the file decoded into the wave's format, its
// samples handed to the wave as they come (`stream`), or all at the end.
void DecodeInto(DecodingWave& wave, const std::vector<std::uint8_t>& file, bool stream,
                const std::function<void()>& told) {
  if (wave.Cancelled()) {
    wave.Finish(false);
    return;
  }
  DecodeProgress progress;
  progress.wanted = [&wave] { return !wave.Cancelled(); };
  if (stream) {
    progress.samples = [&](const std::uint8_t* data, std::size_t size) {
      wave.Add(data, size);
      told();
    };
    wave.Finish(FfmpegWaveDecoder::Decode(file, progress).has_value());
    return;
  }
  // The output takes another rate, channel count or sample format.
  std::optional<WaveData> decoded = WaveData::Parse(file);
  if (!decoded) decoded = FfmpegWaveDecoder::Decode(file, progress);
  std::vector<std::uint8_t> converted;
  if (decoded && !wave.Cancelled()) converted = QtWaveDecoder::Convert(decoded->Serialize(), wave.Format());
  wave.Add(converted.data(), converted.size());
  wave.Finish(!converted.empty());
}

// Past its end a synchronous sound is waited for no longer.
constexpr qint64 kSyncSlackMs = 2000;
// A server that takes nothing from a full buffer, its count standing, for
// this long has stopped playing. One starting on a filled buffer (the first,
// or the first after running dry) may stand still far longer before it
// takes its first samples: over a second and a half on a busy machine.
constexpr qint64 kLongestStandMs = 500;
constexpr qint64 kLongestStartMs = 5000;
// A wait for a play's first samples never lasts longer than a decoding may.
constexpr auto kLongestStart = std::chrono::seconds(30);

}  // namespace

// The feeder is a child: it moves with the output to the output's thread.
WaveOutput::WaveOutput() : feeder_(this) {
  decodingThread_.setObjectName(QStringLiteral("wave decoding"));
  decoder_.moveToThread(&decodingThread_);
  decodingThread_.start();
  feeder_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&feeder_, &QTimer::timeout, this, [this] { Feed(); });
}

WaveOutput::~WaveOutput() {
  Stop();
  // Every sound still decoding is no longer wanted, and a conversion's
  // waits in the framework's decoder end with its thread's loop.
  for (const auto& [key, wave] : decoding_) wave->Cancel();
  decodingThread_.quit();
  decodingThread_.wait();
}

void WaveOutput::SetStarting(bool starting) {
  {
    const std::lock_guard<std::mutex> lock(startMutex_);
    starting_ = starting;
  }
  startChanged_.notify_all();
}

void WaveOutput::WaitStarted() {
  std::unique_lock<std::mutex> lock(startMutex_);
  startChanged_.wait_for(lock, kLongestStart, [this] { return !starting_; });
}

void WaveOutput::Stop() {
  feeder_.stop();
  if (sink_) {
    sink_->disconnect(this);
    sink_->stop();
    // Its destruction runs events: never inside a call of ours.
    sink_->deleteLater();
  }
  sink_ = nullptr;
  io_ = nullptr;
  // A movie's player goes on by the program's clock from here.
  if (wave_ && wave_->Streamed()) wave_->ReportStopped(GetClock().Now());
  wave_.reset();
  SetStarting(false);
  if (waiting_) waiting_->quit();
}

std::shared_ptr<DecodingWave> WaveOutput::SoundFor(const std::string& path, const QAudioDevice& device) {
  const std::string found = ResolveNoCase(path);
  // Read through the opening that was looked at, so that what is kept is
  // what its key describes. Only a plain file: a pipe would never end.
  const OpenFile file(found);
  struct stat st {};
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  const std::string key = KeyOf(device, found, st);
  if (const ReadyWave* kept = cache_.Find(key))
    return kept->samples.isEmpty() ? nullptr : std::make_shared<DecodingWave>(*kept);
  if (const auto going = decoding_.find(key); going != decoding_.end()) return going->second;

  ++decodes_;
  std::vector<std::uint8_t> bytes = ReadAll(file.fd, static_cast<std::size_t>(st.st_size));
  if (const std::optional<WaveData> pcm = WaveData::Parse(bytes)) {
    ReadyWave ready;
    ready.format = FormatOf(*pcm);
    if (!device.isFormatSupported(ready.format)) return Decode(key, std::move(bytes), device.preferredFormat(), false);
    ready.samples = Bytes(pcm->samples);
    // An empty sound is kept too, as nothing to play, until it changes.
    cache_.Keep(key, ready);
    return ready.samples.isEmpty() ? nullptr : std::make_shared<DecodingWave>(ready);
  }
  // Other codecs are decoded to 16-bit samples at the file's own rate.
  const std::optional<WaveChunks> chunks = WaveChunks::Header(bytes);
  QAudioFormat decoded;
  if (chunks && chunks->Channels() > 0 && chunks->SampleRate() > 0) {
    decoded.setSampleRate(static_cast<int>(chunks->SampleRate()));
    decoded.setChannelCount(chunks->Channels());
    decoded.setSampleFormat(QAudioFormat::Int16);
  }
  if (!decoded.isValid()) {
    cache_.Keep(key, {});
    return nullptr;
  }
  if (!device.isFormatSupported(decoded)) return Decode(key, std::move(bytes), device.preferredFormat(), false);
  return Decode(key, std::move(bytes), decoded, true);
}

std::shared_ptr<DecodingWave> WaveOutput::Decode(const std::string& key, std::vector<std::uint8_t> file,
                                                 const QAudioFormat& format, bool stream) {
  auto wave = std::make_shared<DecodingWave>(format);
  decoding_[key] = wave;
  // A sound decodes while this thread feeds the output what is there
  // already; and a conversion for another format uses the framework's
  // decoder, whose event loop must not run this thread's events. So the
  // decoding has a thread of its own, and tells this one of what it makes.
  QMetaObject::invokeMethod(
      &decoder_,
      [this, wave, file = std::move(file), stream] {
        DecodeInto(*wave, file, stream, [this] { AskFeed(); });
        AskFeed();
      },
      Qt::QueuedConnection);
  return wave;
}

void WaveOutput::AskFeed() {
  // This object outlives the decoding thread: its destructor ends it.
  if (!feedAsked_.exchange(true))
    QMetaObject::invokeMethod(
        this,
        [this] {
          feedAsked_ = false;
          Feed();
        },
        Qt::QueuedConnection);
}

void WaveOutput::Play(const std::string& path, int flags) {
  Stop();
  if (path.empty()) return;
  const QAudioDevice device = device_.Device();
  if (device.isNull()) return;
  std::shared_ptr<DecodingWave> wave = SoundFor(path, device);
  if (!wave || !Start(device, std::move(wave), (flags & snd::Loop) != 0)) return;
  if ((flags & snd::Async) == 0 && !loop_ && sink_) {
    // Synchronous play: the sound is waited for here, on the output's own
    // thread, while the caller waits for this call.
    QEventLoop wait;
    waiting_ = &wait;
    wait.exec();
    waiting_ = nullptr;
    Stop();
  }
}

std::shared_ptr<DecodingWave> WaveOutput::PlayStream(int rate, int channels) {
  Stop();
  const QAudioDevice device = device_.Device();
  if (device.isNull() || rate <= 0 || channels <= 0) return nullptr;
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(channels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  auto wave = std::make_shared<DecodingWave>(format, true);
  if (!Start(device, wave, false)) return nullptr;
  return wave;
}

bool WaveOutput::Start(const QAudioDevice& device, std::shared_ptr<DecodingWave> wave, bool loop) {
  auto* sink = new QAudioSink(device, wave->Format());
  // Pushed, the samples reach the audio server as they are written, not at
  // the output's first timer tick.
  QIODevice* io = sink->start();
  if (!io || sink->error() != QAudio::NoError) {
    sink->deleteLater();
    return false;
  }
  sink_ = sink;
  io_ = io;
  wave_ = std::move(wave);
  at_ = 0;
  loop_ = loop;
  padded_ = false;
  playedSeen_ = 0;
  roomLeft_ = std::numeric_limits<qint64>::max();  // the first fill is no take
  begun_ = false;
  standing_.start();
  bufferMs_ = sink->format().durationForBytes(static_cast<qint32>(sink->bufferSize())) / 1000;
  SetStarting(true);
  // The server's running out tells the end of the sound. Looked at later:
  // the sink tells its state from within its own calls.
  QObject::connect(sink, &QAudioSink::stateChanged, this, [this] { AskFeed(); });
  // A movie's clock is told more often than the buffer needs filling.
  const qint64 tick = wave_->Streamed() ? 10 : bufferMs_ / 4;
  feeder_.start(static_cast<int>(std::clamp<qint64>(tick, 5, 40)));
  Feed();
  return true;
}

void WaveOutput::Feed() {
  for (auto it = decoding_.begin(); it != decoding_.end();) {
    if (!it->second->Finished()) {
      ++it;
      continue;
    }
    // Kept, or known as nothing to play until the file changes.
    cache_.Keep(it->first, it->second->Whole());
    it = decoding_.erase(it);
  }
  if (!sink_) return;
  DecodingWave& wave = *wave_;
  // A movie closed while its sound plays.
  if (wave.Cancelled()) {
    Stop();
    return;
  }
  const qint64 free = sink_->bytesFree();
  // The server ended the stream (it went, or the device did): the sink
  // stops by itself, or takes nothing any more.
  if (free < 0 || sink_->state() == QAudio::StoppedState) {
    Lose();
    return;
  }
  qint64 room = free;
  while (room > 0) {
    const qint64 n = wave.WriteTo(*io_, at_, room);
    if (n > 0) {
      at_ += n;
      room -= n;
      SetStarting(false);
    } else if (loop_ && at_ > 0 && at_ >= wave.Size() && wave.Finished()) {
      at_ = 0;
    } else {
      break;
    }
  }
  if (Standing(free, room)) {
    Lose();
    return;
  }
  if (wave.Streamed()) wave.ReportPlayed(sink_->processedUSecs(), at_);
  if (!wave.Finished()) return;
  if (wave.Size() == 0) {
    Stop();  // nothing came of the decoding
    return;
  }
  if (loop_ || at_ < wave.Size()) return;
  if (!padded_) {
    // The server starts a stream once its buffer holds enough: silence after
    // a short sound's end fills it.
    const char silence = wave.Format().sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
    if (room > 0) io_->write(QByteArray(static_cast<qsizetype>(room), silence));
    padded_ = true;
    paddedAt_.start();
    return;
  }
  // All is written: the sound has ended once the server has run out, or at
  // the latest when what its buffer held has had time to play.
  if (sink_->state() != QAudio::ActiveState || paddedAt_.elapsed() > bufferMs_ + kSyncSlackMs) Stop();
}

bool WaveOutput::Standing(qint64 free, qint64 room) {
  const qint64 played = sink_->processedUSecs();
  const bool took = free > roomLeft_;
  roomLeft_ = room;
  // A sink with room is not waiting for the server: the sound's decoding is
  // behind, or the sound has ended. Filled again, the server starts anew.
  begun_ = room == 0 && (begun_ || took);
  if (room > 0 || took || played != playedSeen_) {
    playedSeen_ = played;
    standing_.start();
    return false;
  }
  return standing_.elapsed() > (begun_ ? kLongestStandMs : kLongestStartMs);
}

void WaveOutput::Lose() {
  // A synchronous play returns, and a movie's clock leaves its sound; the
  // next play looks for the default device again, as every play does.
  Stop();
}

}  // namespace gv
