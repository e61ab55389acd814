// A whole action on the field: costs, the turn toward the target, the
// swing or casting pose with its effects and their timing, the reach
// check, which units are struck and in what order, and what is left
// afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/ActionFixture.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::ActionBattle;
using gvtest::FixedDraws;
using gvtest::Shot;
using gvtest::Tune;
using Rows = std::vector<std::string>;

namespace {

// The user, unit 1, at (2, 4) facing +y; an enemy, unit 9, at (5, 4).
struct Skirmish : ActionBattle {
  // Bound in the initializer list after ActionBattle(rows) has drawn the map, so Place works on
  // that field; declared before enemy, so the user is placed first, as members are initialized in
  // declaration order.
  clsResUnit& user;
  clsResUnit& enemy;

  // Rows defaults to a flat 9 x 9 field; a test passes its own rows to raise cells or reshape the
  // field, as NoneFartherThan20Steps does with a single row of 24.
  explicit Skirmish(const Rows& rows = Rows(9, "........."))
      : ActionBattle(rows), user(Place(1, 2, 4, 0)), enemy(Place(9, 5, 4, 3)) {
    // Every Skirmish user gets magic hit 80 and magic attack 120; the expected HP drops of the
    // magic tests rest on these values together with the fixed draws.
    Tune(user, &clsResUnit::SetUnitMgHIT, &clsResUnit::UnitNowMgHIT, 80);
    Tune(user, &clsResUnit::SetUnitMgATK, &clsResUnit::UnitNowMgATK, 120);
  }

  // The shots drawn with a unit in a pose.
  std::vector<Shot> PoseShots() const {
    // Keeps only shots whose frame has a nonzero pose index, so a test can count the swing or cast
    // pose and read its index and time.
    std::vector<Shot> poses;
    for (const Shot& s : renderer->shots)
      if (s.frame.aPoseIndex != 0) poses.push_back(s);
    return poses;
  }
  // Needs more than two shots, because the entry redraw and the redraw after turning are both
  // plain frames and must not count as the closing redraw.
  bool EndedWithRedraw() const {
    const Shot& last = renderer->shots.back();
    return renderer->shots.size() > 2 && last.frame == FieldFrame{};
  }
};

// An effect file in the folder, as the designer saves one.
std::string WriteEffect(const gvtest::TempDir& dir, const std::string& title, std::int16_t frames,
                        std::int16_t interval, std::int16_t times) {
  // Only the frame count, the milliseconds per frame and the repeat count are set; the file is
  // written as title.efc in the folder, and its path is what the cEffect slots load with
  // InputFile.
  clsResEffect e;
  e.SetEffectFrames(frames);
  e.SetEffectInterval(interval);
  e.SetEffectTimes(times);
  const std::string path = dir.File(title + ".efc");
  // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function returning a
  // value; a failed write marks the test failed but still returns the path.
  EXPECT_TRUE(e.OutputFile(path));
  return path;
}

// One row of the cost table: ability 1's HP and MP cost, the user's HP and MP before acting,
// whether the action goes ahead, and the HP and MP expected after.
struct CostCase {
  const char* name;
  std::uint8_t costHP, costMP;
  std::int16_t hpBefore, mpBefore;
  bool runs;
  std::int16_t hpAfter, mpAfter;
};

// An HP cost must stay below the current HP, while an MP cost may take all the MP; if either check
// fails, neither cost is deducted.
TEST(ActionCosts, BothCheckedBeforeEitherIsPaid) {
  const std::vector<CostCase> cases = {
      {"an HP cost equal to the HP is refused", 40, 0, 40, 50, false, 40, 50},
      {"one less leaves 1 HP", 39, 0, 40, 50, true, 1, 50},
      {"an MP cost equal to the MP leaves none", 0, 50, 100, 50, true, 100, 0},
      {"an HP cost that can be paid waits for the MP cost", 10, 51, 100, 50, false, 100, 50},
      {"both paid", 10, 20, 100, 50, true, 90, 30},
  };
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.name);
    Skirmish b;
    // The user starts at 100 HP and 50 MP, so these setters take offsets: hpBefore 40 gives -60,
    // leaving 40 HP.
    b.user.SetUnitFixedHP(static_cast<std::int16_t>(c.hpBefore - 100));
    b.user.SetUnitChangeMP(static_cast<std::int16_t>(c.mpBefore - 50));
    // Unit 1 chooses an action of force type 21 aimed at the enemy's cell (5, 4); the returned
    // job's ability 1 receives the case's costs.
    clsResJob& job = b.Choose(1, 21, 5, 4);
    job.SetAbilityCostHP(1, c.costHP);
    job.SetAbilityCostMP(1, c.costMP);
    // The action's random draws return these values in order.
    FixedDraws draws({0.5, 0.5});
    b.Act(1);
    EXPECT_EQ(b.user.UnitNowHP(), c.hpAfter);
    EXPECT_EQ(b.user.UnitNowMP(), c.mpAfter);
    // The enemy's HP falling below its starting 100 is the sign that the action ran.
    EXPECT_EQ(b.enemy.UnitNowHP() < 100, c.runs);
    // Facing 1 is +x, toward the enemy; the user was placed facing 0 (+y), so a 0 here shows the
    // turn never happened.
    EXPECT_EQ(b.field.GetUnitDirection(1), c.runs ? 1 : 0) << "a refused action does not even turn";
    if (!c.runs) {
      EXPECT_EQ(b.renderer->shots.size(), 1u) << "only the redraw on entry";
      EXPECT_EQ(b.user.UnitExp(), 0);
    }
  }
}

