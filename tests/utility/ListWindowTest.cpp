// The list utility's window over the registered lists.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "UtilityFixture.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "common/ui/PictureBox.h"
#include "common/ui/QuestionMailLink.h"
#include "support/Screens.h"
#include "utility/frmRegister.h"
#include "utility/modUtility.h"

using namespace gv;
using namespace gvtest;

namespace {

const char* const kSection = "Talvenmoor\\6271538400512";

class ListWindow : public UtilityTest {
 protected:
  // Writes a file at app/GvDesign. The tests below treat its presence as the designer being
  // installed, which is what brings out the switch between the published list and the project
  // list.
  void AddDesigner() const { settings.dir().Write("app/GvDesign", "program"); }

  static QListWidget* List(frmRegister& w) { return Control<QListWidget>(&w, "lstScenario"); }
  // Collects the row texts from top to bottom, so a test can compare the whole list, order
  // included, in one check.
  static std::vector<std::string> Rows(frmRegister& w) {
    std::vector<std::string> rows;
    for (int i = 0; i < List(w)->count(); ++i) rows.push_back(List(w)->item(i)->text().toStdString());
    return rows;
  }
  static QAction* Action(frmRegister& w, const char* name) { return Control<QAction>(&w, name); }
  // Reads either kind of text field by name: a QLineEdit of that name if one exists, otherwise a
  // QPlainTextEdit. This lets txtPath and txtInfo be read the same way whichever widget each one
  // is.
  static std::string Text(frmRegister& w, const char* name) {
    if (auto* line = w.findChild<QLineEdit*>(name)) return line->text().toStdString();
    return Control<QPlainTextEdit>(&w, name)->toPlainText().toStdString();
  }
  // Press and release go to the viewport, not the list itself. The point comes from
  // visualItemRect, which gives it in viewport coordinates.
  static void RightClickList(frmRegister& w, int row) {
    QWidget* viewport = List(w)->viewport();
    QPoint at = List(w)->visualItemRect(List(w)->item(row)).center();
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
  }
};

}  // namespace

