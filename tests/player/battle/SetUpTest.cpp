// The set-up of the battle proper after the formation: the victory
// condition and the field's marks that go with it, the enemies' levels, the
// stage music, the view's tour, and the pictures of the running battle.
#include "BattleFixture.h"

namespace gvtest {
namespace {

using gv::BattleScreen;

TEST_F(BattleTest, TheVictoryConditionFollowsTheStagesLimitAndLeader) {
  BattleStory();
  gv::frmEngineMain& w = ToFormation();
  gv::clsProjectGorvSTORY& story = w.cScena().STORY();
  gv::clsProjectGorvString& terms = w.cScena().STRINGS();
  const std::string leader = w.cP2().ResUnit(1).UnitName();
  ASSERT_FALSE(leader.empty());
  // Short one-letter terms let each expected text show which terms VictoryCondition joined, and in
  // what order. The table shows this order: the limit, then T or L, then the leader term or A.
  terms.SetBSGlobalWordNameCompleteAllDead("A");
  terms.SetBSGlobalWordNameCompleteLimitTime("L");
  terms.SetBSGlobalWordNameCompleteTimeOver("T");
  const struct {
    std::uint8_t limit, timeOver, leaderDead;
    std::string text;
    bool cycle, mark;
  } cases[] = {
      {10, 1, 1, "10T[" + leader + "]", true, true}, {10, 1, 0, "10TA", true, false},
      {10, 0, 1, "[" + leader + "]", true, true},    {10, 2, 0, "10L", true, false},
      {0, 1, 1, "[" + leader + "]", false, true},    {0, 1, 0, "A", false, false},
  };
  // %EL in the leader term is replaced by the name of the enemy side's unit 1, read above, so the
  // leader cases expect that name in brackets.
  terms.SetBSGlobalWordNameCompleteLeaderDead("[%EL]");
  for (const auto& c : cases) {
    // Each case overwrites the three values of stage 0, 0 and reads the condition again, so no
    // case depends on the one before it.
    story.SetBattleStageLimitTime(0, 0, c.limit);
    story.SetBattleStageTimeOver(0, 0, c.timeOver);
    story.SetBattleStageCompleteLeaderDead(0, 0, c.leaderDead);
    // The limit's number only appears when time-over is nonzero. Time-over 1 adds T and then the
    // leader term or A; 2 gives L alone. A limit of 10 with time-over 0 shows only the leader
    // term.
    const gv::BattleStaging::Condition got = screen->Staging().VictoryCondition();
    EXPECT_EQ(got.text, c.text);
    // drawCycle follows a nonzero limit, as the limit-0 rows show, whatever time-over holds;
    // drawEnemyLeader follows leaderDead alone.
    EXPECT_EQ(got.drawCycle, c.cycle) << c.text;
    EXPECT_EQ(got.drawEnemyLeader, c.mark) << c.text;
  }
  // Each "%EL" of the term is replaced once; one in the name itself stays.
  story.SetBattleStageLimitTime(0, 0, 0);
  story.SetBattleStageCompleteLeaderDead(0, 0, 1);
  terms.SetBSGlobalWordNameCompleteLeaderDead("%EL와%EL");
  // The leader's own name contains %EL. The expected text shows that the name, once inserted, is
  // not searched again.
  w.cP2().ResUnit(1).SetUnitName("X%EL");
  EXPECT_EQ(screen->Staging().VictoryCondition().text, "X%EL와X%EL");
}

TEST_F(BattleTest, EnemyLevelsFollowTheStageOrTheParty) {
  const struct {
    const char* name;
    std::uint8_t fixed, designated, type;
    std::int16_t level;  // 0: left as they were
  } cases[] = {
      {"designated", 1, 9, 0, 9},
      {"designated 0 leaves them", 1, 0, 0, 0},
      {"the party's highest", 0, 0, 0, 7},
      {"the party's average", 0, 0, 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the window makes each case build its story, party and formation afresh.
    window.reset();
    BattleStory([&](gv::clsProjectGorvSTORY& s) {
      s.SetBattleStageEnemyLevelFixed(0, 0, c.fixed);
      s.SetBattleStageEnemyTeamDesignateLevel(0, 0, c.designated);
    });
    gv::frmEngineMain& w = ToFormation([](gv::clsProjectGorvPlayer& p) {
      // Member 3 joins, and the three members get levels 3, 7 and 5. The highest is 7 and the
      // average is (3 + 7 + 5) / 3 = 5, which are the levels the last two cases expect.
      p.SetMemberNotJoin(3, 0);
      p.SetUnitLevel(1, 3, false);
      p.SetUnitLevel(2, 7, false);
      p.SetUnitLevel(3, 5, false);
    });
    w.cScena().PROPERTY().SetBalanceEnemyLevelType(c.type);
    // Command 9 is sent until the selection is member m, then command m; this brings members 2 and
    // 3 into the formation, which the check of three or more members below relies on.
    for (std::int16_t m : {2, 3}) {
      while (Field().File().SelectedUnitNumber != m) FormationCommand(9);
      FormationCommand(m);
    }
    // The first enemy slot's level is read before the battle starts, for the case where levels are
    // to stay as they were.
    const std::int16_t before = w.cP2().ResUnit(w.cP2().TeamFormation(1)).UnitLevel();
    FormationCommand(7);
    ASSERT_EQ(Page(), 1);
    ASSERT_GE(w.cP2().TeamFormationCount(), 3);
    for (std::int16_t slot = 1; slot <= 6; ++slot) {
      const std::int16_t member = w.cP2().TeamFormation(slot);
      if (member == 0) continue;
      const std::int16_t level = w.cP2().ResUnit(member).UnitLevel();
      // When the levels are left alone, only the first slot is compared, against the level read
      // before the start.
      if (c.level == 0) {
        if (slot == 1) {
          EXPECT_EQ(level, before);
        }
      } else {
        // A random part of up to 100 experience may add one level.
        EXPECT_TRUE(level == c.level || level == c.level + 1) << slot << ": " << level;
      }
    }
  }
}

TEST_F(BattleTest, TheSetUpPlaysTheStageMusicAndToursTheField) {
  BattleStory();
  gv::frmEngineMain& w = ToFormation();
  FormationCommand(7);
  ASSERT_EQ(Page(), 1);
  ASSERT_FALSE(MusicPlayer()->files.empty());
  // The stage music is the last file handed to the music player by the set-up.
  EXPECT_EQ(MusicPlayer()->files.back(), ScenarioFile("battle.mus.r1"));
  EXPECT_EQ(Field().CenterPosX, 6) << "the tour ends on the centre of the 12 x 12 meadow";
  EXPECT_EQ(Field().CenterPosY, 6);
  EXPECT_TRUE(Field().DrawSubPointer);
  EXPECT_TRUE(Field().DrawCycle);
  EXPECT_TRUE(Field().DrawEnemyLeader);
  EXPECT_EQ(w.picBG().At(1), nullptr) << "the background strip is let go";
  SaveScreen(w.picScreen(14), "battle_set_up");
}

TEST_F(BattleTest, WithoutTheTourTheViewStaysOnTheFirstCell) {
  // With OptionNoAround at "1" the tour is skipped and the view keeps its first cell, 0, 0.
  gv::OptionNoAround = "1";
  BattleStory();
  ToFormation();
  FormationCommand(7);
  EXPECT_EQ(Field().CenterPosX, 0);
  EXPECT_EQ(Field().CenterPosY, 0);
}

TEST_F(BattleTest, MissingStageMusicSoundsTheRefusalAndTheBattleGoesOn) {
  // Without the stage music the set-up sounds the error exactly once and still reaches page 1.
  fs::remove(ScenarioFile("battle.mus"));
  BattleStory();
  ToFormation();
  const int errors = ErrorSounds();
  FormationCommand(7);
  EXPECT_EQ(ErrorSounds(), errors + 1);
  EXPECT_EQ(Page(), 1);
}

TEST_F(BattleTest, TheRunningBattleHasItsMenuRowsAndWindowPictures) {
  // A running battle with party member 1: each of the nine command rows exists, and its command
  // picture is 80 x 20.
  gv::frmEngineMain& w = Running({1});
  for (int v = 1; v <= 9; ++v) {
    ASSERT_NE(screen->CommandRow(v), nullptr) << v;
    EXPECT_EQ(screen->picCmdGraphic().At(v)->size(), QSize(80, 20));
  }
  EXPECT_NE(w.picBG().At(3), nullptr) << "the action banner's frame";
  EXPECT_NE(w.picBG().At(11), nullptr);
  EXPECT_NE(w.picBG().At(12), nullptr);
  EXPECT_NE(w.picCmdGr().At(3), nullptr);
  EXPECT_FALSE(w.picField()->isHidden());
}

}  // namespace
}  // namespace gvtest