// The job ability's 30 HP and 30 MP costs go unpaid when the item is used, and the item's line
// from (2, 4) toward (5, 4) stops at blocker 10 on (4, 4), sparing the enemy behind it.
TEST(ActionCosts, AnItemCostsNothingAndFliesStraightToTheFirstUnit) {
  Skirmish b;
  clsResUnit& blocker = b.Place(10, 4, 4);
  clsResJob& job = b.Choose(1, 21, 5, 4);
  job.SetAbilityCostHP(1, 30);
  job.SetAbilityCostMP(1, 30);
  clsResUsableItem& item = b.user.ResEquipItem(2);
  item.SetItemForceType(21);
  item.SetItemForceLevel(1);
  item.SetItemRange(5);
  item.SetItemHeight(9);
  // These two selections switch the action from the job ability to equipped item 2, as the
  // unchanged 100 HP and 50 MP show.
  b.user.SetSelectedAbilityIsItem(true);
  b.user.SetSelectedAbilityNumber(2);
  FixedDraws draws({0.5, 0.5});
  b.Act(1);
  EXPECT_EQ(b.user.UnitNowHP(), 100);
  EXPECT_EQ(b.user.UnitNowMP(), 50);
  EXPECT_LT(blocker.UnitNowHP(), 100);
  EXPECT_EQ(b.enemy.UnitNowHP(), 100);
}

