// The computer side's turn on small open fields: which strategy a unit
// reads (danger to itself or to a friend), what it does when none can be
// read, confusion, the order of acting and walking, walking into reach,
// delayed actions, random action kinds and the movement kinds.
#include <gtest/gtest.h>

#include "battle/ActionFixture.h"
#include "player/battle/ComputerDecision.h"
#include "player/battle/ComputerTurnActions.h"
#include "player/battle/StrategyRows.h"
#include "support/TempDir.h"

namespace gvtest {
namespace {

// Stands in for the turn's effects: every chosen ability, execution, delay request, caption and
// error sound is stored in call order so a test can read back what the turn did. Tests assign a
// fresh RecordingActions between cases, which also drops any onExecute hook.
struct RecordingActions : gv::ComputerTurnActions {
  struct Choice {
    std::int16_t n, number, x, y;
    bool item;
  };
  std::vector<Choice> chosen;
  std::vector<std::int16_t> executed, delayed;
  std::vector<std::string> captions;
  int errors = 0;
  // Returned for every unit's selected ability delay. With 0 the chosen ability is expected to run
  // through ExecuteUnitAbility; the delayed-ability test sets 40 and expects SetUnitDelayNeeds
  // instead.
  std::int16_t delay = 0;

  void SetUnitSelectedAbility(std::int16_t n, std::int16_t number, std::uint8_t x, std::uint8_t y,
                              bool item) override {
    // The target cell arrives as two unsigned bytes and is stored widened, so it compares directly
    // with the pairs that Cell returns.
    chosen.push_back({n, number, x, y, item});
  }
  std::int16_t GetUnitSelectedAbilityDelay(std::int16_t) override { return delay; }
  void SetUnitDelayNeeds(std::int16_t n) override { delayed.push_back(n); }
  void ExecuteUnitAbility(std::int16_t n) override {
    executed.push_back(n);
    // Runs at the moment of the action, so a test can see the field then. For example, the
    // walk-after-acting test records the actor's cell here to show that the action came before the
    // walk.
    if (onExecute) onExecute();
  }
  std::function<void()> onExecute;
  void AlartMessage(const std::string& text) override { captions.push_back(text); }
  void PlayErrorSound() override { ++errors; }
};

// An open 9 x 9 field; enemy unit 9 acts, unit 1 of the party is its foe.
using CellPair = std::pair<std::int16_t, std::int16_t>;
// Builds a cell pair in the form Cell returns, for comparisons.
CellPair At(std::int16_t x, std::int16_t y) { return {x, y}; }

class ComputerSideTest : public ::testing::Test {
 public:
  // The project's default strategy is emptied, so a unit reads only the strategy files a test
  // writes. The actor is then placed at (4, 1).
  ComputerSideTest() {
    battle.host.story.PROPERTY().SetBalanceDefaultStrategy("");
    Actor(4, 1);
  }

