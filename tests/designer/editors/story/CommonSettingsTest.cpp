// The settings every scene has (type, title, symbol, work-complete mark),
// resetting a scene, clearing the story, the start-up scene and the story
// check.
#include <QCheckBox>
#include <QGroupBox>

#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the common settings. It adds a whole-record snapshot, the shell's check page and a
// count of the dialogs shown of one kind.
class CommonSettings : public StoryTest {
 protected:
  // The story record as bytes, compared as a whole to prove that nothing in the story changed.
  std::vector<std::uint8_t> Bytes() { return Story().Record().Bytes(); }
  // The check page of the shell, where the story check writes its log.
  frmProjectCheck& CheckPage() { return *qobject_cast<frmProjectCheck*>(shell->Page(ProjectPage::Check)); }
  // Counts the shown dialogs whose kind equals the given one, for example "input" for text
  // prompts.
  int Prompts(const std::string& kind) {
    int n = 0;
    for (const auto& s : dialogs.shown()) n += s.kind == kind ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(CommonSettings, ChangingTheTypeShowsItsFrameAndKeepsTheOtherTypesSettings) {
  Open();
  Select(4, 0);
  // The battle scene is switched to type 6. Its battle data stays stored although its frame is
  // hidden.
  Choose("cmbType", 6);
  EXPECT_TRUE(Changed());
  EXPECT_EQ(Story().SceneType(4, 0), 6);
  EXPECT_FALSE(C("fraSetting_1")->isVisible());
  EXPECT_TRUE(C("fraSetting_6")->isVisible());
  // Frame 6 holds no line edits.
  EXPECT_TRUE(C("fraSetting_6")->findChildren<QLineEdit*>().isEmpty());
  EXPECT_EQ(Story().BattleStageFile(4, 0), "meadow");

  // With type 0, none of frames 0 to 8 is visible, only the common controls.
  Choose("cmbType", 0);
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE(C("fraSetting_" + std::to_string(i))->isVisible()) << i;
  EXPECT_TRUE(C("cmbType")->isVisible());
  EXPECT_TRUE(C("txtTitle")->isVisible());

  // Switching back to type 1 shows the battle settings kept from before.
  Choose("cmbType", 1);
  EXPECT_TRUE(C("fraSetting_1")->isVisible());
  EXPECT_EQ(Text("txtBattleStage"), "meadow");
  EXPECT_EQ(Text("txtEnemyTeam"), "goblins");
}

TEST_F(CommonSettings, TheTitleIsAskedCutToFifteenBytesAndShownInTheCell) {
  Open();
  Select(3, 0);
  struct Case {
    std::optional<std::string> answer;
    std::string stored;
  };
  // The cases run in order, and each depends on the title left by the one before. Ten two-byte
  // syllables are cut to seven, because seven make 14 bytes and an eighth would make 16, over 15.
  // A cancelled or blank answer keeps ABCDEFGHIJKLMNO.
  for (const Case& c : {Case{"가나다라마바사아자차", "가나다라마바사"}, Case{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
                        Case{std::nullopt, "ABCDEFGHIJKLMNO"}, Case{"   ", "ABCDEFGHIJKLMNO"}}) {
    Unchange();
    // The record is cleared, so a size of 1 counts only this click's prompt.
    dialogs.Clear();
    dialogs.AnswerText(c.answer);
    Click("cmdTitle");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "장면 타이틀의 입력");
    EXPECT_EQ(Story().SceneCaption(3, 0), c.stored);
    EXPECT_EQ(Text("txtTitle"), c.stored);
    // The cell's caption and its picture's tooltip, the title followed by "(x,y)", follow the
    // title.
    EXPECT_EQ(Text("txtScene_3"), c.stored);
    EXPECT_EQ(C<QLabel>("imgScene_3")->toolTip().toStdString(), c.stored + "(3,0)");
    // Whatever the answer, the project is marked changed.
    EXPECT_TRUE(Changed());
  }

  // A double click on a cell's caption asks for the title, but not on an empty scene.
  dialogs.Clear();
  dialogs.AnswerText("마을");
  DoubleClick(C("txtScene_3"));
  EXPECT_EQ(Prompts("input"), 1);
  EXPECT_EQ(Story().SceneCaption(3, 0), "마을");
  // Cell 200 is column 0, row 2. Cells are numbered column + 100 * row, as cell 204 for (30, 8) at
  // scroll (26, 6) in the check test shows. Its scene is empty.
  PressCell(200);
  dialogs.Clear();
  DoubleClick(C("txtScene_200"));
  EXPECT_EQ(Prompts("input"), 0);
  // A double click on the title field asks as its button does.
  dialogs.AnswerText("빈 곳");
  // The title field asks even for the empty scene, unlike the cell's caption.
  DoubleClick(C("txtTitle"));
  EXPECT_EQ(Story().SceneCaption(0, 2), "빈 곳");
}

TEST_F(CommonSettings, TheSymbolIsPickedDroppedOrCleared) {
  Open();
  Select(1, 0);
  std::string caption;
  // An empty file name cancels the picker. The picker's caption is captured through the pointer.
  PickFile("cmdSymbol", "", &caption);
  EXPECT_EQ(caption, "장면 심볼 (*.ssb)의 선택");
  EXPECT_EQ(Story().SceneSymbol(1, 0), "movie");
  EXPECT_FALSE(Changed());

  PickFile("cmdSymbol", "party.ssb");
  EXPECT_EQ(Story().SceneSymbol(1, 0), "party");
  EXPECT_TRUE(Changed());
  // The picked symbol's image is expected in picSymbol and in the imgScene_1 and imgScene_2 cells
  // alike.
  QImage picked = C<QLabel>("picSymbol")->pixmap().toImage();
  EXPECT_EQ(picked, C<QLabel>("imgScene_1")->pixmap().toImage());
  EXPECT_EQ(picked, C<QLabel>("imgScene_2")->pixmap().toImage());

  Unchange();
  Click("delSymbol");
  EXPECT_EQ(Story().SceneSymbol(1, 0), "");
  EXPECT_TRUE(C<QLabel>("picSymbol")->pixmap().isNull());
  EXPECT_TRUE(C<QLabel>("imgScene_1")->pixmap().isNull());
  EXPECT_TRUE(Changed());

  // A dropped symbol file is taken whatever the letter case of its extension.
  Unchange();
  // The stored title keeps the capitals of the dropped name and drops its extension.
  DropListFile("picSymbol", "TOWN.SSB");
  EXPECT_EQ(Story().SceneSymbol(1, 0), "TOWN");
  EXPECT_FALSE(C<QLabel>("imgScene_1")->pixmap().isNull());
  EXPECT_TRUE(Changed());
  EXPECT_EQ(beeps, 0);
  // Another kind beeps and still marks the project changed.
  Unchange();
  DropListFile("picSymbol", "meadow.stb");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Story().SceneSymbol(1, 0), "TOWN");
  EXPECT_TRUE(Changed());
  // Text dragged from elsewhere is not a file of the resource list.
  DraggedFileName = "town.ssb";
  auto* other = new QMimeData;
  other->setText("battle.ssb");
  Drop(C("picSymbol"), other);
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(Story().SceneSymbol(1, 0), "TOWN");

  // A double click on the picture opens the picker.
  PickFileBy([&] { DoubleClick(C("picSymbol")); }, "jump.ssb");
  EXPECT_EQ(Story().SceneSymbol(1, 0), "jump");
}

TEST_F(CommonSettings, TheWorkCompleteMarkIsStoredAtOnce) {
  Open();
  Select(2, 0);
  auto* fixed = C<QCheckBox>("chkSceneFixed");
  // (2, 0) starts marked complete. Each click flips the stored flag at once, from 1 to 0 and back.
  EXPECT_TRUE(fixed->isChecked());
  fixed->click();
  EXPECT_EQ(Story().SceneFixed(2, 0), 0);
  EXPECT_TRUE(Changed());
  fixed->click();
  EXPECT_EQ(Story().SceneFixed(2, 0), 1);
}

TEST_F(CommonSettings, ResettingASceneAsksFirst) {
  Open();
  Select(4, 0);
  // Cancel is answered first: the scene must keep type 1 and the project must stay unchanged.
  dialogs.AnswerMsgBox(mb::Cancel);
  Click("cmdRemove");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "현재의 장면을 초기화합니다. 괜찮겠습니까?");
  EXPECT_EQ(dialogs.shown()[0].title, "장면 초기화 ");
  // DefaultButton2 makes Cancel, the second button, the default.
  EXPECT_EQ(dialogs.shown()[0].style, mb::OkCancel | mb::DefaultButton2);
  EXPECT_EQ(Story().SceneType(4, 0), 1);
  EXPECT_FALSE(Changed());