TEST_F(ListWindow, LaysOutTheWindowAndShowsThePublishedList) {
  std::string a = Scenario("Scenarios/Dawn/Dawn.gvs", "새벽의 검", "한별", "왕국을 되찾는 이야기", true);
  std::string b = Scenario("Scenarios/Dusk/Dusk.gvs", "황혼의 성");
  RegisterList({a, b});
  frmRegister w;
  w.show();

  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Vantorra 유틸리티"));
  EXPECT_EQ(Control<QWidget>(&w, "client")->size(), QSize(448, 285));
  const std::pair<const char*, QRect> places[] = {
      {"lstScenario", {6, 24, 187, 232}}, {"picPackage", {198, 24, 244, 184}}, {"txtInfo", {198, 210, 244, 49}},
      {"txtPath", {198, 261, 244, 18}},   {"cmdAdd", {6, 260, 91, 19}},        {"cmdRemove", {102, 260, 91, 19}},
      {"linSep_0", {6, 0, 436, 1}},       {"linSep_1", {6, 1, 436, 1}}};
  // Streaming the name makes a failed check say which control is misplaced, since all eight share
  // this one loop.
  for (const auto& [name, rect] : places) EXPECT_EQ(Control<QWidget>(&w, name)->geometry(), rect) << name;
  EXPECT_EQ(Action(w, "mnuFileQuit")->text(), QString::fromUtf8("Vantorra 유틸리티의 종료(&Q)"));
  // The pop-up list menu is built as a menu of the window, but its action stays hidden so it never
  // shows in the menu bar.
  EXPECT_FALSE(Control<QMenu>(&w, "mnuTopList")->menuAction()->isVisible());
  EXPECT_FALSE(Action(w, "mnuHelpNorva")->isEnabled());
  EXPECT_EQ(Control<QPushButton>(&w, "cmdAdd")->text(), QString::fromUtf8("추가(&A)…"));
  EXPECT_EQ(Control<QLabel>(&w, "lblScenarioType")->text(), QString::fromUtf8("배포 시나리오 :"));
  EXPECT_EQ(List(w)->toolTip(), QString::fromUtf8("등록되어 있는 배포 시나리오의 일람"));

  // The first entry added stands in the higher slot and comes first.
  EXPECT_EQ(Rows(w), (std::vector<std::string>{"새벽의 검", "황혼의 성"}));
  EXPECT_EQ(List(w)->currentRow(), 0);
  EXPECT_EQ(Text(w, "txtPath"), a);
  EXPECT_EQ(Text(w, "txtInfo"), "작자：한별\n내용：왕국을 되찾는 이야기");
  PictureBox* package = Control<PictureBox>(&w, "picPackage");
  // picPackage is 244 by 184, so (242, 182) lies in its bottom-right corner, outside the picture
  // drawn at (100, 100).
  EXPECT_NE(package->Image().Pixel(100, 100), 0u) << "the package picture is shown";
  EXPECT_EQ(package->Image().Pixel(242, 182), 0u) << "the box is black around it";
  SaveScreen(&w, "utility_list_window");

  // Scenario b was made with no author or description, so both info lines keep only their prefixes
  // once its row is selected.
  List(w)->setCurrentRow(1);
  EXPECT_EQ(Text(w, "txtPath"), b);
  EXPECT_EQ(Text(w, "txtInfo"), "작자：\n내용：");
  EXPECT_EQ(package->Image().Pixel(100, 100), 0u) << "no package picture: the box stays black";
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ListWindow, TheProjectListIsOfferedOnlyBesideTheDesigner) {
  std::string project = Scenario("Projects/Alpha/Alpha.gvp", "알파 프로젝트");
  // The true argument registers the scenario in the project list file, not the published one. So
  // without the designer the window shows no rows at all.
  RegisterList({project}, true);
  {
    // This window lives in its own scope so that it is destroyed before the designer appears and
    // the second window is built.
    frmRegister w;
    w.show();
    EXPECT_FALSE(Control<QToolButton>(&w, "chkScenarioType")->isVisible());
    // With the switch hidden the label sits at x 7. Once the switch shows at x 6 with width 19 it
    // ends at 25, and the label moves to 30.
    EXPECT_EQ(Control<QLabel>(&w, "lblScenarioType")->x(), 7);
    for (const char* name : {"mnuListScenarioType_0", "mnuListScenarioType_1", "mnuList001"})
      EXPECT_FALSE(Action(w, name)->isVisible()) << name;
    EXPECT_TRUE(Rows(w).empty());
  }
  AddDesigner();
  frmRegister w;
  w.show();
  auto* check = Control<QToolButton>(&w, "chkScenarioType");
  EXPECT_TRUE(check->isVisible());
  EXPECT_EQ(check->geometry(), QRect(6, 4, 19, 19));
  EXPECT_EQ(Control<QLabel>(&w, "lblScenarioType")->x(), 30);
  EXPECT_TRUE(Action(w, "mnuListScenarioType_0")->isChecked());

  // Triggering the menu item also checks the tool button, so menu and switch stay in step. The
  // window then points HistoryPath at the project list and stores that path under
  // RegistPathProject.
  Action(w, "mnuListScenarioType_1")->trigger();
  EXPECT_TRUE(check->isChecked());
  EXPECT_FALSE(Action(w, "mnuListScenarioType_0")->isChecked());
  EXPECT_TRUE(Action(w, "mnuListScenarioType_1")->isChecked());
  EXPECT_EQ(Control<QLabel>(&w, "lblScenarioType")->text(), QString::fromUtf8("프로젝트 :"));
  EXPECT_EQ(List(w)->toolTip(), QString::fromUtf8("등록되어 있는 프로젝트의 일람"));
  EXPECT_EQ(Rows(w), std::vector<std::string>{"알파 프로젝트"});
  EXPECT_EQ(HistoryPath, ListFile(true));
  EXPECT_EQ(ReadRegString(kSection, "RegistPathProject"), ListFile(true));

  check->click();  // the switch itself goes back to the published list
  EXPECT_TRUE(Action(w, "mnuListScenarioType_0")->isChecked());
  EXPECT_TRUE(Rows(w).empty());
  // The published list file becomes the current list again, and it holds no entries here.
  EXPECT_EQ(HistoryPath, ListFile(false));
}

