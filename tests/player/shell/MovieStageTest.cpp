// The movie stage with the programs' real media players: the sample movie shows
// its picture; movies a user makes with common tools (every kind of frame,
// sounds shorter and longer than their pictures, a cut file, a single frame,
// sound with no picture) show every frame as ffmpeg decodes it and end the
// stage, with an audio output when the whole of their sound was heard; a movie
// that cannot be shown is reported once, two in a row twice, and the story goes
// on; each plays from its own file, whatever kind the designer took it as, and
// a copy an earlier player left never stands in for it. The fixture's clock is
// a fake one: what no sound times takes no time.
#include <QElapsedTimer>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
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
};

class MovieStages : public MovieStage, public ::testing::WithParamInterface<MoviePlay> {};

}  // namespace

// The sample's opening movie, centred on its stage, in the screen grab (made
// as its third frame is shown: no sound times the movie here, and the
// fixture's fake clock lets it run through at once).
TEST_F(MovieStage, TheSampleMovieShowsItsPictureAndEnds) {
  gv::frmEngineMain& w = ToMovieStage();
  ASSERT_EQ(w.CurrentScreen(), 10);
  gv::VideoHost* area = w.amvScreen10Area();
  int shown = 0;
  QImage stage;
  QRect placed;
  QObject::connect(area, &gv::VideoHost::frameShown, area, [&] {
    if (++shown != 3) return;
    placed = area->geometry();
    stage = w.picScreen(10)->grab().toImage();
    SaveScreen(w.picScreen(10), "player_movie_stage");
  });
  EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 20000)) << "the movie never ended";
  ASSERT_GE(shown, 3) << "no frame was decoded";
  EXPECT_EQ(placed, QRect(160, 120, 160, 120));
  int lit = 0;
  for (int y = 0; y < 120; y += 4)
    for (int x = 0; x < 160; x += 4) lit += qGray(stage.pixel(160 + x, 120 + y)) > 16;
  EXPECT_GT(lit, 40) << "the picture is black";
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_TRUE(dialogs->Messages().empty());
}

