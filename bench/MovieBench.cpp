// Movies played through FFmpeg's libraries, made here by the ffmpeg tool.
// "Decoding": the movie path on a 640 x 480 MJPEG and a 320 x 240 Cinepak
// movie (every frame decoded, converted to the window's RGB and handed to a
// movie area) against FFmpeg's libraries decoding and converting the same
// frames to RGB alone. "WithSound": a 60 s 640 x 480 movie with sound
// played by the player on an audio output, in real time: `median_gap_ms`
// and `max_gap_ms` are the median and the largest gap between a frame's
// time and how much of the sound the output has played by its own account
// (the samples the server has played) when the window thread shows the
// frame; `max_hold_ms` the longest the window
// thread was held by the
// movie: the longest call to the player, or the processor time of the
// longest of the player's events and the movie area's paints (its work, not
// the time another process had the processor); `max_late_ms` how late a 1 ms
// timer of the window thread came at the most, all waits of a loaded machine
// included; `shown` the frames shown of `frames`. "SoundEndsEarly": a 20 s
// 640 x 480 movie whose sound ends 5 s before its pictures: `max_wait_ms`
// is the longest wall time between two frames shown, `frame_ms` a frame's
// time, `shown` the frames shown of `frames`. Both also tell what the
// output's own account does, which a picture shown by it cannot do better
// than: `max_leap_ms`, how far it leapt beyond the time gone by between two
// looks a millisecond apart, and `max_stand_ms`, how long it stood still
// before the sound's end; `beyond_40ms` counts the frames shown further
// than 40 ms from it. "DecodingSlowerThanRealTime": a 10 s 4K 60 fps H.264
// movie with a tone, whose decoding takes about 1.5 x its length, played
// the same way: `longest_silence_ms` is the longest the audio server had
// none of the sound to play, by what was handed to it when (written late,
// a sample is heard late, after a silence), from when the server first
// takes samples, `server_start_ms` after the first write; `heard_share` the
// share of the sound handed to it; `passed_over` the frames of `frames` not
// shown.
// `decode_x_real` is how long the movie path's decoder takes for the movie,
// over its length, on the machine as it is during the run;
// `ref_decode_x_real` the same for FFmpeg's libraries alone, and `ratio`
// the first over the second.
//
// All but "Decoding" need an audio output; with none they say so and stop.
// A server with a null sink does: `pulseaudio -n --daemonize=no
// --load=module-null-sink --load="module-native-protocol-unix
// socket=/tmp/gv-pulse"` and PULSE_SERVER=unix:/tmp/gv-pulse.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "FileBench.h"
#include "Paired.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/MovieSession.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/ServerWrites.h"

namespace {

using gvbench::RunPaired;

gvbench::ScratchFolder& Folder() {
  static gvbench::ScratchFolder folder("movie");
  // The program ends without its teardown, and the movies are large.
  static const bool removedAtEnd = std::at_quick_exit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder.Path(), ignored);
  }) == 0;
  (void)removedAtEnd;
  return folder;
}

// The movie made by ffmpeg with `arguments`, once; empty when it failed.
std::string Movie(const std::string& name, const std::string& arguments) {
  const std::string path = Folder().File(name);
  const std::string command = "ffmpeg -nostdin -loglevel error -y " + arguments + " '" + path + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 ? path : std::string();
}

const std::string& MjpegMovie() {
  static const std::string path =
      Movie("mjpeg.avi", "-f lavfi -i testsrc=size=640x480:rate=25:duration=4 -c:v mjpeg -q:v 3 -f avi");
  return path;
}

const std::string& CinepakMovie() {
  static const std::string path =
      Movie("cinepak.avi", "-f lavfi -i testsrc=size=320x240:rate=15:duration=4 -c:v cinepak -f avi");
  return path;
}

// The processor time the calling thread has had, in milliseconds.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Times each event of the player (its queued calls) and each paint of the
// movie area by delivering it itself: the processor time it took.
class HandlerTimes : public QObject {
 public:
  explicit HandlerTimes(QObject* area) : area_(area) { qApp->installEventFilter(this); }
  ~HandlerTimes() override { qApp->removeEventFilter(this); }
  double longest = 0;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const bool ours = event->type() == QEvent::MetaCall || (target == area_ && event->type() == QEvent::Paint);
    if (!ours || inside_) return false;
    inside_ = true;
    const double t0 = ThreadMs();
    target->event(event);
    const double took = ThreadMs() - t0;
    longest = std::max(longest, took);
    inside_ = false;
    return true;
  }

 private:
  QObject* area_;
  bool inside_ = false;
};

