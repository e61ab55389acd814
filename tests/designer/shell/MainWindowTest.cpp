// The designer's main window: its layout and menus, the project pages, the
// changed state, Save and Save as, closing and quitting, the guide pane and
// the help and tool commands.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <thread>

#include "DesignerFixture.h"
#include "common/Functions.h"
#include "common/HelpLinks.h"
#include "common/ui/QuestionMailLink.h"
#include "common/RunError.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/GuideTexts.h"
#include "designer/shell/modDesignerCommon.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectUnitNames.h"
#include "platform/qt/QtDialogs.h"
#include "resources/clsProjectGorvPlayer.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

const char* const kPageButtons[kProjectPageCount] = {"chkProjectProperty", "chkProjectPlayer", "chkProjectStory",
                                                     "chkProjectResource", "chkProjectString", "chkProjectCheck",
                                                     "chkProjectTest",     "chkProjectBuild"};
const char* const kPageItems[kProjectPageCount] = {"mnuProjectProperty", "mnuProjectPlayer", "mnuProjectStory",
                                                   "mnuProjectResource", "mnuProjectString", "mnuProjectCheck",
                                                   "mnuProjectTest",     "mnuProjectBuild"};

// Every page as a plain window; the story page has its first scene box.
void RegisterPlainPages() {
  for (int i = 0; i < kProjectPageCount; ++i) {
    RegisterProjectPage(static_cast<ProjectPage>(i), [i](frmShell&) {
      auto* page = new QWidget;
      page->setObjectName(kPageButtons[i]);
      if (static_cast<ProjectPage>(i) == ProjectPage::Story) (new QLineEdit(page))->setObjectName("txtScene_0");
      return page;
    });
  }
}

class MainWindow : public DesignerTest {
 protected:
  MainWindow() { project = MakeProject("Projects/Alpha", "Alpha.gvp"); }
  std::string Folder() const { return fs::path(project).parent_path().string() + "/"; }
  std::string project;
};

QLabel* StepFrame(frmShell& w, int step) { return Control<QLabel>(&w, QString("Picture%1").arg(2 * step - 1)); }

// Runs the events until the shown window has its step pictures (five
// seconds at the most).
void WaitForStepPictures(frmShell& w) {
  QElapsedTimer waited;
  waited.start();
  while (StepFrame(w, 8)->pixmap().isNull() && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::string ScenarioTitleOf(const std::string& file) {
  clsProjectGORV info;
  EXPECT_TRUE(info.InputFile(file));
  return info.ScenarioTitle();
}

// Every file and folder under the folder, files with their bytes.
std::map<std::string, std::string> Tree(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    out[fs::relative(e.path(), folder).string()] = e.is_directory() ? "<folder>" : TempDir::Read(e.path().string());
  return out;
}

}  // namespace

TEST_F(MainWindow, LoadsWithItsMenusKindsAndGuidePane) {
  frmShell w;
  EXPECT_EQ(frmShell::Instance(), &w);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Untitled! - Vantorra 만들기"));
  EXPECT_EQ(Control<QWidget>(&w, "client")->size(), QSize(666, 468));
  EXPECT_EQ(Control<QWidget>(&w, "picGuide")->geometry(), QRect(516, 8, 144, 452));
  EXPECT_EQ(Control<QWidget>(&w, "Line1")->geometry(), QRect(0, 0, 666, 1));
  EXPECT_EQ(Control<QWidget>(&w, "Line2")->geometry(), QRect(0, 1, 666, 1));

  QStringList bar;
  for (QAction* a : w.menuBar()->actions())
    if (a->isVisible()) bar << a->text();
  EXPECT_EQ(bar, QStringList({QString::fromUtf8("파일(&F)"), QString::fromUtf8("프로젝트(&P)"),
                              QString::fromUtf8("리스트(&R)"), QString::fromUtf8("툴(&T)"),
                              QString::fromUtf8("도움말(&H)")}));
  EXPECT_EQ(Action(&w, "mnuFileQuit")->text(), QString::fromUtf8("Vantorra 만들기의 종료(&Q)"));
  for (const char* name :
       {"mnuFileClose", "mnuFilePack", "mnuToolEngine", "mnuToolAnime", "mnuToolQuarter", "mnuToolBGM", "mnuToolGuide",
        "mnuToolMode_0", "mnuToolStyle", "mnuHelpUtility", "mnuHelpNorva"})
    EXPECT_FALSE(Action(&w, name)->isVisible()) << name;
  EXPECT_FALSE(Control<QMenu>(&w, "mnuTopdebug")->menuAction()->isVisible());
  EXPECT_TRUE(Action(&w, "mnuToolGuide")->isChecked());
  EXPECT_TRUE(Action(&w, "mnuToolMode_0")->isChecked());
  EXPECT_FALSE(Action(&w, "mnuFileSave")->isEnabled());
  EXPECT_EQ(Action(&w, "mnuResReplace")->shortcut(), QKeySequence(Qt::Key_F5));

  // The kinds: captions, tool tips and menu items in the kinds' order.
  EXPECT_FALSE(Control<QWidget>(&w, "optResType_0")->isVisibleTo(&w));
  const std::pair<int, const char*> kinds[] = {
      {1, "전투 스테이지 (*.stb)"}, {4, "적 팀 (*.atm)"}, {12, "키 아이템 (*.iky)"}, {16, "장면 심볼 (*.ssb)"}};
  for (const auto& [k, tip] : kinds) {
    auto* b = Button(&w, QString("optResType_%1").arg(k));
    EXPECT_TRUE(b->isVisibleTo(&w));
    EXPECT_EQ(b->toolTip(), QString::fromUtf8(tip));
    EXPECT_EQ(Action(&w, QString("mnuResType_%1").arg(k).toUtf8().constData())->text(),
              QString("&%1 ").arg(k) + QString::fromUtf8(tip));
  }
  EXPECT_EQ(Button(&w, "optResType_1")->text(), QString::fromUtf8("전투스테이지->"));
  EXPECT_EQ(Button(&w, "optResType_1")->height(), 32);
  EXPECT_EQ(Button(&w, "optResType_16")->text(), QString::fromUtf8("장면->"));
  EXPECT_EQ(Button(&w, "optResType_16")->height(), 24);
  EXPECT_TRUE(Button(&w, "optResType_1")->isChecked());
  EXPECT_TRUE(Action(&w, "mnuResType_1")->isChecked());
  EXPECT_EQ(w.SelectedResType(), ResourceKind::BattleStage);
  EXPECT_EQ(Control<QLabel>(&w, "lblSelectedType")->text(), QString::fromUtf8("전투 스테이지일람"));

  // The pages have no windows yet: their buttons and items are off.
  for (int i = 0; i < kProjectPageCount; ++i) {
    EXPECT_FALSE(Button(&w, kPageButtons[i])->isEnabled()) << kPageButtons[i];
    EXPECT_FALSE(Action(&w, kPageItems[i])->isEnabled()) << kPageItems[i];
  }
  // Every button stands under its step picture, inside the picture's column.
  for (int step = 0; step < 8; ++step) {
    QRect picture = Control<QWidget>(&w, QString("Picture%1").arg(2 * step + 1))->geometry();
    QRect box = Control<QWidget>(&w, QString("Picture%1").arg(2 * step + 2))->geometry();
    EXPECT_EQ(picture.size(), QSize(80, 126));
    EXPECT_EQ(box, QRect(picture.x() + 4, picture.y() + 4, 80, 222));
  }
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Control<QWidget>(&w, QString("pnlEmpty_%1").arg(i))->isVisibleTo(&w));

  EXPECT_THROW(w.ProjectNames(3), RunError);
  EXPECT_THROW(w.ProjectNames(-1), RunError);
}

