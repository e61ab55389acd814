// The project chooser: the recent list, the three ways to a project, the
// caution before a new one, the template installer and Quit.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/RunError.h"
#include "DesignerFixture.h"
#include "common/Functions.h"
#include "designer/shell/frmOpen.h"
#include "designer/shell/frmOpenMessage.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "support/Screens.h"
#include "support/NestedWaits.h"
#include "support/SetBeingPutInPlace.h"

using namespace gv;
using namespace gvtest;

namespace {

// Each test starts with two projects copied from the default set; Beta alone gets a scenario
// title, so opening it titles the window "베타 이야기" while Alpha shows "Untitled!".
class Chooser : public DesignerTest {
 protected:
  Chooser() {
    alpha = MakeProject("Projects/Alpha", "Alpha.gvp");
    beta = MakeProject("Projects/Beta", "Beta.gvp");
    clsProjectGORV info;
    info.SetScenarioTitle("베타 이야기");
    // The title is written into beta's project file itself, replacing the copied one, so the
    // chooser must read it back from disk.
    EXPECT_TRUE(info.OutputFile(beta));
  }
  static QListWidget* History(frmOpen& c) { return Control<QListWidget>(&c, "lstHistory"); }
  static QStringList Rows(frmOpen& c) {
    QStringList rows;
    for (int i = 0; i < History(c)->count(); ++i) rows << History(c)->item(i)->text();
    return rows;
  }
  // Options are found by index: 0 makes a new project through a save dialog, 1 opens one through
  // an open dialog, and 2 takes one from the recent list.
  static QRadioButton* Option(frmOpen& c, int i) { return Control<QRadioButton>(&c, QString("optOpen_%1").arg(i)); }
  static QPushButton* Push(frmOpen& c, const char* name) { return Control<QPushButton>(&c, name); }
  static QString Tip(frmOpen& c) { return Control<QLabel>(&c, "lblTip")->text(); }
  // The chooser has opened `file` in the main window and closed itself.
  void ExpectOpened(frmShell& w, frmOpen& c, const std::string& file, const std::string& title) const {
    EXPECT_EQ(c.result(), QDialog::Accepted);
    EXPECT_FALSE(c.isVisible());
    EXPECT_FALSE(c.QuitChosen());
    // ProjectFolder keeps its trailing separator: "…/Projects/Alpha/" plus "Alpha.gvp" gives back
    // the chosen file exactly.
    EXPECT_EQ(ProjectFolder + ProjectFileTitle, file);
    EXPECT_EQ(WorkFolder, ProjectFolder);
    EXPECT_TRUE(DirectEdit);
    EXPECT_EQ(w.windowTitle(), QString::fromStdString(title + " - Vantorra 만들기"));
    // A project just opened counts as unchanged, so Save stays disabled until something is edited.
    EXPECT_FALSE(w.Changed);
    EXPECT_FALSE(Action(&w, "mnuFileSave")->isEnabled());
    EXPECT_EQ(Control<QProgressBar>(&c, "pgbOpen")->value(), 100);
    // The list file is read back from disk, so this checks that the chosen project was written
    // there, not only kept in memory.
    auto listed = ListEntries(ProjectListPath);
    EXPECT_NE(std::find(listed.begin(), listed.end(), file), listed.end());
  }
  std::string alpha, beta;
};

}  // namespace

