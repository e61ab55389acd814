#include "platform/qt/media/MovieSession.h"

#include <QAudioFormat>
#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Clock.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/MovieSchedule.h"
#include "platform/qt/media/WaveOutputThread.h"

namespace gv {
namespace {

// The longest wait between two looks at the play.
constexpr qint64 kStepUs = 5'000;

using Pixels = std::unique_ptr<std::uint8_t, FreePixels>;

void FreeImagePixels(void* held) { delete static_cast<Pixels*>(held); }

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

qint64 MovieSession::SoundPlayedUs() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return sound_ ? sound_->PlayedUs() : -1;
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
    switch (PlayOnce(*decoder)) {
      case Pass::Cancelled: return;
      case Pass::NoPicture:
        // Told as a file that cannot be played: its owner goes on.
        if (!Cancelled()) events_.refused();
        return;
      case Pass::Played: break;
    }
    // A file with nothing to play in it is not played again and again.
    if (count <= 0 && clock_.NowUs() <= 0) break;
  }
  // A sound whose output still stands is not heard after its play.
  if (clock_.SoundStands()) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (sound_) sound_->Cancel();
  }
  if (!Cancelled()) events_.ended();
}

std::shared_ptr<DecodingWave> MovieSession::SoundFor(FfmpegMovieDecoder& decoder) {
  std::shared_ptr<DecodingWave> sound;
  if (!decoder.HasSound() || !output_) return sound;
  const int rate = decoder.SoundRate(), channels = decoder.SoundChannels();
  sound = output_->PlayStream(rate, channels);
  if (sound && !decoder.ConvertSoundTo(SoundFormatOf(sound->Format()))) {
    sound->Cancel();
    sound.reset();
  }
  return sound;
}

MovieSession::Pass MovieSession::PlayOnce(FfmpegMovieDecoder& decoder) {
  std::shared_ptr<DecodingWave> sound = SoundFor(decoder);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    sound_ = sound;
    if (sound && Cancelled()) sound->Cancel();
  }
  // Without an output the sound is still decoded: its length is the play's.
  clock_.Start(sound);
  const qint64 bytesPerSecond = sound ? qint64{sound->Format().sampleRate()} * sound->Format().bytesPerFrame() : 0;
  MovieSchedule schedule({decoder.HasPicture(), decoder.HasSound(), sound != nullptr, decoder.SoundStatedEndUs()});
  const auto soundNow = [&] {
    MovieSchedule::Sound now;
    now.decodedUs = decoder.SoundEndUs();
    if (sound) {
      now.waitingUs = bytesPerSecond > 0 ? sound->Waiting() * 1'000'000 / bytesPerSecond : 0;
      // A sound whose output stands is read on, and done once its length
      // has gone by, as one without an output.
      const bool stands = clock_.SoundStands();
      now.done = sound->PlayedOut() || (stands && sound->Finished() && clock_.NowUs() >= now.decodedUs);
      now.stopped = sound->Stopped() || stands;
    }
    return now;
  };
  std::vector<std::uint8_t> samples;
  for (;;) {
    if (Cancelled()) return Pass::Cancelled;
    for (MovieSchedule::Read read; (read = schedule.NextRead(soundNow())) != MovieSchedule::Read::No;) {
      if (read == MovieSchedule::Read::PassingOverTheEarliest) schedule.PassOverEarliest();
      DecodedPicture picture;
      samples.clear();
      switch (decoder.Next(picture, samples)) {
        case FfmpegMovieDecoder::Picture: schedule.Add(std::move(picture)); break;
        case FfmpegMovieDecoder::Sound:
          // A sound its output gave up is played no more.
          if (sound && !samples.empty() && !sound->Stopped()) sound->Add(samples.data(), samples.size());
          break;
        case FfmpegMovieDecoder::End:
          schedule.ReadToEnd();
          if (sound) sound->Finish(true);
          break;
      }
      if (Cancelled()) return Pass::Cancelled;
      // A picture due is shown before more is decoded.
      if (schedule.Due(clock_.NowUs())) break;
    }
    if (schedule.NoPicture()) return Pass::NoPicture;
    const MovieSchedule::Sound now = soundNow();
    clock_.AwaitSound(schedule.AwaitsSound(now));
    const qint64 nowUs = clock_.NowUs();
    if (schedule.Due(nowUs)) {
      // Each picture due is shown in turn, unless it is late beyond help.
      DecodedPicture due = schedule.TakeDue(nowUs);
      const qint64 start = due.startUs;
      events_.picture(ImageOf(std::move(due)), start);
      continue;
    }
    if (schedule.Ended(nowUs, now)) return Pass::Played;
    // Until the next picture, or the end; meanwhile the output may want
    // more sound.
    Wait(schedule.WaitUs(nowUs, now, kStepUs));
  }
}

void MovieSession::Wait(qint64 us) {
  if (us <= 0) return;
  std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
  if (!clock_.ByProgram()) {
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