// How long `call` held the calling thread, in milliseconds.
template <typename Call>
double Held(Call&& call) {
  const auto t0 = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

const std::string& MinuteWithSound() {
  static const std::string path =
      Movie("minute.avi",
            "-f lavfi -i testsrc=size=640x480:rate=25:duration=60 -f lavfi -i sine=frequency=440:duration=60 "
            "-c:v mjpeg -q:v 5 -c:a pcm_s16le -ar 44100 -ac 2 -f avi");
  return path;
}

const std::string& SoundEndsEarly() {
  static const std::string path =
      Movie("early.avi",
            "-f lavfi -i testsrc=size=640x480:rate=25:duration=20 -f lavfi -i sine=frequency=440:duration=15 "
            "-c:v mjpeg -q:v 5 -c:a pcm_s16le -ar 44100 -ac 2 -f avi");
  return path;
}

// The movie path: decoded, converted, handed to the movie area; the frames.
int OurPath(const std::string& path, gv::VideoHost& area) {
  std::unique_ptr<gv::FfmpegMovieDecoder> decoder = gv::FfmpegMovieDecoder::Open(path, true);
  if (!decoder) return 0;
  int frames = 0;
  gv::DecodedPicture picture;
  std::vector<std::uint8_t> samples;
  for (;;) {
    const gv::FfmpegMovieDecoder::Piece piece = decoder->Next(picture, samples);
    if (piece == gv::FfmpegMovieDecoder::End) break;
    if (piece != gv::FfmpegMovieDecoder::Picture) continue;
    const qint64 start = picture.startUs;
    area.ShowFrame(gv::ImageOf(std::move(picture)), start);
    ++frames;
  }
  return frames;
}

// FFmpeg's libraries alone, with the decoder threads the movie path gives
// its pictures: each frame decoded and converted to 32-bit RGB, into one
// buffer aligned as FFmpeg aligns its own; the frames.
int LibrariesAlone(const std::string& path) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return 0;
  avformat_find_stream_info(format, nullptr);
  const AVCodec* codec = nullptr;
  const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  int frames = 0;
  if (stream >= 0 && codec) {
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    decoder->thread_count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    std::uint8_t* rgb = nullptr;
    std::size_t rgbBytes = 0;
    auto receive = [&] {
      while (avcodec_receive_frame(decoder, frame) >= 0) {
        scaler =
            sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                 frame->width, frame->height, AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr);
        const int stride = frame->width * 4;
        if (rgbBytes < std::size_t(stride) * frame->height) {
          av_free(rgb);
          rgbBytes = std::size_t(stride) * frame->height;
          rgb = static_cast<std::uint8_t*>(av_malloc(rgbBytes));
        }
        std::uint8_t* planes[4] = {rgb, nullptr, nullptr, nullptr};
        const int strides[4] = {stride, 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        ++frames;
        av_frame_unref(frame);
      }
    };
    while (av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == stream) {
        avcodec_send_packet(decoder, packet);
        receive();
      }
      av_packet_unref(packet);
    }
    avcodec_send_packet(decoder, nullptr);
    receive();
    sws_freeContext(scaler);
    av_free(rgb);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
  }
  avformat_close_input(&format);
  return frames;
}

void Decoding(benchmark::State& state, const std::string& path) {
  if (path.empty()) {
    state.SkipWithError("ffmpeg made no movie");
    return;
  }
  gv::VideoHost area;
  int ours = 0, alone = 0;
  RunPaired(
      state, [&] { ours = OurPath(path, area); }, [&] { alone = LibrariesAlone(path); });
  if (ours != alone || ours == 0) state.SkipWithError("the two paths decoded other frames");
  state.counters["frames"] = ours;
}

void BM_DecodingMjpeg640x480(benchmark::State& state) { Decoding(state, MjpegMovie()); }
BENCHMARK(BM_DecodingMjpeg640x480)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DecodingCinepak320x240(benchmark::State& state) { Decoding(state, CinepakMovie()); }
BENCHMARK(BM_DecodingCinepak320x240)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Whether the movie was made and an output can play its sound; the
// benchmark is skipped otherwise.
bool CanPlay(benchmark::State& state, const std::string& movie) {
  if (movie.empty()) {
    state.SkipWithError("ffmpeg made no movie");
    return false;
  }
  if (QMediaDevices::defaultAudioOutput().isNull()) {
    state.SkipWithError("no audio output: the sound's clock cannot be followed");
    return false;
  }
  return true;
}

