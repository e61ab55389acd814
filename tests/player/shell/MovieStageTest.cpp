// The movie stage with the programs' real media players: the sample movie
// shows its picture; movies a user makes with common tools (classic codecs,
// palette frames, with and without sound, and sound with no picture) show
// every frame as ffmpeg decodes it and end the stage, without an audio
// output by their length and with one when the whole of their sound was
// heard; a movie that cannot be shown is reported once, and the story goes on.
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "platform/qt/MediaModule.h"
#include "platform/qt/VideoHost.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/ModalDialogs.h"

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
  void PlayStages(bool audio);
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

// Classic codecs, palette frames, sounds with and without a picture, and
// sounds longer than the lengths their headers state (a 2 s picture with 6 s
// of sound, 20 s of ADPCM sound stated as about 5 s): each stage shows its
// frames as ffmpeg decodes them and ends by the stream's end, or by the
// stated length where no output plays the sound; where one does, no sooner
// than the sound's end.
void MovieStage::PlayStages(bool audio) {
  if (!ChooseAudioOutput(audio)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  struct Case {
    std::string name;
    std::string arguments;
    bool picture;
    int soundMs;
  };
  std::vector<Case> cases;
  for (const FfmpegMovie& classic : ClassicMovies()) cases.push_back({classic.name, classic.arguments, true, 0});
  const Case others[] = {
      {"palette frames", TestPicture(1) + "-c:v rawvideo -pix_fmt pal8 -f avi", true, 0},
      {"palette frames and sound", TestPicture(1) + TestTone(1) + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le -f avi",
       true, 1000},
      {"sound only", TestTone(1) + "-c:a pcm_s16le -f avi", false, 1000},
      {"sound past the picture",
       TestPicture(2) + TestTone(6) + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le -f avi", true, 6000},
      {"ADPCM sound", TestTone(20) + "-ar 8000 -ac 1 -c:a adpcm_ima_wav -f avi", false, 20000},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stage plays a copy under the movie's extension, made when absent.
    fs::remove(ScenarioFile("opening.stm.r1.avi"));
    ASSERT_FALSE(FfmpegFile(ScenarioFile("opening.stm.r1"), c.arguments).empty());
    dialogs->Clear();
    std::vector<ShownFrame> shown;
    gv::frmEngineMain& w = ToMovieStage();
    ASSERT_EQ(w.CurrentScreen(), 10);
    ASSERT_NE(Frames(w), nullptr);
    RecordFrames(Frames(w), shown);
    ASSERT_TRUE(WaitForMedia([&] { return w.amvScreen10Area()->isVisible() || w.CurrentScreen() != 10; }, 15000))
        << "the movie never opened";
    QElapsedTimer playing;
    playing.start();
    EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, c.soundMs + 15000)) << "the movie never ended";
    if (audio) {
      EXPECT_GE(playing.elapsed(), c.soundMs - 500) << "the sound was cut";
    }
    EXPECT_EQ(w.CurrentScreen(), 12);
    EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages()[0];
    if (c.picture) {
      for (const std::string& problem :
           FramesUnlikeFfmpeg(ScenarioFile("opening.stm.r1"), 10, shown, ScenarioFile("frames.rgb")))
        ADD_FAILURE() << problem;
      // The stage as it showed the Cinepak movie's last frame: a screen grab
      // cannot see the video output, so the frame is drawn in its place.
      if (c.name == "cinepak.avi" && !shown.empty()) {
        QPixmap stage = w.picScreen(10)->grab();
        QPainter(&stage).drawImage(QPoint(160, 120), shown.back().image);
        QLabel shot;
        shot.setFixedSize(stage.size());
        shot.setPixmap(stage);
        SaveScreen(&shot, "player_movie_stage_cinepak");
      }
    }
    window.reset();
  }
}

TEST_F(MovieStage, WithoutAnAudioOutputMoviesMadeByOtherToolsShowAsDecodedAndEndTheirStage) { PlayStages(false); }

TEST_F(MovieStage, WithAnAudioOutputMoviesMadeByOtherToolsShowAsDecodedAndAreHeardToTheirEnd) { PlayStages(true); }

// A file that is no movie, and a movie whose frames cannot be shown (3-byte
// frames of a codec whose layout is not known): one message in the player's
// words, while the box is up as long as a person reads it, and the story
// goes on to its next scene.
TEST_F(MovieStage, AMovieThatCannotBeShownIsReportedOnceAndTheStoryGoesOn) {
  auto modal = std::make_unique<ModalDialogs>();
  ModalDialogs& boxes = *modal;
  dialogs = std::move(modal);
  struct Case {
    const char* name;
    std::string arguments;  // ffmpeg's; none for a file of text
  } const cases[] = {
      {"text", ""},
      {"frames of an unknown layout", TestPicture(3) + "-c:v qtrle -pix_fmt rgb24 -f mov"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(ScenarioFile("opening.stm.r1.avi"));
    if (c.arguments.empty()) {
      std::ofstream(ScenarioFile("opening.stm.r1"), std::ios::binary) << "this is no movie at all";
    } else {
      ASSERT_FALSE(FfmpegFile(ScenarioFile("opening.stm.r1"), c.arguments).empty());
    }
    boxes.Clear();
    boxes.AnswerMsgBox(gv::mb::Ok);
    gv::frmEngineMain& w = ToMovieStage();
    ASSERT_EQ(w.CurrentScreen(), 10);
    std::vector<ShownFrame> shown;
    if (Frames(w)) RecordFrames(Frames(w), shown);
    EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 15000)) << "the story never went on";
    // Time for a second report to come.
    WaitForMedia([] { return false; }, 1000);
    EXPECT_EQ(boxes.Messages(), std::vector<std::string>{"파일 읽어오기에 실패했습니다. 형식을 인식할 수 없습니다."});
    EXPECT_EQ(w.CurrentScreen(), 12);
    EXPECT_TRUE(shown.empty()) << "a frame that cannot be shown was drawn";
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