  // The acting enemy at (x, y) with move 4 and jump 3, reading "normal".
  gv::clsResUnit& Actor(std::int16_t x, std::int16_t y) {
    // Enemy 9 faces 2 and names three strategy files. The danger test shows which one a turn
    // reads: "normal" when nobody is hurt, "self" when the unit itself is hurt, "friend" when a
    // friend in reach is hurt. No file exists until Strategy writes it.
    gv::clsResUnit& u = Unit(9, x, y, 2);
    battle.host.p2.SetMemberStrategyDefault(9, "normal");
    battle.host.p2.SetMemberStrategySelfDanger(9, "self");
    battle.host.p2.SetMemberStrategyFriendDanger(9, "friend");
    return u;
  }
  gv::clsResUnit& Unit(std::int16_t n, std::int16_t x, std::int16_t y, std::int16_t facing = 0) {
    // Move 4 and jump 3 bound a turn's walk; the goal-seeking test checks a walk of at most 4
    // cells.
    gv::clsResUnit& u = battle.Place(n, x, y, facing);
    u.SetUnitBaseMove(4);
    u.SetUnitBaseJump(3);
    return u;
  }
  // Ability `a` of a unit's class: force type, range, delay.
  void Ability(std::int16_t n, std::int16_t a, std::uint8_t force, std::uint8_t range, std::uint8_t delay = 0) {
    // Abilities are written on class 1 with height 9. Force types 11 to 15 also set
    // EnabledWeaponR, so the right weapon takes part; the bow test relies on this with type 15.
    gv::clsResJob& job = battle.Unit(n).ResJob(1);
    job.SetAbilityName(a, "ability" + std::to_string(a));
    job.SetAbilityForceType(a, force);
    job.SetAbilityRange(a, range);
    job.SetAbilityHeight(a, 9);
    job.SetAbilityDelay(a, delay);
    if (force >= 11 && force <= 15) battle.Unit(n).EnabledWeaponR = true;
  }
  void Strategy(const std::string& name, const StrategyRows& rows) {
    // The file goes into the temp folder that Decide passes to StrategySelect. Writing the same
    // name again replaces what the next Decide reads.
    ASSERT_TRUE(WriteStrategy(folder.File(name + ".stg"), rows));
  }
  void Decide(std::int16_t n = 9) {
    // One computer turn for unit n; every effect goes through `actions`.
    gv::ComputerDecision::StrategySelect(battle.field, battle.host, actions, folder.path(), n);
  }
  std::pair<std::int16_t, std::int16_t> Cell(std::int16_t n) {
    std::int16_t x = -1, y = -1;
    // Unit numbers above 8 are side-2 members: 9 is side 2 member 1 and 10 is member 2, which is
    // why SetUnitPosition(2, 2, ...) moves unit 10.
    battle.field.GetUnitPosition(n > 8 ? 2 : 1, static_cast<std::int16_t>(n > 8 ? n - 8 : n), x, y, false);
    return {x, y};
  }
  // Leaves the unit with a tenth of its hit points.
  void Hurt(std::int16_t n) {
    gv::clsResUnit& u = battle.Unit(n);
    // Removes nine tenths of the maximum with integer division, for example max 55 gives -49. The
    // result is a tenth only from full hit points, so the danger tests first add 999.
    u.SetUnitChangeHP(static_cast<std::int16_t>(-(u.UnitMaxHP() * 9 / 10)));
  }
  // A turn must leave none of its range marks behind: all nine rows of nine cells must read as the
  // unmarked pattern.
  bool NoMarksLeft() { return Marks(battle.map()) == std::vector<std::string>(9, "........."); }