// A shown 640 x 480 movie area and its player.
struct Stage {
  Stage() {
    area.resize(640, 480);
    area.show();
    // The area's first paint is the window system's, before the movie.
    QApplication::processEvents();
  }
  gv::VideoHost area;
  gv::QtMediaPlayer player{&area};
};

// The output's own account of the sound it has played, looked at every
// millisecond: how far it leapt beyond the time gone by between two looks,
// and how long it stood still once it had begun, before the sound's end.
// A picture shown at its time by that account is as far from it as the
// account leaps, and stands as long as the account stands.
struct AccountWatch {
  AccountWatch(gv::QtMediaPlayer& player, qint64 soundUs) : player(player), soundUs(soundUs) {}
  void Look() {
    const qint64 played = player.SoundPlayedUs();
    const qint64 now = wall.nsecsElapsed() / 1000;
    if (played > 0 && lastPlayed > 0 && played >= lastPlayed) {
      longestLeapMs = std::max(longestLeapMs, ((played - lastPlayed) - (now - lastAt)) / 1000.0);
      if (played == lastPlayed && played < soundUs - 100'000)
        longestStandMs = std::max(longestStandMs, (now - movedAt) / 1000.0);
    }
    if (played != lastPlayed) movedAt = now;
    lastPlayed = played;
    lastAt = now;
  }
  gv::QtMediaPlayer& player;
  const qint64 soundUs;  // the sound's length
  QElapsedTimer wall = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  qint64 lastPlayed = -1, lastAt = 0, movedAt = 0;
  double longestLeapMs = 0, longestStandMs = 0;
};

// The play's end, or a fault of the file, ends `loop`; `ended` tells which.
void QuitAtTheEnd(gv::QtMediaPlayer& player, QEventLoop& loop, bool& ended) {
  player.onStateChange = [&](gv::MediaState, gv::MediaState to) {
    if (to == gv::MediaState::Stopped) {
      ended = true;
      loop.quit();
    }
  };
  player.onError = [&](std::int16_t, const std::string&) { loop.quit(); };
}

void BM_WithSound(benchmark::State& state) {
  if (!CanPlay(state, MinuteWithSound())) return;
  double maxHold = 0, maxLate = 0, maxLeap = 0, maxStand = 0;
  std::vector<double> gaps;  // of each frame shown while the sound plays, in ms
  int shown = 0, beyond40 = 0;
  bool ended = false;
  for (auto _ : state) {
    Stage stage;
    gv::VideoHost& area = stage.area;
    gv::QtMediaPlayer& player = stage.player;
    QEventLoop loop;
    QObject::connect(&area, &gv::VideoHost::frameShown, &area, [&](const QImage&, qint64 start) {
      // Against the samples the output has played, not the play's clock.
      const qint64 played = player.SoundPlayedUs();
      if (played >= 0) gaps.push_back(std::abs(played - start) / 1000.0);
      if (played >= 0 && std::abs(played - start) > 40'000) ++beyond40;
      ++shown;
    });
    player.onOpenComplete = [&] { maxHold = std::max(maxHold, Held([&] { player.Run(); })); };
    QuitAtTheEnd(player, loop, ended);
    HandlerTimes handlers(&area);
    // How late a timer of the window thread comes.
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QElapsedTimer sinceTick;
    AccountWatch account(player, 60'000'000);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
      maxLate = std::max(maxLate, sinceTick.nsecsElapsed() / 1e6 - 1);
      sinceTick.restart();
      account.Look();
    });
    QTimer::singleShot(90'000, &loop, &QEventLoop::quit);
    probe.start();
    sinceTick.start();
    maxHold = std::max(maxHold, Held([&] { player.SetFileName(MinuteWithSound()); }));
    loop.exec();
    maxHold = std::max(maxHold, handlers.longest);
    maxLeap = std::max(maxLeap, account.longestLeapMs);
    maxStand = std::max(maxStand, account.longestStandMs);
  }
  if (!ended) state.SkipWithError("the movie did not end");
  state.counters["median_gap_ms"] = gvbench::Median(gaps);
  state.counters["max_gap_ms"] = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
  state.counters["beyond_40ms"] = beyond40;
  state.counters["max_leap_ms"] = maxLeap;
  state.counters["max_stand_ms"] = maxStand;
  state.counters["max_hold_ms"] = maxHold;
  state.counters["max_late_ms"] = maxLate;
  state.counters["shown"] = shown;
  state.counters["frames"] = 60 * 25;
}
BENCHMARK(BM_WithSound)->Unit(benchmark::kSecond)->Iterations(1);

void BM_SoundEndsEarly(benchmark::State& state) {
  if (!CanPlay(state, SoundEndsEarly())) return;
  double maxWait = 0, maxLeap = 0, maxStand = 0;
  int shown = 0;
  bool ended = false;
  for (auto _ : state) {
    Stage stage;
    gv::VideoHost& area = stage.area;
    gv::QtMediaPlayer& player = stage.player;
    QEventLoop loop;
    AccountWatch account(player, 15'000'000);
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] { account.Look(); });
    probe.start(1);
    QElapsedTimer sinceShown;
    QObject::connect(&area, &gv::VideoHost::frameShown, &area, [&](const QImage&, qint64) {
      if (sinceShown.isValid()) maxWait = std::max(maxWait, sinceShown.nsecsElapsed() / 1e6);
      sinceShown.start();
      ++shown;
    });
    player.onOpenComplete = [&] { player.Run(); };
    QuitAtTheEnd(player, loop, ended);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    player.SetFileName(SoundEndsEarly());
    loop.exec();
    maxLeap = std::max(maxLeap, account.longestLeapMs);
    maxStand = std::max(maxStand, account.longestStandMs);
  }
  if (!ended) state.SkipWithError("the movie did not end");
  state.counters["max_wait_ms"] = maxWait;
  state.counters["max_leap_ms"] = maxLeap;
  state.counters["max_stand_ms"] = maxStand;
  state.counters["frame_ms"] = 40;
  state.counters["shown"] = shown;
  state.counters["frames"] = 20 * 25;
}
BENCHMARK(BM_SoundEndsEarly)->Unit(benchmark::kSecond)->Iterations(1);