TEST_F(ListWindow, EntriesWhoseFilesAreGoneLeaveTheListFile) {
  std::string kept = Scenario("S/Kept/Kept.gvs", "남은 것");
  // The first registered path names a file that was never written.
  RegisterList({settings.dir().File("S/Gone/Gone.gvs"), kept});
  frmRegister w;
  // The window is never shown: the missing entry is dropped when the window is built, and the list
  // file is rewritten without it.
  EXPECT_EQ(Rows(w), std::vector<std::string>{"남은 것"});
  EXPECT_EQ(ListEntriesOf(), std::vector<std::string>{kept});
}

TEST_F(ListWindow, AnEmptyListLeavesNothingToRemove) {
  frmRegister w;
  w.show();
  EXPECT_EQ(List(w)->count(), 0);
  EXPECT_EQ(List(w)->currentRow(), -1);
  for (const char* name : {"mnuFileRemove", "mnuListRemove"}) EXPECT_FALSE(Action(w, name)->isEnabled()) << name;
  EXPECT_FALSE(Control<QPushButton>(&w, "cmdRemove")->isEnabled());
  EXPECT_TRUE(Action(w, "mnuFileAdd")->isEnabled());
  EXPECT_EQ(Text(w, "txtPath"), "");
  EXPECT_EQ(Text(w, "txtInfo"), "");
  // A disabled QPushButton ignores click(), so no question or dialog may appear.
  Control<QPushButton>(&w, "cmdRemove")->click();
  EXPECT_TRUE(dialogs.shown().empty());
  // No list file anywhere: none is written until something is added.
  EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

TEST_F(ListWindow, AddsThroughTheFileDialog) {
  AddDesigner();
  std::string first = Scenario("S/One/One.gvs", "하나");
  std::string second = Scenario("S/Two/Two.gvs", "둘");
  RegisterList({first});
  frmRegister w;

  // Cancelled: nothing changes and nothing is said.
  dialogs.AnswerFile(std::nullopt);
  // The add button opens a file dialog of kind "open". With no file answered, the list file keeps
  // its single entry.
  Control<QPushButton>(&w, "cmdAdd")->click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, "open");
  EXPECT_EQ(ListEntriesOf(), std::vector<std::string>{first});

  dialogs.Clear();
  dialogs.AnswerFile(second);
  Action(w, "mnuFileAdd")->trigger();
  EXPECT_EQ(ListEntriesOf(), (std::vector<std::string>{first, second}));
  // The newer entry stands higher and takes row 0, and it becomes the current row.
  EXPECT_EQ(Rows(w), (std::vector<std::string>{"둘", "하나"}));
  EXPECT_EQ(List(w)->currentRow(), 0);

  // A path already listed: no new entry, the list is written and filled again.
  std::filesystem::remove(ListFile());
  dialogs.AnswerFile(first);
  Action(w, "mnuListAdd")->trigger();
  EXPECT_EQ(ListEntriesOf(), (std::vector<std::string>{first, second}));
  EXPECT_EQ(Rows(w).size(), 2u);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ListWindow, TheDialogOffersTheKindOfTheShownList) {
  AddDesigner();
  // Seen records the filter of each file dialog and cancels every one, so nothing is ever added.
  struct Seen : ScriptedDialogs {
    std::vector<std::string> filters;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override {
      filters.push_back(request.filter);
      return std::nullopt;
    }
  } seen;
  frmRegister w;
  Action(w, "mnuFileAdd")->trigger();
  Control<QToolButton>(&w, "chkScenarioType")->click();
  Action(w, "mnuFileAdd")->trigger();
  // The first request comes while the published list is shown and the second after the switch.
  // Each filter matches the list shown at that moment.
  EXPECT_EQ(seen.filters,
            (std::vector<std::string>{"Vantorra 시나리오 (*.gvs)|*.gvs", "Vantorra 프로젝트 파일 (*.gvp)|*.gvp"}));
}

TEST_F(ListWindow, AFileThatIsNoScenarioIsNotRegistered) {
  // The file has the scenario extension but holds plain text, so reading it runs past its end.
  std::string junk = settings.dir().Write("S/notes.gvs", "not a scenario");
  frmRegister w;
  dialogs.AnswerFile(junk);
  // One OK is queued for the error message box that the failed read raises.
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&w, "cmdAdd")->click();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // The message gives the path and then the full-width description of the input-past-end error.
  EXPECT_EQ(dialogs.Messages()[0], junk + " 열 수 없습니다.\r\n상세：" + ToFullWidth(RunError::DescriptionOf(err::InputPastEnd)));
  EXPECT_EQ(List(w)->count(), 0);
  EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