  // OK resets the type, caption, battle file and page-1 message, and clears the cell's caption and
  // picture.
  dialogs.AnswerMsgBox(mb::Ok);
  Click("cmdRemove");
  EXPECT_EQ(Story().SceneType(4, 0), 0);
  EXPECT_EQ(Story().SceneCaption(4, 0), "");
  EXPECT_EQ(Story().BattleStageFile(4, 0), "");
  EXPECT_EQ(Story().BSMessageText(4, 0, 1), "");
  EXPECT_EQ(Text("txtScene_4"), "");
  EXPECT_TRUE(C<QLabel>("imgScene_4")->pixmap().isNull());
  EXPECT_FALSE(C("fraSetting_1")->isVisible());
  EXPECT_TRUE(Changed());
}

TEST_F(CommonSettings, ClearingTheStoryAsksAndMarksTheProjectChangedEitherWay) {
  Open();
  // The start-up position is set directly on the store, so the reset can be seen to clear it.
  Story().SetStartUpPositionX(5);
  Story().SetStartUpPositionY(3);
  // A snapshot of the whole record proves that No leaves the story unchanged byte for byte, while
  // still marking the project changed.
  const auto before = Bytes();
  dialogs.AnswerMsgBox(mb::No);
  Click("cmdInit");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "스토리의 모든 설정요소를 파기합니다. 괜찮겠습니까 ？");
  EXPECT_EQ(dialogs.shown()[0].title, "스토리 초기화");
  EXPECT_EQ(dialogs.shown()[0].style, mb::YesNo | mb::DefaultButton2);
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(Changed());

  Unchange();
  dialogs.AnswerMsgBox(mb::Yes);
  Click("cmdInit");
  EXPECT_TRUE(Changed());
  EXPECT_EQ(Story().StartUpPositionX(), 0);
  EXPECT_EQ(Story().StartUpPositionY(), 0);
  EXPECT_EQ(Text("txtStartX"), "0");
  EXPECT_EQ(Text("txtStartY"), "0");
  // Every cell of the 32 by 9 map, x from 0 to 31 and y from 0 to 8, must be empty after Yes.
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 9; ++y)
      EXPECT_EQ(Story().SceneType(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)), 0);
  EXPECT_EQ(Text("txtScene_0"), "");
  EXPECT_EQ(Text("txtTitle"), "");
  EXPECT_EQ(C<QComboBox>("cmbType")->currentIndex(), 0);
}