// Each stage shows its frames as ffmpeg decodes them and ends once the
// longer of its streams has; where an output plays the sound, no sooner
// than the sound's end.
TEST_P(MovieStages, ShowTheirFramesAsDecodedAndEnd) {
  const TestMovie& movie = GetParam().movie;
  if (!ChooseAudioOutput(GetParam().audio)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ASSERT_TRUE(MakeMovie(movie, ScenarioFile("opening.stm.r1")));
  const Lengths lengths = FfmpegLengths(ScenarioFile("opening.stm.r1"), 10, ScenarioFile("lengths"));
  std::vector<ShownFrame> shown;
  gv::frmEngineMain& w = ToMovieStage();
  ASSERT_EQ(w.CurrentScreen(), 10);
  RecordFrames(w.amvScreen10Area(), shown);
  // The stage as it shows the Cinepak movie's first frame.
  if (movie.name == "cinepak.avi")
    QObject::connect(w.amvScreen10Area(), &gv::VideoHost::frameShown, w.amvScreen10Area(),
                     [&w, saved = false]() mutable {
                       if (!std::exchange(saved, true)) SaveScreen(w.picScreen(10), "player_movie_stage_cinepak");
                     });
  ASSERT_TRUE(WaitForMedia([&] { return w.amvScreen10Area()->isVisible() || w.CurrentScreen() != 10; }, 15000))
      << "the movie never opened";
  QElapsedTimer playing;
  playing.start();
  EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, lengths.LongerMs() + 15000))
      << "the movie never ended";
  if (GetParam().audio) {
    EXPECT_GE(playing.elapsed(), lengths.soundMs - 500) << "the sound was cut";
  }
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages()[0];
  if (lengths.pictureMs > 0) {
    for (const std::string& problem :
         FramesUnlikeFfmpeg(ScenarioFile("opening.stm.r1"), 10, shown, ScenarioFile("frames.rgb")))
      ADD_FAILURE() << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(WithoutAnAudioOutput, MovieStages, ::testing::ValuesIn(MoviePlays(false)), MoviePlayName);
// A movie without a sound plays with an output as without one (the movie
// files' tests play them all both ways).
INSTANTIATE_TEST_SUITE_P(WithAnAudioOutput, MovieStages, ::testing::ValuesIn(MoviePlays(true, true)), MoviePlayName);

// A file that is no movie, and a movie whose picture no decoder knows: one
// message in the player's words, while the box is up as long as a person
// reads it, and the story goes on to its next scene.
TEST_F(MovieStage, AMovieThatCannotBeShownIsReportedOnceAndTheStoryGoesOn) {
  auto modal = std::make_unique<ModalDialogs>();
  ModalDialogs& boxes = *modal;
  dialogs = std::move(modal);
  struct Case {
    const char* name;
    std::string arguments;  // ffmpeg's, for a movie whose codec is renamed; none for a file of text
  } const cases[] = {
      {"text", ""},
      {"a picture of no decoder", TestPicture(3) + "-c:v mjpeg -f avi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.arguments.empty()) {
      std::ofstream(ScenarioFile("opening.stm.r1"), std::ios::binary) << "this is no movie at all";
    } else {
      ASSERT_TRUE(MakeMovie({c.name, c.arguments, TestMovie::NoDecoder}, ScenarioFile("opening.stm.r1")));
    }
    boxes.Clear();
    boxes.AnswerMsgBox(gv::mb::Ok);
    gv::frmEngineMain& w = ToMovieStage();
    ASSERT_EQ(w.CurrentScreen(), 10);
    std::vector<ShownFrame> shown;
    RecordFrames(w.amvScreen10Area(), shown);
    EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 15000)) << "the story never went on";
    // Time for a second report to come.
    WaitForMedia([] { return false; }, 1000);
    EXPECT_EQ(boxes.Messages(), std::vector<std::string>{"파일 읽어오기에 실패했습니다. 형식을 인식할 수 없습니다."});
    EXPECT_EQ(w.CurrentScreen(), 12);
    EXPECT_TRUE(shown.empty()) << "a frame that cannot be shown was drawn";
    window.reset();
  }
}

// Two movie stages in a row whose movies cannot be shown, each without a
// sound and no picture of which decodes (one drained without a picture,
// one whose decoder is fed in vain): each is told with its one message,
// while the box is up, and the story goes on past both.
TEST_F(MovieStage, TwoRefusedMoviesInARowAreEachReportedOnce) {
  auto modal = std::make_unique<ModalDialogs>();
  ModalDialogs& boxes = *modal;
  dialogs = std::move(modal);
  boxes.AnswerMsgBox(gv::mb::Ok);
  boxes.AnswerMsgBox(gv::mb::Ok);
  const std::string mjpeg = " -c:v mjpeg -q:v 5 -f avi";
  ASSERT_TRUE(MakeMovie({"garbled-short", "-f lavfi -i testsrc=size=160x120:rate=10:duration=2" + mjpeg,
                         TestMovie::Garbled},
                        ScenarioFile("opening.stm.r1")));
  fs::copy_file(ScenarioFile("opening.stm"), ScenarioFile("second.stm"));
  ASSERT_TRUE(MakeMovie({"garbled-long", "-f lavfi -i testsrc=size=160x120:rate=10:duration=30" + mjpeg,
                         TestMovie::Garbled},
                        ScenarioFile("second.stm.r1")));
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 4);
    s.SetMovieStageFile(0, 0, "opening");
    s.SetSceneType(1, 0, 4);
    s.SetMovieStageFile(1, 0, "second");
    s.SetSceneType(2, 0, 5);
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 10);
  std::vector<ShownFrame> shown;
  RecordFrames(w.amvScreen10Area(), shown);
  EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() == 12; }, 30000)) << "the story never went past both";
  // Time for another report to come.
  WaitForMedia([] { return false; }, 1000);
  const std::string refused = "파일 읽어오기에 실패했습니다. 형식을 인식할 수 없습니다.";
  EXPECT_EQ(boxes.Messages(), (std::vector<std::string>{refused, refused}));
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_TRUE(shown.empty()) << "a frame that cannot be shown was drawn";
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

