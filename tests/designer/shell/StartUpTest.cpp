// The designer's start and end: the registered-project list's path and file,
// the options read, the pages loaded under the chooser, the temporary work
// folders, and File, New and Open starting afresh.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include "DesignerFixture.h"
#include "common/Functions.h"
#include "designer/shell/frmOpen.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the start procedure; its constructor calls ClearWhatTheStartSets so that globals
// such as ProjectListPath, ProjectHistory and ForceTable, checked after Start, reflect only the
// current test's run.
class StartUp : public DesignerStartTest {
 protected:
  StartUp() { ClearWhatTheStartSets(); }
  // Runs the start procedure; `act` sees the chooser and the main window.
  frmShell* Start(const std::function<void(QWidget* chooser, frmShell& main)>& act) {
    // WithModal runs Main and, while the chooser is shown modally, hands it to the second
    // callback; result holds Main's return once the chooser has closed.
    frmShell* result = nullptr;
    WithModal([&] { result = Main(); },
              [&](QWidget* chooser) {
                // A failing ASSERT here returns only from this lambda, so act is skipped while
                // Start still goes on and returns.
                ASSERT_NE(frmShell::Instance(), nullptr);
                act(chooser, *frmShell::Instance());
              });
    return result;
  }
  // Pressing cancel on the chooser is treated as quitting: the tests expect Main to return null
  // and the designer to unload.
  static void Quit(QWidget* chooser) { Control<QPushButton>(chooser, "cmdCancel")->click(); }
  std::string Section() const { return kListSection; }
};

// Counts only the direct subfolders of folder, ignoring files and nested levels;
// fs::directory_iterator throws if folder does not exist.
int FoldersIn(const std::string& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_directory()) ++n;
  return n;
}

}  // namespace

// A factory returning a plain QWidget is registered for every page index from 0 to
// kProjectPageCount-1, so page loading can be observed without real pages.
TEST_F(StartUp, AFirstStartMakesTheListBesideTheProgram) {
  std::vector<std::string> loadedBeforeChooser;
  for (int i = 0; i < kProjectPageCount; ++i)
    RegisterProjectPage(static_cast<ProjectPage>(i), [](frmShell&) { return new QWidget; });
  frmShell* result = Start([&](QWidget* chooser, frmShell& main) {
    EXPECT_EQ(chooser->parentWidget(), &main);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), QString::fromUtf8("Untitled! - Vantorra 만들기"));
    // The hidden pages load once the main window has been drawn, while the
    // chooser is still up.
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 5000 ms, processing events in slices of 20 ms, until the Build page reports
    // loaded; the other pages are then expected loaded as well.
    while (!main.PageLoaded(ProjectPage::Build) && waited.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(chooser->isVisible());
    for (ProjectPage p : {ProjectPage::Property, ProjectPage::Story, ProjectPage::Resource, ProjectPage::String,
                          ProjectPage::Test, ProjectPage::Check, ProjectPage::Build}) {
      EXPECT_TRUE(main.PageLoaded(p));
      EXPECT_FALSE(main.Page(p)->isVisible());
    }
    // Player has a factory registered too, yet it is not loaded while the chooser is up.
    EXPECT_FALSE(main.PageLoaded(ProjectPage::Player));
    EXPECT_FALSE(Control<QRadioButton>(chooser, "optOpen_2")->isChecked()) << "no recent project";
    EXPECT_NE(ForceTable, nullptr);
    Quit(chooser);
  });
  EXPECT_EQ(result, nullptr) << "the user quit";
  std::string list = App() + "/regp.gorv";
  EXPECT_EQ(ReadRegString(Section(), "RegistPathProject"), list);
  EXPECT_EQ(ProjectListPath, list);
  EXPECT_EQ(ProjectsFolder, App() + "/Projects");
  EXPECT_EQ(DefaultSetFolder, App() + "/ProjectOriginal");
  // Even with no entries the list file has the fixed size clsHistory::kFileSize, because it is
  // written when the designer ends.
  EXPECT_EQ(fs::file_size(list), clsHistory::kFileSize) << "written at the end";
  EXPECT_TRUE(ListEntries(list).empty());
  // ForceTable existed while the chooser was up and is released again after quitting, as is
  // ProjectHistory.
  EXPECT_EQ(ProjectHistory, nullptr);
  EXPECT_EQ(ForceTable, nullptr);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(StartUp, TheListPathIsKeptOnlyWhileItNamesAFile) {
  std::string project = MakeProject("Projects/Alpha", "Alpha.gvp");
  std::string gone = settings.dir().File("Projects/Gone/Gone.gvp");
  clsHistory stored;
  // gone is never created on disk, so the chooser drops it and only project remains in memory and
  // in the rewritten list.
  stored.AddHistory(gone);
  stored.AddHistory(project);
  std::string custom = settings.dir().File("lists/mine.gorv");
  fs::create_directories(fs::path(custom).parent_path());
  ASSERT_TRUE(stored.OutputFile(custom));
  WriteRegString(Section(), "RegistPathProject", custom);
  // ddlist is set in the editor section and read into DragDropList at start; ddscene is left
  // unset, which yields an empty DragDropScene.
  WriteRegString(kEditorSection, "ddlist", "1");

  Start([&](QWidget* chooser, frmShell&) {
    // Read whole at start; the chooser drops what is gone.
    EXPECT_EQ(DragDropList, "1");
    EXPECT_EQ(DragDropScene, "");
    EXPECT_EQ(Entries(*ProjectHistory), std::vector<std::string>{project});
    Quit(chooser);
  });
  EXPECT_EQ(ReadRegString(Section(), "RegistPathProject"), custom);
  EXPECT_EQ(ListEntries(custom), std::vector<std::string>{project});

  // A path that names no file is put back to the default, whose list is new.
  fs::remove(custom);
  Start([&](QWidget* chooser, frmShell&) {
    EXPECT_TRUE(Entries(*ProjectHistory).empty());
    Quit(chooser);
  });
  EXPECT_EQ(ReadRegString(Section(), "RegistPathProject"), App() + "/regp.gorv");
  // The missing custom file is not recreated; the new, empty list is written at the default path
  // instead.
  EXPECT_FALSE(FileExists(custom));
}

