#include "platform/qt/media/WaveOutput.h"

#include <QAudioFormat>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <fcntl.h>
#include <functional>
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

// Past its length a synchronous sound is waited for no longer; a look at
// it every step.
constexpr std::uint32_t kSyncSlackMs = 1000;
constexpr auto kSyncStep = std::chrono::milliseconds(10);
// The audio library gives the server 30 s to answer an opening, and the
// framework then waits for good: an opening held longer than this is left
// to itself, and one started anew, so that one is always there to be
// answered once the server goes on.
constexpr auto kLongestOpening = std::chrono::seconds(25);
constexpr int kOpeningLookMs = 1000;

qint64 MsOf(const DecodingWave& wave) {
  const QAudioFormat& format = wave.Format();
  const qint64 bytesPerSecond = qint64{format.sampleRate()} * format.bytesPerFrame();
  return bytesPerSecond > 0 ? wave.Size() * 1000 / bytesPerSecond : 0;
}

}  // namespace

WaveOutput::WaveOutput() : openingWatch_(this), sink_(std::make_shared<WaveSink>()) {
  decodingThread_.setObjectName(QStringLiteral("wave decoding"));
  decoder_.moveToThread(&decodingThread_);
  decodingThread_.start();
  openingWatch_.setInterval(kOpeningLookMs);
  QObject::connect(&openingWatch_, &QTimer::timeout, this, [this] { LookAtTheOpening(); });
}

WaveOutput::~WaveOutput() {
  Stop();
  // Every sound still decoding is no longer wanted, and a conversion's
  // waits in the framework's decoder end with its thread's loop.
  for (const auto& [key, wave] : decoding_) wave->Cancel();
  decodingThread_.quit();
  decodingThread_.wait();
}

void WaveOutput::WaitStarted(std::chrono::milliseconds most) {
  std::shared_ptr<WaveSink> sink;
  unsigned playing = 0;
  {
    const std::lock_guard<std::mutex> lock(sinkMutex_);
    sink = sink_;
    playing = playing_;
  }
  sink->WaitStarted(playing, most);
}

void WaveOutput::Stop() {
  openingWatch_.stop();
  // A movie's player goes on by the program's clock from here.
  if (play_.wave && play_.wave->Streamed()) play_.wave->ReportStopped(GetClock().Now());
  if (play_.wave) {
    const std::lock_guard<std::mutex> lock(sinkMutex_);
    playing_ = sink_->Start({});
  }
  play_ = {};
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
  const std::uint32_t from = GetClock().Now();
  Stop();
  if (path.empty()) return;
  const QAudioDevice device = device_.Device();
  if (device.isNull()) return;
  std::shared_ptr<DecodingWave> wave = SoundFor(path, device);
  if (!wave) return;
  const bool loop = (flags & snd::Loop) != 0;
  Start(device, wave, loop);
  if ((flags & snd::Async) != 0 || loop) return;
  // Synchronous play: the sound is waited for here, on the output's own
  // thread, while the caller waits for this call; whatever the output
  // does, no longer than a second past the sound's length.
  const unsigned playing = playing_;
  while (!sink_->WaitEnded(playing, kSyncStep)) {
    if (wave->Finished() && GetClock().Now() - from >= MsOf(*wave) + kSyncSlackMs) break;
  }
  Stop();
}

std::shared_ptr<DecodingWave> WaveOutput::StreamWave(const QAudioDevice& device, int rate, int channels) {
  if (device.isNull() || rate <= 0 || channels <= 0) return nullptr;
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(channels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  return std::make_shared<DecodingWave>(format, true);
}

void WaveOutput::PlayStream(std::shared_ptr<DecodingWave> wave, const QAudioDevice& device) {
  Stop();
  if (wave) Start(device, std::move(wave), false);
}

void WaveOutput::Start(const QAudioDevice& device, std::shared_ptr<DecodingWave> wave, bool loop) {
  play_ = {std::move(wave), device, loop};
  {
    const std::lock_guard<std::mutex> lock(sinkMutex_);
    playing_ = sink_->Start(play_);
  }
  openingWatch_.start();
  LookAtTheOpening();
}

void WaveOutput::LookAtTheOpening() {
  if (!play_.wave || sink_->Ended(playing_)) {
    openingWatch_.stop();
    return;
  }
  if (sink_->Opening() < kLongestOpening) return;
  // The play goes on where it was: a stream is not told it stopped.
  const std::lock_guard<std::mutex> lock(sinkMutex_);
  sink_ = std::make_shared<WaveSink>();
  playing_ = sink_->Start(play_);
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
  if (play_.wave) sink_->Wake();
}

}  // namespace gv
