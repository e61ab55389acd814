// The formation window before a battle and its unit panel: the slots'
// layout, placing and taking away members, stepping through the members,
// the highlight, confirming, and a stage that offers fewer slots.
#include "BattleFixture.h"
#include "resources/clsResBattleField.h"

namespace gvtest {
namespace {

using gv::BattleScreen;
using gv::FormationWindow;

TEST_F(BattleTest, TheWindowShowsSixSlotsThePanelAndItsButtons) {
  BattleStory();
  gv::frmEngineMain& w = ToFormation();
  ASSERT_EQ(Page(), 0);
  SaveScreen(w.picScreen(14), "battle_formation_window");
  // Three slots lie on the lower line at y 264 from x 80 in steps of 80, and three on the upper
  // line at y 176 from x 160; SlotLeft must agree with the tiles.
  const std::pair<int, int> places[] = {{80, 264}, {160, 264}, {240, 264}, {160, 176}, {240, 176}, {320, 176}};
  for (std::int16_t n = 1; n <= 6; ++n) {
    const gv::PictureBox* tile = screen->CommandRow(n);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(std::make_pair(tile->x(), tile->y()), places[n - 1]) << n;
    EXPECT_EQ(FormationWindow::SlotLeft(n), places[n - 1].first);
    EXPECT_FALSE(tile->isHidden());
  }
  // Rows 7 to 9 are 24-pixel-wide buttons in the right column: finish, previous unit and next
  // unit.
  const std::pair<int, int> buttons[] = {{396, 16}, {396, 64}, {396, 88}};
  for (std::int16_t n = 7; n <= 9; ++n) {
    const gv::PictureBox* b = screen->CommandRow(n);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::make_pair(b->x(), b->y()), buttons[n - 7]);
    EXPECT_EQ(b->width(), 24);
  }
  EXPECT_EQ(screen->CommandRow(7)->toolTip().toStdString(), "완료");
  EXPECT_EQ(screen->CommandRow(8)->toolTip().toStdString(), "이전 유닛");
  EXPECT_EQ(screen->CommandRow(9)->toolTip().toStdString(), "다음 유닛");
  const gv::PictureBox& panel = screen->picUnitInfo();
  EXPECT_EQ(panel.geometry(), QRect(60, 16, 360, 104)) << "the panel settled after its drop";
  EXPECT_FALSE(panel.isHidden());
  // Only the hero takes its place by itself; the panel shows it.
  EXPECT_EQ(w.cP1().TeamFormation(1), 1);
  EXPECT_EQ(w.cP1().TeamFormationCount(), 1);
  EXPECT_TRUE(w.cP1().ResUnit(1).Joined);
  EXPECT_EQ(Field().File().SelectedUnitNumber, 1);
  // Members who take part have their poses and face; the others none.
  EXPECT_EQ(screen->picUnitGraphic().At(1)->size(), QSize(384, 64));
  EXPECT_EQ(screen->picFaceGraphic().At(2)->size(), QSize(56, 64));
  EXPECT_NE(screen->picUnitGraphic().At(3)->size(), QSize(384, 64)) << "the ranger does not take part yet";
}

TEST_F(BattleTest, SlotsTakeTheMemberShownAndGiveThemBack) {
  BattleStory();
  gv::frmEngineMain& w = ToFormation();
  gv::clsProjectGorvPlayer& party = w.cP1();
  // The click count shows that both presses sound, even the second, which changes nothing.
  const int clicks = ClickSounds();
  // The hero, whose role fixes it, moves to an empty slot but never leaves.
  FormationCommand(2);
  EXPECT_EQ(party.TeamFormation(2), 1);
  EXPECT_EQ(party.TeamFormation(1), 0);
  // Pressing the hero's own slot again leaves it there: the hero cannot be taken away.
  FormationCommand(2);
  EXPECT_EQ(party.TeamFormation(2), 1);
  EXPECT_EQ(ClickSounds(), clicks + 2);
  // The healer takes an empty slot, leaves it again, and cannot take the hero's.
  FormationCommand(9);
  ASSERT_EQ(Field().File().SelectedUnitNumber, 2);
  FormationCommand(3);
  EXPECT_EQ(party.TeamFormation(3), 2);
  EXPECT_TRUE(party.ResUnit(2).Joined);
  // Pressing the slot that holds the shown member takes the member out and clears Joined.
  FormationCommand(3);
  EXPECT_EQ(party.TeamFormation(3), 0);
  EXPECT_FALSE(party.ResUnit(2).Joined);
  // The healer cannot take the hero's slot; selection and highlight both reset to -1.
  FormationCommand(2);
  EXPECT_EQ(party.TeamFormation(2), 1);
  EXPECT_EQ(Field().File().SelectedCommand, -1);
  EXPECT_EQ(Field().File().ActiveCommand, -1);
}

TEST_F(BattleTest, PreviousAndNextStepThroughTheMembersWhoTakePartGoingRound) {
  BattleStory();
  ToFormation([](gv::clsProjectGorvPlayer& p) { p.SetMemberNotJoin(4, 0); });
  // Members 1, 2 and 4 take part; 3 waits to join, 5 to 16 have no unit.
  const std::int16_t expected[] = {2, 4, 1, 2};
  for (std::int16_t e : expected) {
    FormationCommand(9);
    EXPECT_EQ(Field().File().SelectedUnitNumber, e);
  }
  const std::int16_t back[] = {1, 4, 2, 1};
  for (std::int16_t e : back) {
    FormationCommand(8);
    EXPECT_EQ(Field().File().SelectedUnitNumber, e);
  }
}

TEST_F(BattleTest, ALoneMemberIsChosenAgainAndNobodyToShowChangesNothing) {
  BattleStory();
  // With member 2 out, the hero is alone, so next and previous both succeed by choosing it again.
  ToFormation([](gv::clsProjectGorvPlayer& p) { p.SetMemberNotJoin(2, 1); });
  gv::UnitDetailWindow& detail = screen->Detail();
  EXPECT_TRUE(detail.BSNextUnitSelect());
  EXPECT_EQ(Field().File().SelectedUnitNumber, 1);
  EXPECT_TRUE(detail.BSBackUnitSelect());
  EXPECT_EQ(Field().File().SelectedUnitNumber, 1);
  // With the hero out too, both return false and the selection stays at 1.
  window->cP1().SetMemberNotJoin(1, 1);
  EXPECT_FALSE(detail.BSNextUnitSelect());
  EXPECT_FALSE(detail.BSBackUnitSelect());
  EXPECT_EQ(Field().File().SelectedUnitNumber, 1);
}

TEST_F(BattleTest, ConfirmingAnEmptyFormationIsRefused) {
  BattleStory();
  // As a normal member the hero no longer places itself, so the formation starts empty.
  ToFormation([](gv::clsProjectGorvPlayer& p) { p.SetMemberRole(1, gv::clsProjectGorvPlayer::RoleNormal); });
  ASSERT_EQ(window->cP1().TeamFormationCount(), 0);
  const int errors = ErrorSounds();
  // Confirming is refused: the page stays 0, an error sounds, and the caption carries the refusal.
  FormationCommand(7);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(ErrorSounds(), errors + 1);
  EXPECT_NE(Caption().find("참전할 유닛이 선택되어 있지 않습니다."), std::string::npos);
  // Once the hero is placed, confirming moves to page 1 and the caption goes back to the title and
  // a space.
  FormationCommand(1);
  FormationCommand(7);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Caption(), std::string(gv::kPlayerTitle) + " ");
  // The window is taken down; the field is set up and shown.
  EXPECT_EQ(screen->CommandRow(1), nullptr);
  EXPECT_EQ(screen->picUnitGraphic().At(1), nullptr);
  EXPECT_TRUE(screen->picUnitInfo().isHidden());
  EXPECT_FALSE(window->picField()->isHidden());
  EXPECT_TRUE(window->picField()->isEnabled());
  EXPECT_EQ(window->picFieldInfo()->geometry(), QRect(0, 256, 480, 104));
  EXPECT_EQ(window->cP1().TimeCount, 0);
}