TEST_F(MainWindow, ShowsTheSampleProject) {
  RegisterPlainPages();
  std::string sample = CopyFolder(std::string(GV_BIN_DIR) + "/Projects/DawnBlade", "Projects/DawnBlade");
  frmShell w;
  OpenProject(w, sample + "/DawnBlade.gvp");
  Button(&w, "optResType_5")->click();
  w.show();
  QTest::mouseMove(Button(&w, "optResType_5"));
  EXPECT_EQ(Control<QLabel>(&w, "lblGuide")->text(), QString::fromStdString(KindGuideText(ResourceKind::Unit)));
  auto* list = Control<QListWidget>(&w, "flsResource");
  ASSERT_GT(list->count(), 0);
  for (int i = 0; i < list->count(); ++i) EXPECT_TRUE(list->item(i)->text().endsWith(".unt"));
  EXPECT_TRUE(w.windowTitle().endsWith(QString::fromUtf8(" - Vantorra 만들기")));
  EXPECT_NE(w.windowTitle(), QString::fromUtf8("Untitled! - Vantorra 만들기"));
  WaitForStepPictures(w);
  SaveScreen(&w, "designer_main_window");
}

// The step pictures are read after the window's first paint, and then each
// frame shows its step's shipped picture, pixel for pixel.
TEST_F(MainWindow, TheStepPicturesComeOnceTheWindowIsDrawn) {
  frmShell w;
  for (int step = 1; step <= 8; ++step) EXPECT_TRUE(StepFrame(w, step)->pixmap().isNull()) << step;
  w.show();
  WaitForStepPictures(w);
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    const QImage want = StepPicture(step).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(StepFrame(w, step)->pixmap().toImage().convertToFormat(QImage::Format_RGB32), want);
    EXPECT_EQ(StepFrame(w, step)->grab().toImage().convertToFormat(QImage::Format_RGB32), want);
  }
}

TEST_F(MainWindow, PageButtonsShowAndHideTheirPages) {
  RegisterPlainPages();
  frmShell w;
  w.show();
  for (int i = 0; i < kProjectPageCount; ++i) {
    SCOPED_TRACE(kPageButtons[i]);
    auto page = static_cast<ProjectPage>(i);
    auto* button = Button(&w, kPageButtons[i]);
    QAction* item = Action(&w, kPageItems[i]);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    ASSERT_TRUE(w.PageLoaded(page));
    QWidget* window = w.Page(page);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &w);
    // Owned by the main window: a desktop keeps it in front of its owner,
    // which it tells only for a window of the dialog kind.
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), w.windowHandle());
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(window->isVisible());
    // The user's close only hides the page and releases its button.
    window->close();
    EXPECT_TRUE(w.PageLoaded(page));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(item->isChecked());
  }
}

