#include "platform/qt/media/MovieSession.h"

#include <QAudioFormat>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include "platform/Clock.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/MovieSchedule.h"
#include "platform/qt/media/MovieTimeline.h"
#include "platform/qt/media/PictureThread.h"
#include "platform/qt/media/SoundFeed.h"
#include "platform/qt/media/SoundPlacer.h"
#include "platform/qt/media/WaveOutputThread.h"

namespace gv {
namespace {

// The longest wait between two looks at the play.
constexpr qint64 kStepUs = 5'000;
// Packets read at most before the play looks at its pictures again.
constexpr int kMostReadsAStep = 64;
// Sound handed to the output ahead of it, of what waits to be fed.
constexpr qint64 kSoundFedUs = 1'000'000;
// An output that stands is given up this long after its sound's end.
constexpr qint64 kStandsPastEndUs = 1'000'000;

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
  constexpr std::int64_t kNoTime = MovieSchedule::kNoTime;
  shown_ = 0;
  passedOver_ = 0;
  std::shared_ptr<DecodingWave> sound = SoundFor(decoder);
  const std::shared_ptr<SoundPlacer> placer =
      sound ? std::make_shared<SoundPlacer>(sound->Format().sampleRate()) : nullptr;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    sound_ = sound;
    if (sound && Cancelled()) sound->Cancel();
  }
  clock_.Start(sound, placer);
  const int bytesPerFrame = sound ? sound->Format().bytesPerFrame() : 0;
  const qint64 bytesPerSecond = sound ? qint64{sound->Format().sampleRate()} * bytesPerFrame : 0;
  const MovieSchedule::Streams streams{decoder.HasPicture(), decoder.HasSound(), sound != nullptr};
  MovieSchedule schedule(streams);
  MovieTimeline soundTimes(decoder.DeclaresBreaks());
  SoundFeed feed(sound);
  bool finishing = false;  // the file is read: the sound ends once fed
  // Without an output the sound is still decoded: its length is the play's.
  const auto soundNow = [&] {
    MovieSchedule::Sound now;
    now.decodedUs = decoder.SoundEndUs();
    now.placedUs = placer ? placer->EndUs() : soundTimes.EndUs();
    if (sound) {
      now.waitingUs = bytesPerSecond > 0 ? (sound->Waiting() + feed.Bytes()) * 1'000'000 / bytesPerSecond : 0;
      // A sound whose output stands is done once its length and a second
      // have gone by.
      now.stands = clock_.SoundStands();
      now.playUs = clock_.NowUs();
      now.done = sound->PlayedOut() || (now.stands && finishing && now.playUs >= now.placedUs + kStandsPastEndUs);
      now.stopped = sound->Stopped();
    }
    return now;
  };
  // Every stream on the one timeline: the picture packets placed as they
  // are read, by their decoding's order, whose times run on without
  // reordering; the pictures as they are decoded.
  MovieTimeline packetTimes = soundTimes.AnotherStream(MovieTimeline::Order::AsRead);
  decoder.PlacePicturePacketsBy(
      [&packetTimes](std::int64_t stampUs, std::int64_t durationUs) { return packetTimes.Place(stampUs, durationUs); });
  struct LetGoOfPlacing {
    FfmpegMovieDecoder& decoder;
    ~LetGoOfPlacing() { decoder.PlacePicturePacketsBy({}); }
  } letGoOfPlacing{decoder};
  // The pictures' thread's: the pictures on the timeline, and how far the
  // pictures shown lag behind.
  MovieTimeline pictureTimes = soundTimes.AnotherStream();
  MovieSchedule::Lag lag;
  const bool intraOnly = decoder.PicturesIntraOnly();
  FfmpegMovieDecoder::PictureChoices choices;
  choices.decoding = [&](const FfmpegMovieDecoder::PacketAhead& packet) {
    MovieSchedule::Packet ahead;
    ahead.startUs = packet.startUs;
    ahead.endUs = packet.startUs == kNoTime ? kNoTime : packet.startUs + packet.durationUs;
    ahead.intraOnly = intraOnly;
    ahead.nextKeyUs = packet.nextKeyUs;
    return MovieSchedule::DecodingOf(ahead, clock_.NowUs(), lag);
  };
  choices.place = [&](DecodedPicture& picture) {
    picture.startUs = pictureTimes.Place(picture.startUs, picture.durationUs);
    return MovieSchedule::Place(picture.startUs, picture.durationUs, clock_.NowUs(), lag);
  };
  std::unique_ptr<PictureThread> pictures;
  if (decoder.HasPicture())
    pictures = std::make_unique<PictureThread>(decoder, choices, [this] { changed_.notify_all(); });
  const auto reading = [&] {
    MovieSchedule::Reading now;
    // Whether the decoding has ended is read before whether a picture
    // came: a picture that came before its end is then seen.
    now.picturesDone = !pictures || pictures->Done();
    now.anyPicture = decoder.AnyPicture();
    now.queued = decoder.QueuedPictures();
    now.queuedBytes = decoder.QueuedPictureBytes();
    now.picturesReadUs = decoder.PicturesReadUs();
    now.packetsFed = decoder.PicturePacketsFed();
    now.bytesFed = decoder.PictureBytesFed();
    now.picturesEndUs = decoder.PicturesReadEndUs();
    return now;
  };
  // Whether to read on; held by the picture packets while the sound is
  // wanted, those already past are let go first.
  const auto readsOn = [&] {
    const MovieSchedule::Reading now = reading();
    const MovieSchedule::Sound soundAt = soundNow();
    if (schedule.ReadsOn(now, soundAt)) return true;
    if (!schedule.MakesRoomForSound(now, soundAt)) return false;
    return decoder.DropPastPictures(MovieSchedule::PastBy(clock_.NowUs())) > 0 &&
           schedule.ReadsOn(reading(), soundNow());
  };
  std::vector<std::uint8_t> samples;
  for (;;) {
    if (Cancelled()) return Pass::Cancelled;
    for (int read = 0; read < kMostReadsAStep && readsOn(); ++read) {
      samples.clear();
      SoundPiece piece;
      switch (decoder.Read(samples, piece)) {
        case FfmpegMovieDecoder::Picture: break;
        case FfmpegMovieDecoder::Sound: {
          const std::int64_t startUs = soundTimes.Place(piece.startUs, piece.durationUs);
          // A sound its output gave up is played no more.
          if (!sound || samples.empty() || sound->Stopped()) break;
          const std::int64_t frames = static_cast<std::int64_t>(samples.size()) / bytesPerFrame;
          const SoundPlacer::Placing placing = placer->Place(startUs, frames, clock_.NowUs(), clock_.RanDry());
          feed.Add(placing.silenceFrames * bytesPerFrame, samples, placing.cutFrames * bytesPerFrame);
          break;
        }
        case FfmpegMovieDecoder::End: schedule.ReadToEnd(); finishing = true; break;
      }
      if (Cancelled()) return Pass::Cancelled;
    }
    feed.Feed(bytesPerSecond * kSoundFedUs / 1'000'000);
    if (sound && finishing && feed.Empty() && !sound->Finished()) sound->Finish(true);
    // The turn's decisions are taken on one reading.
    const MovieSchedule::Reading now = reading();
    if (MovieSchedule::Refused(streams, now)) {
      // Not a sound of it is heard after its refusal.
      if (sound) sound->Cancel();
      return Pass::NoPicture;
    }
    clock_.AwaitSound(schedule.AwaitsSound(now, soundNow()));
    clock_.Step(!feed.Empty());
    for (DecodedPicture decoded; schedule.WantsPicture() && pictures && pictures->Take(decoded);)
      schedule.Add(std::move(decoded));
    passedOver_ = schedule.PassedOver() + decoder.PicturesPassedOver();
    const qint64 nowUs = clock_.NowUs();
    if (schedule.Due(nowUs)) {
      // Each picture due is shown in turn, unless it is late beyond help.
      DecodedPicture due = schedule.TakeDue(nowUs);
      const qint64 start = due.startUs;
      events_.picture(ImageOf(std::move(due)), start);
      ++shown_;
      continue;
    }
    const MovieSchedule::Sound soundAt = soundNow();
    if (schedule.Ended(nowUs, now, soundAt)) {
      // What the decoding still held is passed over with the rest.
      if (pictures) pictures->Stop();
      passedOver_ = schedule.PassedOver() + static_cast<int>(schedule.Ahead()) +
                    static_cast<int>(pictures ? pictures->Ready() : 0) + decoder.PicturesPassedOver();
      return Pass::Played;
    }
    // Until the next picture, or the end; meanwhile the output may want
    // more sound. A picture still being decoded is waited for, not let
    // fall behind a clock that a wait moves on.
    const bool pictureComing = pictures && schedule.Ahead() == 0 && !pictures->Done();
    Wait(schedule.WaitUs(nowUs, soundAt, kStepUs), pictureComing);
  }
}

void MovieSession::Wait(qint64 us, bool pictureComing) {
  if (us <= 0) return;
  std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
  if (!clock_.ByProgram() || pictureComing) {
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