TEST_F(BattleTest, TheHighlightFollowsThePointerAndItsUnitStepsThroughItsPoses) {
  BattleStory();
  gv::frmEngineMain& w = ToFormation();
  gv::BattleCommandInput& input = screen->CommandInput();
  // The phase is set to 2 so that its reset on a new slot can be seen.
  w.AnimPhase4 = 2;
  input.picBattleCommand_MouseMove(2, 0, 0, 10, 10);
  EXPECT_EQ(Field().File().ActiveCommand, 2);
  EXPECT_EQ(w.AnimPhase4, 0) << "the animation starts over on the new slot";
  input.picBattleCommand_MouseMove(5, 0, 0, 10, 10);
  EXPECT_EQ(Field().File().ActiveCommand, 5);
  // Moving within the same slot keeps it active without choosing it.
  input.picBattleCommand_MouseMove(5, 0, 0, 20, 20);
  EXPECT_EQ(Field().File().ActiveCommand, 5);
  EXPECT_EQ(Field().File().SelectedCommand, -1) << "hovering chooses nothing";

  // The hero's slot highlighted: its picture changes with the step phase.
  input.picBattleCommand_MouseMove(1, 0, 0, 10, 10);
  std::vector<QImage> frames;
  // Slot 1 is drawn active at each step; PoseOfStep maps steps 0 to 3 to poses 0, 1, 0, 2, so
  // steps 0 and 2 give the same picture.
  for (std::int16_t step : {0, 1, 2, 3}) {
    w.AnimPhase4 = step;
    screen->Formation().BSDrawCommand(0, 1, true, 0);
    frames.push_back(screen->CommandRow(1)->grab().toImage());
  }
  EXPECT_EQ(frames[0], frames[2]) << "poses 0, 1, 0, 2";
  EXPECT_NE(frames[0], frames[1]);
  EXPECT_NE(frames[1], frames[3]);
  const std::int16_t poses[] = {0, 1, 0, 2};
  for (std::int16_t step = 0; step < 4; ++step) EXPECT_EQ(FormationWindow::PoseOfStep(step), poses[step]);
}

TEST_F(BattleTest, SlotsTheStageDoesNotOfferAreDrawnButStayHidden) {
  // Cells holding unit index 5 or 6 are cleared and saved back before the story loads the stage,
  // taking away two starting places.
  gv::clsResBattleField meadow;
  ASSERT_TRUE(meadow.InputFile(ScenarioFile("meadow.stb")));
  for (std::int16_t y = 0; y < meadow.FieldCellsY(); ++y)
    for (std::int16_t x = 0; x < meadow.FieldCellsX(); ++x)
      if (meadow.FieldUnitIndex(x, y) == 5 || meadow.FieldUnitIndex(x, y) == 6) meadow.SetFieldUnitIndex(x, y, 0);
  ASSERT_TRUE(meadow.OutputFile(ScenarioFile("meadow.stb")));
  BattleStory();
  ToFormation();
  // Slots 1 to 4 show and 5 and 6 stay hidden; the enabled flag at index 5 is off as well.
  for (std::int16_t n = 1; n <= 6; ++n) EXPECT_EQ(screen->RowVisible(n), n <= 4) << n;
  EXPECT_FALSE(screen->FormationSlotEnabled[5]);
}

}  // namespace
}  // namespace gvtest