TEST_F(MainWindow, ShowingTheStoryLeavesTheChangedStateAsItWas) {
  RegisterPlainPages();
  frmShell w;
  w.show();
  auto* story = Button(&w, "chkProjectStory");
  story->click();
  EXPECT_FALSE(w.Changed);
  EXPECT_FALSE(Action(&w, "mnuFileSave")->isEnabled());
  QWidget* page = w.Page(ProjectPage::Story);
  EXPECT_EQ(page->focusWidget(), page->findChild<QWidget*>("txtScene_0"));
  story->click();
  w.Changing();
  Action(&w, "mnuProjectStory")->trigger();
  EXPECT_TRUE(w.Changed);
  EXPECT_TRUE(Action(&w, "mnuFileSave")->isEnabled());
}

// A page is laid out for its form's size: a desktop may neither maximise nor
// resize it, and one a desktop maximised (or minimised) comes back as its
// form is when its button shows it again.
TEST_F(MainWindow, PagesKeepTheSizeOfTheirForms) {
  auto formSize = [](int i) { return QSize(220 + 20 * i, 160 + 10 * i); };
  for (int i = 0; i < kProjectPageCount; ++i) {
    RegisterProjectPage(static_cast<ProjectPage>(i), [i, formSize](frmShell&) {
      auto* page = new QWidget;
      page->setObjectName(kPageButtons[i]);
      page->resize(formSize(i));
      return page;
    });
  }
  frmShell w;
  w.show();
  for (int i = 0; i < kProjectPageCount; ++i) {
    SCOPED_TRACE(kPageButtons[i]);
    auto* button = Button(&w, kPageButtons[i]);
    button->click();
    QWidget* page = w.Page(static_cast<ProjectPage>(i));
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->size(), formSize(i));
    EXPECT_EQ(page->minimumSize(), formSize(i));
    EXPECT_EQ(page->maximumSize(), formSize(i));
    EXPECT_FALSE(page->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMinimized}) {
      page->setWindowState(state);
      page->close();
      ASSERT_FALSE(button->isChecked());
      button->click();
      ASSERT_TRUE(page->isVisible());
      EXPECT_EQ(page->windowState() & ~Qt::WindowActive, Qt::WindowNoState) << state;
      EXPECT_EQ(page->size(), formSize(i)) << state;
    }
  }
}

TEST_F(MainWindow, ClosingTheProjectUnloadsFivePages) {
  RegisterPlainPages();
  frmShell w;
  for (int i = 0; i < kProjectPageCount; ++i) w.LoadPage(static_cast<ProjectPage>(i));
  Button(&w, "chkProjectProperty")->click();
  EXPECT_TRUE(w.CloseProject());
  for (ProjectPage p :
       {ProjectPage::Property, ProjectPage::Story, ProjectPage::Resource, ProjectPage::Player, ProjectPage::String})
    EXPECT_FALSE(w.PageLoaded(p));
  for (ProjectPage p : {ProjectPage::Check, ProjectPage::Test, ProjectPage::Build}) EXPECT_TRUE(w.PageLoaded(p));
  EXPECT_FALSE(Button(&w, "chkProjectProperty")->isChecked());
}

TEST_F(MainWindow, SaveWritesTheProjectAndAFailedSaveKeepsItChanged) {
  frmShell w;
  OpenProject(w, project);
  EXPECT_FALSE(Action(&w, "mnuFileSave")->isEnabled());
  w.ProjectInfo().SetScenarioTitle("저장된 제목");
  w.Changing();
  EXPECT_TRUE(Action(&w, "mnuFileSave")->isEnabled());
  Action(&w, "mnuFileSave")->trigger();
  EXPECT_FALSE(w.Changed);
  EXPECT_FALSE(Action(&w, "mnuFileSave")->isEnabled());
  EXPECT_EQ(ScenarioTitleOf(project), "저장된 제목");

  fs::remove(Folder() + "gorvpl1.gorv");
  fs::create_directory(Folder() + "gorvpl1.gorv");
  w.Changing();
  for (int box = 0; box < 3; ++box) dialogs.AnswerMsgBox(mb::Ok);
  Action(&w, "mnuFileSave")->trigger();
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{RunError::DescriptionOf(err::PathFileAccess),
                                                          "플레이어 정보 １의 입력에 실패했습니다.", kProjectNotSaved}));
  EXPECT_TRUE(w.Changed) << "a save that failed leaves the project changed";
  EXPECT_TRUE(Action(&w, "mnuFileSave")->isEnabled());
}