TEST_F(ListWindow, AFullListTakesNoMoreFromTheButtonsButStillFromTheLabel) {
  std::vector<std::string> paths;
  // Thirty-two entries fill every slot of the list.
  for (int i = 0; i < 32; ++i)
    paths.push_back(Scenario("S/" + std::to_string(i) + "/s.gvs", "시나리오 " + std::to_string(i)));
  std::string extra = Scenario("S/extra/extra.gvs", "추가분");
  RegisterList(paths);
  frmRegister w;
  w.show();
  ASSERT_EQ(List(w)->count(), 32);
  for (const char* name : {"mnuFileAdd", "mnuListAdd"}) EXPECT_FALSE(Action(w, name)->isEnabled()) << name;
  EXPECT_FALSE(Control<QPushButton>(&w, "cmdAdd")->isEnabled());
  // Ctrl+A reaches the window while adding is disabled, so no file dialog opens.
  QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.shown().empty());

  // The list packs its entries from slot 0: the first added stands in slot 31
  // and the last in slot 0, the bottom row, which a new entry pushes out.
  EXPECT_EQ(ListEntriesOf().front(), paths.back());
  dialogs.AnswerFile(extra);
  // Double-clicking the label still runs the add. This happens even though every add button and
  // menu item is disabled.
  QTest::mouseDClick(Control<QLabel>(&w, "lblScenarioType"), Qt::LeftButton);
  std::vector<std::string> entries = ListEntriesOf();
  ASSERT_EQ(entries.size(), 32u);
  // Before the add, slot 0 held paths[31] and slot 31 held paths[0]. Every entry then moves down
  // one slot and paths[31] falls out. That leaves paths[30] in slot 0 and the new entry in slot
  // 31.
  EXPECT_EQ(entries.back(), extra);
  EXPECT_EQ(entries.front(), paths[30]);
  // Rows show the highest slot first, so the new entry heads the list and paths[30] ends it.
  EXPECT_EQ(Rows(w).front(), "추가분");
  EXPECT_EQ(Rows(w).back(), "시나리오 30");
}

TEST_F(ListWindow, RemovesTheSelectedEntryAfterAsking) {
  std::string a = Scenario("S/A/A.gvs", "가");
  std::string b = Scenario("S/B/B.gvs", "나");
  RegisterList({a, b});
  frmRegister w;
  List(w)->setCurrentRow(1);

  // The answer No leaves both entries in place. The No button is also the default, as the style
  // checked below shows.
  dialogs.AnswerMsgBox(mb::No);
  Control<QPushButton>(&w, "cmdRemove")->click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  // The question quotes the title shown in the selected row.
  EXPECT_EQ(dialogs.shown()[0].text, "\"나\" 삭제합니까？");
  EXPECT_EQ(dialogs.shown()[0].title, "등록 시나리오의 삭제");
  EXPECT_EQ(dialogs.shown()[0].style, mb::YesNo | mb::Exclamation | mb::DefaultButton2);
  EXPECT_EQ(ListEntriesOf().size(), 2u);

  // The menu asks the same question.
  dialogs.AnswerMsgBox(mb::No);
  Action(w, "mnuFileRemove")->trigger();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].text, "\"나\" 삭제합니까？");
  EXPECT_EQ(ListEntriesOf().size(), 2u);

  dialogs.AnswerMsgBox(mb::Yes);
  Action(w, "mnuFileRemove")->trigger();
  EXPECT_EQ(ListEntriesOf(), std::vector<std::string>{a});
  EXPECT_EQ(Rows(w), std::vector<std::string>{"가"});
  // Removing drops only the registration, and the scenario file stays on disk.
  EXPECT_TRUE(std::filesystem::exists(b)) << "only the entry goes";
}

TEST_F(ListWindow, TheProjectListAsksWithTheSameCaption) {
  AddDesigner();
  RegisterList({Scenario("P/A/A.gvp", "프로")}, true);
  frmRegister w;
  // The list is switched to projects through the menu before removing, so the removal acts on the
  // project list file.
  Action(w, "mnuListScenarioType_1")->trigger();
  dialogs.AnswerMsgBox(mb::Yes);
  Action(w, "mnuListRemove")->trigger();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  // The removal question keeps the same caption whichever list is shown.
  EXPECT_EQ(dialogs.shown()[0].title, "등록 시나리오의 삭제");
  EXPECT_TRUE(ListEntriesOf(true).empty());
}

