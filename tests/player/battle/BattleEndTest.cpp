// The end of a battle: the conditions of defeat and victory, and the two
// result pages with their pictures, sounds, bonuses, timing, the party's
// reset and the screen that follows.
#include "BattleFixture.h"
#include "common/Functions.h"
#include "player/shell/modSceneFlow.h"

namespace gvtest {
namespace {

using gv::BattleScreen;

// HeroTurn builds the running battle and hands the hero its turn, so it must run before EndBy,
// whose commands go through the hero's menu on the same window.
class BattleEndTest : public BattleTest {
 protected:
  // The hero's turn in a running battle of the hero and the healer.
  void HeroTurn(const std::function<void(gv::clsProjectGorvSTORY&)>& more = {}) {
    Running({1, 2}, more);
    GiveTurn(1);
    ASSERT_EQ(Field().FullChargeUnit, 1);
  }
  // Ends the battle by the surrender (21) or the test play's victory (22)
  // command and runs the result page; the clock's time it took.
  std::uint32_t EndBy(std::int16_t page) {
    // Both end commands are taken only with the owner marked as a test play, so it is set first
    // for either page.
    window->cOwner->SetIsTest(true);
    Command(page == 21 ? 6 : 7);
    EXPECT_EQ(Page(), page);
    // Tick(0) does not move the clock before the timer runs, so the difference covers only the
    // waits the result page takes on the clock inside that one tick.
    const std::uint32_t start = clock.clock().Now();
    Tick(0);
    return clock.clock().Now() - start;
  }
};

// Each case starts from the same baseline, then changes one thing and asks the result for defeat
// and victory directly, without ticking.
TEST_F(BattleEndTest, TheConditionsOfDefeatAndVictory) {
  gv::frmEngineMain& w = Running({1, 2});
  gv::clsProjectGorvSTORY& story = w.cScena().STORY();
  gv::clsProjectGORV& project = w.cScena().PROPERTY();
  gv::clsProjectGorvPlayer& p1 = w.cP1();
  gv::clsProjectGorvPlayer& p2 = w.cP2();
  const std::int16_t enemyLeader = 1;
  struct Case {
    const char* name;
    std::function<void()> set;
    bool lose, win;
  } const cases[] = {
      {"nothing decided", [] {}, false, false},
      {"3 cycles, 30 phases: not over yet", [&] { p1.TimeCount = 30; }, false, false},
      {"3 cycles, 40 phases, over means defeat", [&] { p1.TimeCount = 40; }, true, false},
      {"over means victory",
       [&] {
         p1.TimeCount = 40;
         // The time-over setting picks the outcome when time runs out: 1 (the baseline) is defeat,
         // 0 is victory and 2 is neither.
         story.SetBattleStageTimeOver(0, 0, 0);
       },
       false, true},
      {"over means nothing",
       [&] {
         p1.TimeCount = 40;
         story.SetBattleStageTimeOver(0, 0, 2);
       },
       false, false},
      {"no limit", [&] { story.SetBattleStageLimitTime(0, 0, 0); p1.TimeCount = 9999; }, false, false},
      {"the leader falls, and it does not matter", [&] { p1.SetMemberDead(1, 1); }, false, false},
      {"the leader falls, and it loses",
       [&] {
         p1.SetMemberDead(1, 1);
         project.SetBalanceLeaderDeathIsGameover(1);
       },
       true, false},
      {"the leader is not on the field",
       [&] {
         // With the hero no longer holding the leader role, the field has no leader, which counts
         // as defeat once leader death is a game over.
         p1.SetMemberRole(1, gv::clsProjectGorvPlayer::RoleNormal);
         p1.SetTeamFormation(1, 1);
         project.SetBalanceLeaderDeathIsGameover(1);
       },
       true, false},
      {"every member stoned",
       [&] {
         // Stoning both fielded members leaves none able to fight, which is defeat even with the
         // leader rule off.
         p1.SetMemberStatusStone(1, 1);
         p1.SetMemberStatusStone(2, 1);
       },
       true, false},
      {"the enemy leader falls", [&] { p2.SetMemberDead(enemyLeader, 1); }, false, true},
      {"the enemy leader falls, not a condition",
       [&] {
         p2.SetMemberDead(enemyLeader, 1);
         story.SetBattleStageCompleteLeaderDead(0, 0, 0);
       },
       false, false},
      {"no enemy left",
       [&] {
         // Only filled enemy slots are stoned; a zero slot holds no member.
         for (std::int16_t slot = 1; slot <= 6; ++slot)
           if (const std::int16_t m = p2.TeamFormation(slot)) p2.SetMemberStatusStone(m, 1);
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The baseline: a limit of 3, time over means defeat, the enemy leader's death wins, and the
    // hero's death is not a game over.
    story.SetBattleStageLimitTime(0, 0, 3);
    story.SetBattleStageTimeOver(0, 0, 1);
    story.SetBattleStageCompleteLeaderDead(0, 0, 1);
    project.SetBalanceLeaderDeathIsGameover(0);
    p1.TimeCount = 0;
    p1.SetMemberRole(1, gv::clsProjectGorvPlayer::RoleAbsolute);
    // Slot 1 is written only when a case moved it, so the formation is otherwise left as the
    // battle placed it.
    if (p1.TeamFormation(1) != 1) p1.SetTeamFormation(1, 1);
    for (std::int16_t m = 1; m <= 2; ++m) {
      p1.SetMemberDead(m, 0);
      p1.SetMemberStatusStone(m, 0);
    }
    // All 16 enemy members are revived, so a case's losses do not carry into the next.
    for (std::int16_t m = 1; m <= 16; ++m) {
      p2.SetMemberDead(m, 0);
      p2.SetMemberStatusStone(m, 0);
    }
    c.set();
    EXPECT_EQ(screen->Result().BattleLose(), c.lose);
    EXPECT_EQ(screen->Result().BattleWin(), c.win);
  }
}

TEST_F(BattleEndTest, VictoryPaysTheBonusesToTheLivingAndGoesOnWithTheStory) {
  HeroTurn();
  gv::frmEngineMain& w = *window;
  gv::clsProjectGorvPlayer& party = w.cP1();
  // The healer falls before the end, so only the hero should collect the experience bonus.
  party.SetMemberDead(2, 1);
  const std::int16_t heroExp = party.ResUnit(1).UnitExp(), healerExp = party.ResUnit(2).UnitExp();
  const std::int32_t funds = party.TeamWarFunds();
  int typed = 0;
  std::uint32_t took = 0;
  {
    // A typed character waits 50 ms after it is highlighted.
    WatchingClock watch(clock.clock(), [&](std::uint32_t ms) { typed += ms == 50 ? 1 : 0; });
    took = EndBy(22);
  }
  // The sample's stage bonuses, copied into the battle scene, add 300 to the funds and 50 to each
  // living member's experience.
  EXPECT_EQ(party.TeamWarFunds(), funds + 300);
  EXPECT_EQ(party.ResUnit(1).UnitExp(), heroExp + 50);
  EXPECT_EQ(party.ResUnit(2).UnitExp(), healerExp) << "a fallen member gains nothing";
  EXPECT_EQ(party.MemberDead(2), 0) << "the party is reset after the battle";
  EXPECT_EQ(typed, gv::CharacterCount(gv::BattleResult::BonusText("군자금 보너스 ", 300)) +
                       gv::CharacterCount(gv::BattleResult::BonusText("경험치 보너스 ", 50)));
  EXPECT_GE(took, 5000U + 500U);
  EXPECT_EQ(SoundsOf("win.sde.r1"), 1);
  // After the victory the battle timer stops, the field and the enemy party are released, and the
  // field picture is hidden.
  EXPECT_FALSE(w.tmrScreen14()->isActive());
  EXPECT_FALSE(w.cBattleField);
  EXPECT_FALSE(w.HasP2());
  EXPECT_TRUE(w.picField()->isHidden());
  EXPECT_EQ(screen->CommandRow(1), nullptr);
  EXPECT_EQ(w.CurrentScreen(), 15);
}

TEST_F(BattleEndTest, VictoryWithoutBonusesTypesNothingAndStillHoldsTheResult) {
  HeroTurn([](gv::clsProjectGorvSTORY& s) {
    s.SetBattleStageBonusMoney(0, 0, 0);
    s.SetBattleStageBonusExp(0, 0, 0);
  });
  // A view time of 8 makes the page wait at least 8000 ms, so the setting is read in seconds.
  window->cScena().PROPERTY().SetWinLoseViewTime(8);
  const std::int32_t funds = window->cP1().TeamWarFunds();
  int typed = 0;
  std::uint32_t took = 0;
  {
    WatchingClock watch(clock.clock(), [&](std::uint32_t ms) { typed += ms == 50 ? 1 : 0; });
    took = EndBy(22);
  }
  // With both bonuses zero no bonus line is typed, yet the page still waits the full view time.
  EXPECT_EQ(typed, 0);
  EXPECT_GE(took, 8000U);
  EXPECT_EQ(window->cP1().TeamWarFunds(), funds);
}

TEST_F(BattleEndTest, DefeatLeadsToGameOverWhetherTheResultLiesOverTheFieldOrNot) {
  // The window is dropped each pass, so both settings start from a new play.
  for (std::uint8_t overlay : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(overlay));
    window.reset();
    HeroTurn();
    window->cScena().PROPERTY().SetWinLoseOverlay(overlay);
    const int loses = SoundsOf("lose.sde.r1");
    const std::uint32_t took = EndBy(21);
    EXPECT_EQ(window->CurrentScreen(), 12);
    EXPECT_EQ(SoundsOf("lose.sde.r1"), loses + 1);
    EXPECT_GE(took, 5000U);
    // With the overlay the field picture sits at y 0; without it, at 52.
    EXPECT_EQ(window->picField()->y(), overlay ? 0 : 52);
    // 256 + 4 * 26 = 360: where the info bar ends after sliding out.
    EXPECT_EQ(window->picFieldInfo()->y(), 256 + 4 * 26) << "the bar slid out";
  }
}

TEST_F(BattleEndTest, AMissingResultPictureStillEndsTheBattle) {
  // The result picture is removed before the play starts.
  fs::remove(ScenarioFile("gorvlose.rg"));
  HeroTurn();
  EndBy(21);
  EXPECT_EQ(window->CurrentScreen(), 12);
  // The first message is streamed only when the check fails, so front() is never read on an empty
  // list.
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(BattleEndTest, AMemberLostInBattleLeavesThePartyUnlessTheProjectKeepsThem) {
  for (std::uint8_t keep : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(keep));
    window.reset();
    HeroTurn();
    window->cScena().PROPERTY().SetBalanceNoLost(keep);
    // The healer is marked lost just before the end, so the reset after the battle decides whether
    // member 2 stays in the party.
    window->cP1().SetMemberLost(2, 1);
    EndBy(22);
    EXPECT_EQ(window->cP1().MemberNotJoin(2) != 0, keep == 0);
    // Whether or not the member is kept, the lost flag is cleared.
    EXPECT_EQ(window->cP1().MemberLost(2), 0);
  }
}

}  // namespace
}  // namespace gvtest