TEST_F(MainWindow, SaveWithoutAProjectFileRunsSaveAs) {
  frmShell w;
  w.Changing();
  Action(&w, "mnuFileSave")->trigger();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, "save");
  const FileDialogRequest& r = dialogs.shown()[0].request;
  EXPECT_EQ(r.filter, "Vantorra 프로젝트 파일 (*.gvp)|*.gvp");
  EXPECT_EQ(r.folder, App() + "/Projects");
  EXPECT_FALSE(r.confirmOverwrite) << "Save As asks that itself";
  EXPECT_TRUE(w.Changed) << "the dialog was cancelled";
  // A project with no folder yet is written where it is saved, and nowhere else.
  std::string target = settings.dir().File("Projects/First");
  fs::create_directories(target);
  dialogs.AnswerFile(target + "/First.gvp");
  Action(&w, "mnuFileSave")->trigger();
  EXPECT_EQ(Files(target), (std::vector<std::string>{"First.gvp", "gorvpl1.gorv", "gorvpl2.gorv", "gorvstrg.gpr",
                                                     "gorvstry.gpr", "nameetc.gorv", "namefml.gorv", "namemale.gorv"}));
  EXPECT_EQ(WorkFolder, target + "/");
  EXPECT_FALSE(w.Changed);
}

TEST_F(MainWindow, SaveAsIntoTheSameFolder) {
  frmShell w;
  OpenProject(w, project);
  w.ProjectInfo().SetScenarioTitle("같은 폴더");
  w.Changing();
  // Cancelled: nothing changes, nothing is said.
  EXPECT_FALSE(w.SaveAsProject(false, ""));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(ProjectFileTitle, "Alpha.gvp");
  EXPECT_TRUE(w.Changed);
  // Another name in the same folder is refused.
  dialogs.AnswerFile(Folder() + "Copy.gvp");
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w.SaveAsProject(false, ""));
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"같은 폴더에 프로젝트를 복제할 수는 없습니다.\r\n다른 폴더를 선택해주세요."});
  EXPECT_EQ(ProjectFileTitle, "Alpha.gvp");
  EXPECT_EQ(ProjectFolder, Folder());
  EXPECT_FALSE(FileExists(Folder() + "Copy.gvp"));
  EXPECT_TRUE(w.Changed);
  // The same name saves in place.
  dialogs.AnswerFile(Folder() + "Alpha.gvp");
  EXPECT_FALSE(w.SaveAsProject(false, ""));
  EXPECT_EQ(ScenarioTitleOf(project), "같은 폴더");
  EXPECT_FALSE(w.Changed);
}

TEST_F(MainWindow, SaveAsIntoAnotherFolderLeavesTheOldProjectAsSaved) {
  frmShell w;
  OpenProject(w, project);
  const std::string oldStory = TempDir::Read(Folder() + "gorvstry.gpr");
  const auto oldFiles = Files(Folder());
  w.ProjectInfo().SetScenarioTitle("새 프로젝트");
  w.ProjectStory().SetSceneCaption(3, 4, "새 장면");
  w.Changing();
  std::string target = settings.dir().File("Projects/Beta");
  fs::create_directories(target);
  settings.dir().Write("Projects/Beta/old.unt", "left from before");
  dialogs.AnswerFile(target + "/Beta");
  dialogs.AnswerMsgBox(mb::Yes);

  EXPECT_TRUE(w.SaveAsProject(false, ""));
  EXPECT_EQ(ProjectFileTitle, "Beta.gvp") << "the extension is added";
  EXPECT_EQ(ProjectFolder, target + "/");
  EXPECT_EQ(WorkFolder, target + "/");
  EXPECT_FALSE(w.Changed);
  EXPECT_FALSE(Action(&w, "mnuFileSave")->isEnabled());
  EXPECT_EQ(ScenarioTitleOf(target + "/Beta.gvp"), "새 프로젝트");
  EXPECT_FALSE(FileExists(target + "/Alpha.gvp")) << "the old project file is not brought along";
  EXPECT_FALSE(FileExists(target + "/old.unt")) << "the target's resources mirror the project's";
  for (const std::string& f : oldFiles) {
    if (f == "Alpha.gvp") continue;
    EXPECT_TRUE(FileExists(target + "/" + f)) << f;
  }
  // The old folder keeps the project as it was last saved.
  EXPECT_EQ(Files(Folder()), oldFiles);
  EXPECT_EQ(TempDir::Read(Folder() + "gorvstry.gpr"), oldStory);
  EXPECT_NE(ScenarioTitleOf(project), "새 프로젝트");
  // The newer entry stands in the lower slot.
  EXPECT_EQ(Entries(*ProjectHistory), (std::vector<std::string>{target + "/Beta.gvp", project}));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{OverwriteQuestion("old.unt")});

  // A bare name goes to the Projects folder.
  fs::create_directories(App() + "/Projects");
  EXPECT_TRUE(w.SaveAsProject(true, "Gamma.gvp"));
  EXPECT_EQ(ProjectFolder, App() + "/Projects/");
  EXPECT_TRUE(FileExists(App() + "/Projects/Gamma.gvp"));
}

TEST_F(MainWindow, AFailedSaveAsKeepsTheProjectWhereItWas) {
  frmShell w;
  OpenProject(w, project);
  w.Changing();
  // A folder whose parent does not exist cannot be made.
  dialogs.AnswerFile(settings.dir().File("No/Such/Place/Beta.gvp"));
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w.SaveAsProject(false, ""));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"프로젝트의 저장에 실패했습니다."});
  EXPECT_EQ(dialogs.shown().back().text, "프로젝트의 저장에 실패했습니다.");
  EXPECT_EQ(dialogs.shown().back().title, "프로젝트의 저장");
  EXPECT_EQ(ProjectFileTitle, "Alpha.gvp");
  EXPECT_EQ(ProjectFolder, Folder());
  EXPECT_EQ(WorkFolder, Folder());
  EXPECT_TRUE(w.Changed);
}

