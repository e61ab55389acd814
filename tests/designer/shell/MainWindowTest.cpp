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
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectUnitNames.h"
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
  EXPECT_TRUE(r.confirmOverwrite);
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
  EXPECT_TRUE(dialogs.Messages().empty());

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
