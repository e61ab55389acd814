// The movie stage with the programs' real media players: the sample movie
// shows its picture, and movies a user makes with common tools (palette
// frames, with and without sound, and sound with no picture) each end the
// stage within a bound of time, with or without an audio device.
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <cstdlib>

#include "PlayerFixture.h"
#include "platform/qt/MediaModule.h"
#include "platform/qt/VideoHost.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"

namespace gvtest {
namespace {

const bool kBackendChosen = ChooseMediaBackend();

class MovieStage : public PlayerTest {
 protected:
  MovieStage() {
    EXPECT_TRUE(kBackendChosen);
    gv::InstallQtMediaPlayers();
  }
  ~MovieStage() override {
    window.reset();
    gv::SetMediaPlayers(&media);
  }
  QVideoSink* Frames(gv::frmEngineMain& w) {
    auto* video = w.amvScreen10Area()->findChild<QVideoWidget*>();
    return video ? video->videoSink() : nullptr;
  }
};

}  // namespace

// The sample's opening movie, centred on its stage; a screen grab cannot
// see the video output, so the saved stage has the decoded frame drawn in
// the movie's place.
TEST_F(MovieStage, TheSampleMovieShowsItsPictureAndEnds) {
  gv::frmEngineMain& w = ToMovieStage();
  ASSERT_EQ(w.CurrentScreen(), 10);
  ASSERT_TRUE(WaitForMedia([&] { return Frames(w) && Frames(w)->videoFrame().isValid(); }, 15000))
      << "no frame was decoded";
  EXPECT_EQ(w.amvScreen10Area()->size(), QSize(160, 120));
  EXPECT_EQ(w.amvScreen10Area()->pos(), QPoint(160, 120));
  WaitForMedia([] { return false; }, 300);
  const QImage frame = Frames(w)->videoFrame().toImage();
  ASSERT_EQ(frame.size(), QSize(160, 120));
  int lit = 0;
  for (int y = 0; y < frame.height(); y += 4)
    for (int x = 0; x < frame.width(); x += 4) lit += qGray(frame.pixel(x, y)) > 16;
  EXPECT_GT(lit, 40) << "the picture is black";
  QPixmap stage = w.picScreen(10)->grab();
  QPainter(&stage).drawImage(w.amvScreen10Area()->pos(), frame);
  QLabel shot;
  shot.setFixedSize(stage.size());
  shot.setPixmap(stage);
  SaveScreen(&shot, "player_movie_stage");
  EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 20000)) << "the movie never ended";
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_TRUE(dialogs->Messages().empty());
}

// A second of movie each: the stage ends by the stream's end, or by the
// movie's length where no device plays its sound.
TEST_F(MovieStage, MoviesMadeByOtherToolsEndTheirStage) {
  const std::string bars = "-f lavfi -i smptebars=size=64x48:rate=10:duration=1 ";
  const std::string tone = "-f lavfi -i sine=frequency=440:duration=1 ";
  struct Case {
    const char* name;
    std::string arguments;
  } const cases[] = {
      {"palette frames", bars + "-c:v rawvideo -pix_fmt pal8 -f avi"},
      {"palette frames and sound", bars + tone + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le -f avi"},
      {"sound only", tone + "-c:a pcm_s16le -f avi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stage plays a copy under the movie's extension, made when absent.
    fs::remove(ScenarioFile("opening.stm.r1.avi"));
    ASSERT_FALSE(FfmpegFile(ScenarioFile("opening.stm.r1"), c.arguments).empty());
    dialogs->Clear();
    gv::frmEngineMain& w = ToMovieStage();
    ASSERT_EQ(w.CurrentScreen(), 10);
    EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 10000)) << "the movie never ended";
    EXPECT_EQ(w.CurrentScreen(), 12);
    EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages()[0];
    window.reset();
  }
}

// A click on the stage ends a long movie at once, whatever it plays on.
TEST_F(MovieStage, AClickEndsTheMovie) {
  ASSERT_FALSE(FfmpegFile(ScenarioFile("opening.stm.r1"),
                          "-f lavfi -i smptebars=size=64x48:rate=10:duration=30 -c:v rawvideo -pix_fmt pal8 -f avi")
                   .empty());
  gv::frmEngineMain& w = ToMovieStage();
  ASSERT_EQ(w.CurrentScreen(), 10);
  ASSERT_TRUE(WaitForMedia([&] { return w.amvScreen10Area()->isVisible(); }, 15000)) << "the movie never opened";
  PostClick(w.amvScreen10Area());
  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 5000));
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_EQ(w.amvScreen10Area()->pos(), QPoint(500, 400));
  EXPECT_TRUE(w.amvScreen10Area()->isHidden());
  EXPECT_TRUE(dialogs->Messages().empty());
}

}  // namespace gvtest
