// The movie preview with the sample movie: played from its own file, a copy
// an earlier preview left removed, sized to the movie, and the owner's play
// button given back on closing; missing and unplayable files; the layout's
// arithmetic. A machine without an audio device plays it silent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>

#include "common/Functions.h"
#include "designer/publish/frmViewMovie.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/MediaModule.h"
#include "platform/qt/VideoHost.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/ModalDialogs.h"
#include "support/Screens.h"
#include "support/ScopedTempFolder.h"
#include "support/TempDir.h"
#include "support/WindowTesting.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

// The media backend the designer uses, chosen before any player is made.
const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

// Lets events run until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 15000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > milliseconds) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// The wizard that asks for the preview: its play button is off and its
// stop button on while the preview runs.
class Wizard : public QWidget {
 public:
  Wizard() {
    play->setObjectName("cmdPlay");
    stop->setObjectName("cmdStop");
    play->setEnabled(false);
    stop->setEnabled(true);
  }
  QPushButton* play = new QPushButton(this);
  QPushButton* stop = new QPushButton(this);
};

class MoviePreview : public ::testing::Test {
 protected:
  MoviePreview() {
    EXPECT_TRUE(kBackendChosen);
    InstallQtMediaPlayers();
    movie = dir.File("opening.stm.r1");
    fs::copy_file(std::string(GV_BIN_DIR) + "/ProjectOriginal/opening.stm.r1", movie);
  }
  ~MoviePreview() override {
    if (window) delete window.data();
    SetMediaPlayers(nullptr);
  }
  frmViewMovie* Open(const std::string& path, const std::string& extension) {
    window = new frmViewMovie();
    window->setWindowTitle("Movie View - opening");
    window->vOwner = &wizard;
    window->OpenMovie(path, extension);
    return window;
  }
  // The window closed by itself with one message.
  void ExpectClosedWith(const std::string& text) {
    EXPECT_TRUE(WaitFor([this] { return !dialogs.shown().empty(); }));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, text);
    EXPECT_EQ(dialogs.shown()[0].title, "불러오기 실패");
    EXPECT_EQ(dialogs.shown()[0].style, mb::OkOnly | mb::Exclamation);
    EXPECT_TRUE(WaitFor([this] { return window.isNull(); }, 5000)) << "the window closes and is released";
    EXPECT_TRUE(wizard.play->isEnabled());
    EXPECT_FALSE(wizard.stop->isEnabled());
  }

  TempDir dir;
  // Copies an earlier version left in the temporary folder are looked for
  // in the test's own.
  ScopedTempFolder temp{dir.File("tmp")};
  // Boxes up as long as a person reads them, as real ones are.
  ModalDialogs dialogs;
  Wizard wizard;
  std::string movie;
  QPointer<frmViewMovie> window;
};

}  // namespace

TEST_F(MoviePreview, PlaysTheSampleFromItsOwnFileAndRemovesACopyAnEarlierPreviewLeft) {
  const std::string copies[] = {dir.Write("opening.stm.r1.avi", "an earlier movie"),
                                dir.Write("tmp/opening.stm.r1.avi", "an earlier movie")};
  const std::string bytes = TempDir::Read(movie);
  Open(movie, "avi");
  EXPECT_EQ(window->PlayPath(), movie);
  for (const std::string& copy : copies) EXPECT_FALSE(fs::exists(copy)) << copy;
  EXPECT_FALSE(window->isVisible()) << "shown once the movie has opened";
  EXPECT_EQ(window->WindowWidthTwips(), 7545);
  EXPECT_EQ(window->WindowHeightTwips(), 3060);

  ASSERT_TRUE(WaitFor([this] { return window && (window->isVisible() || !dialogs.shown().empty()); }))
      << "the movie never opened";
  ASSERT_TRUE(dialogs.Messages().empty()) << dialogs.Messages()[0];
  // The sample is 160 x 120: the window keeps its least height.
  EXPECT_EQ(window->ActiveMovie1->toolTip(), "160x120");
  EXPECT_EQ(window->WindowWidthTwips(), 160 * 15 + 30);
  EXPECT_EQ(window->WindowHeightTwips(), 3150);
  EXPECT_TRUE(window->ScrnPanel->isVisible());
  EXPECT_EQ(window->ScrnPanel->size(), QSize(160, 120));
  EXPECT_EQ(window->parentWidget(), &wizard);
  EXPECT_EQ(window->windowTitle(), "Movie View - opening");
  // The picture is in the window's own grab.
  std::vector<ShownFrame> shown;
  RecordFrames(window->ActiveMovie1, shown);
  ASSERT_TRUE(WaitFor([&] { return shown.size() >= 3; })) << "no frame was decoded";
  EXPECT_EQ(window->ActiveMovie1->Frame().size(), QSize(160, 120));
  const QImage grabbed = window->grab().toImage();
  const QPoint at = window->ScrnPanel->mapTo(window.data(), QPoint(0, 0));
  int lit = 0;
  for (int y = 0; y < 120; y += 4)
    for (int x = 0; x < 160; x += 4) lit += qGray(grabbed.pixel(at.x() + x, at.y() + y)) > 16;
  EXPECT_GT(lit, 40) << "the grab shows no picture";
  SaveScreen(window, "designer_publish_movie");

  window->close();
  EXPECT_EQ(TempDir::Read(movie), bytes);
  EXPECT_TRUE(wizard.play->isEnabled());
  EXPECT_FALSE(wizard.stop->isEnabled());
}