TEST_F(StartUp, ARecentProjectOpensAndTheDesignerRunsOn) {
  std::string project = MakeProject("Projects/Alpha", "Alpha.gvp");
  clsHistory stored;
  stored.AddHistory(project);
  ASSERT_TRUE(stored.OutputFile(App() + "/regp.gorv"));
  // With one recent project in the list, OK opens it and Main returns the shell rather than null.
  frmShell* result = Start([](QWidget* chooser, frmShell&) { Control<QPushButton>(chooser, "cmdOK")->click(); });
  ASSERT_NE(result, nullptr);
  // The two values are joined without a separator, so ProjectFolder must end with one.
  EXPECT_EQ(ProjectFolder + ProjectFileTitle, project);
  EXPECT_TRUE(result->isVisible());
  EXPECT_TRUE(result->close());
  EXPECT_TRUE(result->Unloaded());
}

// CreateWorkFolder appends the smallest number whose name under tmp is free, e.g. with suffixes 0
// to 4 taken it creates and returns suffix 5; a file named other0 is enough to skip to other1.
TEST_F(StartUp, WorkFoldersAreNumberedFromZero) {
  std::string temp = settings.dir().File("tmp");
  for (int n = 0; n < 5; ++n) fs::create_directories(temp + "/xxxxxxxxxxxxx" + std::to_string(n));
  EXPECT_EQ(CreateWorkFolder("xxxxxxxxxxxxx"), temp + "/xxxxxxxxxxxxx5");
  EXPECT_TRUE(fs::is_directory(temp + "/xxxxxxxxxxxxx5"));
  // A name a file holds is passed over.
  settings.dir().Write("tmp/other0", "");
  EXPECT_EQ(CreateWorkFolder("other"), temp + "/other1");
  // A temporary folder that cannot hold folders gives none.
  ScopedTempFolder broken("/proc", false);
  EXPECT_EQ(CreateWorkFolder("xxxxxxxxxxxxx"), "");
}

TEST_F(StartUp, NewAndOpenStartAfreshWithTheChooser) {
  std::string project = MakeProject("Projects/Alpha", "Alpha.gvp");
  // The designer state is reset and a project opened directly, without going through Main, so the
  // menu actions can be triggered on w.
  ResetDesignerState(App());
  ProjectHistory->AddHistory(project);
  frmShell w;
  OpenProject(w, project);
  std::string previous = settings.dir().File("tmp/earlier");
  PreviousWorkFolder = previous;
  WriteRegString(kEditorSection, "ddscene", "1");
  // The count taken before File, New is used to check that no unused work folder is left behind.
  int foldersBefore = FoldersIn(settings.dir().File("tmp"));
  // File, New: the chooser comes on its first option.
  WithModal([&] { Action(&w, "mnuFileNew")->trigger(); },
            [&](QWidget* chooser) {
              EXPECT_TRUE(Control<QRadioButton>(chooser, "optOpen_0")->isChecked());
              EXPECT_EQ(WorkFolder, previous) << "the project folder is edited directly";
              EXPECT_EQ(DragDropScene, "1");
              // Accepting the chooser keeps the designer running, whereas quitting from File, Open
              // below unloads it and writes the list.
              static_cast<QDialog*>(chooser)->accept();
            });
  EXPECT_EQ(FoldersIn(settings.dir().File("tmp")), foldersBefore) << "no unused work folder stays behind";
  EXPECT_FALSE(w.Unloaded());
  // File, Open: the chooser shows the recent list; quitting ends the designer.
  WithModal([&] { Action(&w, "mnuFileOpen")->trigger(); },
            [&](QWidget* chooser) {
              EXPECT_TRUE(Control<QRadioButton>(chooser, "optOpen_2")->isChecked());
              Quit(chooser);
            });
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ListEntries(App() + "/regp.gorv"), std::vector<std::string>{project});
}

// When no work folder can be created, File, Open shows a single critical message under the
// designer title, unloads the window, and still writes the list file.
TEST_F(StartUp, WithoutATemporaryFolderTheDesignerEnds) {
  ResetDesignerState(App());
  frmShell w;
  w.show();
  ScopedTempFolder broken("/proc", false);
  // The queued OK answers the one message box that is expected.
  dialogs.AnswerMsgBox(mb::Ok);
  Action(&w, "mnuFileOpen")->trigger();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "임시 폴더를 작성할 수 없습니다.");
  EXPECT_EQ(dialogs.shown()[0].style, mb::Critical);
  EXPECT_EQ(dialogs.shown()[0].title, kDesignerTitle);
  EXPECT_TRUE(w.Unloaded());
  EXPECT_TRUE(FileExists(App() + "/regp.gorv"));
}