TEST_F(CommonSettings, TheStartUpSceneIsAskedOrDraggedOntoItsFrame) {
  Open();
  // The bounds are those of the map, 0 to 31 for X and 0 to 8 for Y. The start is "0" because
  // nothing is set yet.
  EXPECT_EQ(AskNumberBy("cmdStartX", 12), (NumberPrompt{"시작 위치의 X좌표", "0", 0, 31}));
  EXPECT_EQ(AskNumberBy("cmdStartY", 7), (NumberPrompt{"시작 위치의 Y좌표", "0", 0, 8}));
  EXPECT_EQ(Story().StartUpPositionX(), 12);
  EXPECT_EQ(Story().StartUpPositionY(), 7);
  EXPECT_EQ(Text("txtStartX"), "12");
  // A cancelled prompt stores its start value and marks the project changed.
  Unchange();
  EXPECT_EQ(AskNumberBy("cmdStartY", std::nullopt).start, "7");
  EXPECT_EQ(Story().StartUpPositionY(), 7);
  EXPECT_TRUE(Changed());

  DragDropScene = "1";
  Select(30, 8);
  // The drag starts from the selected cell (30, 8), and the drop on fraStartUp takes that scene as
  // the start.
  DragCell(page->SelectedCell());
  Unchange();
  DropScene("fraStartUp", 30, 8);
  EXPECT_EQ(Story().StartUpPositionX(), 30);
  EXPECT_EQ(Story().StartUpPositionY(), 8);
  EXPECT_EQ(Text("txtStartX"), "30");
  EXPECT_EQ(Text("txtStartY"), "8");
  // The drop ends the page's scene drag.
  EXPECT_FALSE(page->SceneDragging());
  EXPECT_TRUE(Changed());

  // Anything else dropped there beeps and changes nothing.
  Unchange();
  DropListFile("fraStartUp", "meadow.stb");
  DropScene("fraStartUp", 1, 1);  // no scene is being dragged
  // Two beeps: one for the refused file, one for the scene drop with no drag in progress.
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(Story().StartUpPositionX(), 30);
  EXPECT_FALSE(Changed());
}