// A file that vanishes while the window is open must not leave the rows
// naming the wrong slots: removing a row then removes that very entry.
TEST_F(ListWindow, RowsKeepTheirSlotsWhenAFileVanishes) {
  std::string a = Scenario("S/A/A.gvs", "가");
  std::string b = Scenario("S/B/B.gvs", "나");
  std::string c = Scenario("S/C/C.gvs", "다");
  RegisterList({b, a});  // packed: a in slot 0, b in slot 1
  frmRegister w;
  std::filesystem::remove(a);
  dialogs.AnswerFile(c);
  Action(w, "mnuFileAdd")->trigger();  // c into slot 31, then a leaves
  // The window keeps the rows in sync as each file vanishes: a no longer appears, and c, as the
  // newest entry, is row 0 and current.
  ASSERT_EQ(Rows(w), (std::vector<std::string>{"다", "나"}));

  dialogs.AnswerMsgBox(mb::Yes);
  // The current row is c's. With only b left afterwards, the removal hit c's slot and not the slot
  // a held.
  Control<QPushButton>(&w, "cmdRemove")->click();
  EXPECT_EQ(Rows(w), std::vector<std::string>{"나"});
  EXPECT_EQ(ListEntriesOf(), std::vector<std::string>{b});
}

// A registered file that cannot be read is listed under the record's
// defaults, never under the title of the entry its slot held before.
TEST_F(ListWindow, AnUnreadableEntryShowsNoOtherEntrysTitle) {
  std::string a = Scenario("S/A/A.gvs", "가", "작가 가");
  std::string b = Scenario("S/B/B.gvs", "나", "작가 나");
  RegisterList({b, a});
  frmRegister w;
  ASSERT_EQ(Rows(w), (std::vector<std::string>{"나", "가"}));
  // The file is damaged after the window has listed it, so the next refill fails to read it.
  settings.dir().Write("S/A/A.gvs", "damaged");
  dialogs.AnswerMsgBox(mb::Yes);
  // Two answers are queued: Yes for the removal question, then OK for the read error.
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&w, "cmdRemove")->click();  // removes b; a moves to b's old slot
  // The row shows the record's default title and never b's old one.
  EXPECT_EQ(Rows(w), std::vector<std::string>{"Untitled!"});
  EXPECT_EQ(Text(w, "txtInfo"), "작자：\n내용：");
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  // The second message is the read failure, which comes after the removal question.
  EXPECT_EQ(dialogs.Messages()[1], a + " 열 수 없습니다.\r\n상세：" + ToFullWidth(RunError::DescriptionOf(err::InputPastEnd)));
}

TEST_F(ListWindow, ARightClickOpensThePopUpForTheSelectedRow) {
  RegisterList({Scenario("S/A/A.gvs", "가"), Scenario("S/B/B.gvs", "나")});
  frmRegister w;
  w.show();
  RightClickList(w, 1);
  auto* popup = Control<QMenu>(&w, "mnuTopList");
  EXPECT_TRUE(popup->isVisible());
  // A right-click opens the pop-up but leaves the selection on row 0. Only the left click below
  // moves it.
  EXPECT_EQ(List(w)->currentRow(), 0) << "the row under the pointer is not selected";
  // The pop-up is closed so it does not catch the click that follows.
  popup->close();

  QTest::mouseClick(List(w)->viewport(), Qt::LeftButton, {}, List(w)->visualItemRect(List(w)->item(1)).center());
  EXPECT_EQ(List(w)->currentRow(), 1);
}

