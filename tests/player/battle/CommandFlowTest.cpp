// The player's turn on the battle screen: the unit command menu, a move to
// a chosen cell with a facing, abilities and items on a chosen target, a
// delayed ability, waiting, the display switch, surrender and the test
// play's victory.
#include "BattleFixture.h"

namespace gvtest {
namespace {

using gv::BattleScreen;

class CommandFlowTest : public BattleTest {
 protected:
  // The hero's turn in a running battle, with enemy 1 standing next to it.
  void HeroTurnBesideAnEnemy() {
    Running({1});
    CellOf(1, hx, hy);
    Field().SetUnitPosition(2, 1, static_cast<std::uint8_t>(hx), static_cast<std::uint8_t>(hy - 1));
    GiveTurn(1);
    ASSERT_EQ(Field().FullChargeUnit, 1);
    ASSERT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
    ASSERT_TRUE(screen->FieldInfoMenuShown);
  }
  std::int16_t hx = -1, hy = -1;
};

TEST_F(CommandFlowTest, AMoveNeedsACellAndEndsWithTheChosenFacing) {
  HeroTurnBesideAnEnemy();
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::MoveMenu);
  ASSERT_FALSE(Marked(1).empty());
  EXPECT_EQ(screen->MenuActiveCommand, 1);

  // A facing before a cell is refused with a message.
  const int errors = ErrorSounds();
  Command(2);
  EXPECT_EQ(ErrorSounds(), errors + 1);
  EXPECT_NE(Caption().find("먼저 필드상에서 이동장소를 선택해주세요."), std::string::npos);
  EXPECT_FALSE(screen->UnitMoved);

  // A cell outside the range (the enemy's) is refused; one inside is taken.
  ASSERT_EQ(Field().File().FieldGraphicTopIndex(hx, static_cast<std::int16_t>(hy - 1)), 0);
  ClickCell(hx, static_cast<std::int16_t>(hy - 1));
  EXPECT_EQ(Field().GoX, -1);
  EXPECT_EQ(ErrorSounds(), errors + 2);
  const std::int16_t toX = static_cast<std::int16_t>(hx + 1), toY = static_cast<std::int16_t>(hy - 1);
  ASSERT_EQ(Field().File().FieldGraphicTopIndex(toX, toY), 1);
  ClickCell(toX, toY);
  EXPECT_EQ(Field().GoX, toX);
  EXPECT_EQ(Field().GoY, toY);

  Command(2);  // south: the step direction 2 is the stored facing 0
  std::int16_t x = -1, y = -1;
  CellOf(1, x, y);
  EXPECT_EQ(x, toX);
  EXPECT_EQ(y, toY);
  EXPECT_EQ(Field().GetUnitDirection(1), 0);
  EXPECT_TRUE(screen->UnitMoved);
  EXPECT_EQ(Field().GoX, -1);
  EXPECT_TRUE(Marked(1).empty());
  EXPECT_EQ(Caption(), std::string(gv::kPlayerTitle) + " ");
  // Not yet acted: back to the unit commands, where a second move is refused.
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  EXPECT_EQ(Field().FullChargeUnit, 1);
  Command(1);
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  EXPECT_EQ(ErrorSounds(), errors + 3);
}

TEST_F(CommandFlowTest, AnAbilityStrikesTheChosenTargetAndAMoveAfterItEndsTheTurn) {
  HeroTurnBesideAnEnemy();
  const std::int16_t enemyMember = window->cP2().TeamFormation(1);
  const std::int16_t hpBefore = window->cP2().ResUnit(enemyMember).UnitNowHP();
  Command(2);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingMenu);
  ASSERT_EQ(screen->MenuActiveCommand, 1) << "the lowest usable ability is highlighted";
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
  EXPECT_EQ(screen->ChosenNumber, 1);
  EXPECT_FALSE(screen->ChosenIsItem);
  const std::int16_t mark = Field().File().FieldGraphicTopIndex(hx, static_cast<std::int16_t>(hy - 1));
  ASSERT_TRUE(mark == 2 || mark == 4) << mark;

  // Confirm before a target: refused with a message.
  Command(1);
  EXPECT_NE(Caption().find("먼저 필드상에서 상대를 선택해주세요."), std::string::npos);
  EXPECT_FALSE(screen->UnitActed);

