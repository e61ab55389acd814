// Movies whose pictures a sound cannot time all along (a sound that ends
// early, one that starts late, none), MPEG-1 B-frames in AVI, a break of
// 100 hours in a file's times and a header that states 30000 x 30000
// pixels, at 320 x 240 and 640 x 480, played by the real player to the end
// on an audio output and without one: the pictures are handed on in order,
// none twice, each at its time, and the play ends within a second after the
// longer of its streams; a movie of which no picture decodes is reported
// once, as a file that cannot be played. The pictures after a sound's end
// are more than the 64 MB a play may hold. The program's clock is a fake
// one, so a play that no sound times takes no time, and waits for every
// picture: without an output each is handed on; on one, those the play
// passed over as late while the sound timed it make up the file's.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

struct TimedMovie {
  std::string name;
  std::string arguments;  // ffmpeg's
  int width = 320, height = 240, rate = 25;
  int pictureMs = 0, soundMs = 0;  // the sound's from the movie's start
  enum Change {
    AsMade,
    Jump,       // its times 100 hours on from its 31st picture
    Says30000,  // its headers state 30000 x 30000 pixels
  } change = AsMade;
  bool comparePixels = false;  // each picture held against ffmpeg's
  bool Refused() const { return change == Says30000; }
};

std::string Picture(int width, int height, int rate, int seconds) {
  return "-f lavfi -i testsrc=size=" + std::to_string(width) + "x" + std::to_string(height) +
         ":rate=" + std::to_string(rate) + ":duration=" + std::to_string(seconds) + " ";
}

std::vector<TimedMovie> TimedMovies() {
  std::vector<TimedMovie> movies;
  const std::string mjpegPcm = "-c:v mjpeg -q:v 5 -c:a pcm_s16le ";
  for (const auto& [w, h] : {std::pair{320, 240}, std::pair{640, 480}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    movies.push_back({"sound-1s-of-20s-" + size + ".avi",
                      Picture(w, h, 25, 20) + gvtest::TestTone(1) + mjpegPcm + "-f avi", w, h, 25, 20000, 1000});
    movies.push_back({"sound-5s-early-" + size + ".avi",
                      Picture(w, h, 25, 7) + gvtest::TestTone(2) + mjpegPcm + "-f avi", w, h, 25, 7000, 2000});
    movies.push_back({"sound-1s-late-" + size + ".mkv",
                      Picture(w, h, 25, 3) + "-itsoffset 1 " + gvtest::TestTone(1) + mjpegPcm + "-f matroska", w, h,
                      25, 3000, 2000});
    movies.push_back({"no-sound-" + size + ".avi", Picture(w, h, 25, 3) + "-c:v mjpeg -q:v 5 -f avi", w, h, 25, 3000, 0});
  }
  TimedMovie mpeg1{"mpeg1-b-frames.avi", Picture(320, 240, 25, 2) + gvtest::TestTone(2) +
                                             "-c:v mpeg1video -bf 2 -c:a mp2 -f avi",
                   320, 240, 25, 2000, 2000};
  mpeg1.comparePixels = true;
  movies.push_back(mpeg1);
  movies.push_back({"jump-100h.mkv", Picture(320, 240, 25, 3) + gvtest::TestTone(3) + mjpegPcm + "-f matroska", 320,
                    240, 25, 3000, 3000, TimedMovie::Jump});
  movies.push_back({"says-30000x30000.avi",
                    Picture(160, 120, 10, 1) + gvtest::TestTone(1) + "-c:v rawvideo -pix_fmt bgr24 -c:a pcm_s16le -f avi",
                    160, 120, 10, 0, 1000, TimedMovie::Says30000});
  return movies;
}

void PutLe32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
}