TEST_F(ListWindow, KeepsItsPlaceInTwips) {
  struct Case {
    const char* left;
    const char* top;
    bool kept;
  };
  // A stored place is in twips, with 15 twips to a pixel, so 1500 and 750 give the point (100,
  // 50). An empty value, text, or a number too large to hold is rejected, and the window is then
  // centred instead.
  const Case cases[] = {{"1500", "750", true},
                        {" 3000 ", "15", true},
                        {"", "750", false},
                        {"abc", "750", false},
                        {"1500", "1.5e99", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + "," + c.top);
    WriteRegString(kSection, "RegisterLeft", c.left);
    WriteRegString(kSection, "RegisterTop", c.top);
    frmRegister w;
    if (c.kept) {
      // std::atoi skips leading spaces, so the padded " 3000 " gives 3000 / 15 = 200.
      EXPECT_EQ(w.geometry().topLeft(), QPoint(std::atoi(c.left) / 15, std::atoi(c.top) / 15));
    } else {
      QRect screen = w.screen()->geometry();
      // Centring uses the frame size, not the client size: the gap left over on the screen is
      // split evenly on both sides.
      EXPECT_EQ(w.pos(), QPoint((screen.width() - w.frameGeometry().width()) / 2,
                                (screen.height() - w.frameGeometry().height()) / 2));
    }
  }

  // Closed and opened again, the window stands where it stood: the place
  // kept is the client area's, so a frame never makes it creep.
  frmRegister w;
  w.show();
  // move() places the frame, while geometry() gives the client area. The client point read just
  // after this is the one that must be stored.
  w.move(40, 30);
  const QPoint client = w.geometry().topLeft();
  w.close();
  // Closing writes the client position back in twips, that is pixels times 15.
  EXPECT_EQ(ReadRegString(kSection, "RegisterLeft"), std::to_string(client.x() * 15));
  EXPECT_EQ(ReadRegString(kSection, "RegisterTop"), std::to_string(client.y() * 15));
  // Three reopenings in a row must each land on the same client point. That shows the frame is
  // never added on again.
  for (int start = 0; start < 3; ++start) {
    frmRegister again;
    again.show();
    EXPECT_EQ(again.geometry().topLeft(), client) << start;
    again.close();
  }
  // Closing also records the Path key.
  EXPECT_EQ(ReadRegString(kSection, "Path"), App() + "/GvRegist");
  EXPECT_FALSE(w.isVisible());
  // Once every window is closed, cHistory is reset to null.
  EXPECT_EQ(cHistory, nullptr);
}

TEST_F(ListWindow, TheHelpMenuOpensTheHelpThePagesAndTheMail) {
  frmRegister w;
  // Only one OK is queued, because only the failed help book raises a message.
  dialogs.AnswerMsgBox(mb::Ok);
  for (const char* name : {"mnuHelpContents", "mnuHelpVantorra", "mnuHelpSupport", "mnuHelpMail"})
    Action(w, name)->trigger();
  ASSERT_EQ(shell.opened.size(), 4u);
  EXPECT_EQ(shell.opened[0], App() + "/help/gvengine/index.html");
  EXPECT_EQ(shell.opened[1], kVantorraSupportAddress);
  EXPECT_EQ(shell.opened[2], kTalvenmoorAddress);
  EXPECT_EQ(shell.opened[3], QuestionMailLink("질문[", "Vantorra 유틸리티", 42));
  // A page or mail that does not open is not reported; the help book is.
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"도움말을 열 수 없습니다.\r\n" + App() +
                                                         "/help/gvengine/index.html\r\n도움말을 보려면 웹 브라우저가 필요합니다."});
  dialogs.Clear();
  // With this shell answer the help book counts as opened, so the same action now reports nothing.
  shell.answer = 42;
  Action(w, "mnuHelpContents")->trigger();
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ListWindow, OpensTheOptionsAndTheAboutBoxOverItself) {
  frmRegister w;
  w.show();
  // WithModal runs the trigger and hands the dialog that opens to the second function. That
  // function must close the dialog so the trigger can return.
  WithModal([&] { Action(w, "mnuFileOption")->trigger(); },
            [&](QWidget* modal) {
              // The options dialog has no object name. It is found through WithModal, not by name.
              EXPECT_EQ(modal->objectName(), "");
              EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("플레이어 실행 옵션"));
              EXPECT_EQ(modal->parentWidget(), &w);
              Control<QPushButton>(modal, "cmdCancel")->click();
            });
  WithModal([&] { Action(w, "mnuHelpAbout")->trigger(); },
            [&](QWidget* modal) {
              EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("Vantorra 유틸리티의 버전 정보"));
              EXPECT_EQ(modal->parentWidget(), &w);
              Control<QPushButton>(modal, "cmdOK")->click();
            });
  Action(w, "mnuFileQuit")->trigger();
  // Quit hides the window that is still open.
  EXPECT_FALSE(w.isVisible());
}

