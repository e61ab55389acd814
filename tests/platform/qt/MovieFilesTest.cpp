// Movies a user makes with common tools, played by the real player to the
// end on a shown movie area: palette frames (which the media framework
// cannot draw) shown in their true colours, and sound with no picture ended
// by its length when there is no device to play it on. Each play runs in a
// child process, so that a crash in the framework fails one case loudly.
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

#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

// A still picture of colour bars for a second, so every frame is alike.
const std::string kBars = "-f lavfi -i smptebars=size=64x48:rate=10:duration=1 ";
const std::string kTone = "-f lavfi -i sine=frequency=440:duration=1 ";

struct Movie {
  const char* name;
  std::string arguments;  // ffmpeg's, for the file
  bool picture;
};

// Makes the movie, plays it to its end and checks the picture against
// ffmpeg's own decoding of the same file; exits 0 when all holds.
[[noreturn]] void PlayInChild(const Movie& movie) {
  int failures = 0;
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    ++failures;
  };
  {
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
    player->onOpenComplete = [&] { player->Run(); };
    player->onStateChange = [&](MediaState, MediaState to) { ended = ended || to == MediaState::Stopped; };
    player->onError = [&](std::int16_t code, const std::string& text) {
      error = std::to_string(code) + " " + text;
    };
    QElapsedTimer timer;
    timer.start();
    player->SetFileName(path);
    // A second of movie; the bound leaves room for a loaded machine.
    if (!gvtest::WaitForMedia([&] { return ended || !error.empty(); }, 8000)) fail("the movie never ended");
    if (!error.empty()) fail("refused: " + error);
    std::fprintf(stderr, "ended after %lld ms\n", static_cast<long long>(timer.elapsed()));
    if (movie.picture) {
      auto* video = host.findChild<QVideoWidget*>();
      const QImage shown = video ? video->videoSink()->videoFrame().toImage() : QImage();
      const std::string rgb = gvtest::FfmpegFile(dir.File("frame.rgb"), "-i '" + path +
                                                      "' -frames:v 1 -f rawvideo -pix_fmt rgb24");
      if (shown.size() != QSize(64, 48) || rgb.size() != 64u * 48 * 3) {
        fail("no picture of 64 x 48 was shown");
      } else {
        int wrong = 0;
        for (int y = 0; y < 48; ++y)
          for (int x = 0; x < 64; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(rgb.data()) + (y * 64 + x) * 3;
            if (shown.pixel(x, y) != qRgb(p[0], p[1], p[2])) ++wrong;
          }
        if (wrong) fail(std::to_string(wrong) + " pixels differ from ffmpeg's decoding");
      }
    }
  }
  std::fflush(stderr);
  std::_Exit(failures == 0 ? 0 : 1);
}

}  // namespace

TEST(MovieFiles, PaletteFramesShowInTheirColoursAndEveryMovieEnds) {
  ASSERT_TRUE(kBackendChosen);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Movie movies[] = {
      {"pal8.avi", kBars + "-c:v rawvideo -pix_fmt pal8", true},
      {"pal8sound.avi", kBars + kTone + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le", true},
      {"PNG8.AVI", kBars + "-c:v png -pix_fmt pal8", true},
      {"soundonly.avi", kTone + "-c:a pcm_s16le", false},
  };
  for (const Movie& movie : movies) {
    SCOPED_TRACE(movie.name);
    EXPECT_EXIT(PlayInChild(movie), ::testing::ExitedWithCode(0), "ended after");
  }
}