// With an empty history no option is preselected, there is no tip, and both OK and the list stay
// disabled.
TEST_F(Chooser, WithNoRecentProjectNothingIsChosen) {
  frmShell w;
  frmOpen c(&w);
  c.show();
  EXPECT_EQ(c.windowTitle(), QString::fromUtf8("프로젝트의 선택"));
  EXPECT_EQ(c.size(), QSize(543, 311));
  const std::pair<const char*, QRect> places[] = {{"picOpen", {6, 6, 325, 277}},
                                                  {"pgbOpen", {6, 292, 324, 12}},
                                                  {"optOpen_0", {342, 6, 195, 18}},
                                                  {"optOpen_1", {342, 60, 195, 18}},
                                                  {"cmdTemplate", {360, 78, 178, 22}},
                                                  {"optOpen_2", {342, 114, 195, 18}},
                                                  {"txtSelectedHistory", {360, 132, 178, 18}},
                                                  {"lstHistory", {360, 150, 178, 135}},
                                                  {"cmdOK", {342, 288, 96, 19}},
                                                  {"cmdCancel", {442, 288, 96, 19}}};
  // Each control's place is checked by name, and a failure names the control whose geometry
  // differs.
  for (const auto& [name, rect] : places) EXPECT_EQ(Control<QWidget>(&c, name)->geometry(), rect) << name;
  EXPECT_EQ(Control<QLabel>(&c, "lblTip")->geometry(), QRect(24, 198, 277, 67));
  // The three check boxes are hidden but checked, so whatever reads them sees them set.
  for (const char* box : {"chkNoFileCopy", "chkResource", "chkSymbol"}) {
    EXPECT_FALSE(Control<QCheckBox>(&c, box)->isVisible()) << box;
    EXPECT_TRUE(Control<QCheckBox>(&c, box)->isChecked()) << box;
  }
  EXPECT_EQ(Push(c, "cmdCancel")->text(), QString::fromUtf8("종료(&Q)"));
  EXPECT_EQ(Option(c, 2)->text(), QString::fromUtf8("최근 사용한 프로젝트(&H)"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Option(c, i)->isChecked());
  EXPECT_TRUE(Tip(c).isEmpty());
  EXPECT_FALSE(Push(c, "cmdOK")->isEnabled());
  EXPECT_FALSE(History(c)->isEnabled());
  Option(c, 2)->click();
  EXPECT_FALSE(Push(c, "cmdOK")->isEnabled()) << "no recent project to open";
  // Choosing an existing project enables OK even though the list stays disabled, because that way
  // goes through a file dialog.
  Option(c, 1)->click();
  EXPECT_TRUE(Push(c, "cmdOK")->isEnabled());
  EXPECT_FALSE(History(c)->isEnabled());
}

TEST_F(Chooser, TheRecentListDropsProjectsThatAreGone) {
  // The gone project's file is never created, so the chooser must drop it.
  std::string gone = settings.dir().File("Projects/Gone/Gone.gvp");
  ProjectHistory->AddHistory(alpha);
  ProjectHistory->AddHistory(gone);
  ProjectHistory->AddHistory(beta);
  frmShell w;
  frmOpen c(&w);
  c.show();
  // The first added stands highest and comes first.
  EXPECT_EQ(Rows(c), QStringList({QString::fromStdString(alpha), QString::fromStdString(beta)}));
  // Alpha, gone and beta were added in that order; with gone dropped from the history too, the
  // slots hold beta in slot 0 and alpha in slot 1, and the chooser shows them in the reverse
  // order.
  EXPECT_EQ(Entries(*ProjectHistory), (std::vector<std::string>{beta, alpha}));
  // When recent projects exist, the recent option is preselected with the first row chosen and its
  // path typed in.
  EXPECT_TRUE(Option(c, 2)->isChecked());
  EXPECT_EQ(History(c)->currentRow(), 0);
  EXPECT_EQ(Control<QLineEdit>(&c, "txtSelectedHistory")->text(), QString::fromStdString(alpha));
  EXPECT_TRUE(Push(c, "cmdOK")->isEnabled());
  EXPECT_EQ(Tip(c),
            QString::fromUtf8("●지난번에 이어 작업을 계속 실행할 경우는,  [최근 사용한 오브젝트]를 선택해주세요."));
  SaveScreen(&c, "designer_chooser");

  Push(c, "cmdOK")->click();
  ExpectOpened(w, c, alpha, "Untitled!");
  // Opening alpha leaves the saved list in its slot order, beta then alpha.
  EXPECT_EQ(ListEntries(ProjectListPath), (std::vector<std::string>{beta, alpha}));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Chooser, ARecentProjectByTypedPathOrDoubleClick) {
  ProjectHistory->AddHistory(alpha);
  ProjectHistory->AddHistory(beta);
  {
    frmShell w;
    frmOpen c(&w);
    c.show();
    auto* typed = Control<QLineEdit>(&c, "txtSelectedHistory");
    // A path to no file is typed over the chosen one; the cursor stays at the end of the typed
    // text.
    typed->setText(QString::fromStdString(alpha + ".missing"));
    EXPECT_EQ(typed->cursorPosition(), typed->text().size());
    dialogs.AnswerMsgBox(mb::Ok);
    Push(c, "cmdOK")->click();
    // The missing file is reported by its full typed path, and the chooser stays open for another
    // try.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"지정 프로젝트 " + alpha + ".missing 는, 없습니다."});
    EXPECT_TRUE(c.isVisible());
    typed->setText(QString::fromStdString(beta));
    Push(c, "cmdOK")->click();
    ExpectOpened(w, c, beta, "베타 이야기");
  }
  frmShell w;
  frmOpen c(&w);
  c.show();
  QListWidget* list = History(c);
  // A single click on the second row (beta) selects it; the double click then opens it with no
  // press of OK.
  QPoint at = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  ExpectOpened(w, c, beta, "베타 이야기");
}

TEST_F(Chooser, AnExistingProjectThroughTheFileDialog) {
  frmShell w;
  // The last project title is set before the chooser is made, so the open dialog proposes it as
  // the file name.
  ProjectFileTitle = "Last.gvp";
  frmOpen c(&w);
  c.show();
  Option(c, 1)->click();
  Push(c, "cmdOK")->click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, "open");
  EXPECT_EQ(dialogs.shown()[0].request.folder, App() + "/Projects");
  EXPECT_EQ(dialogs.shown()[0].request.fileName, "Last.gvp");
  EXPECT_EQ(dialogs.shown()[0].request.filter, "Vantorra 프로젝트 파일 (*.gvp)|*.gvp");
  // The first OK had no scripted file answer, so the dialog returned nothing, as on cancel.
  EXPECT_TRUE(c.isVisible()) << "a cancelled dialog leaves the chooser open";
  EXPECT_TRUE(Option(c, 1)->isChecked());
  EXPECT_TRUE(dialogs.Messages().empty());
  // On the second try the dialog answers with beta's path, and the project opens.
  dialogs.AnswerFile(beta);
  Push(c, "cmdOK")->click();
  ExpectOpened(w, c, beta, "베타 이야기");
  EXPECT_EQ(Control<QListWidget>(&w, "flsResource")->count(), 1) << "the battle stage of the project is listed";
}