// The cases fix the facing codes: 0 is +y, 1 is +x, 2 is -y, 3 is -x. From (2, 4) to (6, 7) the
// differences are 4 in x and 3 in y, so x wins and the user faces +x.
TEST(ActionTurn, TowardTheTargetThenAPause) {
  struct Case {
    const char* name;
    std::int16_t x, y, facing;
  };
  const std::vector<Case> cases = {
      {"along +x", 5, 4, 1},
      {"along -x", 0, 4, 3},
      {"along -y", 2, 1, 2},
      {"the larger difference wins", 6, 7, 1},
      {"on its own cell it keeps its facing", 2, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skirmish b;
    b.Choose(1, 162, c.x, c.y);
    FixedDraws draws({0.5, 0.5, 0.5, 0.5});
    b.Act(1);
    ASSERT_GE(b.renderer->shots.size(), 3u);
    const std::vector<Shot>& shots = b.renderer->shots;
    EXPECT_EQ(b.field.GetUnitDirection(1), c.facing);
    // The first two shots are plain field frames, the entry redraw and the one after turning; the
    // 150 ms hold is measured from the second.
    EXPECT_EQ(shots[0].frame, FieldFrame{});
    EXPECT_EQ(shots[1].frame, FieldFrame{});
    EXPECT_EQ(shots[0].frameCount, 0);
    EXPECT_EQ(shots[2].time - shots[1].time, 150u) << "the turn is shown for 150 ms";
  }
}

// range, straight and through are written into ability 1; chosenX is the target's x on row 4, and
// reached tells whether the action closed with the plain redraw.
struct ReachCase {
  const char* name;
  Rows rows;
  std::int16_t range, straight, through, chosenX;
  std::vector<std::int16_t> struck;  // units whose HP fell
  bool reached;
};

// The blocker stands at (3, 4) between the user at (2, 4) and the enemy at (5, 4), 3 steps apart;
// the hill puts a level-5 cell at (4, 4), and with ability height 1 no straight line passes over
// it.
TEST(ActionReach, RangeAndStraightLines) {
  const Rows flat(9, ".........");
  Rows hill = flat;
  hill[4] = "....5....";
  // Range 3 covers the 3 steps to the enemy and range 2 does not; without a straight line, neither
  // the blocker nor the hill matters.
  const std::vector<ReachCase> cases = {
      {"within the range", flat, 3, 0, 0, 5, {9}, true},
      {"beyond it", flat, 2, 0, 0, 5, {}, false},
      {"straight, stopped by the first unit on the line", flat, 3, 1, 0, 5, {10}, true},
      {"straight through units, striking the whole line", flat, 3, 1, 1, 5, {10, 9}, true},
      {"straight through, but a hill closes the line", hill, 3, 1, 1, 5, {}, false},
      {"without a line, past anything", hill, 3, 0, 0, 5, {9}, true},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.name);
    Skirmish b(c.rows);
    clsResUnit& blocker = b.Place(10, 3, 4);
    clsResJob& job = b.Choose(1, 21, c.chosenX, 4, 1, c.range);
    job.SetAbilityStraight(1, static_cast<std::uint8_t>(c.straight));
    job.SetAbilityThrough(1, static_cast<std::uint8_t>(c.through));
    job.SetAbilityHeight(1, 1);
    job.SetAbilityCostMP(1, 5);
    FixedDraws draws({0.5, 0.5});
    b.Act(1, false, true, true);
    std::vector<std::int16_t> struck;
    if (blocker.UnitNowHP() < 100) struck.push_back(10);
    if (b.enemy.UnitNowHP() < 100) struck.push_back(9);
    EXPECT_EQ(struck, c.struck);
    EXPECT_EQ(b.user.UnitNowMP(), 45) << "the cost is paid either way";
    EXPECT_EQ(b.PoseShots().size(), 1u) << "the cast is shown either way";
    // Reach is judged by the closing redraw alone: an unreached action still pays its cost and
    // shows its pose but ends without that redraw.
    EXPECT_EQ(b.EndedWithRedraw(), c.reached);
    if (!c.reached) {
      EXPECT_TRUE(b.display->played.empty()) << "no display or target effect";
      EXPECT_EQ(b.user.UnitExp(), 0);
    }
  }
}

// With the user's cell cleared from the field, Act stops before any cost, turn or drawing beyond
// the entry redraw.
TEST(ActionReach, AUnitOffTheFieldDoesNothing) {
  Skirmish b;
  b.field.DeleteFieldUnit(1);
  b.Choose(1, 21, 5, 4).SetAbilityCostMP(1, 5);
  b.Act(1);
  EXPECT_EQ(b.user.UnitNowMP(), 50);
  EXPECT_EQ(b.enemy.UnitNowHP(), 100);
  EXPECT_EQ(b.renderer->shots.size(), 1u);
}

// The user 1 at (4, 4), its friend 2 at (4, 5), enemies 9 at (5, 3) and 10
// at (2, 4): an action on the user's own cell whose extent reaches them all.
struct Crowd : ActionBattle {
  // A member, so the written hit effect file lasts as long as the fixture.
  gvtest::TempDir dir;
  // notUs and notEnemy go straight into ability 1; the cases show that 1 spares a side, while
  // other values such as 2 and 3 spare no one.
  Crowd(std::uint8_t notUs, std::uint8_t notEnemy) {
    Place(1, 4, 4);
    Place(2, 4, 5);
    Place(9, 5, 3);
    Place(10, 2, 4);
    clsResJob& job = Choose(1, 162, 4, 4);
    // Extent 3 around (4, 4) covers all four units: unit 2 at one step, unit 9 at two (one in x,
    // one in y) and unit 10 at two in x.
    job.SetAbilityExtent(1, 3);
    job.SetAbilityNotUs(1, notUs);
    job.SetAbilityNotEnemy(1, notEnemy);
    // Slot 2 holds a one-frame hit effect, so each struck unit adds one play to the display's
    // record.
    field.cEffect(2).InputFile(WriteEffect(dir, "hit", 1, 10, 1));
  }
  // A unit counts as struck when its speed change is positive, the trace force type 162 leaves;
  // the fixed order 1, 2, 9, 10 keeps the result comparable with the expected lists.
  std::vector<std::int16_t> Raised() {
    std::vector<std::int16_t> raised;
    for (std::int16_t n : {1, 2, 9, 10})
      if (Unit(n).UnitChangeSpeed() > 0) raised.push_back(n);
    return raised;
  }
};

