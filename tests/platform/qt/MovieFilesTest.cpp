// Movies a user makes with common tools, played by the real player to the
// end on a shown movie area, with and without an audio output: every frame
// shown is the frame ffmpeg decodes from the file (palette frames and the 2-
// and 3-byte frames of classic codecs, which the media framework cannot draw
// itself, in their true colours), a movie whose frames cannot be shown is
// refused once and nothing of it drawn, and every sound is heard to its end
// where an output plays it, however short the length its header states.
// Each play runs in a child process, so that a crash in the framework fails
// one case loudly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

// The test picture changes with every frame, so that each shown frame is
// compared with its own.
constexpr int kRate = 10;
using gvtest::TestPicture;
using gvtest::TestTone;

struct Movie {
  std::string name;
  std::string arguments;  // ffmpeg's, for the file
  bool picture;
  int soundMs;  // how long its sound lasts, heard to the end where an output plays it
  bool refused = false;  // its frames cannot be shown
};

// Classic codecs, palette pictures, and sounds whose headers state less than
// they hold: the picture's 2 s for 6 s of sound; an ADPCM sound-only AVI of
// 20 s whose header states about 5 s; a variable-rate MP3 without a length
// header, whose length is guessed from its loud first frames.
std::vector<Movie> Movies() {
  std::vector<Movie> movies;
  for (const gvtest::FfmpegMovie& classic : gvtest::ClassicMovies())
    movies.push_back({classic.name, classic.arguments, true, 0});
  const Movie others[] = {
      {"pal8.avi", TestPicture(1) + "-c:v rawvideo -pix_fmt pal8", true, 0},
      {"pal8sound.avi", TestPicture(1) + TestTone(1) + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le", true, 1000},
      {"PNG8.AVI", TestPicture(1) + "-c:v png -pix_fmt pal8", true, 0},
      {"soundonly.avi", TestTone(1) + "-c:a pcm_s16le", false, 1000},
      {"longsound.avi", TestPicture(2) + TestTone(6) + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le", true, 6000},
      {"adpcm.avi", TestTone(20) + "-ar 8000 -ac 1 -c:a adpcm_ima_wav", false, 20000},
      {"vbr.mp3", "-f lavfi -i anoisesrc=d=3:a=0.5,apad=whole_dur=12 -c:a libmp3lame -q:a 0 -write_xing 0", false,
       12000},
      // 3-byte frames of a codec whose layout is not known here.
      {"qtrle.mov", TestPicture(1) + "-c:v qtrle -pix_fmt rgb24", true, 0, true},
  };
  movies.insert(movies.end(), std::begin(others), std::end(others));
  return movies;
}

// Makes the movie, plays it to its end and checks each shown frame against
// ffmpeg's own decoding of the same file, and the time the play took against
// its sound; exits 0 when all holds.
[[noreturn]] void PlayInChild(const Movie& movie, bool audio) {
  int failures = 0;
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    ++failures;
  };
  {
    if (!gvtest::ChooseAudioOutput(audio)) fail(audio ? "no audio output" : "an audio output remains");
    std::vector<gvtest::ShownFrame> shown;
    TempDir dir;
    const std::string path = dir.File(movie.name);
    if (gvtest::FfmpegFile(path, movie.arguments).empty()) fail("ffmpeg made no movie");
    VideoHost host;
    host.resize(320, 240);
    host.show();
    QtMediaPlayers factory;
    std::unique_ptr<MediaPlayer> player = factory.Create(&host);
    player->SetPlayCount(1);
    bool ended = false;
    std::string error;
    QElapsedTimer playing;
    player->onOpenComplete = [&] {
      playing.start();
      player->Run();
    };
    player->onStateChange = [&](MediaState, MediaState to) { ended = ended || to == MediaState::Stopped; };
    int errors = 0;
    player->onError = [&](std::int16_t code, const std::string& text) {
      error = std::to_string(code) + " " + text;
      ++errors;
    };
    player->SetFileName(path);
    if (auto* video = host.findChild<QVideoWidget*>()) gvtest::RecordFrames(video->videoSink(), shown);
    // The bound leaves room for a loaded machine.
    if (!gvtest::WaitForMedia([&] { return ended || !error.empty(); }, movie.soundMs + 15000))
      fail("the movie never ended");
    const qint64 took = playing.isValid() ? playing.elapsed() : 0;
    std::fprintf(stderr, "ended after %lld ms\n", static_cast<long long>(took));
    if (movie.refused) {
      // Time for a second report to come.
      gvtest::WaitForMedia([] { return false; }, 1500);
      if (errors != 1 || error.rfind("536 ", 0) != 0) fail(std::to_string(errors) + " reports, the last " + error);
      if (!shown.empty()) fail("a frame that cannot be shown was drawn");
    } else {
      if (!error.empty()) fail("refused: " + error);
      if (audio && took < movie.soundMs - 500) fail("the sound was cut at " + std::to_string(took) + " ms");
      if (movie.picture)
        for (const std::string& problem : gvtest::FramesUnlikeFfmpeg(path, kRate, shown, dir.File("frames.rgb")))
          fail(problem);
      std::fprintf(stderr, "%zu frames shown\n", shown.size());
    }
  }
  std::fflush(stderr);
  std::_Exit(failures == 0 ? 0 : 1);
}

void PlayEveryMovie(bool audio) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(audio)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Movie& movie : Movies()) {
    SCOPED_TRACE(movie.name);
    EXPECT_EXIT(PlayInChild(movie, audio), ::testing::ExitedWithCode(0), "ended after");
  }
}

}  // namespace

// With no output a sound has no clock: it ends at its stated length.
TEST(MovieFiles, WithoutAnAudioOutputEveryFrameShowsAsDecodedAndEveryMovieEnds) { PlayEveryMovie(false); }

TEST(MovieFiles, WithAnAudioOutputEveryFrameShowsAsDecodedAndEverySoundPlaysToItsEnd) { PlayEveryMovie(true); }
