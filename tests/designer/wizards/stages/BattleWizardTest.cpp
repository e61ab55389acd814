// The battle stage wizard as a window: opening the sample stage, a new
// stage, the caption and the save rule, saving with the companions,
// renaming and closing.
#include <QScreen>
#include <algorithm>

#include "designer/wizards/stages/BattleFixture.h"

using namespace gv;
using namespace gvtest;

namespace {

// Adds nothing: the helpers that open the sample, make stages and answer dialogs all come from
// BattleStageTest.
class BattleWizard : public BattleStageTest {};

}  // namespace

TEST_F(BattleWizard, TheSampleStageOpensWithItsPicturesAndUnchanged) {
  // OpenMeadow opens the sample stage without preparing its field.
  auto* w = OpenMeadow();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("meadow.stb - 전투 스테이지"));
  // Pictures read from the stage's companions show this marker rather than a path.
  EXPECT_EQ(Str(w, "txtSourcePath_1"), "(설정마침)");
  EXPECT_EQ(Str(w, "txtSourcePath_3"), "(설정마침)");
  EXPECT_TRUE(Enabled(w, "cmdPlay"));
  // Nothing is edited yet, so there is nothing to save.
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "picScreen"));
  SaveScreen(w, "battle_stage_wizard_loaded");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BattleWizard, PreparingTheFieldWidensTheWindowAndSwitchesTheEditorOn) {
  auto* w = OpenMeadow();
  // Before preparing, the window has its narrow form.
  EXPECT_EQ(w->width(), 352);
  // Every field and painting control stays off until cmdPlay prepares the field.
  for (const char* c : {"picScreen", "fraControl", "pfrFieldInfo", "cmdMap", "optProperty_2", "cmdDraw_1", "cmdDraw_2",
                        "chkDrawSide", "optUnit_1", "optUnit_101"})
    EXPECT_FALSE(Enabled(w, c)) << c;
  // Placed where the narrow window fits but the wide one would not.
  const QRect room = w->screen()->availableGeometry();
  // With 400 pixels left to the right edge, the narrow 352 fits and the prepared 838 does not.
  w->move(room.right() - 400, room.top() + 20);
  w->cmdPlay_Click();
  // 352 + 480 + 6 = 838 wide, and 34 + 400 + 13 + 14 = 461 high.
  EXPECT_EQ(w->width(), 352 + 480 + 6);
  EXPECT_EQ(w->height(), 34 + 400 + 13 + 14);
  // It moves left as far as it must, and no further than the screen's left
  // edge, so its title bar stays within reach.
  const QRect frame = w->frameGeometry();
  // For example, with the screen's room at x 0 to 1919 and a frame 846 wide, the window lands at
  // 1074. A frame wider than the room stops at 0.
  EXPECT_EQ(frame.left(), std::max(room.left(), room.right() + 1 - frame.width()));
  EXPECT_EQ(frame.top(), room.top() + 20);
  for (const char* c : {"picScreen", "fraControl", "pfrFieldInfo", "cmdMap", "optProperty_2", "cmdDraw_1", "cmdDraw_2",
                        "chkDrawSide", "optUnit_1", "optUnit_101"})
    EXPECT_TRUE(Enabled(w, c)) << c;
  EXPECT_FALSE(Enabled(w, "cmdDraw_0")) << "nothing to undo yet";
  EXPECT_TRUE(w->tmrRefresh->Enabled());
  EXPECT_FALSE(w->IsChanged()) << "preparing the view is no edit";
  // The view centre starts at cell 0,0.
  EXPECT_EQ(w->lblCenter->text(), "0,0");
  Tab(w, 1);
  SaveScreen(w, "battle_stage_wizard_field");
  Tab(w, 3);
  SaveScreen(w, "battle_stage_wizard_units");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BattleWizard, ANewStageIsSavedOnceItHasBothPicturesAndAUnitOfEachTeam) {
  auto* w = NewStage("plain");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("plain - 전투 스테이지"));
  // A new stage has no unit placed: neither units 1 to 16 nor the base 100.
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(Info(w, i), "배치되지 않았습니다.") << i;
  EXPECT_EQ(Info(w, 100), "배치되지 않았습니다.");
  // A new stage starts 16 cells across.
  EXPECT_EQ(Str(w, "txtCellsX"), "16");
  EXPECT_FALSE(Enabled(w, "cmdPlay"));
  const std::string bg = WriteOutside("bg.bmp", Bitmap(480, 1024));
  const std::string sheet = WriteOutside("sheet.bmp", Bitmap(320, 1024));
  DropFiles(w, "txtSourcePath_1", {bg});
  // Play needs both the background and the side sheet; the top sheet is not needed.
  EXPECT_FALSE(Enabled(w, "cmdPlay")) << "the side tiles are missing";
  DropFiles(w, "txtSourcePath_3", {sheet});
  EXPECT_TRUE(Enabled(w, "cmdPlay"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  w->cmdPlay_Click();
  Tab(w, 3);
  // Units 1 and 9 are on different teams, and saving needs one unit of each.
  Click(w, "optUnit_1");
  LeftClickCell(w, 0, 0);
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "the enemy team has no unit";
  Click(w, "optUnit_9");
  LeftClickCell(w, 1, 0);
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  EXPECT_TRUE(w->IsChanged());
  SaveScreen(w, "battle_stage_wizard_new");
  // Saving returns true, clears the changed mark, and writes the imported pictures byte for byte
  // as the r1 and r3 companions.
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_EQ(TempDir::Read(File("plain.stb.r1")), Bitmap(480, 1024));
  EXPECT_EQ(TempDir::Read(File("plain.stb.r3")), Bitmap(320, 1024));
  EXPECT_FALSE(gv::FileExists(File("plain.stb.r2"))) << "the top tiles are never saved";
  // Reading the saved stage back finds both units at their cells, the 16 columns, and the stage
  // not fixed.
  clsResBattleField saved = Read<clsResBattleField>("plain.stb");
  EXPECT_EQ(saved.FieldUnitIndex(0, 0), 1);
  EXPECT_EQ(saved.FieldUnitIndex(1, 0), 9);
  EXPECT_EQ(saved.FieldCellsX(), 16);
  EXPECT_FALSE(saved.Fixed());

  // The saved stage opens as it was written; its companions stay where they are.
  auto* again = Open<frmWizBattleStage>("plain.stb");
  EXPECT_EQ(Info(again, 9), "X:1,Y:0");
  // The reopened stage reads its side sheet from its own companion, not from the file first
  // imported.
  EXPECT_EQ(Control<QLabel>(again, "lblSourceTempPath_3")->text().toStdString(), File("plain.stb.r3"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BattleWizard, ALoadedStageIsSavedUnderItsOwnName) {
  // The picked tile is 0, the sheet's top left, and painting it into cell 3,3 is enough to enable
  // saving.
  auto* w = OpenField();
  Tab(w, 1);
  w->picSource_MouseDown(3, 10, 10);
  LeftClickCell(w, 3, 3);
  ASSERT_TRUE(Enabled(w, "cmdSave"));
  const std::string r3 = TempDir::Read(File("meadow.stb.r3"));
  ASSERT_TRUE(w->cmdSave_Click());
  // The title already ends in .stb, so no second extension is added.
  EXPECT_FALSE(gv::FileExists(File("meadow.stb.stb")));
  EXPECT_EQ(Read<clsResBattleField>("meadow.stb").FieldGraphicSideIndex(3, 3), 0);
  // The side companion keeps its bytes through the save.
  EXPECT_EQ(TempDir::Read(File("meadow.stb.r3")), r3);
}

TEST_F(BattleWizard, AStageThatCannotBeEditedOrTitledClosesWithoutAQuestion) {
  // A copy of the sample marked fixed: opening it shows one box, answered Ok, and the window is
  // hidden.
  Variant<clsResBattleField>("meadow.stb", "locked.stb", [](clsResBattleField& s) { s.SetFixed(true); });
  dialogs.AnswerMsgBox(mb::Ok);
  auto* locked = Open<frmWizBattleStage>("locked.stb");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠 수 없습니다.  "}}));
  EXPECT_TRUE(locked->isHidden());

  dialogs.Clear();
  auto* untitled = Make<frmWizBattleStage>();
  // Cancelling the title prompt for a new stage hides the window with no box.
  dialogs.AnswerText(std::nullopt);
  untitled->CreateNewFile();
  EXPECT_TRUE(untitled->isHidden());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BattleWizard, RenamingAsksAndAnsweringNoKeepsTheFormerTitle) {
  auto* w = OpenMeadow();
  // A new title is answered No at the confirmation, so the former title stays.
  dialogs.AnswerText("field2");
  dialogs.AnswerMsgBox(mb::No);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(Str(w, "txtFileTitle"), "meadow.stb");
  EXPECT_EQ(Boxes(), (BoxList{{"저장할 파일명 변경의 확인 ",
                               "저장할의 파일이름을 field2 파일로 변경하고, 저장할 때에는 새로운 파일을 작성합니다. "
                               "괜찮겠습니까？"}}));
  dialogs.Clear();
  // A name with a pipe is refused with its own box before any confirmation, and the title stays.
  dialogs.AnswerText("a|b");
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(Boxes(), (BoxList{{"파일명의 입력", "a|b 파일은 무효한 파일명입니다."}}));
  EXPECT_EQ(Str(w, "txtFileTitle"), "meadow.stb");
  // This time Yes is answered: the title and caption change, and the save writes a new file beside
  // the old one.
  dialogs.AnswerText("field2");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(Str(w, "txtFileTitle"), "field2");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("field2 - 전투 스테이지"));
  // The companions follow the stage to its new name; the old file stays.
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_TRUE(gv::FileExists(File("field2.stb")));
  EXPECT_TRUE(gv::FileExists(File("meadow.stb")));
  EXPECT_EQ(TempDir::Read(File("field2.stb.r1")), TempDir::Read(File("meadow.stb.r1")));
  EXPECT_EQ(TempDir::Read(File("field2.stb.r3")), TempDir::Read(File("meadow.stb.r3")));
}

TEST_F(BattleWizard, ClosingAsksOnlyForAnEditThatCanBeSaved) {
  // One side-tile edit makes the stage both changed and savable.
  auto* w = OpenField();
  Tab(w, 1);
  w->picSource_MouseDown(3, 10, 10);
  LeftClickCell(w, 3, 3);
  dialogs.Clear();
  // Cancel at the close question keeps the window open.
  dialogs.AnswerMsgBox(mb::Cancel);
  w->close();
  EXPECT_FALSE(w->isHidden());
  EXPECT_EQ(Boxes(), (BoxList{{"meadow.stb", "meadow.stb 파일의 내용이 변경되었습니다.\r\n변경된 것을 저장합니까？"}}));
  // No closes the window without saving.
  dialogs.AnswerMsgBox(mb::No);
  w->close();
  EXPECT_TRUE(w->isHidden());

  // Without a unit of each team the stage cannot be saved: nothing is asked.
  auto* v = OpenField();
  // On the units tab, cmdDraw_2 asks to delete every unit and is answered Ok. The stage is
  // changed, but with no team left it cannot be saved, so closing asks nothing.
  Tab(v, 3);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(v, "cmdDraw_2");
  EXPECT_TRUE(v->IsChanged());
  EXPECT_FALSE(Enabled(v, "cmdSave"));
  dialogs.Clear();
  v->close();
  EXPECT_TRUE(v->isHidden());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BattleWizard, TheMusicFieldTakesOnlyMusicFiles) {
  auto* w = OpenMeadow();
  EXPECT_EQ(Str(w, "txtBGM"), "battle");
  // A sound file and a stage are both refused, each with one beep, and the box keeps its value.
  for (const char* refused : {"bell.sde", "meadow.stb"}) {
    DropListFile(w, "txtBGM", refused);
    EXPECT_EQ(Str(w, "txtBGM"), "battle") << refused;
  }
  EXPECT_EQ(beeps, 2);
  // A music file is taken and stored without its .mus extension.
  DropListFile(w, "txtBGM", "march.mus");
  EXPECT_EQ(w->Stage().StageBGM(), "march");
  // Pick answers the file dialog and returns its title.
  EXPECT_EQ(Pick(w, "cmdBGM", "village.mus"), "뮤직 (*.mus)의 선택");
  EXPECT_EQ(w->Stage().StageBGM(), "village");
  Click(w, "delBGM");
  EXPECT_EQ(w->Stage().StageBGM(), "");
  EXPECT_EQ(Str(w, "txtBGM"), "");
}

TEST_F(BattleWizard, AMissingCompanionIsReportedAndItsPictureMustBeSetAgain) {
  // Source 3's companion is removed before opening.
  std::filesystem::remove(File("meadow.stb.r3"));
  dialogs.AnswerMsgBox(mb::Ok);
  auto* w = OpenMeadow();
  EXPECT_EQ(
      Boxes(),
      (BoxList{{"파일 불러오기", File("meadow.stb.r3") + " 파일을 불러올 수 없습니다.\r\n소스를 다시 설정해주세요."}}));
  // The background companion still loads. Only the side sheet is cleared, so play stays off until
  // it is set again.
  EXPECT_EQ(Str(w, "txtSourcePath_1"), "(설정마침)");
  EXPECT_EQ(Str(w, "txtSourcePath_3"), "");
  EXPECT_FALSE(Enabled(w, "cmdPlay"));
  EXPECT_FALSE(w->isHidden()) << "the stage can still be mended";
}

TEST_F(BattleWizard, APictureThatVanishedBeforeTheSaveKeepsTheStageChanged) {
  auto* w = NewStage("lost");
  const std::string bg = WriteOutside("bg.bmp", Bitmap(480, 1024));
  DropFiles(w, "txtSourcePath_1", {bg});
  DropFiles(w, "txtSourcePath_3", {WriteOutside("sheet.bmp", Bitmap(320, 1024))});
  w->cmdPlay_Click();
  Tab(w, 3);
  Click(w, "optUnit_1");
  LeftClickCell(w, 0, 0);
  Click(w, "optUnit_9");
  LeftClickCell(w, 1, 0);
  // The imported background is removed after the import and before the save, so copying it to the
  // r1 companion fails.
  std::filesystem::remove(bg);
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  // The failed save returns false and names both the companion it could not write and the missing
  // source.
  EXPECT_FALSE(w->cmdSave_Click());
  EXPECT_EQ(Boxes(), (BoxList{{"파일 저장", File("lost.stb.r1") + " 파일을 작성할 수 없습니다.\r\n" + bg +
                                               " : 파일을 찾을 수 없습니다."}}));
  EXPECT_EQ(dialogs.shown().back().style, mb::OkOnly | mb::Exclamation);
  // The stage stays changed and savable, so the save can be tried again.
  EXPECT_TRUE(w->IsChanged());
  EXPECT_TRUE(Enabled(w, "cmdSave"));
}