TEST_F(ListWindow, ShowsTheSampleScenarioOfTheProgramFolder) {
  std::string sample = std::string(GV_BIN_DIR) + "/Scenarios/DawnBlade/DawnBlade.gvs";
  // The sample is read from the program folder, and the test is skipped when that folder has not
  // been laid out.
  if (!FileExists(sample)) GTEST_SKIP() << "the program folder has not been laid out";
  RegisterList({sample, Scenario("S/A/A.gvs", "두 번째 시나리오", "작가", "설명")});
  frmRegister w;
  w.show();
  ASSERT_EQ(List(w)->count(), 2);
  EXPECT_EQ(Text(w, "txtPath"), sample);
  EXPECT_NE(Control<PictureBox>(&w, "picPackage")->Image().Pixel(120, 90), 0u);
  SaveScreen(&w, "utility_list_window_sample");
}

TEST_F(ListWindow, APackagePictureOfAnyDepthShowsItsColours) {
  // Top half one colour, bottom half another, so a picture shown upside down
  // or in the wrong channels is seen. A 5-bit channel keeps a colour's top
  // 5 bits and shows them scaled from 31 to 255: 200 is kept as 25 and
  // shown as 206.
  auto rgb = [](int, int y) { return y < 90 ? 0xC82878u : 0x30A0E8u; };
  auto fiveBits = [](std::uint32_t packed) {
    std::uint32_t out = 0;
    // Each channel is cut to its top five bits and scaled back with rounding. For example, 0x28 =
    // 40 keeps 5, and (5 * 255 + 15) / 31 gives 41.
    for (int shift : {0, 8, 16}) out |= (((packed >> shift & 0xFF) >> 3) * 255 + 15) / 31 << shift;
    return out;
  };
  // Colour index 0 fills the top half and index 1 the bottom half, matching the two colours of
  // rgb.
  QImage mono(240, 180, QImage::Format_Mono);
  mono.setColorTable({qRgb(0xC8, 0x28, 0x78), qRgb(0x30, 0xA0, 0xE8)});
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 240; ++x) mono.setPixel(x, y, y < 90 ? 0 : 1);
  struct Case {
    const char* depth;
    std::function<void(const std::string& path)> write;
  };
  const Case cases[] = {
      {"1 bit, written by the toolkit",
       [&](const std::string& p) { ASSERT_TRUE(mono.save(QString::fromStdString(settings.dir().File(p)), "BMP")); }},
      {"8 bits, written by the toolkit",
       [&](const std::string& p) {
         QImage eight = mono.convertToFormat(QImage::Format_Indexed8);
         ASSERT_TRUE(eight.save(QString::fromStdString(settings.dir().File(p)), "BMP"));
       }},
      {"16 bits", [&](const std::string& p) { settings.dir().Write(p, TrueColorBmpBytes(240, 180, 16, rgb)); }},
      {"24 bits", [&](const std::string& p) { settings.dir().Write(p, TrueColorBmpBytes(240, 180, 24, rgb)); }},
      {"32 bits", [&](const std::string& p) { settings.dir().Write(p, TrueColorBmpBytes(240, 180, 32, rgb)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    std::string scenario = Scenario("S/Deep/Deep.gvs", "깊은 색");
    // The package picture is written as gorvpk.rg beside the scenario. Each case rewrites the same
    // files before a new window reads them.
    c.write("S/Deep/gorvpk.rg");
    RegisterList({scenario});
    frmRegister w;
    w.show();
    const TrueColorImage& shown = Control<PictureBox>(&w, "picPackage")->Image();
    // Packed colours: red + green * 256 + blue * 65536.
    const bool sixteen = std::string(c.depth) == "16 bits";
    // rgb writes red in the top byte, as in 0xC82878, while Pixel packs red in the low byte. So
    // the same colour is expected as 0x7828C8.
    EXPECT_EQ(shown.Pixel(120, 20), sixteen ? fiveBits(0x7828C8u) : 0x7828C8u);
    EXPECT_EQ(shown.Pixel(120, 160), sixteen ? fiveBits(0xE8A030u) : 0xE8A030u);
    // Only the 24-bit case is saved as a screen picture.
    if (std::string(c.depth) == "24 bits") SaveScreen(&w, "utility_list_window_24bit_package");
  }
}