TEST_F(Chooser, ANewProjectFromTheDefaultSet) {
  // nomsg "1" turns the new-project caution off, so no modal window interrupts the test.
  WriteRegString(kEditorSection, "nomsg", "1");
  std::string folder = settings.dir().File("Projects/Gamma");
  fs::create_directories(folder);
  frmShell w;
  frmOpen c(&w);
  c.show();
  Option(c, 0)->click();
  dialogs.AnswerFile(folder + "/Gamma");
  Push(c, "cmdOK")->click();
  ASSERT_GE(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, "save");
  EXPECT_EQ(dialogs.shown()[0].request.fileName, "NewProject");
  // The save dialog itself must not warn about overwriting, because the chooser asks its own
  // question about an existing project.
  EXPECT_FALSE(dialogs.shown()[0].request.confirmOverwrite) << "the chooser asks itself";
  ExpectOpened(w, c, folder + "/Gamma.gvp", "Untitled!");
  auto expected = Files(DefaultSet());
  // The new folder should hold the default set with Original.gvp renamed after the typed name plus
  // ".gvp", here Gamma.gvp.
  std::replace(expected.begin(), expected.end(), std::string("Original.gvp"), std::string("Gamma.gvp"));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(folder), expected);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Chooser, ANewProjectOverAnExistingOneIsAskedFirst) {
  WriteRegString(kEditorSection, "nomsg", "1");
  const auto before = Files(fs::path(alpha).parent_path().string());
  const std::string record = TempDir::Read(alpha);
  frmShell w;
  frmOpen c(&w);
  c.show();
  Option(c, 0)->click();
  dialogs.AnswerFile(alpha);
  // Answering No to the replace question must leave alpha's folder and project file exactly as
  // they were.
  dialogs.AnswerMsgBox(mb::No);
  Push(c, "cmdOK")->click();
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{alpha +
                                     " 이미 존재하는 프로젝트입니다.\r\n이 프로젝트를 신규 프로젝트로 바꾸겠습니까？"});
  // The question defaults to its second button, No, so pressing Enter keeps the existing project.
  EXPECT_EQ(dialogs.shown().back().style, mb::YesNo | mb::Exclamation | mb::DefaultButton2);
  EXPECT_TRUE(c.isVisible());
  EXPECT_EQ(TempDir::Read(alpha), record);
  EXPECT_EQ(Files(fs::path(alpha).parent_path().string()), before);
  EXPECT_TRUE(ProjectFileTitle.empty());
}

