#include "platform/qt/media/MovieSession.h"

#include <QAudioFormat>
#include <algorithm>
#include <chrono>
#include <deque>
#include <vector>

#include "platform/Clock.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/WaveOutput.h"
#include "platform/qt/media/WaveOutputThread.h"

namespace gv {
namespace {

// Decoded ahead of the play: a few pictures, and enough sound that the
// output never runs dry between two steps.
constexpr std::size_t kPicturesAhead = 3;
constexpr qint64 kSoundAheadUs = 500'000;
// Pictures kept while the sound that goes with them lies further on in
// the file; past this the earliest are passed over.
constexpr std::size_t kMostPictureBytes = 64u << 20;
// The longest wait between two looks at the play.
constexpr qint64 kStepUs = 5'000;

using Pixels = std::unique_ptr<std::uint8_t, FreePixels>;

void FreeImagePixels(void* held) { delete static_cast<Pixels*>(held); }

std::size_t BytesOf(const DecodedPicture& picture) { return std::size_t(picture.stride) * picture.height; }

SoundFormat SoundFormatOf(const QAudioFormat& format) {
  SoundFormat sound;
  sound.rate = format.sampleRate();
  sound.channels = format.channelCount();
  switch (format.sampleFormat()) {
    case QAudioFormat::UInt8: sound.kind = SoundFormat::UInt8; break;
    case QAudioFormat::Int32: sound.kind = SoundFormat::Int32; break;
    case QAudioFormat::Float: sound.kind = SoundFormat::Float; break;
    default: sound.kind = SoundFormat::Int16; break;
  }
  return sound;
}

}  // namespace

QImage ImageOf(DecodedPicture&& picture) {
  // The image holds the pixels until its last copy goes.
  auto* held = new Pixels(std::move(picture.pixels));
  return QImage(held->get(), picture.width, picture.height, picture.stride, QImage::Format_RGB32, FreeImagePixels,
                held);
}

MovieSession::MovieSession(std::string path, bool picture, WaveOutputThread* output, Events events)
    : path_(std::move(path)), picture_(picture), output_(output), events_(std::move(events)) {
  thread_ = std::thread([this] { Run(); });
}

MovieSession::~MovieSession() {
  Cancel();
  if (thread_.joinable()) thread_.join();
}

void MovieSession::Start(int count) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    count_ = count;
    started_ = true;
  }
  changed_.notify_all();
}

void MovieSession::Cancel() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
    // The output lets go of the sound at its next look.
    if (sound_) sound_->Cancel();
  }
  changed_.notify_all();
}

void MovieSession::Run() {
  struct Finish {
    std::atomic<bool>& done;
    ~Finish() { done = true; }
  } finish{done_};
  const auto wanted = [this] { return !Cancelled(); };
  std::unique_ptr<FfmpegMovieDecoder> decoder = FfmpegMovieDecoder::Open(path_, picture_, wanted);
  if (Cancelled()) return;
  if (!decoder) {
    events_.refused();
    return;
  }
  events_.opened(decoder->Width(), decoder->Height());
  int count = 1;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return started_ || Cancelled(); });
    count = count_;
  }
  for (int pass = 0; !Cancelled() && (count <= 0 || pass < count); ++pass) {
    // Each pass reads the file from the top.
    if (pass > 0 && !(decoder = FfmpegMovieDecoder::Open(path_, picture_, wanted))) break;
    if (!PlayOnce(*decoder)) return;
    // A file with nothing to play in it is not played again and again.
    if (count <= 0 && clock_.NowUs() <= 0) break;
  }
  if (!Cancelled()) events_.ended();
}