// Movies as ffmpeg makes them, of palette frames with sound and of classic
// codecs with 2- and 3-byte frames: the preview opens each at its size and
// shows every frame as ffmpeg decodes it.
TEST_F(MoviePreview, PaletteAndClassicMoviesShowTheirFramesAsDecoded) {
  std::vector<FfmpegMovie> cases = ClassicMovies();
  cases.push_back({"palette.avi", TestPicture(1) + TestTone(1) + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le"});
  std::deque<std::vector<ShownFrame>> shownOfEach;  // kept while a closed window goes
  for (const FfmpegMovie& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    ASSERT_FALSE(FfmpegFile(path, c.arguments).empty());
    std::vector<ShownFrame>& shown = shownOfEach.emplace_back();
    // The movie's extension as the name has it: played in place.
    Open(path, c.name.substr(c.name.size() - 3));
    RecordFrames(window->ActiveMovie1, shown);
    ASSERT_TRUE(WaitFor([this] { return window && (window->isVisible() || !dialogs.shown().empty()); }))
        << "the movie never opened";
    ASSERT_TRUE(dialogs.Messages().empty()) << dialogs.Messages()[0];
    EXPECT_EQ(window->ActiveMovie1->toolTip(), "160x120");
    // The second of movie, and time for a loaded machine.
    WaitFor([&] { return shown.size() >= 10; }, 8000);
    window->close();
    EXPECT_TRUE(dialogs.Messages().empty());
    for (const std::string& problem : FramesUnlikeFfmpeg(path, 10, shown, dir.File("frames.rgb")))
      ADD_FAILURE() << problem;
  }
}

TEST_F(MoviePreview, APathWithTheMoviesOwnExtensionPlaysInPlace) {
  // The same extension, and the same in other letters, which the path
  // already ends in: both play the file itself and leave it on closing.
  const std::pair<const char*, const char*> cases[] = {{"intro.avi", "avi"}, {"other.avi", "AVI"}};
  for (const auto& [name, extension] : cases) {
    SCOPED_TRACE(name);
    std::string path = dir.File(name);
    fs::copy_file(movie, path);
    Open(path, extension);
    EXPECT_EQ(window->PlayPath(), path);
    window->close();
    EXPECT_TRUE(fs::exists(path));
  }
  EXPECT_FALSE(fs::exists(dir.File("other.avi.AVI")));
}

TEST_F(MoviePreview, AMissingFileIsReportedAndTheWindowClosesItself) {
  dialogs.AnswerMsgBox(mb::Ok);
  Open(dir.File("gone.stm.r1"), "avi");
  ExpectClosedWith("파일 " + dir.File("gone.stm.r1") + " 없습니다.");
}

TEST_F(MoviePreview, AFileThatIsNoMovieIsReportedAndKept) {
  dir.Write("opening.stm.r1", "this is no movie at all");
  dialogs.AnswerMsgBox(mb::Ok);
  Open(movie, "avi");
  ExpectClosedWith("파일 " + movie + " 인식할 수 없는 형식이므로 불러올 수 없습니다.");
  EXPECT_EQ(TempDir::Read(movie), "this is no movie at all");
}

TEST_F(MoviePreview, TheWindowFitsTheMovieAndKeepsALeastHeight) {
  struct Case {
    int width, height;  // the movie's pixels
    int windowWidth, windowHeight;
  };
  const Case cases[] = {{320, 240, 4830, 4005}, {160, 120, 2430, 3150}, {3000, 3000, 32767, 32767}};
  window = new frmViewMovie();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    window->ActiveMovie1->resize(c.width, c.height);
    window->ChangeWindowSize();
    EXPECT_EQ(window->WindowWidthTwips(), c.windowWidth);
    EXPECT_EQ(window->WindowHeightTwips(), c.windowHeight);
  }
  window->ActiveMovie1->resize(320, 240);
  window->ChangeWindowSize();
  EXPECT_EQ(window->size(), QSize(320, 240));
  EXPECT_EQ(window->ScrnPanel->geometry(), QRect(0, 0, 320, 240));
  window->DefaultWindowSize();
  EXPECT_EQ(window->ActiveMovie1->size(), QSize(266, 80));
  EXPECT_EQ(window->size(), QSize(501, 177));
  EXPECT_EQ(window->ScrnPanel->geometry(), QRect(117, 48, 266, 80));
  EXPECT_FALSE(window->ScrnPanel->isVisibleTo(window));
}
