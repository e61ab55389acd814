// Movies a user brings that the play refused, left unended or froze,
// played to their end by the real player: H.264 slides of one picture in
// two or five seconds, with and without a sound, in AVI and MP4 (a decoder
// that gives its first picture only after several packets); movies
// without a sound of which no picture decodes, played again and again,
// refused once each time; movies whose play is held a second and a half
// mid-way, as a busy machine holds it (one key picture alone, or key
// pictures alone): the pictures go on from where the play is and it ends
// at its time; movies of large pictures decoded slower than they play (raw
// pictures, and H.264 with a key picture every 250), whose sound is heard
// whole; movies with open GOPs whose decoding lags and skips to key
// pictures, each picture shown the file's own; a title still decoded late,
// shown; a recording cut before its first key picture, played, and one
// cut between key pictures, refused; and two recordings joined, the
// first's sound two seconds longer than its pictures, the second's
// pictures shown. Each play's own count of the pictures shown and passed
// over makes the file's pictures. On the fake clock what is timed is
// exact; on a real clock and a real output only what load cannot change
// is asserted.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/MovieSession.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/ServerWrites.h"
#include "support/TempDir.h"
#include "support/WatchingClock.h"

extern char** environ;

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();
const std::string kUnknownFormat = "536 파일 형식을 인식할 수 없습니다.";

// What a play of a movie did, to its end.
struct Played {
  gvtest::PlayOutcome outcome;
  std::vector<qint64> starts;  // each picture handed on
  MovieSession::PictureCount count;
};

// Plays `path` once on a shown movie area until it ends or is refused,
// `boundMs` at the most; `during` is called as it plays, `seen` with each
// picture handed on.
Played Play(const std::string& path, int boundMs, const std::function<void(QtMediaPlayer&)>& during = {},
            const std::function<void(const QImage&, qint64)>& seen = {}) {
  Played played;
  VideoHost host;
  host.show();
  QObject::connect(&host, &VideoHost::frameShown, &host, [&](const QImage& picture, qint64 start) {
    played.starts.push_back(start);
    if (seen) seen(picture, start);
  });
  QtMediaPlayer player(&host);
  player.SetPlayCount(1);
  gvtest::Follow(player, played.outcome);
  player.SetFileName(path);
  gvtest::WaitForMedia(
      [&] {
        if (during) during(player);
        return played.outcome.ended || !played.outcome.errors.empty();
      },
      boundMs);
  // Time for events still queued, and for a second report.
  gvtest::WaitForMedia([] { return false; }, 300);
  played.count = player.Pictures();
  return played;
}

// Each picture handed on once, in order.
void ExpectInOrder(const std::vector<qint64>& starts) {
  for (std::size_t i = 1; i < starts.size(); ++i)
    if (starts[i] <= starts[i - 1]) {
      ADD_FAILURE() << "picture " << i << " (" << starts[i] << " us) was handed on after " << starts[i - 1] << " us";
      return;
    }
}

// The longest stretch of the movie's time between two pictures handed on.
qint64 LongestGapUs(const std::vector<qint64>& starts) {
  qint64 longest = 0;
  for (std::size_t i = 1; i < starts.size(); ++i) longest = std::max(longest, starts[i] - starts[i - 1]);
  return longest;
}