bool MovieSession::PlayOnce(FfmpegMovieDecoder& decoder) {
  std::shared_ptr<DecodingWave> sound;
  if (decoder.HasSound() && output_) {
    const int rate = decoder.SoundRate(), channels = decoder.SoundChannels();
    output_->Call([&](WaveOutput& output) { sound = output.PlayStream(rate, channels); });
    if (sound && !decoder.ConvertSoundTo(SoundFormatOf(sound->Format()))) {
      sound->Cancel();
      sound.reset();
    }
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    sound_ = sound;
    if (sound && Cancelled()) sound->Cancel();
  }
  // Without an output the sound is still decoded: its length is the play's.
  clock_.Start(sound);
  const qint64 soundAheadBytes =
      sound ? kSoundAheadUs * sound->Format().sampleRate() / 1'000'000 * sound->Format().bytesPerFrame() : 0;

  std::deque<DecodedPicture> ahead;
  std::size_t aheadBytes = 0;
  std::vector<std::uint8_t> samples;
  bool read = false;  // the file is read to its end
  qint64 pictureEnd = 0;
  const auto drop = [&] {
    aheadBytes -= BytesOf(ahead.front());
    ahead.pop_front();
  };
  for (;;) {
    if (Cancelled()) return false;
    while (!read) {
      const bool picturesWanted = decoder.HasPicture() && ahead.size() < kPicturesAhead;
      // A sound its output gave up is read on as one without an output.
      const bool soundWanted = sound && !sound->Stopped() ? sound->Waiting() < soundAheadBytes
                                                          : decoder.HasSound() && !decoder.HasPicture();
      if (!picturesWanted && !soundWanted) break;
      // The sound lies far behind its pictures in the file: the earliest
      // picture is passed over, so that the sound, and the clock, go on.
      if (!picturesWanted && aheadBytes >= kMostPictureBytes && !ahead.empty()) drop();
      DecodedPicture picture;
      samples.clear();
      switch (decoder.Next(picture, samples)) {
        case FfmpegMovieDecoder::Picture:
          pictureEnd = std::max<qint64>(pictureEnd, picture.startUs + picture.durationUs);
          aheadBytes += BytesOf(picture);
          ahead.push_back(std::move(picture));
          break;
        case FfmpegMovieDecoder::Sound:
          // Kept for the output; one that gave the sound up takes no more.
          if (sound && !sound->Stopped() && !samples.empty()) sound->Add(samples.data(), samples.size());
          break;
        case FfmpegMovieDecoder::End:
          read = true;
          if (sound) sound->Finish(true);
          break;
      }
      if (Cancelled()) return false;
      // A picture due is shown before more is decoded.
      if (!ahead.empty() && ahead.front().startUs <= clock_.NowUs()) break;
    }
    const qint64 now = clock_.NowUs();
    if (!ahead.empty() && ahead.front().startUs <= now) {
      // Of the pictures due, the latest is shown: the others are late.
      while (ahead.size() > 1 && ahead[1].startUs <= now) drop();
      const qint64 start = ahead.front().startUs;
      aheadBytes -= BytesOf(ahead.front());
      events_.picture(ImageOf(std::move(ahead.front())), start);
      ahead.pop_front();
      continue;
    }
    const bool soundDone = !decoder.HasSound() || (sound ? sound->PlayedOut() : read && now >= decoder.SoundEndUs());
    if (read && ahead.empty() && now >= pictureEnd && soundDone) return true;
    // Until the next picture, or the end; meanwhile the output may want
    // more sound.
    qint64 next = now + kStepUs;
    if (!ahead.empty())
      next = ahead.front().startUs;
    else if (read && !sound)
      next = std::max<qint64>(pictureEnd, decoder.HasSound() ? decoder.SoundEndUs() : 0);
    Wait(std::min(next - now, kStepUs));
  }
}

void MovieSession::Wait(qint64 us) {
  if (us <= 0) return;
  std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
  if (clock_.BySound()) {
    lock.lock();
    changed_.wait_for(lock, std::chrono::microseconds(us), [this] { return Cancelled(); });
    return;
  }
  // The program's clock: a test's fake one moves on here at once.
  Clock& clock = GetClock();
  const std::uint32_t before = clock.Now();
  clock.Idle(static_cast<std::uint32_t>(us / 1000));
  if (clock.Now() != before) return;
  // A real one may come back within the same millisecond: no spinning.
  lock.lock();
  changed_.wait_for(lock, std::chrono::milliseconds(1), [this] { return Cancelled(); });
}

}  // namespace gv