bool Make(const TimedMovie& movie, const std::string& path, const std::string& scratch) {
  if (movie.change == TimedMovie::Jump) {
    // Remuxed with every packet from 1.2 s on (the 31st picture) moved.
    return !gvtest::FfmpegFile(scratch, movie.arguments).empty() &&
           !gvtest::FfmpegFile(path, "-i '" + scratch +
                                         "' -c copy -bsf 'setts=pts=if(gte(PTS\\,1200)\\,PTS+360000000\\,PTS):"
                                         "dts=if(gte(DTS\\,1200)\\,DTS+360000000\\,DTS)' -f matroska")
                .empty();
  }
  std::string bytes = gvtest::FfmpegFile(path, movie.arguments);
  if (bytes.empty()) return false;
  if (movie.change == TimedMovie::Says30000) {
    // The picture's width and height in the main header and in the
    // stream's bitmap header.
    const std::size_t main = bytes.find("avih"), format = bytes.find("strf");
    if (main == std::string::npos || format == std::string::npos) return false;
    for (const std::size_t at : {main + 8 + 32, main + 8 + 36, format + 8 + 4, format + 8 + 8}) PutLe32(bytes, at, 30000);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  return true;
}

// A movie played on an audio output, or without one.
struct TimedPlay {
  TimedMovie movie;
  bool output;
};
std::vector<TimedPlay> TimedPlays(bool output) {
  std::vector<TimedPlay> plays;
  for (const TimedMovie& movie : TimedMovies()) plays.push_back({movie, output});
  return plays;
}

void PrintTo(const TimedPlay& play, std::ostream* out) {
  *out << play.movie.name << (play.output ? " on" : " without") << " an audio output";
}

class MovieClock : public ::testing::TestWithParam<TimedPlay> {};

std::string CaseName(const ::testing::TestParamInfo<TimedPlay>& info) {
  std::string name;
  for (const char c : info.param.movie.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// Plays the movie to its end, on an audio output or without one, and holds
// what it did against the file.
void PlayTimed(const TimedMovie& movie, bool output) {
  ScopedFakeClock fake(1000);
  TempDir dir;
  const std::string path = dir.File(movie.name);
  ASSERT_TRUE(Make(movie, path, dir.File("plain.mkv"))) << "ffmpeg made no movie";
  VideoHost host;
  host.resize(movie.width, movie.height);
  host.show();
  std::vector<qint64> starts;
  std::vector<QImage> images;
  QObject::connect(&host, &VideoHost::frameShown, &host, [&](const QImage& frame, qint64 start) {
    starts.push_back(start);
    if (movie.comparePixels) images.push_back(frame);
  });
  QtMediaPlayer player(&host);
  player.SetPlayCount(1);
  gvtest::PlayOutcome outcome;
  gvtest::Follow(player, outcome);
  const bool& ended = outcome.ended;
  const qint64& endedAtUs = outcome.endedAtUs;
  const std::vector<std::string>& errors = outcome.errors;
  player.SetFileName(path);
  ASSERT_TRUE(gvtest::WaitForTheEnd(player, outcome)) << "the play never ended";
  if (movie.Refused()) {
    // Time for a second report, or an end, to come.
    gvtest::WaitForMedia([] { return false; }, 500);
    EXPECT_EQ(errors, std::vector<std::string>{"536 파일 형식을 인식할 수 없습니다."});
    EXPECT_FALSE(ended) << "the play ended as if it had been played";
    EXPECT_TRUE(starts.empty());
    return;
  }
  ASSERT_EQ(errors, std::vector<std::string>{});
  const std::size_t pictures = static_cast<std::size_t>(movie.pictureMs) * movie.rate / 1000;
  ASSERT_EQ(gvtest::FfprobeFrameTimes(path).size(), pictures) << "ffmpeg decodes another number of pictures";
  const qint64 frameUs = 1'000'000 / movie.rate;
  std::vector<qint64> fileUs;
  for (std::size_t i = 0; i < pictures; ++i) fileUs.push_back(static_cast<qint64>(i) * frameUs);
  // Each picture's time is the file's own, but for its rounding.
  for (const std::string& problem : gvtest::PicturesUnlikeTheFile(starts, outcome.passedOver, fileUs, 1000))
    ADD_FAILURE() << problem;
  if (!output) {
    EXPECT_EQ(outcome.passedOver, 0) << "pictures passed over on a clock that waits for them";
  }
  const qint64 longerUs = std::max(movie.pictureMs, movie.soundMs) * 1000LL;
  EXPECT_GE(endedAtUs, longerUs - 50'000);
  EXPECT_LE(endedAtUs, longerUs + 1'000'000);
  if (movie.comparePixels) {
    const gvtest::FfmpegFrames own = gvtest::DecodeFrames(path, movie.width, movie.height, dir.File("frames.rgb"));
    ASSERT_EQ(own.frames.size(), pictures);
    // Each picture handed on against ffmpeg's of its time.
    for (std::size_t i = 0; i < images.size(); ++i) {
      const std::size_t at = static_cast<std::size_t>((starts[i] + frameUs / 2) / frameUs);
      ASSERT_LT(at, own.frames.size());
      EXPECT_EQ(gvtest::PixelsApart(images[i], own.frames[at].rgb), 0) << "picture " << at;
    }
  }
}

}  // namespace

TEST_P(MovieClock, PicturesInOrderAtTheirTimesAndTheEndWithTheLongerStream) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(GetParam().output))
    GTEST_SKIP() << "this process cannot have the audio output it needs, or none";
  PlayTimed(GetParam().movie, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(OnAnAudioOutput, MovieClock, ::testing::ValuesIn(TimedPlays(true)), CaseName);
// Every picture handed on: the program's clock waits for each.
INSTANTIATE_TEST_SUITE_P(WithoutAnAudioOutput, MovieClock, ::testing::ValuesIn(TimedPlays(false)), CaseName);