// A 4K 60 fps H.264 movie whose decoding takes about 1.5 x its length on
// an 8-core machine (the grain makes it so), with a 440 Hz tone as long as
// its pictures for its sound.
constexpr int kSlowSeconds = 10;
constexpr int kSlowRate = 60;
constexpr int kSlowSoundRate = 44100;
constexpr int kSlowSoundChannels = 2;

const std::string& SlowMovie() {
  static const std::string path = Movie(
      "slow.mkv", "-f lavfi -i testsrc2=size=3840x2160:rate=" + std::to_string(kSlowRate) +
                      ":duration=" + std::to_string(kSlowSeconds) +
                      ",noise=alls=7:allf=t -f lavfi -i sine=frequency=440:duration=" + std::to_string(kSlowSeconds) +
                      " -c:v libx264 -preset superfast -pix_fmt yuv420p -c:a pcm_s16le -ar " +
                      std::to_string(kSlowSoundRate) + " -ac " + std::to_string(kSlowSoundChannels) + " -f matroska");
  return path;
}

// The bytes a second of the slow movie's sound takes as the output plays
// it: its own rate and channels in 16 bits, when the device takes them.
qint64 SlowSoundBytesPerSecond() {
  QAudioFormat format;
  format.setSampleRate(kSlowSoundRate);
  format.setChannelCount(kSlowSoundChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  return format.bytesForDuration(1'000'000);
}

// The sound handed to the audio server, as a thread that looks every
// millisecond at how much has been written sees it. The server plays it at
// its rate from the first write on, and is silent whenever it has played
// all it was given before the sound's end: samples written late are heard
// late, after a silence, never in time.
class ServerSilence {
 public:
  ServerSilence(qint64 bytesPerSecond, qint64 soundBytes)
      : bytesPerSecond_(static_cast<double>(bytesPerSecond)), soundBytes_(soundBytes) {
    gvtest::ResetServerWrites();
    thread_ = std::thread([this] {
      for (;;) {
        {
          std::unique_lock<std::mutex> lock(mutex_);
          if (stop_.wait_for(lock, std::chrono::milliseconds(1), [this] { return stopping_; })) break;
        }
        Look(std::chrono::steady_clock::now(), gvtest::ServerBytes());
      }
    });
  }
  ~ServerSilence() { Stop(); }
  ServerSilence(const ServerSilence&) = delete;
  ServerSilence& operator=(const ServerSilence&) = delete;

  // Ends the looks; what follows is not heard.
  void Stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  double LongestMs() const { return longestS_ * 1e3; }
  // How long after the first write the server began to play.
  double StartMs() const { return startS_ * 1e3; }
  // The share of the sound written to the server; the silence written
  // after its end does not count.
  double HeardShare() const {
    return soundBytes_ > 0 ? static_cast<double>(std::min(written_, soundBytes_)) / static_cast<double>(soundBytes_) : 0;
  }

 private:
  void Look(std::chrono::steady_clock::time_point now, std::int64_t written) {
    if (!began_) {
      if (written <= 0) return;
      if (!firstWrite_) firstWrite_ = now;
      // The server plays from when it first takes samples, not from the
      // first write: a null sink asleep on its idle timer wakes up to 2 s
      // later. One that has not taken any by then is taken to play anyway.
      const auto taking = gvtest::FirstServerTaking();
      if (!(taking || now - *firstWrite_ >= kLongestServerSleep)) return;
      began_ = true;
      startS_ = std::chrono::duration<double>(now - *firstWrite_).count();
      last_ = now;
      written_ = written;
      return;
    }
    const double soundS = static_cast<double>(soundBytes_) / bytesPerSecond_;
    const double givenS = static_cast<double>(std::min(written_, soundBytes_)) / bytesPerSecond_;
    const double passedS = std::chrono::duration<double>(now - last_).count();
    if (playedS_ < soundS) {
      const double left = givenS - playedS_;
      if (passedS <= left) {
        playedS_ += passedS;
        silentS_ = 0;
      } else {
        // What was given runs out, and the server is silent until more comes.
        playedS_ = givenS;
        silentS_ = (left > 0 ? 0 : silentS_) + (passedS - std::max(left, 0.0));
        longestS_ = std::max(longestS_, silentS_);
      }
    }
    // Bytes written since the last look are there from now on.
    written_ = written;
    last_ = now;
  }

  const double bytesPerSecond_;
  const std::int64_t soundBytes_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;  // guarded by mutex_
  static constexpr auto kLongestServerSleep = std::chrono::seconds(2);
  // The looking thread's until it has ended.
  std::optional<std::chrono::steady_clock::time_point> firstWrite_;
  bool began_ = false;
  double startS_ = 0;
  std::chrono::steady_clock::time_point last_;
  std::int64_t written_ = 0;
  double playedS_ = 0, silentS_ = 0, longestS_ = 0;
  std::thread thread_;
};

void BM_DecodingSlowerThanRealTime(benchmark::State& state) {
  if (!CanPlay(state, SlowMovie())) return;
  if (!gvtest::SeesServerWrites()) {
    state.SkipWithError("the program does not export its pa_stream_write: the sound cannot be followed");
    return;
  }
  const std::string& path = SlowMovie();
  const qint64 bytesPerSecond = SlowSoundBytesPerSecond();
  double decodeS = 0, refDecodeS = 0, longestSilence = 0, heard = 0, serverStart = 0;
  int frames = 0, shown = 0;
  bool ended = false;
  for (auto _ : state) {
    // How slow the decoding is on the machine now: the movie path's
    // decoder, and FFmpeg's libraries alone.
    {
      gv::VideoHost hidden;
      decodeS = Held([&] { OurPath(path, hidden); }) / 1e3;
    }
    refDecodeS = Held([&] { frames = LibrariesAlone(path); }) / 1e3;

    Stage stage;
    gv::QtMediaPlayer& player = stage.player;
    QEventLoop loop;
    shown = 0;
    QObject::connect(&stage.area, &gv::VideoHost::frameShown, &stage.area, [&](const QImage&, qint64) { ++shown; });
    player.onOpenComplete = [&] { player.Run(); };
    QuitAtTheEnd(player, loop, ended);
    QTimer::singleShot(kSlowSeconds * 12'000, &loop, &QEventLoop::quit);
    ServerSilence silence(bytesPerSecond, bytesPerSecond * kSlowSeconds);
    player.SetFileName(path);
    loop.exec();
    silence.Stop();
    longestSilence = silence.LongestMs();
    heard = silence.HeardShare();
    serverStart = silence.StartMs();
  }
  if (!ended) state.SkipWithError("the movie did not end");
  state.counters["longest_silence_ms"] = longestSilence;
  state.counters["heard_share"] = heard;
  state.counters["server_start_ms"] = serverStart;
  state.counters["passed_over"] = frames - shown;
  state.counters["shown"] = shown;
  state.counters["frames"] = frames;
  state.counters["decode_x_real"] = decodeS / kSlowSeconds;
  state.counters["ref_decode_x_real"] = refDecodeS / kSlowSeconds;
  state.counters["ratio"] = refDecodeS > 0 ? decodeS / refDecodeS : 0;
}
BENCHMARK(BM_DecodingSlowerThanRealTime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