// A new project into a folder another designer is still saving into at
// the end of the wait: the designer says so in a message box and the
// chooser stays; the main window goes on with nothing of it, neither the
// previous project's objects as the new one nor a half-read one.
TEST_F(Chooser, ANewProjectWhoseFolderAnotherDesignerIsStillSavingIntoIsNotOpened) {
  // Beta is opened first, so the main window already holds a project when the new one fails.
  WriteRegString(kEditorSection, "nomsg", "1");
  ProjectHistory->AddHistory(beta);
  frmShell w;
  {
    frmOpen c(&w);
    c.show();
    Push(c, "cmdOK")->click();
    ExpectOpened(w, c, beta, "베타 이야기");
  }
  const std::string folder = settings.dir().File("Projects/Gamma");
  // Another designer is made to hold Gamma's staging folder with its own gorvstry.gpr, so the new
  // project finds the folder busy.
  SetBeingPutInPlace other(folder, {{"gorvstry.gpr", "another designer's"}}, 0);
  ASSERT_TRUE(other.Held());
  frmOpen c(&w);
  c.show();
  Option(c, 0)->click();
  // Messages from opening beta are cleared, so only the new attempt's message is compared.
  dialogs.Clear();
  dialogs.AnswerFile(folder + "/Gamma");
  dialogs.AnswerMsgBox(mb::Ok);
  Push(c, "cmdOK")->click();
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"다른 프로그램이 이 폴더의 파일을 저장하는 중입니다. 잠시 후 다시 시도해주세요."});
  EXPECT_EQ(dialogs.shown().back().title, kDesignerTitle);
  EXPECT_TRUE(c.isVisible()) << "the chooser stays";
  EXPECT_NE(c.result(), QDialog::Accepted);
  // The progress bar never reaches 100, which only a finished open shows.
  EXPECT_NE(Control<QProgressBar>(&c, "pgbOpen")->value(), 100);
  EXPECT_EQ(w.windowTitle(), QString::fromStdString("베타 이야기 - Vantorra 만들기")) << "no project opened";
  const auto listed = ListEntries(ProjectListPath);
  EXPECT_EQ(std::find(listed.begin(), listed.end(), folder + "/Gamma.gvp"), listed.end());
  // The other designer's staged file is left untouched by the failed attempt.
  EXPECT_EQ(TempDir::Read(folder + "/" + SetBeingPutInPlace::kStaging + "/gorvstry.gpr"), "another designer's")
      << "its set is left to it";
}

// A recent project another designer is still putting its save in place in
// is read after a wait that lets window events run. What the user does in
// the chooser meanwhile (OK again, a double click on the list, Enter)
// starts no second wait or load inside the first: the project opens once,
// with the other designer's save whole.
TEST_F(Chooser, WhatTheUserDoesWhileARecentProjectWaitsStartsNoWaitInside) {
  ProjectHistory->AddHistory(beta);
  clsProjectGorvSTORY story;
  story.SetSceneCaption(3, 4, "남의 장면");
  const std::string made = settings.dir().File("theirs.gpr");
  ASSERT_TRUE(story.OutputFile(made));
  // Beta's folder is held with a save that carries scene caption (3, 4), which the default set
  // does not have, so reading it proves the load came after the release.
  SetBeingPutInPlace other(fs::path(beta).parent_path().string(), {{"gorvstry.gpr", TempDir::Read(made)}}, 0);
  ASSERT_TRUE(other.Held());
  frmShell w;
  frmOpen c(&w);
  c.show();
  QListWidget* list = History(c);
  int presses = 0;
  // The fake clock calls this hook during each step of a wait, with the time waited so far; each
  // step repeats every way to open and releases the hold at 300 or more.
  NestedWaits waits(clock.clock(), [&](std::uint32_t waited) {
    ++presses;
    Push(c, "cmdOK")->click();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::keyClick(&c, Qt::Key_Return);
    if (waited >= 300) other.Release();
  });
  Push(c, "cmdOK")->click();
  EXPECT_GT(presses, 0) << "the open did not wait";
  // A depth of 1 means none of the presses made inside the wait began a second wait.
  EXPECT_EQ(waits.Deepest(), 1) << "a wait inside the wait";
  EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front();
  ExpectOpened(w, c, beta, "베타 이야기");
  EXPECT_EQ(w.ProjectStory().SceneCaption(3, 4), "남의 장면") << "their save, whole";
}