  // Declared before battle, so it is built first and outlives it. Tests that need particular draws
  // open their own FixedDraws in a narrower scope.
  FixedDraws draws{{}};
  ActionBattle battle;
  TempDir folder;
  RecordingActions actions;
};

// The foe is two cells away and the range is 3, so the attack reaches from (4, 1). All movement
// kinds are 0, so the actor's cell must stay unchanged.
TEST_F(ComputerSideTest, AnAbilityInReachIsUsedWithoutWalking) {
  Unit(1, 4, 3);
  Ability(9, 1, 21, 3);
  Strategy("normal", {0, {3, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  Decide();
  ASSERT_EQ(actions.chosen.size(), 1U);
  EXPECT_EQ(actions.chosen[0].number, 1);
  EXPECT_EQ(std::make_pair(actions.chosen[0].x, actions.chosen[0].y), Cell(1));
  EXPECT_FALSE(actions.chosen[0].item);
  EXPECT_EQ(actions.executed, std::vector<std::int16_t>{9});
  EXPECT_EQ(Cell(9), At(4, 1));
  EXPECT_TRUE(NoMarksLeft());
}

TEST_F(ComputerSideTest, AUnitThatActedFromItsCellMayWalkAfterwards) {
  Unit(1, 4, 6);
  // Range 5 reaches the foe at (4, 6) exactly from (4, 1). The approach kind 2 then applies only
  // after the action.
  Ability(9, 1, 21, 5);
  Strategy("normal", {0, {3, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  CellPair actedAt{-1, -1};
  actions.onExecute = [&] { actedAt = Cell(9); };
  Decide();
  EXPECT_EQ(actedAt, At(4, 1));
  EXPECT_EQ(Cell(9), At(4, 3)) << "after acting it keeps its distance: 0.8 of its move";
}

// Force type 11 with range 1 cannot reach the foe at (4, 5) from (4, 1). The unit must end at (4,
// 4), facing the foe as GetBestDirection gives it, and act once.
TEST_F(ComputerSideTest, AWeaponOutOfReachWalksNextToItsTargetFirstAndFacesIt) {
  Unit(1, 4, 5);
  Ability(9, 1, 11, 1);
  Strategy("normal", {0, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  Decide();
  EXPECT_EQ(Cell(9), At(4, 4));
  EXPECT_EQ(battle.field.GetUnitDirection(9),
            gv::clsGorvBattleField::GetBestDirection(4, 4, 4, 5));
  ASSERT_EQ(actions.chosen.size(), 1U);
  EXPECT_EQ(std::make_pair(actions.chosen[0].x, actions.chosen[0].y), Cell(1));
  EXPECT_EQ(actions.executed.size(), 1U);
}

// A shot of range 1 from a bow of range 3 reaches a foe three cells away,
// whichever side shoots: the marks show the cell, the shot strikes, and the
// computer's unit plans with the same reach, so it shoots from where it
// stands instead of walking up first.
TEST_F(ComputerSideTest, ABowReachesAsFarForEitherSide) {
  // Each side shoots in turn. Every pass starts from FormatUnit(0) and a fresh RecordingActions,
  // then places both units again at (4, 1) and (4, 4), three cells apart.
  for (const std::int16_t shooter : {9, 1}) {
    SCOPED_TRACE(shooter == 1 ? "a party unit" : "a computer unit");
    battle.map().FormatUnit(0);
    actions = RecordingActions();
    Actor(4, 1);
    Unit(1, 4, 4);
    const std::int16_t foe = shooter == 1 ? 9 : 1;
    // The ability's own range is 1; only the bow's range of 3 can make the foe's cell reachable.
    Ability(shooter, 1, 15, 1);
    battle.Unit(shooter).ResEquipWeapon(1).SetWeaponEffectType(4);  // a bow
    battle.Unit(shooter).ResEquipWeapon(1).SetWeaponRange(3);
    battle.Unit(shooter).ResEquipWeapon(1).SetWeaponHeight(1);
    const auto foeCell = Cell(foe);
    // Marking the reach must put mark 2 on the foe's cell. The marks are cleared again before
    // acting.
    battle.field.FieldSetAttackableCell(shooter, 1, false);
    EXPECT_EQ(battle.map().FieldGraphicTopIndex(foeCell.first, foeCell.second), 2) << "the foe's cell is in range";
    battle.field.FieldCellTopClear();
    // Fills in the selection the same way for both sides. The party unit aims straight at the foe;
    // the computer unit reuses the cell it chose.
    const auto aim = [&](std::int16_t x, std::int16_t y) {
      gv::clsResUnit& u = battle.Unit(shooter);
      u.SetSelectedAbilityIsItem(false);
      u.SetSelectedAbilityNumber(1);
      u.SetSelectedAbilityPosX(static_cast<std::uint8_t>(x));
      u.SetSelectedAbilityPosY(static_cast<std::uint8_t>(y));
    };
    if (shooter == 1) {
      aim(foeCell.first, foeCell.second);
      // The draws and the message-box answer stay in scope only for this branch's Act.
      FixedDraws draws({0.5, 0.5});
      battle.dialogs.AnswerMsgBox(gv::mb::Ok);  // the field has no swing effect to show
      battle.Act(shooter);
    } else {
      Strategy("normal", {0, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}});
      Decide();
      EXPECT_EQ(Cell(9), At(4, 1)) << "it shoots from where it stands";
      ASSERT_EQ(actions.chosen.size(), 1U);
      EXPECT_EQ(std::make_pair(actions.chosen[0].x, actions.chosen[0].y), foeCell);
      EXPECT_EQ(actions.executed, std::vector<std::int16_t>{9});
      // The shot it chose, carried out.
      aim(actions.chosen[0].x, actions.chosen[0].y);
      FixedDraws draws({0.5, 0.5});
      battle.dialogs.AnswerMsgBox(gv::mb::Ok);
      battle.Act(shooter);
    }
    EXPECT_LT(battle.Unit(foe).UnitNowHP(), battle.Unit(foe).UnitMaxHP()) << "the shot struck";
  }
}

// The first value, 1, makes the unit walk before acting. With move 4 from (4, 1) it can reach (4,
// 5), beside the foe at (4, 6), and then strike with range 1.
TEST_F(ComputerSideTest, MovingFirstApproachesThenActsFromTheNewCell) {
  Unit(1, 4, 6);
  Ability(9, 1, 11, 1);
  Strategy("normal", {1, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  Decide();
  const auto at = Cell(9);
  EXPECT_EQ(std::abs(at.first - 4) + std::abs(at.second - 6), 1) << "next to the foe: a close attack waits";
  ASSERT_EQ(actions.chosen.size(), 1U);
  EXPECT_EQ(std::make_pair(actions.chosen[0].x, actions.chosen[0].y), Cell(1));
}

// Every case rebuilds the same scene: actor 9 and friend 10 side by side, the foe two cells off.
// Ability 1 (force 21) must hit the foe; ability 2 (force 121) must go to the friend.
TEST_F(ComputerSideTest, TheStrategyFollowsWhoIsInDanger) {
  struct Case {
    const char* name;
    std::function<void(ComputerSideTest&)> set;
    const char* expect;  // "attack", "flee" or "heal"
  } const cases[] = {
      {"nobody hurt", [](ComputerSideTest&) {}, "attack"},
      {"itself hurt", [](ComputerSideTest& t) { t.Hurt(9); }, "flee"},
      {"a friend within reach hurt", [](ComputerSideTest& t) { t.Hurt(10); }, "heal"},
      {"both hurt, the friend as much",
       [](ComputerSideTest& t) {
         t.Hurt(9);
         t.Hurt(10);
       },
       "heal"},
      {"a friend hurt out of reach",
       [](ComputerSideTest& t) {
         t.battle.field.SetUnitPosition(2, 2, 8, 8);
         t.Hurt(10);
       },
       "attack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle.map().FormatUnit(0);
    actions = RecordingActions();
    Actor(4, 1);
    Unit(10, 5, 1);
    Unit(1, 4, 3);
    Ability(9, 1, 21, 3);
    Ability(9, 2, 121, 3);
    // Both enemies are raised by 999 first, so a later Hurt leaves exactly a tenth.
    battle.Unit(9).SetUnitChangeHP(999);
    battle.Unit(10).SetUnitChangeHP(999);
    Strategy("normal", {0, {3, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    Strategy("self", {0, {0, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    Strategy("friend", {0, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    c.set(*this);
    // Read after c.set, because one case moves the friend to (8, 8).
    const auto friendCell = Cell(10);
    Decide();
    const std::string expect = c.expect;
    // The "self" strategy only flees (movement kind 3), so nothing is chosen and the actor leaves
    // (4, 1).
    if (expect == "flee") {
      EXPECT_TRUE(actions.chosen.empty());
      EXPECT_NE(Cell(9), At(4, 1));
    } else {
      ASSERT_EQ(actions.chosen.size(), 1U);
      const auto target = std::make_pair(actions.chosen[0].x, actions.chosen[0].y);
      EXPECT_EQ(actions.chosen[0].number, expect == "heal" ? 2 : 1);
      EXPECT_EQ(target, expect == "heal" ? friendCell : Cell(1));
    }
  }
}

// Member 9 names "normal", but no file of that name is written here, so the turn cannot read a
// strategy. The message depends on whether the project default is empty or names a file that is
// absent.
TEST_F(ComputerSideTest, WithoutAStrategyToReadTheUnitWaitsAndSaysWhy) {
  Unit(1, 4, 3);
  Ability(9, 1, 21, 3);
  struct Case {
    const char* defaultStrategy;
    const char* message;
  } const cases[] = {
      {"", gv::ComputerDecision::kNoDefaultStrategy},
      {"nothere", gv::ComputerDecision::kDefaultStrategyMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultStrategy);
    actions = RecordingActions();
    battle.host.story.PROPERTY().SetBalanceDefaultStrategy(c.defaultStrategy);
    const std::uint32_t start = battle.clock.clock().Now();
    Decide();
    EXPECT_EQ(actions.errors, 1);
    // The message is shown and then the caption is blanked. The clock check requires at least 5000
    // ms between the two.
    EXPECT_EQ(actions.captions, (std::vector<std::string>{c.message, ""}));
    EXPECT_GE(battle.clock.clock().Now() - start, 5000U);
    EXPECT_TRUE(actions.chosen.empty());
    EXPECT_TRUE(NoMarksLeft());
  }
  // A member without a strategy of its own plays the project's default.
  Strategy("standard", {0, {3, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  battle.host.story.PROPERTY().SetBalanceDefaultStrategy("standard");
  // With the member's own name empty, the project default "standard" is read instead.
  battle.host.p2.SetMemberStrategyDefault(9, "");
  actions = RecordingActions();
  Decide();
  EXPECT_EQ(actions.errors, 0);
  EXPECT_TRUE(actions.captions.empty());
  EXPECT_EQ(actions.chosen.size(), 1U);
}

TEST_F(ComputerSideTest, ConfusionOfTenTakesTheWalkAndTheAction) {
  Unit(1, 4, 3);
  Ability(9, 1, 21, 3);
  Strategy("normal", {0, {3, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  // A confusion value of 10 must stop both the attack in reach and the approach walk.
  battle.host.p2.SetMemberStatusConfusion(9, 10);
  Decide();
  EXPECT_TRUE(actions.chosen.empty());
  EXPECT_EQ(Cell(9), At(4, 1));
}

// A first movement kind of 0 stops the walk even though the later kinds are 2. Rewriting "normal"
// with 2 first shows that the same scene does walk.
TEST_F(ComputerSideTest, AFirstMovementKindOfNoneNeverWalks) {
  Unit(1, 4, 7);
  Strategy("normal", {0, {0, 0, 0}, {0, 0, 0}, {0, 2, 2}});
  Decide();
  EXPECT_EQ(Cell(9), At(4, 1));
  Strategy("normal", {0, {0, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  Decide();
  EXPECT_NE(Cell(9), At(4, 1)) << "approaching walks";
}

TEST_F(ComputerSideTest, ADelayedAbilityHoldsTheUnitWhereItStands) {
  Unit(1, 4, 3);
  // The ability delay and the recorded delay are both 40, so the turn must request the delay, skip
  // execution and stay put despite the approach kind.
  Ability(9, 1, 21, 3, 40);
  actions.delay = 40;
  Strategy("normal", {0, {3, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  Decide();
  EXPECT_EQ(actions.delayed, std::vector<std::int16_t>{9});
  EXPECT_TRUE(actions.executed.empty());
  EXPECT_EQ(Cell(9), At(4, 1));
}

TEST_F(ComputerSideTest, AnActionKindAboveFourIsDrawnAnewEachTurn) {
  Unit(1, 4, 3);
  Ability(9, 1, 21, 3);
  Strategy("normal", {0, {7, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  {
    FixedDraws kind({0.55});  // 2.75: an attacking ability (3)
    Decide();
  }
  EXPECT_EQ(actions.chosen.size(), 1U);
  actions = RecordingActions();
  {
    FixedDraws kind({0.95});  // 4.75: 5, which does nothing
    Decide();
  }
  EXPECT_TRUE(actions.chosen.empty());
}

TEST_F(ComputerSideTest, MovementKindsWalkWhereTheySayOrPassOn) {
  struct Case {
    const char* name;
    std::int16_t x, y;    // the actor's cell
    std::uint8_t kind;
    bool walks;
  } const cases[] = {
      {"flee", 4, 4, 3, true},
      {"to the centre from a corner", 0, 8, 7, true},
      {"to the centre, already there", 4, 4, 7, false},
      {"to the nearer edge", 6, 4, 8, true},
      {"to the left edge", 2, 4, 8, true},
      {"to the top edge", 4, 2, 8, true},
      {"to the edge, already near one", 1, 4, 8, false},
      {"to the friend in danger, nobody in danger", 4, 4, 1, false},
      {"to its own base in column 0", 4, 4, 4, false},
      {"to the opponents' base, none on the field", 4, 4, 5, false},
      {"to its own leader, being the leader", 4, 4, 6, false},
      {"an unknown kind", 4, 4, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle.map().FormatUnit(0);
    Actor(c.x, c.y);
    Unit(1, 2, 7);
    // The enemy's own base marker sits in column 0 for every case; the base and leader cases
    // expect no walk.
    battle.map().SetFieldUnitIndex(0, 4, gv::kBaseMarker2);
    Strategy("normal", {0, {0, 0, 0}, {0, 0, 0}, {c.kind, 0, 0}});
    Decide();
    EXPECT_EQ(Cell(9) != At(c.x, c.y), c.walks);
    // A fleeing unit that moved must face back toward (4, 4), where it started.
    if (c.kind == 3 && c.walks) {
      const auto at = Cell(9);
      EXPECT_EQ(battle.field.GetUnitDirection(9),
                gv::clsGorvBattleField::GetBestDirection(static_cast<std::uint8_t>(at.first),
                                                         static_cast<std::uint8_t>(at.second), 4, 4))
          << "a fleeing unit faces back toward its old cell";
    }
    EXPECT_TRUE(NoMarksLeft());
  }
}

TEST_F(ComputerSideTest, MovementKindsThatFindTheirGoalWalkTowardItAndFaceTheirTarget) {
  // Enemy leader 9 at (4, 1), the party's leader 1 at (2, 7), the enemy's
  // own base in column 0 unless a case moves it.
  struct Case {
    const char* name;
    std::int16_t n;  // the acting unit
    std::uint8_t kind;
    CellPair goal, faces;
    std::function<void(ComputerSideTest&)> set;
  } const cases[] = {
      {"to the friend in danger", 9, 1, At(4, 5), At(4, 5),
       [](ComputerSideTest& t) {
         t.Unit(10, 4, 5);
         t.battle.Unit(9).SetUnitChangeHP(999);
         t.Hurt(10);
       }},
      {"to its own base", 9, 4, At(4, 8), At(4, 8),
       [](ComputerSideTest& t) {
         t.battle.map().SetFieldUnitIndex(0, 4, 0);
         t.battle.map().SetFieldUnitIndex(4, 8, gv::kBaseMarker2);
       }},
      {"to the opponents' base", 9, 5, At(4, 8), At(4, 8),
       [](ComputerSideTest& t) { t.battle.map().SetFieldUnitIndex(4, 8, gv::kBaseMarker1); }},
      {"to its own leader, facing the other side's", 10, 6, At(4, 1), At(2, 7),
       [](ComputerSideTest& t) { t.Unit(10, 6, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle.map().FormatUnit(0);
    actions = RecordingActions();
    Actor(4, 1);
    Unit(1, 2, 7);
    battle.map().SetFieldUnitIndex(0, 4, gv::kBaseMarker2);
    c.set(*this);
    // The acting unit may be 10, so its own three strategy names are set here.
    battle.host.p2.SetMemberStrategyDefault(c.n, "normal");
    battle.host.p2.SetMemberStrategySelfDanger(c.n, "self");
    battle.host.p2.SetMemberStrategyFriendDanger(c.n, "friend");
    // All three files hold the same movement kind, so whichever one a case's danger selects, the
    // same movement is tested.
    for (const char* file : {"normal", "self", "friend"})
      Strategy(file, {0, {0, 0, 0}, {0, 0, 0}, {c.kind, 0, 0}});
    // Each case checks three things: the walk shortens the Manhattan distance to the goal, it
    // stays within move 4, and it ends facing `faces` (for unit 10, the other side's leader at (2,
    // 7)).
    const CellPair from = Cell(c.n);
    auto distance = [&c](CellPair at) { return std::abs(at.first - c.goal.first) + std::abs(at.second - c.goal.second); };
    Decide(c.n);
    const CellPair to = Cell(c.n);
    EXPECT_LT(distance(to), distance(from)) << "from (" << from.first << ", " << from.second << ") to (" << to.first
                                            << ", " << to.second << ")";
    EXPECT_LE(std::abs(to.first - from.first) + std::abs(to.second - from.second), 4) << "within one turn's move";
    EXPECT_EQ(battle.field.GetUnitDirection(c.n),
              gv::clsGorvBattleField::GetBestDirection(static_cast<std::uint8_t>(to.first),
                                                       static_cast<std::uint8_t>(to.second),
                                                       static_cast<std::uint8_t>(c.faces.first),
                                                       static_cast<std::uint8_t>(c.faces.second)));
    EXPECT_TRUE(NoMarksLeft());
  }
}

// Movement kind 9 walks at random.
TEST_F(ComputerSideTest, ARandomWalkStaysWithinReach) {
  Unit(1, 2, 7);
  Strategy("normal", {0, {0, 0, 0}, {0, 0, 0}, {9, 0, 0}});
  // Draws of 1.0 and above the field are refused without reading it; the
  // first draw inside the reach is taken.
  FixedDraws cells({0.99, 0.99, 0.6, 0.2});
  Decide();
  EXPECT_EQ(Cell(9), At(5, 2));
}

}  // namespace
}  // namespace gvtest