// Each kind of movie the designer takes, at the size a user makes, plays
// from the stage's own file, whose name ends in ".r1": ffmpeg's libraries
// know it by its content. Nothing is made beside it.
TEST_F(MovieStage, EachKindTheDesignerTakesPlaysFromTheStagesOwnFile) {
  const std::string picture = "-f lavfi -i testsrc=size=640x480:rate=25:duration=1 ";
  const FfmpegMovie cases[] = {
      {"mpeg1.mpg", picture + "-c:v mpeg1video -f mpeg"},
      {"mpeg2.mpg", picture + "-c:v mpeg2video -f vob"},
      {"wmv2.asf", picture + "-c:v wmv2 -f asf"},
      {"mjpeg.mov", picture + "-c:v mjpeg -f mov"},
  };
  for (const FfmpegMovie& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(FfmpegFile(ScenarioFile("opening.stm.r1"), c.arguments).empty());
    std::vector<ShownFrame> shown;
    gv::frmEngineMain& w = ToMovieStage();
    ASSERT_EQ(w.CurrentScreen(), 10);
    RecordFrames(w.amvScreen10Area(), shown);
    EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 30000)) << "the movie never ended";
    EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages()[0];
    EXPECT_EQ(shown.size(), 25u);
    for (const std::string& problem :
         FramesUnlikeFfmpeg(ScenarioFile("opening.stm.r1"), 25, shown, settings.dir().File("frames.rgb")))
      ADD_FAILURE() << problem;
    for (const auto& e : fs::directory_iterator(ScenarioFolder()))
      EXPECT_NE(e.path().filename().string().rfind("opening.stm.r1.", 0), 0u) << "made " << e.path();
    window.reset();
  }
}

// A player killed while its movie plays, and the scenario published again
// with another movie: the next start shows the new movie, and a copy an
// earlier player left, beside the movie or in the temporary folder, is gone.
TEST_F(MovieStage, AfterAPlayerKilledDuringItsMovieTheNextStartShowsTheNewMovie) {
  const std::string old = "-f lavfi -i color=c=red:size=64x48:rate=10:duration=30 -c:v mjpeg -f avi";
  ASSERT_FALSE(FfmpegFile(ScenarioFile("opening.stm.r1"), old).empty());
  int told[2];
  ASSERT_EQ(pipe(told), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(told[0]);
    const char at = ToMovieStage().CurrentScreen() == 10 ? 'm' : 'x';
    if (write(told[1], &at, 1) != 1) _exit(2);
    for (;;) pause();
  }
  close(told[1]);
  char at = 0;
  pollfd heard{told[0], POLLIN, 0};
  const bool reported = poll(&heard, 1, 60000) == 1 && read(told[0], &at, 1) == 1;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(told[0]);
  ASSERT_TRUE(reported) << "the killed player never told where it was";
  ASSERT_EQ(at, 'm') << "the killed player was not at its movie";
  // What a player on a scenario it could not write beside left.
  settings.dir().Write("tmp/opening.stm.r1.avi", "an earlier movie");

  ASSERT_FALSE(FfmpegFile(ScenarioFile("opening.stm.r1"), TestPicture(1) + "-c:v mjpeg -f avi").empty());
  std::vector<ShownFrame> shown;
  gv::frmEngineMain& w = ToMovieStage();
  ASSERT_EQ(w.CurrentScreen(), 10);
  RecordFrames(w.amvScreen10Area(), shown);
  EXPECT_TRUE(WaitForMedia([&] { return w.CurrentScreen() != 10; }, 30000)) << "the movie never ended";
  EXPECT_EQ(shown.size(), 10u);
  for (const std::string& problem :
       FramesUnlikeFfmpeg(ScenarioFile("opening.stm.r1"), 10, shown, settings.dir().File("frames.rgb")))
    ADD_FAILURE() << problem;
  EXPECT_FALSE(fs::exists(ScenarioFile("opening.stm.r1.avi")));
  EXPECT_FALSE(fs::exists(settings.dir().File("tmp/opening.stm.r1.avi")));
}

}  // namespace gvtest