std::string CaseName(const std::string& text) {
  std::string name;
  for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// ---- slides ----

// Six H.264 slides, one every `secondsEach`, with a tone as long or none.
struct Slides {
  std::string container;  // "avi" or "mp4"
  int secondsEach;
  bool sound;

  int Seconds() const { return 6 * secondsEach; }
  std::string Name() const {
    return "slides-" + std::to_string(secondsEach) + "s" + (sound ? "-sound." : ".") + container;
  }
  std::string Arguments() const {
    const std::string picture = "-f lavfi -i testsrc=size=320x240:rate=1/" + std::to_string(secondsEach) +
                                ":duration=" + std::to_string(Seconds()) + " ";
    const std::string tone = sound ? gvtest::TestTone(Seconds()) : "";
    const std::string codecs = std::string("-c:v libx264 -pix_fmt yuv420p ") +
                               (sound ? (container == "mp4" ? "-c:a aac " : "-c:a pcm_s16le ") : "");
    return picture + tone + codecs + "-f " + container;
  }
};

void PrintTo(const Slides& slides, std::ostream* out) { *out << slides.Name(); }

std::vector<Slides> AllSlides(bool onlySounds) {
  std::vector<Slides> rows;
  for (const char* container : {"avi", "mp4"})
    for (const int each : {5, 2})
      for (const bool sound : {false, true})
        if (sound || !onlySounds) rows.push_back({container, each, sound});
  return rows;
}

class SlideMovie : public ::testing::TestWithParam<Slides> {};

// A movie ffmpeg makes, a row of a table of cases.
struct MadeMovie {
  std::string name;
  std::string arguments;  // ffmpeg's
};

void PrintTo(const MadeMovie& movie, std::ostream* out) { *out << movie.name; }

std::string MadeMovieName(const ::testing::TestParamInfo<MadeMovie>& info) { return CaseName(info.param.name); }

// ---- plays held mid-way ----

// Twelve seconds of 15 pictures a second, the play held 1.5 s at 4 s.

constexpr int kHeldPictures = 180;
constexpr qint64 kHeldMovieUs = 12'000'000, kHoldAtUs = 4'000'000;
constexpr std::uint32_t kHoldMs = 1500;

std::vector<MadeMovie> HeldMovies() {
  const std::string picture = "-f lavfi -i testsrc=size=320x240:rate=15:duration=12 ";
  return {
      {"one-key.mp4", picture + "-c:v libx264 -pix_fmt yuv420p -g 1000 -keyint_min 1000 -sc_threshold 0 -f mp4"},
      {"mjpeg.avi", picture + "-c:v mjpeg -q:v 5 -f avi"},
  };
}

// The movie's path in `dir`; empty when ffmpeg made no movie of its
// pictures.
std::string MakeHeld(const MadeMovie& movie, const TempDir& dir) {
  const std::string path = dir.File(movie.name);
  const bool made = !gvtest::FfmpegFile(path, movie.arguments).empty() &&
                    gvtest::FfprobeFrameTimes(path).size() == static_cast<std::size_t>(kHeldPictures);
  return made ? path : std::string();
}

class HeldPlay : public ::testing::TestWithParam<MadeMovie> {};

// Stops this whole process for `ms`, as a busy machine may: a shell of
// its own stops it and lets it go on.
bool HoldThisProcess(std::uint32_t ms) {
  const std::string pid = std::to_string(::getpid());
  const std::string script = "kill -STOP " + pid + "; sleep " + std::to_string(ms / 1000.0) + "; kill -CONT " + pid;
  const char* const argv[] = {"sh", "-c", script.c_str(), nullptr};
  pid_t shell = 0;
  if (::posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  int status = 0;
  return ::waitpid(shell, &status, 0) == shell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What every held play shows, on any clock: it ends, by its own count every
// picture shown or passed over, in order, the pictures going on to the
// movie's last.
void ExpectPlayedThrough(const Played& played) {
  ASSERT_EQ(played.outcome.errors, std::vector<std::string>{});
  ASSERT_TRUE(played.outcome.ended) << "the play never ended; " << played.starts.size() << " pictures handed on";
  EXPECT_EQ(played.count.shown + played.count.passedOver, kHeldPictures)
      << played.count.shown << " shown, " << played.count.passedOver << " passed over";
  EXPECT_EQ(played.count.shown, static_cast<int>(played.starts.size()));
  ExpectInOrder(played.starts);
  ASSERT_FALSE(played.starts.empty());
  EXPECT_GE(played.starts.back(), kHeldMovieUs - 1'000'000) << "the pictures stood still after the hold";
}

// Each picture packet's decoding takes `ms` longer while it lives.
struct SlowedDecoding {
  explicit SlowedDecoding(int ms) { FfmpegMovieDecoder::SlowPictureDecodingForTests(ms); }
  ~SlowedDecoding() { FfmpegMovieDecoder::SlowPictureDecodingForTests(0); }
  SlowedDecoding(const SlowedDecoding&) = delete;
  SlowedDecoding& operator=(const SlowedDecoding&) = delete;
};

// ---- refusals ----

// A movie without a sound of which no picture decodes.
struct Undecodable {
  std::string name;
  int seconds;
};

}  // namespace

// On the fake clock every slide is handed on at its time and the play ends
// with the longer stream, whatever the decoder holds back before its first
// picture.
TEST_P(SlideMovie, EverySlideAtItsTimeAndTheEnd) {
  const Slides& slides = GetParam();
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ScopedFakeClock fake(1000);
  TempDir dir;
  const std::string path = dir.File(slides.Name());
  ASSERT_FALSE(gvtest::FfmpegFile(path, slides.Arguments()).empty()) << "ffmpeg made no movie";
  ASSERT_EQ(gvtest::FfprobeFrameTimes(path).size(), 6u);
  const Played played = Play(path, 30000);
  ASSERT_EQ(played.outcome.errors, std::vector<std::string>{});
  ASSERT_TRUE(played.outcome.ended) << "the play never ended; " << played.starts.size() << " slides handed on";
  ASSERT_EQ(played.starts.size(), 6u);
  // (ffmpeg's own times of the reordered frames of an AVI are late by the
  // reordering.)
  for (std::size_t i = 0; i < played.starts.size(); ++i)
    EXPECT_NEAR(played.starts[i], static_cast<qint64>(i) * slides.secondsEach * 1'000'000, 10'000) << "slide " << i;
  EXPECT_EQ(played.count.shown, 6);
  EXPECT_EQ(played.count.passedOver, 0);
  EXPECT_GE(played.outcome.endedAtUs, slides.Seconds() * 1'000'000LL - 50'000);
  EXPECT_LE(played.outcome.endedAtUs, slides.Seconds() * 1'000'000LL + 1'000'000);
}

INSTANTIATE_TEST_SUITE_P(WithoutAnAudioOutput, SlideMovie, ::testing::ValuesIn(AllSlides(false)),
                         [](const ::testing::TestParamInfo<Slides>& info) { return CaseName(info.param.Name()); });

// Slides with their sound on an output, in real time: each is shown or
// counted, in order, and the play ends no sooner than its sound.
TEST(SlideMovieOnAnAudioOutput, SlidesWithTheirSoundPlayToTheEnd) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(true)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  for (const Slides& slides : {Slides{"avi", 2, true}, Slides{"mp4", 2, true}}) {
    SCOPED_TRACE(slides.Name());
    TempDir dir;
    const std::string path = dir.File(slides.Name());
    ASSERT_FALSE(gvtest::FfmpegFile(path, slides.Arguments()).empty()) << "ffmpeg made no movie";
    // Room for a loaded machine.
    const Played played = Play(path, slides.Seconds() * 1000 + 30000);
    ASSERT_EQ(played.outcome.errors, std::vector<std::string>{});
    ASSERT_TRUE(played.outcome.ended) << "the play never ended; " << played.starts.size() << " slides handed on";
    EXPECT_EQ(played.count.shown + played.count.passedOver, 6);
    EXPECT_EQ(played.count.shown, static_cast<int>(played.starts.size()));
    ExpectInOrder(played.starts);
    EXPECT_GE(played.outcome.endedAtUs, slides.Seconds() * 1'000'000LL - 50'000);
  }
}

// A movie without a sound of which no picture decodes, short (its
// decoding drained without a picture) and long (its decoder fed in vain),
// played again and again in one player: each play is refused with its one
// message, and never ends as if it had been played.
TEST(RefusedMovie, ASoundlessMovieNoPictureOfWhichDecodesIsRefusedEveryTime) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ScopedFakeClock fake(1000);
  TempDir dir;
  for (const Undecodable& movie : {Undecodable{"garbled-2s.avi", 2}, Undecodable{"garbled-60s.avi", 60}}) {
    SCOPED_TRACE(movie.name);
    const std::string path = dir.File(movie.name);
    ASSERT_TRUE(gvtest::MakeMovie({movie.name,
                                   "-f lavfi -i testsrc=size=160x120:rate=10:duration=" +
                                       std::to_string(movie.seconds) + " -c:v mjpeg -q:v 5 -f avi",
                                   gvtest::TestMovie::Garbled},
                                  path));
    ASSERT_TRUE(gvtest::FfprobeFrameTimes(path).empty()) << "ffmpeg decodes pictures of it";
    VideoHost host;
    host.show();
    int pictures = 0;
    QObject::connect(&host, &VideoHost::frameShown, &host, [&](const QImage&, qint64) { ++pictures; });
    QtMediaPlayer player(&host);
    player.SetPlayCount(1);
    for (int play = 0; play < 12; ++play) {
      SCOPED_TRACE("play " + std::to_string(play));
      gvtest::PlayOutcome outcome;
      gvtest::Follow(player, outcome);
      player.SetFileName(path);
      ASSERT_TRUE(gvtest::WaitForMedia([&] { return !outcome.errors.empty() || outcome.ended; }, 30000))
          << "neither refused nor ended";
      // Time for a second report, or an end.
      gvtest::WaitForMedia([] { return false; }, 200);
      EXPECT_EQ(outcome.errors, std::vector<std::string>{kUnknownFormat});
      EXPECT_FALSE(outcome.ended) << "the play ended as if it had been played";
      // As the movie stage does once it has told the user.
      player.SetFileName("");
    }
    EXPECT_EQ(pictures, 0);
  }
}

// On the fake clock the hold is a leap of its clock mid-way: the pictures
// go on from where the play is at once (the one-key stream decoding on,
// leaving out what nothing is made from; the key-picture stream letting go
// of the packets already past), the longest stretch between two pictures
// shown is the hold's, and the play ends at its time.
TEST_P(HeldPlay, OnTheFakeClockThePicturesGoOnAndThePlayEndsAtItsTime) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  TempDir dir;
  const std::string path = MakeHeld(GetParam(), dir);
  ASSERT_FALSE(path.empty()) << "ffmpeg made no movie of " << kHeldPictures << " pictures";
  FakeClock inner(1000);
  std::atomic<bool> held{false};
  // Only the session's waits move the clock, by as much as the play goes
  // on: the leap comes inside one of them, on the session's thread, as the
  // machine would hold it.
  const gvtest::WatchingClock clock(inner, [&](std::uint32_t) {
    if (!held && inner.IdleTotal() >= kHoldAtUs / 1000) {
      held = true;
      inner.Advance(kHoldMs);
    }
  });
  const Played played = Play(path, 60000);
  ASSERT_TRUE(held) << "the play was never held";
  ExpectPlayedThrough(played);
  EXPECT_LE(LongestGapUs(played.starts), kHoldMs * 1000LL + 200'000);
  EXPECT_GT(played.count.passedOver, 0) << "nothing was late after the hold";
  EXPECT_GE(played.count.shown, kHeldPictures - 26) << "more passed over than the hold and a few pictures";
  EXPECT_GE(played.outcome.endedAtUs, kHeldMovieUs - 50'000);
  EXPECT_LE(played.outcome.endedAtUs, kHeldMovieUs + 1'000'000);
}

// On the program's real clock the whole process is stopped 1.5 s mid-way:
// the play goes on to the movie's last pictures and ends, late by no more
// than the hold and some room for a loaded machine.
TEST_P(HeldPlay, OnARealClockThePlayGoesOnToItsEnd) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  TempDir dir;
  const std::string path = MakeHeld(GetParam(), dir);
  ASSERT_FALSE(path.empty()) << "ffmpeg made no movie of " << kHeldPictures << " pictures";
  bool held = false, holdWorked = false;
  const Played played = Play(path, 60000, [&](QtMediaPlayer& player) {
    if (held || player.Position() < kHoldAtUs) return;
    held = true;
    holdWorked = HoldThisProcess(kHoldMs);
  });
  ASSERT_TRUE(held && holdWorked) << "the process was not held";
  ExpectPlayedThrough(played);
  EXPECT_GE(played.outcome.endedAtUs, kHeldMovieUs - 50'000);
  EXPECT_LE(played.outcome.endedAtUs, kHeldMovieUs + 5'000'000);
}

INSTANTIATE_TEST_SUITE_P(Movies, HeldPlay, ::testing::ValuesIn(HeldMovies()), MadeMovieName);

// Movies of large pictures, with a tone, whose pictures decode several
// times slower than they play, on an audio output: three seconds of 960 x
// 720 raw pictures of 2 MB each, 25 a second, every one taking two and a
// half seconds, whose 32 packets read ahead fill the bound of what the
// reading holds within 1.3 s of the sound; and twelve seconds of 1080p
// H.264 of 1.2 MB a picture with a key picture every 250 (one at 10 s),
// each taking 200 ms, whose packets fill the bound some three seconds in
// with no key picture among them (its sound in packets of a frame each,
// found near the file's start beside such pictures). In both the decoding takes none of the
// packets held for long after the output has played that: the reading
// would stop for the sound. The packets already past are let go instead,
// and in the long-GOP stream those read after them until its next key
// picture, which the decoding starts again from; the sound is heard whole,
// as long as the file's, without a silence; pictures are still shown,
// every one is counted, and the play ends within a second or so of its
// streams.
struct SlowMovie {
  std::string name;
  std::string arguments;  // ffmpeg's
  int seconds;
  int pictures;
  int decodingMs;  // each picture packet's decoding takes this much longer
};

void PrintTo(const SlowMovie& movie, std::ostream* out) { *out << movie.name; }

class SlowDecoding : public ::testing::TestWithParam<SlowMovie> {};

TEST_P(SlowDecoding, LargePicturesDecodedTooSlowlyLeaveTheSoundWhole) {
  const SlowMovie& movie = GetParam();
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(true)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ASSERT_TRUE(gvtest::SeesServerWrites());
  TempDir dir;
  const std::string path = dir.File(movie.name);
  ASSERT_FALSE(gvtest::FfmpegFile(path, movie.arguments).empty()) << "ffmpeg made no movie";
  const SlowedDecoding slowed(movie.decodingMs);
  gvtest::ResetServerWrites();
  const Played played = Play(path, movie.seconds * 1000 + 60000);
  ASSERT_EQ(played.outcome.errors, std::vector<std::string>{});
  ASSERT_TRUE(played.outcome.ended) << "the play never ended";
  EXPECT_EQ(played.count.shown + played.count.passedOver, movie.pictures);
  EXPECT_GE(played.count.shown, 1);
  EXPECT_LE(played.outcome.endedAtUs, movie.seconds * 1'000'000LL + 2'000'000);

  const std::vector<gvtest::ServerStream> streams = gvtest::ServerStreams();
  ASSERT_EQ(streams.size(), 1u) << "the sound went to the server in one stream";
  const std::vector<float> loudness = streams.front().Loudness();
  ASSERT_FALSE(loudness.empty());
  // Where the tone is heard, and the longest silence within it.
  constexpr float kAudible = 0.01f;
  const auto first = std::find_if(loudness.begin(), loudness.end(), [](float l) { return l > kAudible; });
  ASSERT_NE(first, loudness.end()) << "no sound was heard";
  const auto last = std::find_if(loudness.rbegin(), loudness.rend(), [](float l) { return l > kAudible; }).base();
  std::size_t silent = 0, longestSilent = 0;
  for (auto at = first; at != last; ++at) {
    silent = *at > kAudible ? 0 : silent + 1;
    longestSilent = std::max(longestSilent, silent);
  }
  const double rate = streams.front().rate;
  EXPECT_NEAR((last - first) / rate, movie.seconds, 0.05) << "the tone heard is not as long as the file's";
  // A 440 Hz tone crosses silence for a few samples at most.
  EXPECT_LE(longestSilent / rate, 0.005) << "a silence within the tone";
}

INSTANTIATE_TEST_SUITE_P(
    OnAnAudioOutput, SlowDecoding,
    ::testing::Values(
        SlowMovie{"raw-960x720.avi",
                  "-f lavfi -i testsrc=size=960x720:rate=25:duration=3 " + gvtest::TestTone(3) +
                      "-c:v rawvideo -pix_fmt bgr24 -c:a pcm_s16le -f avi",
                  3, 75, 2500},
        SlowMovie{"h264-1080p-key-every-250.ts",
                  "-f lavfi -i testsrc2=size=1920x1080:rate=25:duration=12,noise=alls=7:allf=t " +
                      gvtest::TestTone(12) +
                      "-c:v libx264 -preset ultrafast -qp 12 -g 250 -keyint_min 250 -sc_threshold 0 -pix_fmt yuv420p "
                      "-c:a aac -pes_payload_size 0 -f mpegts",
                  12, 300, 200}),
    [](const ::testing::TestParamInfo<SlowMovie>& info) { return CaseName(info.param.name); });

namespace {

// A digest of a picture's pixels, row by row (not the padding after them).
QByteArray Digest(const QImage& picture) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (int y = 0; y < picture.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4));
  return hash.result();
}

// Every picture of the movie, none left out, by its time: what a play
// shows at that time.
std::map<qint64, QByteArray> EveryPicture(const std::string& path) {
  std::map<qint64, QByteArray> pictures;
  const std::unique_ptr<FfmpegMovieDecoder> decoder = FfmpegMovieDecoder::Open(path, true);
  if (!decoder) return pictures;
  DecodedPicture picture;
  std::vector<std::uint8_t> samples;
  for (FfmpegMovieDecoder::Piece piece; (piece = decoder->Next(picture, samples)) != FfmpegMovieDecoder::End;) {
    samples.clear();
    if (piece != FfmpegMovieDecoder::Picture) continue;
    const qint64 start = picture.startUs;
    pictures[start] = Digest(ImageOf(std::move(picture)));
  }
  return pictures;
}

// Six seconds of a stream whose GOPs are open: the pictures decoded right
// after a key picture and shown before it refer back to the picture before
// the key. MPEG-2 as ffmpeg writes it, a key picture every 12 and two
// B-pictures between the others, in a program stream; and H.264 written
// with open GOPs, its B-pictures in a fixed pattern, so that two of them
// stand before each key picture, in a transport stream.
class MovieSkip : public ::testing::TestWithParam<MadeMovie> {};

}  // namespace

// Played without an output by the program's clock, each picture packet's
// decoding taking 60 ms longer, one and a half pictures' time: the
// decoding lags all along and skips to the next key picture again and
// again, its decoder started afresh there.
// Each picture shown is the one decoding every picture gives at its time,
// to the pixel; every picture is shown or counted as passed over.
TEST_P(MovieSkip, EachOneShownIsTheFilesPictureOfItsTime) {
  const MadeMovie& movie = GetParam();
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  TempDir dir;
  const std::string path = dir.File(movie.name);
  ASSERT_FALSE(gvtest::FfmpegFile(path, movie.arguments).empty()) << "ffmpeg made no movie";
  const std::map<qint64, QByteArray> every = EveryPicture(path);
  ASSERT_EQ(every.size(), gvtest::FfprobeFrameTimes(path).size()) << "not every picture ffmpeg decodes was decoded";
  const SlowedDecoding slowed(60);
  int wrong = 0, atNoTime = 0;
  std::string firstWrong;
  const Played played = Play(path, 120000, {}, [&](const QImage& picture, qint64 start) {
    const auto own = every.find(start);
    if (own == every.end()) {
      ++atNoTime;
      return;
    }
    if (Digest(picture) == own->second || wrong++ > 0) return;
    firstWrong = std::to_string(start);
  });
  ASSERT_EQ(played.outcome.errors, std::vector<std::string>{});
  ASSERT_TRUE(played.outcome.ended) << "the play never ended";
  EXPECT_EQ(atNoTime, 0) << "pictures handed on at the time of no picture";
  EXPECT_EQ(wrong, 0) << "of " << played.starts.size() << " pictures shown, the first wrong one at " << firstWrong
                      << " us";
  EXPECT_EQ(played.count.shown + played.count.passedOver, static_cast<int>(every.size()));
  // Two picture packets decoded in three pictures' time at the most.
  EXPECT_GE(played.count.passedOver, static_cast<int>(every.size()) / 3) << "the decoding did not lag";
  ExpectInOrder(played.starts);
}

INSTANTIATE_TEST_SUITE_P(
    WithoutAnAudioOutput, MovieSkip,
    ::testing::Values(
        MadeMovie{"mpeg2-gop12.mpg",
                 "-f lavfi -i testsrc=size=720x576:rate=25:duration=6 -c:v mpeg2video -g 12 -bf 2 -f mpeg"},
        MadeMovie{"h264-open-gop.ts",
                 "-f lavfi -i testsrc=size=1280x720:rate=25:duration=6 -c:v libx264 -preset veryfast "
                 "-x264-params open-gop=1:keyint=24:min-keyint=24:scenecut=0:b-adapt=0:bframes=2 -pix_fmt yuv420p "
                 "-f mpegts"}),
    MadeMovieName);

// A title still: one H.264 picture and six seconds of its sound, played
// without an output by the program's clock, its picture decoded half a
// second late. Nothing is on the screen yet: it is shown, however late,
// and the play ends with its sound.
TEST(MovieFirstPicture, IsShownHoweverLate) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  TempDir dir;
  const std::string path = dir.File("title.mp4");
  ASSERT_FALSE(gvtest::FfmpegFile(path, "-f lavfi -i testsrc=size=320x240:rate=25:duration=0.04 " +
                                            gvtest::TestTone(6) + "-c:v libx264 -pix_fmt yuv420p -c:a aac -f mp4")
                   .empty());
  ASSERT_EQ(gvtest::FfprobeFrameTimes(path).size(), 1u);
  const SlowedDecoding slowed(500);
  const Played played = Play(path, 60000);
  ASSERT_EQ(played.outcome.errors, std::vector<std::string>{});
  ASSERT_TRUE(played.outcome.ended) << "the play never ended";
  EXPECT_EQ(played.starts.size(), 1u) << "the title was not shown";
  EXPECT_EQ(played.count.shown, 1);
  EXPECT_EQ(played.count.passedOver, 0);
  EXPECT_GE(played.outcome.endedAtUs, 6'000'000 - 50'000);
}

namespace {

// Twenty seconds of H.264 with a key picture every 250 (at 0 and 10 s) in
// a transport stream, with AAC or without a sound.
std::string Recording(const TempDir& dir, bool sound) {
  return gvtest::FfmpegFile(dir.File("whole.ts"),
                            "-f lavfi -i testsrc=size=320x240:rate=25:duration=20 " +
                                (sound ? gvtest::TestTone(20) + "-c:a aac " : std::string()) +
                                "-c:v libx264 -g 250 -keyint_min 250 -sc_threshold 0 -pix_fmt yuv420p -f mpegts");
}

// The bytes of `whole` from `from` to `to` (fractions of its size), cut at
// transport packets' edges.
std::string Cut(const std::string& whole, double from, double to) {
  const auto edge = [&](double at) { return static_cast<std::size_t>(whole.size() * at) / 188 * 188; };
  return whole.substr(edge(from), edge(to) - edge(from));
}

}  // namespace

// The recording with its sound, its first quarter cut off, as a recording
// or a copy that broke off: its first 127 picture packets come before its
// first key picture and decode to nothing. On the fake clock without an
// output it plays: every picture ffmpeg decodes from it is shown at its
// time, the packets before count as passed over, and the play ends with
// its longer stream.
TEST(MovieCutMidStream, PlaysFromItsFirstKeyPicture) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ScopedFakeClock fake(1000);
  TempDir dir;
  const std::string whole = Recording(dir, true);
  ASSERT_FALSE(whole.empty()) << "ffmpeg made no movie";
  const std::string path = dir.Write("cut.ts", Cut(whole, 0.25, 1));
  const std::vector<double> fileTimes = gvtest::FfprobeFrameTimes(path);
  ASSERT_EQ(fileTimes.size(), 250u) << "ffmpeg decodes the pictures from the second key picture on";
  int packets = 0;
  for (const gvtest::FfprobePacket& packet : gvtest::FfprobePackets(path)) packets += packet.picture;
  ASSERT_EQ(packets, 377);
  const Played played = Play(path, 120000);
  ASSERT_EQ(played.outcome.errors, std::vector<std::string>{}) << "refused";
  ASSERT_TRUE(played.outcome.ended) << "the play never ended";
  ASSERT_EQ(played.starts.size(), fileTimes.size());
  for (std::size_t i = 0; i < fileTimes.size(); ++i)
    if (std::abs(played.starts[i] - static_cast<qint64>(fileTimes[i] * 1e6 + 0.5)) > 1000) {
      ADD_FAILURE() << "picture " << i << " at " << played.starts[i] << " us, the file's at " << fileTimes[i] << " s";
      break;
    }
  EXPECT_EQ(played.count.shown + played.count.passedOver, packets);
  // With its last picture, the longer stream.
  const qint64 endUs = static_cast<qint64>(fileTimes.back() * 1e6 + 0.5) + 40'000;
  EXPECT_GE(played.outcome.endedAtUs, endUs - 50'000);
  EXPECT_LE(played.outcome.endedAtUs, endUs + 40'000);
}

// The recording without its sound, cut between its key pictures: it marks
// none, and no picture of it decodes. Its decoder is fed to its end in
// vain, and it is refused with its one message.
TEST(MovieCutMidStream, WithoutAKeyPictureIsRefused) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ScopedFakeClock fake(1000);
  TempDir dir;
  const std::string whole = Recording(dir, false);
  ASSERT_FALSE(whole.empty()) << "ffmpeg made no movie";
  const std::string path = dir.Write("no-key.ts", Cut(whole, 0.25, 0.45));
  ASSERT_TRUE(gvtest::FfprobeFrameTimes(path).empty()) << "ffmpeg decodes pictures of it";
  const Played played = Play(path, 60000);
  EXPECT_EQ(played.outcome.errors, std::vector<std::string>{kUnknownFormat});
  EXPECT_FALSE(played.outcome.ended) << "the play ended as if it had been played";
  EXPECT_TRUE(played.starts.empty());
}

namespace {

// Two recordings joined by cat in one transport stream, each timed from 0:
// the first four seconds of pictures and six of its sound, the second four
// of both. H.264 with AAC, and MPEG-2 with MP2 (the rows' arguments are
// the codecs).
class JoinedMovie : public ::testing::TestWithParam<MadeMovie> {};

}  // namespace

// On the fake clock without an output, which waits for every picture, the
// second recording plays after the whole of the first, from where its sound
// ends: its pictures are shown, at most a couple passed over at the join,
// every picture is shown or counted, and the play ends with the second's
// pictures.
TEST_P(JoinedMovie, TheSecondRecordingsPicturesAreShown) {
  const MadeMovie& movie = GetParam();
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ScopedFakeClock fake(1000);
  TempDir dir;
  const std::string picture = "-f lavfi -i testsrc=size=320x240:rate=25:duration=4 ";
  const std::string first = gvtest::FfmpegFile(dir.File("first.ts"), picture + gvtest::TestTone(6) + movie.arguments);
  const std::string second = gvtest::FfmpegFile(dir.File("second.ts"), picture + gvtest::TestTone(4) + movie.arguments);
  ASSERT_FALSE(first.empty() || second.empty()) << "ffmpeg made no movie";
  const std::string path = dir.Write(movie.name, first + second);
  const std::size_t pictures = gvtest::FfprobeFrameTimes(path).size();
  ASSERT_EQ(pictures, 200u);
  const Played played = Play(path, 120000);
  ASSERT_EQ(played.outcome.errors, std::vector<std::string>{});
  ASSERT_TRUE(played.outcome.ended) << "the play never ended";
  ExpectInOrder(played.starts);
  EXPECT_EQ(played.count.shown + played.count.passedOver, 200);
  EXPECT_LE(played.count.passedOver, 2);
  // The first's pictures last four seconds, its sound about two more.
  const auto theSecond = std::find_if(played.starts.begin(), played.starts.end(),
                                      [](qint64 start) { return start >= 4'500'000; });
  ASSERT_GE(played.starts.end() - theSecond, 98) << "of the second recording's 100 pictures";
  ASSERT_NE(theSecond, played.starts.begin());
  EXPECT_GE(*theSecond - theSecond[-1], 1'500'000) << "the second recording's pictures do not follow the first's sound";
  EXPECT_GE(played.outcome.endedAtUs, *theSecond + 4'000'000 - 50'000);
  EXPECT_LE(played.outcome.endedAtUs, *theSecond + 4'000'000 + 200'000);
}

INSTANTIATE_TEST_SUITE_P(
    WithoutAnAudioOutput, JoinedMovie,
    ::testing::Values(
        MadeMovie{"joined-h264.ts", "-c:v libx264 -preset veryfast -g 50 -pix_fmt yuv420p -c:a aac -f mpegts"},
        MadeMovie{"joined-mpeg2.ts", "-c:v mpeg2video -q:v 5 -c:a mp2 -f mpegts"}),
    MadeMovieName);
