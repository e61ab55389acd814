// Whole battles of the sample scenario on the battle screen, from the
// formation window to the screen after the result: one won by a strong
// party against weak goblins, one lost by the hero alone against strong
// ones.
#include <QImage>

#include "BattleFixture.h"

namespace gvtest {
namespace {

// The sample party, all four members taking part at `level`.
void WholeParty(gv::clsProjectGorvPlayer& party, std::int16_t level) {
  for (std::int16_t m = 2; m <= 4; ++m) {
    party.SetMemberNotJoin(m, 0);
    party.SetMemberRole(m, gv::clsProjectGorvPlayer::RoleNormal);
  }
  party.SetPartyLevel(level, false, false);
}

TEST_F(BattleTest, TheSampleBattleIsWonAndItsBonusesPaid) {
  BattleStory([](gv::clsProjectGorvSTORY& s) {
    s.SetBattleStageEnemyLevelFixed(0, 0, 1);
    s.SetBattleStageEnemyTeamDesignateLevel(0, 0, 1);
  });
  gv::frmEngineMain& w = ToFormation([](gv::clsProjectGorvPlayer& p) { WholeParty(p, 12); });
  ASSERT_EQ(Page(), 0);
  // The hero stands on slot 1; the panel shows it; the others go to 2 to 4.
  for (std::int16_t slot = 2; slot <= 4; ++slot) {
    FormationCommand(9);
    EXPECT_EQ(Field().File().SelectedUnitNumber, slot);
    FormationCommand(slot);
  }
  for (std::int16_t slot = 1; slot <= 4; ++slot) EXPECT_EQ(w.cP1().TeamFormation(slot), slot);
  const std::int32_t funds = w.cP1().TeamWarFunds();
  StartBattle();

  QImage victory;
  std::int16_t screenAfter = -1;
  std::vector<std::int16_t> expBefore, expWon;
  std::vector<bool> standing;
  {
    WatchingClock watch(clock.clock(), [&](std::uint32_t ms) {
      if (!w.cBattleField || Page() != 22) return;
      // Each typed character of the bonuses waits 50 ms after its highlight.
      if (ms == 50) victory = w.picScreen(14)->grab().toImage();
      if (standing.empty())
        for (std::int16_t m = 1; m <= 4; ++m) {
          standing.push_back(w.cP1().MemberDead(m) == 0);
          expWon.push_back(w.cP1().ResUnit(m).UnitExp());
        }
    });
    // The experience each member has just before the victory page pays.
    for (int t = 0; t < 200 && Page() == 10; ++t) {
      if (NextPlayerTurn() == 0) break;
      PlayTurn();
    }
    ASSERT_EQ(Page(), 22);
    for (std::int16_t m = 1; m <= 4; ++m) expBefore.push_back(w.cP1().ResUnit(m).UnitExp());
    screenAfter = FightToTheEnd();
  }
  ASSERT_EQ(standing.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(expWon[i], expBefore[i] + (standing[i] ? 50 : 0)) << i + 1;
  ASSERT_EQ(screenAfter, 15) << Caption();
  ASSERT_FALSE(victory.isNull());
  victory.save(QString::fromStdString(ScreensDir() + "/battle_victory.png"));
  EXPECT_EQ(w.cP1().TeamWarFunds(), funds + 300);
  EXPECT_FALSE(w.cBattleField);
  EXPECT_FALSE(w.HasP2());
  EXPECT_FALSE(w.tmrScreen14()->isActive());
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(BattleTest, TheHeroAloneLosesTheSampleBattleToGameOver) {
  BattleStory([](gv::clsProjectGorvSTORY& s) {
    s.SetBattleStageEnemyLevelFixed(0, 0, 1);
    s.SetBattleStageEnemyTeamDesignateLevel(0, 0, 40);
  });
  gv::frmEngineMain& w = ToFormation([](gv::clsProjectGorvPlayer& p) { p.SetPartyLevel(1, false, false); });
  StartBattle();
  EXPECT_EQ(FightToTheEnd(), 12) << Caption();
  EXPECT_FALSE(w.cBattleField);
  EXPECT_EQ(w.cP1().MemberDead(1), 0) << "the party is reset after the battle";
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(BattleTest, ABattleWhoseTickFailsIsReportedAndGivenUpForGameOver) {
  gv::frmEngineMain& w = Running({1});
  // The story cursor past its last column: the next look at the stage's rules fails.
  w.cScena().SetCurrentSceneX(gv::clsEngineStory::PastEnd);
  dialogs->AnswerMsgBox(gv::mb::Ok);
  Tick();
  ASSERT_EQ(dialogs->Messages(), std::vector<std::string>{"9 : 인덱스가 유효 범위에 있지 않습니다."});
  EXPECT_EQ(dialogs->shown().back().style, gv::mb::Critical);
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_FALSE(w.cBattleField);
  EXPECT_FALSE(w.tmrScreen14()->isActive());
  EXPECT_TRUE(screen->picBattleWindow().isHidden());
  Tick();
  EXPECT_EQ(dialogs->Messages().size(), 1U) << "reported once";
}

TEST_F(BattleTest, ABattleGivenUpDuringItsSetUpEndsOnTheNextTick) {
  gv::frmEngineMain& w = Running({1});
  screen->GiveUp();
  Tick();
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_FALSE(w.cBattleField);
}

TEST_F(BattleTest, TheWindowClosesInTheMiddleOfABattle) {
  gv::frmEngineMain& w = Running({1});
  GiveTurn(1);
  w.close();
  EXPECT_EQ(ends, 1);
  window.reset();
}

}  // namespace
}  // namespace gvtest