  ClickCell(hx, static_cast<std::int16_t>(hy - 1));
  EXPECT_EQ(Field().DoX, hx);
  Command(1);
  EXPECT_TRUE(screen->UnitActed);
  EXPECT_EQ(Field().DoX, -1);
  EXPECT_EQ(window->cP1().ResUnit(1).SelectedAbilityNumber(), 1);
  EXPECT_EQ(window->cP1().ResUnit(1).SelectedAbilityPosY(), hy - 1);
  EXPECT_LE(window->cP2().ResUnit(enemyMember).UnitNowHP(), hpBefore);
  ASSERT_EQ(Page(), 10);
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  EXPECT_TRUE(Field().File().FieldGraphicTopIndex(hx, static_cast<std::int16_t>(hy - 1)) == 0);

  // Acting again is refused; a move after the action ends the turn at once.
  Command(2);
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::MoveMenu);
  ClickCell(static_cast<std::int16_t>(hx + 1), hy);
  Command(6);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  EXPECT_FALSE(window->picField()->isEnabled());
}

// A strike at an enemy 98 levels above: the experience it earns passes 16
// bits at any balance; the hero gains 99 and the battle goes on.
TEST_F(CommandFlowTest, AStrikeAtAnEnemyFarAboveGainsAtMost99AndTheBattleGoesOn) {
  HeroTurnBesideAnEnemy();
  const std::int16_t enemyMember = window->cP2().TeamFormation(1);
  window->cP2().ResUnit(enemyMember).SetUnitExp(9800);
  gv::clsResUnit& hero = window->cP1().ResUnit(1);
  hero.SetUnitExp(0);
  ASSERT_EQ(window->cP2().ResUnit(enemyMember).UnitLevel() - hero.UnitLevel(), 98);
  Command(2);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingMenu);
  Command(1);
  ClickCell(hx, static_cast<std::int16_t>(hy - 1));
  Command(1);
  EXPECT_TRUE(screen->UnitActed);
  EXPECT_EQ(hero.UnitExp(), 99);
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
  EXPECT_EQ(Caption().find("오버플로"), std::string::npos) << Caption();
  EXPECT_EQ(Page(), 10) << "the battle goes on";
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
}

TEST_F(CommandFlowTest, ClosingTheTargetGoesBackToTheAbilitiesAndTheirCloseToTheCommands) {
  HeroTurnBesideAnEnemy();
  Command(2);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
  ASSERT_FALSE(Marked(2).empty());
  Command(2);
  EXPECT_EQ(screen->MenuPage, BattleScreen::DoingMenu);
  EXPECT_TRUE(Marked(2).empty());
  EXPECT_TRUE(Marked(4).empty());
  Command(9);
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  Command(1);
  Command(9);
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  EXPECT_TRUE(Marked(1).empty());
  EXPECT_FALSE(screen->UnitMoved);
  EXPECT_FALSE(screen->UnitActed);
}

TEST_F(CommandFlowTest, AnItemIsUsedUpFromItsSlotAndTheOthersStay) {
  HeroTurnBesideAnEnemy();
  gv::clsResUnit& hero = window->cP1().ResUnit(1);
  ASSERT_FALSE(hero.EquipUseItem1().empty());
  ASSERT_FALSE(hero.EquipUseItem2().empty());
  const std::string second = hero.EquipUseItem2();
  Command(4);
  ASSERT_EQ(screen->MenuPage, BattleScreen::ItemMenu);
  EXPECT_EQ(screen->MenuActiveCommand, 1);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::ItemTarget);
  EXPECT_TRUE(screen->ChosenIsItem);
  ASSERT_NE(Field().File().FieldGraphicTopIndex(hx, hy), 0) << "the herb reaches the hero's own cell";
  ClickCell(hx, hy);
  Command(1);
  EXPECT_TRUE(screen->UnitActed);
  EXPECT_EQ(hero.EquipUseItem1(), "");
  EXPECT_EQ(hero.EquipUseItem2(), second);
}