// Save As asks one question before it writes over or removes any file of
// a project in the chosen folder: the projects there it replaces, named by
// their project files (these hold no title to read), else in the save
// dialog's overwrite question the first file it touches; the answer no
// leaves that folder as it was and brings the dialog back where it was
// left. A folder it touches nothing of is saved into unasked.
TEST_F(MainWindow, SaveAsAsksBeforeItWritesOverAnotherProjectsFilesAndOnlyThen) {
  const struct {
    const char* what;
    std::vector<std::string> holds;  // files in the folder; none and `made` false: no folder
    bool made;
    const char* named;  // what the question names; nullptr: nothing is asked
    bool projects;      // it names projects, else a file in the toolkit's words
  } cases[] = {
      {"a folder not there yet", {}, false, nullptr, false},
      {"an empty folder", {}, true, nullptr, false},
      {"the user's own files", {"notes.txt", "hero.bmp", "theme.mid", "old/Beta.gvp", "old/gorvstry.gpr"}, true,
       nullptr, false},
      {"the chosen file", {"Gamma.gvp"}, true, "Gamma.gvp", true},
      {"the chosen file in another letter case", {"Beta.gvp", "GAMMA.GVP"}, true, "Beta.gvp, GAMMA.GVP", true},
      {"another project's file", {"notes.txt", "Beta.gvp"}, true, "Beta.gvp", true},
      {"another project's file in another letter case", {"notes.txt", "beta.GVP"}, true, "beta.GVP", true},
      {"the chosen file beside another project's", {"Beta.gvp", "Gamma.gvp"}, true, "Beta.gvp, Gamma.gvp", true},
      {"another project's file beside its tables", {"gorvpl1.gorv", "Zeta.gvp"}, true, "Zeta.gvp", true},
      {"tables without their project file", {"notes.txt", "namemale.gorv", "gorvstry.gpr"}, true, "gorvstry.gpr",
       false},
      {"a resource file the save removes", {"notes.txt", "wolf.unt"}, true, "wolf.unt", false},
      {"a system picture the save brings", {"gorvpk.rg"}, true, "gorvpk.rg", false},
      {"a resource file the save brings", {"goblin1.unt.r1"}, true, "goblin1.unt.r1", false},
  };
  frmShell w;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenProject(w, project);
    w.Changing();
    const std::string target = settings.dir().File("Projects/Target" + std::to_string(++n));
    if (c.made) fs::create_directories(target);
    for (const std::string& f : c.holds) settings.dir().Write("Projects/Target" + std::to_string(n) + "/" + f, f);
    const auto before = c.made ? Tree(target) : std::map<std::string, std::string>{};
    const auto source = Contents(Folder());
    dialogs.Clear();
    dialogs.AnswerFile(target + "/Gamma.gvp");
    if (c.named) dialogs.AnswerMsgBox(mb::No);

    const bool saved = w.SaveAsProject(false, "");
    EXPECT_FALSE(dialogs.shown()[0].request.confirmOverwrite) << "the dialog leaves the question to Save As";
    if (!c.named) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(dialogs.shown().size(), 1u) << "nothing is asked";
      EXPECT_EQ(ProjectFolder, target + "/");
      EXPECT_EQ(ProjectFileTitle, "Gamma.gvp");
      for (const auto& [file, bytes] : before) {
        if (bytes != "<folder>") {
          EXPECT_EQ(TempDir::Read(target + "/" + file), bytes) << file << " stays";
        }
      }
      continue;
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    const ScriptedDialogs::Shown& question = dialogs.shown()[1];
    EXPECT_EQ(question.kind, "msgbox");
    EXPECT_EQ(question.text, c.projects ? ProjectsReplacedQuestion(c.named) : OverwriteQuestion(c.named));
    EXPECT_EQ(question.title, c.projects ? kSaveAsCaption : SaveDialogCaption());
    EXPECT_EQ(question.style, mb::YesNo | mb::Exclamation | mb::DefaultButton2);
    EXPECT_EQ(dialogs.shown()[2].kind, "save") << "the dialog comes back";
    EXPECT_EQ(dialogs.shown()[2].request.folder, target + "/");
    EXPECT_EQ(dialogs.shown()[2].request.fileName, "Gamma.gvp");
    EXPECT_EQ(Tree(target), before);
    EXPECT_EQ(Contents(Folder()), source);
    EXPECT_EQ(ProjectFileTitle, "Alpha.gvp");
    EXPECT_EQ(ProjectFolder, Folder());
    EXPECT_EQ(WorkFolder, Folder());
    EXPECT_TRUE(w.Changed);
  }

  // The project's own folder is saved into unasked, under its name or
  // refused under another.
  OpenProject(w, project);
  w.Changing();
  dialogs.Clear();
  dialogs.AnswerFile(project);
  EXPECT_FALSE(w.SaveAsProject(false, ""));
  EXPECT_FALSE(w.Changed) << "saved in place";
  dialogs.AnswerFile(Folder() + "Copy.gvp");
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w.SaveAsProject(false, ""));
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"같은 폴더에 프로젝트를 복제할 수는 없습니다.\r\n다른 폴더를 선택해주세요."});
}