// Units 1 and 2 are the user's side and 9 and 10 the enemy's, so notUs 1 drops the first pair,
// notEnemy 1 the second, and both together drop everyone.
TEST(ActionTargets, SidesSparedByTheAction) {
  struct Case {
    std::uint8_t notUs, notEnemy;
    std::vector<std::int16_t> struck;
  };
  const std::vector<Case> cases = {
      {0, 0, {1, 2, 9, 10}}, {1, 0, {9, 10}}, {0, 1, {1, 2}}, {1, 1, {}}, {2, 3, {1, 2, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "not us " << int{c.notUs} << ", not the enemy " << int{c.notEnemy});
    Crowd b(c.notUs, c.notEnemy);
    FixedDraws draws(std::vector<double>(8, 0.5));
    b.Act(1, false, false, true);
    EXPECT_EQ(b.Raised(), c.struck);
    EXPECT_EQ(b.display->played.size(), c.struck.size()) << "the target effect on every target";
  }
}

// Plays are ordered by distance from the user, then by row: (5, 3) and (2, 4) are both 2 steps
// away, and row 3 comes before row 4.
TEST(ActionTargets, NearestFirstThenInRowsOfTheMap) {
  Crowd b(0, 0);
  FixedDraws draws(std::vector<double>(8, 0.5));
  b.Act(1, false, false, true);
  std::vector<std::pair<std::int16_t, std::int16_t>> order;
  for (const auto& p : b.display->played) order.emplace_back(p.centerX, p.centerY);
  const std::vector<std::pair<std::int16_t, std::int16_t>> expected = {{4, 4}, {4, 5}, {5, 3}, {2, 4}};
  EXPECT_EQ(order, expected) << "the user, its neighbour, then the two at 2 steps in rows of increasing y";
  EXPECT_EQ(gvtest::Marks(b.map()), Rows(9, ".........")) << "the marks chose the targets and are gone";
}

// The user is moved to (0, 0) and the enemy to (20, 0), with unit 10 at (21, 0); range 22 and
// extent 1 around (21, 0) cover both enemies, so only the 20-step limit can leave unit 10 out.
TEST(ActionTargets, NoneFartherThan20Steps) {
  Skirmish b(Rows{std::string(24, '.')});
  b.field.DeleteFieldUnit(1);
  b.field.SetUnitPosition(1, 1, 0, 0);
  b.field.SetUnitPosition(2, 1, 20, 0);
  clsResUnit& far = b.Place(10, 21, 0);
  b.Choose(1, 162, 21, 0, 1, 22).SetAbilityExtent(1, 1);
  FixedDraws draws(std::vector<double>(4, 0.5));
  b.Act(1);
  EXPECT_EQ(b.enemy.UnitChangeSpeed(), 1) << "20 steps away";
  EXPECT_EQ(far.UnitChangeSpeed(), 0) << "21 steps away";
}

// Entries in the unit layer that name no placed unit must be passed over, while the real enemy at
// (5, 4) inside extent 2 is still raised.
TEST(ActionTargets, AStrayNumberInTheUnitLayerIsNobody) {
  Skirmish b;
  b.map().SetFieldUnitIndex(5, 5, 40);  // no unit has that number
  b.map().SetFieldUnitIndex(4, 4, 12);  // an empty enemy slot
  b.Choose(1, 162, 5, 4).SetAbilityExtent(1, 2);
  FixedDraws draws(std::vector<double>(4, 0.5));
  EXPECT_NO_THROW(b.Act(1));
  EXPECT_EQ(b.enemy.UnitChangeSpeed(), 1);
}

// Effects of the settings: file fx<k> for setting k (SwordLD, SwordLU, ...).
struct SwingStage : Skirmish {
  // For each setting k, writes fx<k>.efc of 2 frames of 40 ms and names it as effect k in the
  // story's settings; the tests hand this folder to Act.
  gvtest::TempDir dir;
  SwingStage() {
    for (int k = 0; k < clsProjectGORV::EffectCount; ++k) {
      WriteEffect(dir, "fx" + std::to_string(k), 2, 40, 1);
      host.story.PROPERTY().SetEffect(k, "fx" + std::to_string(k));
    }
  }
};

// The setting is 4 x weapon kind plus 0 LD, 1 LU, 2 RD, 3 RU, with sword 0, hammer 1, spear 2,
// punch 3 and bow 4. Forces 11, 13 and 15 are right-handed and the rest left-handed, and +x or +y
// facing gives D while -x or -y gives U: hammer LD is 4 and bow LU 17.
TEST(ActionSwing, PoseEffectAndPauseByWeaponAndFacing) {
  struct Case {
    const char* name;
    std::uint8_t force;
    std::int16_t x, y;  // the target, which sets the facing
    int setting;        // 4 x kind + LD, LU, RD, RU
    std::int16_t pose;
    std::uint32_t pause;
  };
  const std::vector<Case> cases = {
      {"right-hand sword facing -y: SwordRU", 11, 2, 2, 3, 1, 200},
      {"left-hand hammer facing +y: HammerLD", 17, 2, 6, 4, 2, 500},
      {"right-hand spear facing +x: SpearRD", 13, 4, 4, 10, 1, 200},
      {"left-hand punch facing -x: PunchLU", 19, 0, 4, 13, 2, 500},
      {"right-hand bow: BowRD", 15, 4, 4, 18, 4, 600},
      {"left-hand bow: BowLU", 20, 0, 4, 17, 4, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SwingStage b;
    b.Place(10, c.x, c.y);
    b.Choose(1, c.force, c.x, c.y);
    FixedDraws draws({0.5, 0.5});
    b.Act(1, false, false, false, b.dir.path());
    // The swing's setting file is loaded into slot 0, the user-effect slot.
    EXPECT_EQ(b.field.cEffect(0).SourcePath(), b.dir.File("fx" + std::to_string(c.setting) + ".efc"));
    ASSERT_EQ(b.display->played.size(), 1u) << "the swing plays without a user effect of the action";
    EXPECT_EQ(b.display->loaded.front(), b.field.cEffect(0).TempFilePath2());
    EXPECT_EQ(b.display->played[0].play.sound, b.field.cEffect(0).TempFilePath());
    const std::vector<Shot> poses = b.PoseShots();
    ASSERT_EQ(poses.size(), 1u);
    EXPECT_EQ(poses[0].frame.aPoseIndex, c.pose);
    EXPECT_EQ(poses[0].frame.aPoseUnitNumber16, 1);
    // The swing starts the case's pause after the pose shot: 200 ms for right-hand weapons, 500
    // for left-hand ones, 600 for bows.
    EXPECT_EQ(b.display->played[0].start - poses[0].time, c.pause);
    EXPECT_TRUE(b.dialogs.Messages().empty());
  }
}

// Slot 0 first holds the action's own 3-frame effect; the swing loads its 2-frame setting over it.
TEST(ActionSwing, ReplacesTheActionsOwnUserEffect) {
  SwingStage b;
  const std::string own = WriteEffect(b.dir, "own", 3, 10, 1);
  b.field.cEffect(0).InputFile(own);
  b.Choose(1, 11, 5, 4);
  FixedDraws draws({0.5, 0.5});
  b.Act(1, true, false, false, b.dir.path());
  ASSERT_EQ(b.display->played.size(), 1u);
  EXPECT_EQ(b.display->played[0].play.frames, 2) << "the swing's frames, not the action's";
}

// A missing file, an empty name and a name leading out of the folder each raise exactly one
// message and leave slot 0 with the action's own 3-frame effect, which then plays.
TEST(ActionSwing, AMissingOrUnsafeSettingIsReportedAndTheSlotPlaysWhatItHeld) {
  for (const char* setting : {"gone", "", "../outside"}) {
    SCOPED_TRACE(setting);
    SwingStage b;
    b.host.story.PROPERTY().SetEffectSwordRD(setting);
    const std::string own = WriteEffect(b.dir, "own", 3, 10, 1);
    b.field.cEffect(0).InputFile(own);
    b.Choose(1, 11, 5, 4);
    FixedDraws draws({0.5, 0.5});
    b.Act(1, true, false, false, b.dir.path());
    ASSERT_EQ(b.dialogs.Messages().size(), 1u);
    EXPECT_NE(b.dialogs.Messages()[0].find(" 이미 존재하지 않습니다."), std::string::npos);
    EXPECT_EQ(b.field.cEffect(0).SourcePath(), own);
    ASSERT_EQ(b.display->played.size(), 1u);
    EXPECT_EQ(b.display->played[0].play.frames, 3);
  }
}

// With nothing loaded in any slot, the swing still plays once with zero frames and zero height.
TEST(ActionSwing, AnEmptySlotPlaysNoFrames) {
  Skirmish b;
  b.Choose(1, 11, 5, 4);
  FixedDraws draws({0.5, 0.5});
  EXPECT_NO_THROW(b.Act(1));
  ASSERT_EQ(b.display->played.size(), 1u);
  EXPECT_EQ(b.display->played[0].play.frames, 0);
  EXPECT_EQ(b.display->played[0].play.height, 0);
  EXPECT_LT(b.enemy.UnitNowHP(), 100) << "the attack itself goes on";
}

// The cast uses pose 3, and the display effect starts after at least 300 ms or after a longer user
// effect: 2 frames of 100 ms (200) round up to 300, while 8 frames make 800.
TEST(ActionCasting, Pose3AndAtLeast300Milliseconds) {
  struct Case {
    const char* name;
    std::int16_t userFrames;  // 0: no user effect
    std::uint32_t displayStartsAfter;
  };
  const std::vector<Case> cases = {
      {"without a user effect, a plain pause", 0, 300},
      {"a short user effect, the pause rounded up", 2, 300},
      {"a long user effect, no pause after it", 8, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skirmish b;
    gvtest::TempDir dir;
    if (c.userFrames > 0) b.field.cEffect(0).InputFile(WriteEffect(dir, "cast", c.userFrames, 100, 1));
    b.field.cEffect(1).InputFile(WriteEffect(dir, "show", 1, 10, 1));
    b.Choose(1, 121, 5, 4);
    FixedDraws draws({0.5, 0.5});
    b.Act(1, c.userFrames > 0, true, false);
    const std::vector<Shot> poses = b.PoseShots();
    ASSERT_EQ(poses.size(), 1u);
    EXPECT_EQ(poses[0].frame.aPoseIndex, 3);
    const auto& shown = b.display->played.back();
    // Matching slot 1's sound confirms that the last play is the display effect before its start
    // is timed.
    EXPECT_EQ(shown.play.sound, b.field.cEffect(1).TempFilePath());
    EXPECT_EQ(shown.start - poses[0].time, c.displayStartsAfter);
  }
}

// Each play is 96 / frames pixels high, and its top is 176 less half that height less 16 per
// level: 2 for the user and display effects, 1 for the target effect.
TEST(ActionEffects, PlacedOverTheCellTheyPlayOn) {
  // The user stands 2 levels high, the enemy 1; strips of 64 x 96 pixels.
  Rows rows(9, ".........");
  rows[4] = "..2..1...";
  Skirmish b(rows);
  gvtest::TempDir dir;
  b.field.cEffect(0).InputFile(WriteEffect(dir, "user", 2, 10, 1));
  b.field.cEffect(1).InputFile(WriteEffect(dir, "show", 3, 10, 2));
  b.field.cEffect(2).InputFile(WriteEffect(dir, "hit", 4, 10, 1));
  b.Choose(1, 21, 5, 4);
  FixedDraws draws({0.5, 0.5});
  b.Act(1, true, true, true);
  ASSERT_EQ(b.display->played.size(), 3u);
  const auto at = [](const EffectPlay& p) { return std::vector<int>{p.width, p.height, p.left, p.top, p.frames}; };
  EXPECT_EQ(at(b.display->played[0].play), (std::vector<int>{64, 48, 208, 176 - 24 - 32, 2})) << "user effect";
  EXPECT_EQ(at(b.display->played[1].play), (std::vector<int>{64, 32, 208, 176 - 16 - 32, 3})) << "display effect";
  EXPECT_EQ(at(b.display->played[2].play), (std::vector<int>{64, 24, 208, 176 - 12 - 16, 4})) << "target effect";
  EXPECT_EQ(b.display->played[1].play.times, 2);
  EXPECT_EQ(b.display->played[2].play.sound, b.field.cEffect(2).TempFilePath());
  EXPECT_EQ(b.display->loaded.back(), b.field.cEffect(2).TempFilePath2()) << "the target strip loaded once";
  EXPECT_EQ(b.display->loaded.size(), 3u);
  EXPECT_EQ(b.display->cleared, 3) << "after each shown effect, and at the end";
}

// Magic defence 99 with draws 0.99 then 0.0 makes the strike miss, yet slot 2's effect still plays
// once.
TEST(ActionEffects, TheTargetEffectPlaysOnAMissToo) {
  Skirmish b;
  gvtest::TempDir dir;
  b.field.cEffect(2).InputFile(WriteEffect(dir, "hit", 4, 10, 1));
  b.Choose(1, 21, 5, 4).SetAbilityDefenseType(1, 2);
  Tune(b.enemy, &clsResUnit::SetUnitMgDEF, &clsResUnit::UnitNowMgDEF, 99);
  FixedDraws draws({0.99, 0.0, 0.5});  // evasion 98, hit 0
  b.Act(1, false, false, true);
  EXPECT_EQ(b.display->played.size(), 1u);
  EXPECT_EQ(b.enemy.UnitNowHP(), 100);
}

// Effects of the longest frames, the most frames and runs the effect
// wizard allows end by themselves a minute after the strike began; the
// action's result is that of the same strike with short effects.
TEST(ActionEffects, AStrikesEffectsEndAMinuteAfterItBeganWithTheSameResult) {
  struct Outcome {
    std::uint32_t lasted;
    std::int16_t enemyHP, exp;
  };
  // Runs one whole action with the same effect in all three slots and returns the test-clock time
  // it took, the enemy's HP and the user's experience.
  const auto strike = [](std::int16_t interval, std::int16_t frames, std::int16_t times) {
    Skirmish b;
    gvtest::TempDir dir;
    for (std::int16_t k = 0; k < 3; ++k)
      b.field.cEffect(k).InputFile(WriteEffect(dir, "fx" + std::to_string(k), frames, interval, times));
    b.Choose(1, 21, 5, 4);
    FixedDraws draws({0.5, 0.5});
    const std::uint32_t start = b.clock.clock().Now();
    b.Act(1, true, true, true);
    // No effect of the strike may still be held once Act has returned.
    EXPECT_FALSE(b.field.Effects().Striking());
    return Outcome{b.clock.clock().Now() - start, b.enemy.UnitNowHP(), b.user.UnitExp()};
  };
  // The sample is short (6 frames of 60 ms); the held cases use 32767 ms per frame, so even 6
  // frames (196602 ms) pass a minute and must be cut at kStrikeMost.
  const Outcome sample = strike(60, 6, 1);
  for (const auto& [interval, frames, times] :
       std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>>{{32767, 6, 1}, {32767, 255, 9}}) {
    SCOPED_TRACE(std::to_string(frames) + " x " + std::to_string(times));
    const Outcome held = strike(interval, frames, times);
    EXPECT_LT(sample.enemyHP, 100);
    EXPECT_EQ(held.enemyHP, sample.enemyHP);
    EXPECT_EQ(held.exp, sample.exp);
    EXPECT_GE(held.lasted, EffectHold::kStrikeMost) << "the effects play their minute";
    EXPECT_LE(held.lasted, EffectHold::kStrikeMost + sample.lasted) << "and no more";
  }
}

// Every ending, whether a result was shown or not, closes with the plain redraw, resets FrameCount
// to 0 and clears the marks; only a shown result earns experience.
TEST(ActionEnd, RedrawExperienceAndNothingLeftMarked) {
  struct Case {
    const char* name;
    std::uint8_t force, defense;
    std::vector<double> draws;
    std::int16_t exp;
  };
  const std::vector<Case> cases = {
      {"a shown result earns at least 1", 162, 0, {0.99, 0.0}, 1},
      {"a miss is shown and earns too", 21, 2, {0.99, 0.0, 0.0}, 1},
      {"a force type without rules shows nothing and earns nothing", 99, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skirmish b;
    b.Choose(1, c.force, 5, 4).SetAbilityDefenseType(1, c.defense);
    // Magic defence 99 is set in every case so that defence type 2 with a 0.99 draw gives the miss
    // case.
    Tune(b.enemy, &clsResUnit::SetUnitMgDEF, &clsResUnit::UnitNowMgDEF, 99);
    FixedDraws draws(c.draws);
    b.Act(1);
    EXPECT_TRUE(b.EndedWithRedraw());
    EXPECT_EQ(b.user.UnitExp(), c.exp);
    EXPECT_EQ(b.field.FrameCount, 0);
    EXPECT_EQ(gvtest::Marks(b.map()), Rows(9, "........."));
  }
}

}  // namespace
