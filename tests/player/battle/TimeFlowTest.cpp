// The battle timer's time-and-charge flow: who acts first when several
// units are due at once, what status conditions do to a turn, the guest's
// turn, the order of defeat and victory, and the messages before a battle.
#include "BattleFixture.h"

namespace gvtest {
namespace {

using gv::BattleScreen;

// Adds two helpers to the battle fixture: one stores a ready action for a field unit, and one
// reads the party's phase count.
class TimeFlowTest : public BattleTest {
 protected:
  // Stores an action for field unit n aimed at the hero's cell.
  void StoreAction(std::int16_t n) {
    std::int16_t x = -1, y = -1;
    // CellOf fills x and y with the hero's cell; the action aims there, and the cell is narrowed
    // to bytes for the unit's fields.
    CellOf(1, x, y);
    gv::clsResUnit& u = UnitOf(n);
    u.SetSelectedAbilityIsItem(false);
    u.SetSelectedAbilityNumber(1);
    u.SetSelectedAbilityPosX(static_cast<std::uint8_t>(x));
    u.SetSelectedAbilityPosY(static_cast<std::uint8_t>(y));
  }
  // The party's TimeCount. Tests compare it before and after a tick to tell whether time passed.
  std::int64_t Phases() const { return window->cP1().TimeCount; }
};

TEST_F(TimeFlowTest, TimePassesUntilAUnitIsDue) {
  gv::frmEngineMain& w = Running({1, 2});
  // Both counts start at 0. NextPlayerTurn lets time run until a party unit is due, and the two
  // sides' counts rise together.
  EXPECT_EQ(Phases(), 0);
  EXPECT_EQ(w.cP2().TimeCount, 0);
  const std::int16_t n = NextPlayerTurn();
  ASSERT_GE(n, 1);
  EXPECT_GT(Phases(), 0);
  EXPECT_EQ(w.cP2().TimeCount, Phases()) << "both parties gain time together";
}

TEST_F(TimeFlowTest, SeveralUnitsDueAtOnceActOneAfterAnotherWithoutTimePassing) {
  Running({1, 2});
  // Both party units full in the same phase: the lower slot first.
  UnitOf(1).FullCharge = true;
  UnitOf(2).FullCharge = true;
  UnitOf(9).FullCharge = true;
  // The tick picks unit 1, the lowest party slot. The others keep their FullCharge flags, and no
  // phase is counted.
  Tick();
  EXPECT_EQ(Field().FullChargeUnit, 1);
  EXPECT_EQ(Phases(), 0);
  EXPECT_TRUE(UnitOf(2).FullCharge);
  EXPECT_TRUE(UnitOf(9).FullCharge) << "the party before the enemy";
  // Command 3 ends the unit's turn and clears FullChargeUnit, so the next tick picks unit 2.
  Command(3);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  Tick();
  EXPECT_EQ(Field().FullChargeUnit, 2);
  EXPECT_EQ(Phases(), 0);
  Command(3);
  Tick();  // the enemy plays its whole turn within the tick
  EXPECT_EQ(Field().FullChargeUnit, 0);
  EXPECT_FALSE(UnitOf(9).FullCharge);
  EXPECT_EQ(Phases(), 0);
}

TEST_F(TimeFlowTest, AChargeGoesBeforeADelayAndADueDelayRunsWithoutTimePassing) {
  Running({1, 2});
  // The hero has a stored action and a due delay, while unit 2 is due to charge; the charge is
  // served first and the delay waits.
  StoreAction(1);
  UnitOf(1).FullDelay = true;
  UnitOf(2).FullCharge = true;
  Tick();
  EXPECT_EQ(Field().FullChargeUnit, 2);
  EXPECT_TRUE(UnitOf(1).FullDelay);
  Command(3);

  Tick();  // now the hero's delayed action runs
  EXPECT_FALSE(UnitOf(1).FullDelay);
  EXPECT_EQ(Field().FullDelayUnit, 0);
  EXPECT_EQ(Phases(), 0);

  // Only an enemy's delay due: it runs at once too.
  StoreAction(9);
  UnitOf(9).FullDelay = true;
  Tick();
  EXPECT_FALSE(UnitOf(9).FullDelay);
  EXPECT_EQ(Field().FullDelayUnit, 0);
  EXPECT_EQ(Phases(), 0);
}

// For each status, the hero's due delayed action is dropped: the delay flags clear, DoX goes back
// to -1, and no slash sound plays.
TEST_F(TimeFlowTest, ADelayedActionOfAUnitThatCannotActIsCancelled) {
  struct Case {
    const char* name;
    std::function<void(gv::clsProjectGorvPlayer&)> status;
  } const cases[] = {
      {"asleep", [](gv::clsProjectGorvPlayer& p) { p.SetMemberStatusSleep(1, 2); }},
      {"stoned", [](gv::clsProjectGorvPlayer& p) { p.SetMemberStatusStone(1, 1); }},
      {"confused", [](gv::clsProjectGorvPlayer& p) { p.SetMemberStatusConfusion(1, 1); }},
  };
  Running({1, 2});  // the healer keeps the party active while the hero is stoned
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreAction(1);
    // All three statuses are cleared before one is set, since every case runs in the same battle.
    window->cP1().SetMemberStatusSleep(1, 0);
    window->cP1().SetMemberStatusStone(1, 0);
    window->cP1().SetMemberStatusConfusion(1, 0);
    c.status(window->cP1());
    // DoX is given 3 so the test can see the cancel reset it to -1.
    Field().DoX = 3;
    UnitOf(1).FullDelay = true;
    // The slash sound count stays unchanged only if the action was not carried out.
    const int slashes = SoundsOf("slash.efc.r1");
    Tick();
    EXPECT_FALSE(UnitOf(1).FullDelay);
    EXPECT_EQ(Field().FullDelayUnit, 0);
    EXPECT_EQ(Field().DoX, -1);
    EXPECT_EQ(SoundsOf("slash.efc.r1"), slashes) << "nothing was carried out";
  }
}

TEST_F(TimeFlowTest, StatusConditionsShapeAPartyUnitsTurn) {
  gv::frmEngineMain& w = Running({1, 2});
  gv::clsProjectGorvPlayer& party = w.cP1();

  // Poisoned and asleep: the poison hurts, then the turn is slept away.
  party.SetMemberStatusPoison(1, 3);
  // Poison 3 costs 3 HP at the turn's start. Sleep counts down from 2 to 1, and the turn ends at
  // once.
  party.SetMemberStatusSleep(1, 2);
  const std::int16_t hp = UnitOf(1).UnitNowHP();
  GiveTurn(1);
  EXPECT_EQ(UnitOf(1).UnitNowHP(), hp - 3);
  EXPECT_EQ(party.MemberStatusSleep(1), 1);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  party.SetMemberStatusPoison(1, 0);
  party.SetMemberStatusSleep(1, 0);

  // Stoned: the turn passes, the stone stays.
  party.SetMemberStatusStone(1, 2);
  GiveTurn(1);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  // The stone value stays at 2 through the turn; it is not counted down.
  EXPECT_EQ(party.MemberStatusStone(1), 2);
  party.SetMemberStatusStone(1, 0);

  // Confusion of 10 or more takes both the move and the action; waiting is left.
  party.SetMemberStatusConfusion(1, 10);
  GiveTurn(1);
  ASSERT_EQ(Field().FullChargeUnit, 1);
  EXPECT_TRUE(screen->UnitMoved);
  EXPECT_TRUE(screen->UnitActed);
  const int errors = ErrorSounds();
  // With both the move and the action taken, commands 1, 2 and 4 each sound the error and leave
  // the menu page as it was. Only command 3 ends the turn.
  for (std::int16_t refused : {1, 2, 4}) Command(refused);
  EXPECT_EQ(ErrorSounds(), errors + 3);
  EXPECT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  Command(3);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  party.SetMemberStatusConfusion(1, 0);
}

TEST_F(TimeFlowTest, AFallenUnitsTurnCountsItsTimeDown) {
  gv::frmEngineMain& w = Running({1, 2});
  // A fallen member's dead value goes from 1 to 2 on its turn, and the turn ends at once.
  w.cP1().SetMemberDead(2, 1);
  GiveTurn(2);
  EXPECT_EQ(w.cP1().MemberDead(2), 2);
  EXPECT_EQ(Field().FullChargeUnit, 0);
}

TEST_F(TimeFlowTest, AnEnemyAsleepLosesItsTurnAndWakesByDegrees) {
  gv::frmEngineMain& w = Running({1});
  const std::int16_t member = w.cP2().TeamFormation(1);
  // Member is the enemy in formation slot 1, whose field unit is 9 here. Its sleep counts from 2
  // to 1, and its cell is compared before and after.
  w.cP2().SetMemberStatusSleep(member, 2);
  std::int16_t x = -1, y = -1;
  CellOf(9, x, y);
  GiveTurn(9);
  EXPECT_EQ(w.cP2().MemberStatusSleep(member), 1);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  std::int16_t x2 = -1, y2 = -1;
  CellOf(9, x2, y2);
  EXPECT_EQ(std::make_pair(x2, y2), std::make_pair(x, y)) << "a sleeper does not walk";
}

TEST_F(TimeFlowTest, AGuestIsPlayedByTheComputerAndShowsItsStatusOnly) {
  gv::frmEngineMain& w = Running({1, 2});
  // As a guest, unit 2's turn is played within the tick, and the field info menu is not shown.
  w.cP1().SetMemberRole(2, gv::clsProjectGorvPlayer::RoleGuest);
  GiveTurn(2);
  EXPECT_EQ(Field().FullChargeUnit, 0) << "the computer played its turn within the tick";
  EXPECT_FALSE(screen->FieldInfoMenuShown);
}

TEST_F(TimeFlowTest, AUnitNotOnTheFieldLosesItsTurnSilently) {
  Running({1, 2});
  // With unit 2 taken off the field, its turn ends with no error sound.
  Field().DeleteFieldUnit(2);
  const int sounds = ErrorSounds();
  GiveTurn(2);
  EXPECT_EQ(Field().FullChargeUnit, 0);
  EXPECT_EQ(ErrorSounds(), sounds);
}

TEST_F(TimeFlowTest, DefeatIsTestedBeforeVictory) {
  gv::frmEngineMain& w = Running({1});
  // The hero and every enemy are stoned, so defeat and victory both hold. BattleWin is true, yet
  // the tick goes to page 21.
  w.cP1().SetMemberStatusStone(1, 1);
  for (std::int16_t slot = 1; slot <= 6; ++slot)
    if (const std::int16_t m = w.cP2().TeamFormation(slot)) w.cP2().SetMemberStatusStone(m, 1);
  ASSERT_TRUE(screen->Result().BattleWin());
  Tick();
  EXPECT_EQ(Page(), 21);
}

TEST_F(TimeFlowTest, MessagesWithoutSpeakersNeedNoClick) {
  BattleStory([](gv::clsProjectGorvSTORY& s) {
    // Speaker 0 on pages 1 to 4 of stage 0, 0 means none of the messages before the battle waits
    // for the player.
    for (std::int16_t page = 1; page <= 4; ++page) s.SetBSMessageUnitNumber(0, 0, page, 0);
  });
  ToFormation();
  FormationCommand(7);
  ASSERT_EQ(Page(), 1);
  const int clicks = ClickSounds();
  // The first tick moves from page 1 to page 2. Four ticks walk through to message 4, and the next
  // tick moves to page 10, with no click sound at any step.
  Tick();
  EXPECT_EQ(Page(), 2);
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_EQ(Field().CurrentMessage, 4);
  EXPECT_EQ(Page(), 2);
  Tick();
  EXPECT_EQ(Page(), 10);
  EXPECT_EQ(ClickSounds(), clicks);
}

TEST_F(TimeFlowTest, ASpokenMessageWaitsForAClickOrAKey) {
  BattleStory();
  gv::frmEngineMain& w = ToFormation();
  FormationCommand(7);
  Tick();
  Tick();
  ASSERT_EQ(Field().CurrentMessage, 1);
  ASSERT_FALSE(w.picBattleMessage()->isHidden());
  SaveScreen(w.picScreen(14), "battle_message_before_battle");
  // Three ticks leave message 1 showing. A click on the message picture, and then the space key,
  // each move one message on.
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(Field().CurrentMessage, 1) << "waits for the player";
  screen->CommandInput().picBattleMessage_Click();
  Tick();
  EXPECT_EQ(Field().CurrentMessage, 2);
  Key(Qt::Key_Space);
  Tick();
  EXPECT_EQ(Field().CurrentMessage, 3);
}

}  // namespace
}  // namespace gvtest