TEST_F(CommonSettings, TheStoryCheckReportsTheFirstIncompleteSceneAndMovesToIt) {
  // Each case sets scene types on an emptied story and expects the scroll position, the selected
  // cell and the coordinates of the first incomplete scene.
  struct Case {
    std::vector<std::pair<int, int>> incomplete;
    int scrollX, scrollY, cell;
    const char* where;
  };
  // (30, 8) scrolls only to (26, 6) and so lands in cell 204. With both (2, 4) and (5, 1) set, (5,
  // 1) is reported, so lower rows are checked first.
  const Case cases[] = {
      {{{3, 0}}, 3, 0, 0, "좌표 X:3 , Y:0"},
      {{{30, 8}}, 26, 6, 204, "좌표 X:30 , Y:8"},
      {{{2, 4}, {5, 1}}, 5, 1, 0, "좌표 X:5 , Y:1"},
  };
  Open();
  for (const Case& c : cases) {
    // Class_Initialize empties the story before each case. A type set without the complete mark
    // makes a scene incomplete.
    Story().Class_Initialize();
    for (auto [x, y] : c.incomplete)
      Story().SetSceneType(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1);
    dialogs.Clear();
    Unchange();
    dialogs.AnswerMsgBox(mb::Ok);
    page->cmdCheck_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              std::string("스토리의 검사：") + c.where + " 에 문제가 있습니다.\r\n문제점：완료되지 않았습니다.");
    EXPECT_EQ(dialogs.shown()[0].title, "프로젝트의 검사");
    EXPECT_EQ(dialogs.shown()[0].style, mb::OkOnly);
    EXPECT_EQ(C<QScrollBar>("hscStoryMap")->value(), c.scrollX) << c.where;
    EXPECT_EQ(C<QScrollBar>("vscStoryMap")->value(), c.scrollY) << c.where;
    EXPECT_EQ(page->SelectedCell(), c.cell) << c.where;
    // The selection lands on the reported scene, which has type 1.
    EXPECT_EQ(Story().SceneType(page->SelectedSceneX(), page->SelectedSceneY()), 1);
    const std::string& log = CheckPage().LogText();
    EXPECT_NE(log.find(std::string("●") + c.where + " ：완료되지 않았습니다.\r\n"), std::string::npos) << log;
    // The check moves the view but does not mark the project changed.
    EXPECT_FALSE(Changed());
  }
}