// Only the stored value exactly "1" turns the caution off: a missing key, "0" and "1" with a
// trailing space all show it.
TEST_F(Chooser, TheCautionComesUntilItIsTurnedOff) {
  struct Case {
    const char* stored;  // nullptr: never written
    bool shown;
  };
  const Case cases[] = {{nullptr, true}, {"0", true}, {"1 ", true}, {"1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    if (c.stored) WriteRegString(kEditorSection, "nomsg", c.stored);
    frmShell w;
    frmOpen chooser(&w);
    chooser.show();
    Option(chooser, 0)->click();
    bool cautioned = false;
    auto open = [&] { Push(chooser, "cmdOK")->click(); };
    if (c.shown) {
      // WithModal runs the open while the caution is up and hands the test that modal window.
      WithModal(open, [&](QWidget* caution) {
        cautioned = true;
        EXPECT_EQ(caution->windowTitle(), QString::fromUtf8("새로운 프로젝트 작성시의 주의 "));
        // Closed by its close box: nothing is written.
        caution->close();
      });
    } else {
      open();
    }
    EXPECT_EQ(cautioned, c.shown);
    // Closing by the close box leaves the key as it was; a key never written reads back empty.
    EXPECT_EQ(ReadRegString(kEditorSection, "nomsg"), c.stored ? c.stored : "");
  }
}

TEST_F(Chooser, TheCautionsBoxTurnsItOff) {
  frmOpenMessage caution;
  auto* text = Control<QLabel>(&caution, "lblMessage");
  EXPECT_EQ(text->text().toStdString(),
            "●새로운 프로젝트를 작성할 때는, 새 폴더를 작성할 것을 권장합니다.\r\n\r\n"
            "　새 프로젝트를 작성하면, 그 폴더에 많은 파일이 복사됩니다. \r\n"
            "　이미 파일이 존재하고 있는 폴더를 프로젝트의 작성장소로 정해버리면,  원래 존재하는 파일과 섞여지게 "
            "되므로 주의가 필요합니다.\r\n");
  auto* box = Control<QCheckBox>(&caution, "chkNoMessage");
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(box->text(), QString::fromUtf8("다음번부터 이 메시지를 표시하지 않는다"));
  // OK writes the box's state every time: "0" when unchecked and "1" when checked.
  Control<QPushButton>(&caution, "cmdOK")->click();
  EXPECT_EQ(ReadRegString(kEditorSection, "nomsg"), "0");
  frmOpenMessage again;
  Control<QCheckBox>(&again, "chkNoMessage")->setChecked(true);
  Control<QPushButton>(&again, "cmdOK")->click();
  EXPECT_EQ(ReadRegString(kEditorSection, "nomsg"), "1");
}

TEST_F(Chooser, TheTemplateInstallerRunsBesideTheDesigner) {
  frmShell w;
  frmOpen c(&w);
  c.show();
  dialogs.AnswerMsgBox(mb::Ok);
  Push(c, "cmdTemplate")->click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  // With no installer in the program folder, the error names the installer's path and the
  // file-not-found description, and the existing-project option stays unchosen.
  EXPECT_EQ(dialogs.shown()[0].text, App() + "/template 를 실행할 수 없습니다.\r\n" + RunError::DescriptionOf(err::FileNotFound));
  EXPECT_EQ(dialogs.shown()[0].title, "템플레이트의 설치");
  EXPECT_FALSE(Option(c, 1)->isChecked());

  dialogs.Clear();
  settings.dir().Write("app/template", "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/installed\"\n");
  fs::permissions(App() + "/template", fs::perms::owner_all);
  dialogs.AnswerMsgBox(mb::Ok);
  Push(c, "cmdTemplate")->click();
  // The mark is read straight after the click with no polling, so the chooser must have waited for
  // the installer to end.
  EXPECT_EQ(TempDir::Read(App() + "/installed"), "0\n") << "started without arguments, and waited for";
  // After a successful install the existing-project option is chosen, matching the message that
  // points there.
  EXPECT_TRUE(Option(c, 1)->isChecked());
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"템플레이트의 설치가 종료되었습니다.?\r\n설치된 프로젝트는［기존의 "
                                     "프로젝트］에서 선택하여 사용할 수 있습니다."});
  EXPECT_EQ(dialogs.shown()[0].title, "템플레이트의 설치");
}