// The item menu's rows past the unit's slots are hidden rows: a click there
// chooses nothing and the menu stays.
TEST_F(CommandFlowTest, AnItemIsChosenOnlyAmongTheUnitsSlots) {
  HeroTurnBesideAnEnemy();
  Command(4);
  ASSERT_EQ(screen->MenuPage, BattleScreen::ItemMenu);
  for (std::int16_t row = gv::clsResUnit::ItemSlots + 1; row <= 8; ++row) {
    SCOPED_TRACE(row);
    Command(row);
    EXPECT_EQ(screen->MenuPage, BattleScreen::ItemMenu);
    EXPECT_FALSE(screen->ChosenIsItem);
    EXPECT_TRUE(Marked(2).empty());
  }
  Command(1);
  EXPECT_EQ(screen->MenuPage, BattleScreen::ItemTarget);
  EXPECT_EQ(screen->ChosenNumber, 1);
}

TEST_F(CommandFlowTest, ADelayedAbilityWaitsForItsDelayAndRunsOnItsOwn) {
  HeroTurnBesideAnEnemy();
  gv::clsResUnit& hero = window->cP1().ResUnit(1);
  hero.ResJob(hero.UnitSelectedJOB()).SetAbilityDelay(1, 150);
  // Move next to the enemy first, then the delayed ability: the turn ends
  // with the action stored and not yet carried out.
  Command(1);
  const std::int16_t toX = static_cast<std::int16_t>(hx + 1), toY = static_cast<std::int16_t>(hy - 1);
  ClickCell(toX, toY);
  Command(1);
  ASSERT_TRUE(screen->UnitMoved);
  Command(2);
  Command(1);
  ClickCell(hx, toY);
  Command(1);
  EXPECT_EQ(Field().FullChargeUnit, 0) << "moved and acted";
  EXPECT_EQ(hero.SelectedAbilityPosX(), hx);
  EXPECT_EQ(SoundsOf("slash.efc.r1"), 0) << "not carried out yet";

  // The delay (held to 100) fills as time passes instead of the charge;
  // then the stored action runs on a tick of its own.
  for (int i = 0; i < 400 && SoundsOf("slash.efc.r1") == 0 && Page() == 10; ++i) {
    EXPECT_NE(Field().FullChargeUnit, 1) << "the hero waits for its action, not for a turn";
    if (Field().FullChargeUnit >= 1 && Field().FullChargeUnit <= 8) Command(3);
    Tick();
  }
  EXPECT_GT(SoundsOf("slash.efc.r1"), 0);
  EXPECT_EQ(Field().FullDelayUnit, 0);
  EXPECT_EQ(Field().DoX, -1);
}

TEST_F(CommandFlowTest, WaitingEndsTheTurnAndTheDisplaySwitchKeepsIt) {
  HeroTurnBesideAnEnemy();
  const bool objects = Field().DrawObject;
  Command(5);
  EXPECT_EQ(Field().DrawObject, !objects);
  EXPECT_EQ(Field().FullChargeUnit, 1);
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  EXPECT_EQ(screen->MenuSelectedCommand, -1);
  Command(3);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  EXPECT_TRUE(screen->picBattleWindow().isHidden());
}

TEST_F(CommandFlowTest, SurrenderLosesEvenWithoutADefeatCondition) {
  HeroTurnBesideAnEnemy();
  Command(6);
  EXPECT_EQ(Page(), 21);
  EXPECT_FALSE(window->picField()->isEnabled());
  Tick();
  EXPECT_EQ(window->CurrentScreen(), 12);
  EXPECT_EQ(SoundsOf("lose.sde.r1"), 1);
}

TEST_F(CommandFlowTest, TheVictoryCommandIsOfferedInTestPlayOnly) {
  HeroTurnBesideAnEnemy();
  EXPECT_FALSE(screen->RowVisible(7));
  for (int r = 1; r <= 6; ++r) EXPECT_TRUE(screen->RowVisible(r)) << r;
  EXPECT_FALSE(screen->RowVisible(8));
  EXPECT_FALSE(screen->RowVisible(9));

  window->cOwner->SetIsTest(true);
  screen->FieldInfo().BSCloseFieldInfo();
  screen->FieldInfo().FieldInfoView(false);
  ASSERT_TRUE(screen->RowVisible(7));
  EXPECT_EQ(screen->CommandRow(7)->x(), 160);
  EXPECT_EQ(screen->CommandRow(7)->y(), 60);
  Command(7);
  EXPECT_EQ(Page(), 22);
  Tick();
  EXPECT_EQ(window->CurrentScreen(), 15) << "won: the story goes on to its ending";
}

}  // namespace
}  // namespace gvtest