// The sample project of 177 files, in whose folder the open project is
// saved under a new name; its folder and its files.
struct SampleInTheWay {
  std::string folder;
  std::map<std::string, std::string> files;
};

SampleInTheWay SampleProjectIn(const DesignerBench& bench, const std::string& relative) {
  SampleInTheWay sample;
  sample.folder = bench.CopyFolder(std::string(GV_BIN_DIR) + "/Projects/DawnBlade", relative);
  bench.settings.dir().Write(relative + "/backup/DawnBlade.gvp", "an older copy");
  sample.files = Tree(sample.folder);
  EXPECT_EQ(DesignerBench::Files(sample.folder).size(), 177u);
  return sample;
}

// Answered no, from the menu or for a given name, Save As into another
// project's folder changes not one byte there, and the designer goes on
// with its project under its name, in its folder, its changes unsaved.
TEST_F(MainWindow, SaveAsIntoAnotherProjectsFolderAnsweredNoKeepsBothAsTheyWere) {
  frmShell w;
  const SampleInTheWay sample = SampleProjectIn(*this, "Projects/DawnBlade");
  for (const bool fromTheMenu : {true, false}) {
    SCOPED_TRACE(fromTheMenu ? "from the menu" : "a given name");
    OpenProject(w, project);
    const auto source = Tree(Folder());
    const auto list = Entries(*ProjectHistory);
    w.ProjectInfo().SetScenarioTitle("새 프로젝트");
    w.ProjectStory().SetSceneCaption(3, 4, "새 장면");
    w.Changing();
    const QString caption = w.windowTitle();
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::No);
    if (fromTheMenu) {
      dialogs.AnswerFile(sample.folder + "/New.gvp");
      Action(&w, "mnuFileSaveAs")->trigger();
    } else {
      EXPECT_FALSE(w.SaveAsProject(true, sample.folder + "/New.gvp"));
    }
    ASSERT_EQ(dialogs.Messages(), std::vector<std::string>{ProjectsReplacedQuestion("「새벽의 검」(DawnBlade.gvp)")});
    const auto asked = std::find_if(dialogs.shown().begin(), dialogs.shown().end(),
                                    [](const ScriptedDialogs::Shown& d) { return d.kind == "msgbox"; });
    EXPECT_EQ(asked->title, kSaveAsCaption);
    EXPECT_EQ(asked->style, mb::YesNo | mb::Exclamation | mb::DefaultButton2) << "No as default";
    EXPECT_EQ(Tree(sample.folder), sample.files) << "the other project is whole";
    EXPECT_EQ(Tree(Folder()), source);
    EXPECT_EQ(ProjectFileTitle, "Alpha.gvp");
    EXPECT_EQ(ProjectFolder, Folder());
    EXPECT_EQ(WorkFolder, Folder());
    EXPECT_TRUE(w.Changed);
    EXPECT_TRUE(Action(&w, "mnuFileSave")->isEnabled());
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(Entries(*ProjectHistory), list);
    EXPECT_EQ(w.ProjectStory().SceneCaption(3, 4), "새 장면") << "the edits are still there to save";
  }
}

// Answered yes, Save As into another project's folder replaces that
// project whole: its project files go with its tables, whatever their
// letter case, so the folder holds one project, which opens as the one
// saved there, every file as the project had it.
TEST_F(MainWindow, SaveAsIntoAnotherProjectsFolderAnsweredYesSavesTheProjectWhole) {
  frmShell w;
  const SampleInTheWay sample = SampleProjectIn(*this, "Projects/DawnBlade");
  auto openAndEdit = [&] {
    OpenProject(w, project);
    w.ProjectInfo().SetScenarioTitle("새 프로젝트");
    w.ProjectStory().SetSceneCaption(3, 4, "새 장면");
    w.ProjectNames(1).SetNameData(0, "새이름");
    w.Changing();
  };
  // The same project saved into an empty folder: what the target must hold.
  openAndEdit();
  const std::string control = settings.dir().File("Projects/Control");
  ASSERT_TRUE(w.SaveAsProject(true, control + "/New.gvp"));
  openAndEdit();
  const auto expected = Contents(control);
  // A copy of its project file, under a name of another letter case.
  fs::copy_file(sample.folder + "/DawnBlade.gvp", sample.folder + "/Copy.GVP");
  dialogs.Clear();
  dialogs.AnswerFile(sample.folder + "/New.gvp");
  dialogs.AnswerMsgBox(mb::Yes);

  EXPECT_TRUE(w.SaveAsProject(false, ""));
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{ProjectsReplacedQuestion("「새벽의 검」(Copy.GVP), 「새벽의 검」(DawnBlade.gvp)")});
  EXPECT_EQ(FileNamesOf(sample.folder, "gvp"), std::vector<std::string>{"New.gvp"}) << "one project in the folder";
  EXPECT_EQ(ProjectFileTitle, "New.gvp");
  EXPECT_EQ(ProjectFolder, sample.folder + "/");
  EXPECT_FALSE(w.Changed);
  const auto saved = Contents(sample.folder);
  for (const auto& [name, bytes] : expected) {
    ASSERT_EQ(saved.count(name), 1u) << name;
    EXPECT_EQ(saved.at(name), bytes) << name << " as the project has it";
  }
  EXPECT_EQ(TempDir::Read(sample.folder + "/backup/DawnBlade.gvp"), "an older copy");
  // Opened afresh, it reads without a word and holds what was saved.
  ResetDesignerState(App());
  dialogs.Clear();
  frmShell again;
  OpenProject(again, sample.folder + "/New.gvp");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{});
  EXPECT_EQ(again.ProjectInfo().ScenarioTitle(), "새 프로젝트");
  EXPECT_EQ(again.ProjectStory().SceneCaption(3, 4), "새 장면");
  EXPECT_EQ(again.ProjectNames(1).NameData(0), "새이름");
}

