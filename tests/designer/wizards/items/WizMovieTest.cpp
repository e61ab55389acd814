// The movie stage wizard: the movie kinds a drop takes and the extension
// kept with the stage, and the preview in a viewer window, one at a time,
// played from a copy under the movie's extension for a loaded stage.
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "designer/publish/frmViewMovie.h"
#include "designer/wizards/items/MediaFixture.h"
#include "designer/wizards/items/frmWizMovie.h"
#include "resources/clsResMovie.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

// The media backend the designer uses, chosen before any player is made.
const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

class MovieWizard : public MediaTest {
 protected:
  MovieWizard() { EXPECT_TRUE(kBackendChosen); }
  frmWizMovie* NewTitled(const std::string& title) {
    auto* w = Make<frmWizMovie>();
    dialogs.AnswerText(title);
    w->CreateNewFile();
    return w;
  }
  // Lets the closed viewer go.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(MovieWizard, ANewStageShowsPlayWithoutStop) {
  auto* w = Make<frmWizMovie>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 동화 스테이지"));
  EXPECT_EQ(Control<QLabel>(w, "lblSourcePathTitle")->text(), QString::fromUtf8("무비 :"));
  EXPECT_EQ(Control<QWidget>(w, "cmdPlay")->toolTip(), QString::fromUtf8("실행"));
  EXPECT_TRUE(Control<QWidget>(w, "cmdPlay")->isVisibleTo(w));
  EXPECT_FALSE(Control<QWidget>(w, "cmdStop")->isVisibleTo(w));
  EXPECT_EQ(Control<QWidget>(w, "pfrProperty_0")->size(), QSize(306, 76));
  SaveScreen(w, "wizard_movie");

  dialogs.AnswerText("intro");
  w->CreateNewFile();
  Click(w, "cmdSourcePath");
  EXPECT_EQ(dialogs.shown().back().request.filter, "동화 파일 (*.avi)|*.avi");
  std::string gone = Outside("gone.avi");
  dialogs.AnswerFile(gone);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", gone + " 파일이 없습니다."}}));

  // Twenty million bytes at the most (files with holes: nothing is read).
  dialogs.Clear();
  std::string exact = Outside("exact.avi"), over = Outside("over.avi");
  for (const auto& [path, size] : {std::pair{exact, 20000000}, std::pair{over, 20000001}}) {
    WriteOutside(fs::path(path).filename().string(), "");
    fs::resize_file(path, static_cast<std::uintmax_t>(size));
  }
  dialogs.AnswerFile(exact);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Str(w, "txtSourcePath"), exact);
  EXPECT_TRUE(Boxes().empty());
  dialogs.AnswerFile(over);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", over + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."},
                              {"파일 선택", "소스를 설정할 수 없습니다."}}));
  EXPECT_EQ(Str(w, "txtSourcePath"), exact);
}

TEST_F(MovieWizard, ADropTakesTheMovieKindsAndKeepsTheExtension) {
  auto* w = NewTitled("intro");
  struct Case {
    const char* file;
    const char* kept;  // nullptr: refused with a beep
  };
  const Case cases[] = {{"clip.mpg", "mpg"}, {"CLIP.MOV", "MOV"}, {"clip.asf", "asf"}, {"clip.wmv", nullptr},
                        {"clip.avi", "avi"}};
  int expectedBeeps = 0;
  std::string shown;
  for (const Case& c : cases) {
    std::string path = WriteOutside(c.file, std::string("movie ") + c.file);
    DropFiles(w, "txtSourcePath", {path});
    if (c.kept) {
      shown = path;
      EXPECT_EQ(w->Movie().OriginalExt(), c.kept) << c.file;
    } else {
      ++expectedBeeps;
    }
    EXPECT_EQ(beeps, expectedBeeps) << c.file;
    EXPECT_EQ(Str(w, "txtSourcePath"), shown) << c.file;
  }
  // The stage keeps the movie's extension; loading it starts no preview.
  DropFiles(w, "txtSourcePath", {Outside("clip.mpg")});
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("intro.stm.r1")), "movie clip.mpg");
  auto* again = Open<frmWizMovie>("intro.stm");
  EXPECT_EQ(again->Movie().OriginalExt(), "mpg");
  EXPECT_EQ(again->windowTitle(), QString::fromUtf8("intro.stm - 동화 스테이지"));
  EXPECT_EQ(again->Viewer(), nullptr);
  EXPECT_TRUE(Enabled(again, "cmdPlay"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MovieWizard, ALoadedStagePlaysFromItsOwnMovieFile) {
  auto* w = Open<frmWizMovie>("opening.stm");
  const std::string bytes = TempDir::Read(File("opening.stm.r1"));
  Click(w, "cmdPlay");
  QPointer<frmViewMovie> viewer = w->Viewer();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->PlayPath(), File("opening.stm.r1"));
  EXPECT_FALSE(fs::exists(File("opening.stm.r1.avi"))) << "no copy is made";
  EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8("Movie View - opening.stm"));
  EXPECT_FALSE(Enabled(w, "cmdPlay")) << "one viewer at a time";
  EXPECT_TRUE(Enabled(w, "cmdStop"));
  // An edit while the viewer is open does not offer a second one.
  dialogs.AnswerText("opening2");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(Enabled(w, "cmdPlay"));

  viewer->close();
  Settle();
  EXPECT_FALSE(viewer);
  EXPECT_EQ(TempDir::Read(File("opening.stm.r1")), bytes);
  EXPECT_TRUE(Enabled(w, "cmdPlay"));
  EXPECT_FALSE(Enabled(w, "cmdStop"));
}

TEST_F(MovieWizard, AnImportedMoviePlaysInPlaceAndClosingTheWizardClosesItsViewer) {
  auto* w = NewTitled("fresh");
  std::string clip = WriteOutside("clip.avi", "not really a movie");
  dialogs.AnswerFile(clip);
  Click(w, "cmdSourcePath");
  Click(w, "cmdPlay");
  QPointer<frmViewMovie> viewer = w->Viewer();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->PlayPath(), clip);

  // The wizard goes with unsaved changes answered No; its viewer goes first.
  dialogs.AnswerMsgBox(mb::No);
  w->close();
  Settle();
  EXPECT_FALSE(viewer);
  EXPECT_TRUE(fs::exists(clip)) << "the imported file itself is never deleted";
}