TEST_F(Chooser, TheProjectTheInstallerRegistersIsListedOpenedAndKept) {
  // Known to this designer only, not yet in the list file.
  ProjectHistory->AddHistory(alpha);
  ProjectHistory->AddHistory(beta);
  const std::string gamma = MakeProject("Projects/Gamma", "Gamma.gvp");
  clsHistory registered;
  for (const std::string& p : {alpha, beta, gamma}) registered.AddHistory(p);
  // The list the installer will register is written beside the program, with gamma added after
  // alpha and beta.
  ASSERT_TRUE(registered.OutputFile(App() + "/next.gorv"));
  // A stand-in installer: keeps the list it finds and registers gamma.
  settings.dir().Write("app/template",
                       "#!/bin/sh\ncd \"$(dirname \"$0\")\" && cp regp.gorv found.gorv && cp next.gorv regp.gorv\n");
  fs::permissions(App() + "/template", fs::perms::owner_all);

  frmShell w;
  frmOpen c(&w);
  c.show();
  EXPECT_EQ(Rows(c), (QStringList{QString::fromStdString(alpha), QString::fromStdString(beta)}));
  dialogs.AnswerMsgBox(mb::Ok);
  Push(c, "cmdTemplate")->click();
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"템플레이트의 설치가 종료되었습니다.?\r\n설치된 프로젝트는［기존의 "
                                     "프로젝트］에서 선택하여 사용할 수 있습니다."});
  // Found.gorv holds beta then alpha, so the designer wrote its history to the list file before
  // starting the installer.
  EXPECT_EQ(ListEntries(App() + "/found.gorv"), (std::vector<std::string>{beta, alpha}))
      << "the installer finds the designer's list";
  // After the install the chooser reloads the list, so gamma joins the rows and becomes the typed
  // selection.
  EXPECT_EQ(Rows(c), (QStringList{QString::fromStdString(alpha), QString::fromStdString(beta),
                                  QString::fromStdString(gamma)}));
  EXPECT_EQ(Control<QLineEdit>(&c, "txtSelectedHistory")->text().toStdString(), gamma) << "the new one is chosen";
  EXPECT_TRUE(Option(c, 1)->isChecked());
  Option(c, 2)->click();
  EXPECT_TRUE(Push(c, "cmdOK")->isEnabled());
  Push(c, "cmdOK")->click();
  ExpectOpened(w, c, gamma, "Untitled!");
  // Quitting later writes the designer's list: the installer's entry stays.
  SaveHistory();
  auto listed = ListEntries(ProjectListPath);
  EXPECT_NE(std::find(listed.begin(), listed.end(), gamma), listed.end());
}

TEST_F(Chooser, QuitEscAndTheCloseBoxEndTheDesigner) {
  // Quit, Esc and the close box are each tried on a fresh main window and chooser.
  const std::function<void(frmOpen&)> leaving[] = {[](frmOpen& c) { Control<QPushButton>(&c, "cmdCancel")->click(); },
                                                   [](frmOpen& c) { QTest::keyClick(&c, Qt::Key_Escape); },
                                                   [](frmOpen& c) { c.close(); }};
  for (const auto& leave : leaving) {
    frmShell w;
    // The main window is marked changed first, so each way of leaving must also clear that mark.
    w.Changing();
    frmOpen c(&w);
    c.show();
    leave(c);
    EXPECT_TRUE(c.QuitChosen());
    EXPECT_FALSE(c.isVisible());
    EXPECT_FALSE(w.Changed);
  }
}

// Moving the mouse onto each option, the list and the installer button replaces the tip with that
// control's text.
TEST_F(Chooser, TipsFollowTheMouse) {
  frmShell w;
  frmOpen c(&w);
  c.show();
  QTest::mouseMove(Option(c, 0));
  EXPECT_EQ(Tip(c),
            QString::fromUtf8("●새로운 Vantorra 시나리오（프로젝트）를 작성합니다.\r\n●처음 프로젝트를 작성하는 분은, "
                              "「템플레이트를 설치(T)」로 작성할 것을 권장합니다."));
  QTest::mouseMove(Option(c, 1));
  EXPECT_EQ(Tip(c), QString::fromUtf8("●디스크 상에 있는 프로젝트의 제작작업을 계속합니다. "));
  QTest::mouseMove(Option(c, 2));
  EXPECT_EQ(Tip(c), QString::fromUtf8("●리스트에 있는 프로젝트의 제작작업을 계속합니다. "));
  QTest::mouseMove(History(c)->viewport());
  EXPECT_TRUE(Tip(c).startsWith(QString::fromUtf8("●과거에 작업을 실행했던 프로젝트의 리스트입니다.")));
  QTest::mouseMove(Push(c, "cmdTemplate"));
  EXPECT_TRUE(Tip(c).startsWith(QString::fromUtf8("●처음으로 프로젝트를 작성하는 분에게 권합니다.\r\n")));
}