TEST_F(MainWindow, QuittingAsksAboutChangesAndRefusesWhileAWizardIsOpen) {
  frmShell w;
  OpenProject(w, project);
  w.ProjectInfo().SetScenarioTitle("제목");
  w.show();
  WindowSlotUsed[3] = true;
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w.close());
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"모든 윈도우를 닫아주세요."});
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w.CloseProject());
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"모든 윈도우를 닫아주세요.", "모든 윈도우를 닫아주세요."}));
  WindowSlotUsed[3] = false;

  w.Changing();
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Cancel);
  EXPECT_FALSE(w.close());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "제목 내용이 변경되어 있습니다.\r\n변경을 저장합니까？");
  EXPECT_EQ(dialogs.shown()[0].title, "프로젝트를 닫기");
  EXPECT_EQ(dialogs.shown()[0].style, mb::YesNoCancel);
  EXPECT_TRUE(w.isVisible());

  // Yes with a save that fails keeps the designer open.
  fs::remove(Folder() + "nameetc.gorv");
  fs::create_directory(Folder() + "nameetc.gorv");
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Yes);
  for (int box = 0; box < 3; ++box) dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w.close());
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"제목 내용이 변경되어 있습니다.\r\n변경을 저장합니까？",
                                      RunError::DescriptionOf(err::PathFileAccess),
                                      "이름 리스트 ［성별없음］의 입력에 실패했습니다.", kProjectNotSaved}));
  EXPECT_FALSE(w.Unloaded());
  fs::remove(Folder() + "nameetc.gorv");

  // Yes saves, then the designer ends and writes its list.
  dialogs.AnswerMsgBox(mb::Yes);
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ScenarioTitleOf(project), "제목");
  EXPECT_EQ(ListEntries(App() + "/regp.gorv"), std::vector<std::string>{project});
  EXPECT_EQ(ProjectHistory, nullptr);
}

TEST_F(MainWindow, CloseProjectAsksInItsOwnWords) {
  frmShell w;
  OpenProject(w, project);
  w.ProjectInfo().SetScenarioTitle("닫을 제목");
  w.Changing();
  dialogs.AnswerMsgBox(mb::Cancel);
  EXPECT_FALSE(w.CloseProject());
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"닫을 제목 내용이 변경되어 있습니다.\r\n변경된 것을 저장합니까？"});
  dialogs.AnswerMsgBox(mb::No);
  EXPECT_TRUE(w.CloseProject());
  EXPECT_NE(ScenarioTitleOf(project), "닫을 제목") << "no means not saved";
}

TEST_F(MainWindow, QuittingWithNoChangesEndsAtOnceAndAnswerNoForgetsThem) {
  {
    frmShell w;
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_TRUE(FileExists(App() + "/regp.gorv")) << "the list is written at the end";
  }
  ResetDesignerState(App());
  frmShell w;
  OpenProject(w, project);
  w.Changing();
  dialogs.AnswerMsgBox(mb::No);
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.Changed);
}

TEST_F(MainWindow, TheGuidePaneFollowsTheButtonsAndCanBeHidden) {
  RegisterPlainPages();
  frmShell w;
  w.show();
  auto* guide = Control<QLabel>(&w, "lblGuide");
  QTest::mouseMove(Button(&w, "chkProjectTest"));
  EXPECT_EQ(guide->text(), QString::fromStdString(PageGuideText(ProjectPage::Test)));
  EXPECT_TRUE(guide->text().endsWith("\r\n"));
  EXPECT_TRUE(guide->text().startsWith(QString::fromUtf8("●시나리오를 실행할 수 있는 상태가 되면")));
  QTest::mouseMove(Button(&w, "optResType_16"));
  EXPECT_EQ(guide->text(), QString::fromStdString(KindGuideText(ResourceKind::SceneSymbol)));
  // The text stays when the mouse leaves the buttons.
  QTest::mouseMove(Control<QWidget>(&w, "flsResource"));
  EXPECT_EQ(guide->text(), QString::fromStdString(KindGuideText(ResourceKind::SceneSymbol)));

  QAction* item = Action(&w, "mnuToolGuide");
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(Control<QWidget>(&w, "client")->size(), QSize(516, 468));
  EXPECT_FALSE(Control<QWidget>(&w, "picGuide")->isVisible());
  // Shown again at the screen's right edge, the pane widens the window
  // inwards: the window moves left to stay on the screen.
  const QRect room = w.screen()->availableGeometry();
  w.move(room.right() + 1 - w.frameGeometry().width(), room.top());
  item->trigger();
  EXPECT_EQ(Control<QWidget>(&w, "client")->size(), QSize(666, 468));
  EXPECT_EQ(w.frameGeometry().right(), room.right());
  EXPECT_TRUE(Control<QWidget>(&w, "picGuide")->isVisible());
}