TEST_F(CommonSettings, AStoryWithoutIncompleteScenesPassesTheCheckIntoTheLog) {
  Open();
  // The earlier line shows that the report is appended after the existing log, separated by a rule
  // of 70 dashes.
  CheckPage().AppendLog("earlier");
  dialogs.AnswerMsgBox(mb::Ok);
  Click("cmdCheck");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "스토리의 검사：문제점을 찾을 수 없었습니다.");
  EXPECT_EQ(dialogs.shown()[0].title, "프로젝트의 검사");
  const std::string rule(70, '-');
  const std::string& text = CheckPage().LogText();
  ASSERT_EQ(text.rfind("earlier\r\n" + rule + "\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\n 스토리의 완료 ：\r\n" + rule + "\r\n문제가 발견되지 않았습니다. \r\n"), std::string::npos)
      << text;
  EXPECT_NE(
      Control<QPlainTextEdit>(&CheckPage(), "txtLog")->toPlainText().indexOf(QString::fromUtf8("문제가 발견되지")), -1);

  // Empty scenes are not checked; the page does not move while hidden.
  Story().Class_Initialize();
  // Scroll value 2 must survive a check made while the page is hidden.
  C<QScrollBar>("hscStoryMap")->setValue(2);
  page->hide();
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  page->cmdCheck_Click();
  EXPECT_EQ(dialogs.shown()[0].text, "스토리의 검사：문제점을 찾을 수 없었습니다.");
  // A type-7 scene without the complete mark is reported like any other non-empty scene.
  Story().SetSceneType(20, 5, 7);
  dialogs.AnswerMsgBox(mb::Ok);
  page->cmdCheck_Click();
  EXPECT_EQ(dialogs.Messages().back(), "스토리의 검사：좌표 X:20 , Y:5 에 문제가 있습니다.\r\n문제점：완료되지 않았습니다.");
  EXPECT_EQ(C<QScrollBar>("hscStoryMap")->value(), 2);
}

TEST_F(CommonSettings, TheGuidePaneExplainsTheControlUnderTheMouse) {
  Open();
  struct Case {
    const char* control;
    const char* text;
  };
  const Case cases[] = {
      {"cmdTitle", "●장면의 내용을 타나내는 이름입니다. 스토리 표시영역에서도 표시됩니다."},
      {"cmdStartX", "●스토리를 시작할 장면의X좌표를 설정합니다."},
      {"imgScene_104", "●스토리의 흐름을 나타내고 있습니다."},
      {"cmdRemove", "●이 단추를 클릭하면, 장면을 초기화하고, 설정되어 있는 정보를 모두 삭제할 수 있습니다."},
      {"cmdCheck",
       "●장면의 작업이 완료되었는지 아닌지를 확인합니다.\r\nEMPTY이외의 장면에서 ［작업완료］체크박스를 켜지 않은 곳이 "
       "있다면,  그것을 발견해냅니다."},
      {"cmdSymbol",
       "●\"장면 심벌\"파일을 선택합니다.\r\n●스토리 표시영역에서도 표시되므로, 다른 장면과 구별하기 쉬운 것을 "
       "선택합시다."},
  };
  for (const Case& c : cases) EXPECT_EQ(GuideOver(c.control), c.text) << c.control;
  std::string types = GuideOver("lblTypeTitle");
  // The type guide is checked only at its start and at one inner stretch, not as a whole.
  EXPECT_EQ(types.rfind("●시나리오 중에 이 장면이 나왔을 때 실행될 내용을 정합니다.\r\n0.（Empty）：", 0), 0u);
  EXPECT_NE(types.find("\r\n7.점프：현재 장면에 변경을 실행합니다. \r\n8.파티 설정："), std::string::npos);
  EXPECT_NE(GuideOver("cmdInit").find("실행해주세요.\r\n\r\n＊잘못 실행하여"), std::string::npos);
}