TEST_F(MainWindow, HelpAndToolsOpenThroughTheDesktopAndStartPrograms) {
  frmShell w;
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Action(&w, "mnuHelpContents")->trigger();
  Action(&w, "mnuHelpEngine")->trigger();
  Action(&w, "mnuHelpSupport")->trigger();
  Action(&w, "mnuHelpTalvenmoor")->trigger();
  Action(&w, "mnuHelpMail")->trigger();
  ASSERT_EQ(shellService.opened.size(), 5u);
  EXPECT_EQ(shellService.opened[0], App() + "/help/gvdesign/index.html");
  EXPECT_EQ(shellService.opened[1], App() + "/help/gvengine/index.html");
  EXPECT_EQ(shellService.opened[2], kDesignerSupportAddress);
  EXPECT_EQ(shellService.opened[3], kTalvenmoorAddress);
  EXPECT_EQ(shellService.opened[4], QuestionMailLink("질문[", kDesignerTitle, kDesignerRevision));
  EXPECT_NE(shellService.opened[4].find("Build%20118"), std::string::npos);
  // A help book that could not be opened is said, once for each; the pages
  // and the mail are not.
  const std::vector<std::string> unopened = {
      "도움말을 열 수 없습니다.\r\n" + App() + "/help/gvdesign/index.html\r\n도움말을 보려면 웹 브라우저가 필요합니다.",
      "도움말을 열 수 없습니다.\r\n" + App() + "/help/gvengine/index.html\r\n도움말을 보려면 웹 브라우저가 필요합니다."};
  EXPECT_EQ(dialogs.Messages(), unopened);
  dialogs.Clear();
  shellService.answer = 42;
  Action(&w, "mnuHelpContents")->trigger();
  Action(&w, "mnuHelpEngine")->trigger();
  EXPECT_TRUE(dialogs.Messages().empty()) << "a book that opened says nothing";

  // The player starts without arguments from the program folder.
  settings.dir().Write("app/GvEngine", "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n");
  fs::permissions(App() + "/GvEngine", fs::perms::owner_all);
  w.mnuToolEngine_Click();
  for (int i = 0; i < 500 && TempDir::Read(App() + "/started").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(TempDir::Read(App() + "/started"), "0\n");
  fs::remove(App() + "/GvEngine");
  w.mnuToolEngine_Click();
  EXPECT_TRUE(dialogs.Messages().empty());

  // The hidden modes set the property sheet's user level.
  RegisterProjectPage(ProjectPage::Property, [](frmShell&) {
    auto* sheet = new QWidget;
    for (int i = 0; i < 3; ++i) {
      auto* option = new QPushButton(sheet);
      option->setObjectName(QString("optUserLevel_%1").arg(i));
      option->setCheckable(true);
      option->setAutoExclusive(true);
    }
    return sheet;
  });
  frmShell::Instance()->LoadPage(ProjectPage::Property);
  Action(&w, "mnuToolMode_2")->trigger();
  EXPECT_TRUE(w.Page(ProjectPage::Property)->findChild<QPushButton*>("optUserLevel_2")->isChecked());
  EXPECT_TRUE(Action(&w, "mnuToolMode_2")->isChecked());
  EXPECT_FALSE(Action(&w, "mnuToolMode_0")->isChecked());
}

// The project objects are made at their first use; a reset puts the ones
// made back to new in place, so a page's reference still names them, and
// one first used after the reset is as new.
TEST_F(MainWindow, AProjectObjectStaysInPlaceAndComesBackNewOnAReset) {
  frmShell w;
  clsProjectGorvSTORY& story = w.ProjectStory();
  EXPECT_EQ(&story, &w.ProjectStory());
  const std::string fresh = story.SceneCaption(3, 4);
  story.SetSceneCaption(3, 4, "새 장면");
  w.ProjectPlayer1();

  w.ResetProjectObjects();
  // Were the story freed, this one would likely take its place.
  const auto other = std::make_unique<clsProjectGorvSTORY>();
  EXPECT_EQ(&story, &w.ProjectStory());
  EXPECT_EQ(story.SceneCaption(3, 4), fresh);
  EXPECT_EQ(w.ProjectPlayer2().TeamWarFunds(), clsProjectGorvPlayer().TeamWarFunds()) << "made after the reset, as new";
  EXPECT_EQ(w.ProjectNames(2).Record().Bytes(), clsProjectUnitNames().Record().Bytes());
}
