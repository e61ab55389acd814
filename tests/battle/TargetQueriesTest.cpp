// The computer side's questions: open lines, the first cell a shot hits,
// which unit to aim at, and which marked cell to move to.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "battle/TargetSearch.h"
#include "platform/Random.h"

using namespace gv;
using gvtest::Battle;
using Rows = std::vector<std::string>;

namespace {

struct Cell {
  std::int16_t x, y;
  bool operator==(const Cell&) const = default;
};

// Random draws fixed for one test, and the seeded sequence back afterwards.
struct Draws {
  explicit Draws(std::vector<double> fractions) { SetRandomSequence(std::move(fractions)); }
  ~Draws() { SetRandomSequence({}); }
};

// A field with the acting unit in own slot 1 (field unit 1); members are
// numbered slot + 8 in the enemy party and slot in the own one.
struct Skirmish : Battle {
  explicit Skirmish(const Rows& rows, Cell actor = {4, 4}, std::int16_t move = 3) {
    gvtest::DrawMap(map(), rows);
    clsResUnit& u = host.Enlist(1, 1, 1);
    u.SetUnitBaseMove(move);
    u.SetUnitBaseJump(1);
    Put(1, 1, actor);
  }
  clsResUnit& Put(std::int16_t player, std::int16_t slot, Cell at) {
    clsResUnit& u = host.Enlist(player, slot, player == 1 ? slot : static_cast<std::int16_t>(slot + 8));
    field.SetUnitPosition(player, slot, static_cast<std::uint8_t>(at.x), static_cast<std::uint8_t>(at.y));
    return u;
  }
  clsResUnit& Enemy(std::int16_t slot, Cell at) { return Put(2, slot, at); }
  clsResUnit& Friend(std::int16_t slot, Cell at) { return Put(1, slot, at); }
  void KnockOut(std::int16_t player, std::int16_t slot, std::uint8_t times = 1) {
    host.Party(player).SetMemberDead(player == 1 ? slot : static_cast<std::int16_t>(slot + 8), times);
  }
};

const Rows kOpen9 = Rows(9, ".........");

}  // namespace

TEST(StraightLine, OpenOrClosed) {
  struct Case {
    const char* name;
    std::function<void(clsResBattleField&)> setUp;
    Cell from, to;
    std::uint8_t range, height, checkEnemy, checkUs, checkObject;
    bool open;
  };
  const std::vector<Case> cases = {
      {"an open row", nullptr, {0, 1}, {4, 1}, 4, 0, 1, 1, 1, true},
      {"beyond the range", nullptr, {0, 1}, {4, 1}, 3, 0, 1, 1, 1, false},
      {"a diagonal, whatever the range", nullptr, {0, 1}, {2, 2}, 255, 9, 0, 0, 0, false},
      {"a cell to itself", nullptr, {2, 1}, {2, 1}, 0, 0, 1, 1, 1, true},
      {"a friend between", [](auto& m) { m.SetFieldUnitIndex(2, 1, 3); }, {0, 1}, {4, 1}, 4, 0, 0, 1, 0, false},
      {"a friend between, not checked",
       [](auto& m) { m.SetFieldUnitIndex(2, 1, 3); },
       {0, 1},
       {4, 1},
       4,
       0,
       1,
       0,
       0,
       true},
      {"only 1 checks", [](auto& m) { m.SetFieldUnitIndex(2, 1, 3); }, {0, 1}, {4, 1}, 4, 0, 0, 2, 0, true},
      {"an enemy between", [](auto& m) { m.SetFieldUnitIndex(1, 1, 12); }, {0, 1}, {4, 1}, 4, 0, 1, 0, 0, false},
      {"an enemy between, only friends checked",
       [](auto& m) { m.SetFieldUnitIndex(1, 1, 12); },
       {0, 1},
       {4, 1},
       4,
       0,
       0,
       1,
       0,
       true},
      {"a base marker is nobody's",
       [](auto& m) { m.SetFieldUnitIndex(2, 1, kBaseMarker2); },
       {0, 1},
       {4, 1},
       4,
       0,
       1,
       1,
       0,
       true},
      {"a unit at the far end", [](auto& m) { m.SetFieldUnitIndex(4, 1, 9); }, {0, 1}, {4, 1}, 4, 0, 1, 1, 0, true},
      {"an object at the far end",
       [](auto& m) { m.SetFieldGraphicObjectIndex(4, 1, 5); },
       {0, 1},
       {4, 1},
       4,
       0,
       0,
       0,
       1,
       false},
      {"an object at the near end",
       [](auto& m) { m.SetFieldGraphicObjectIndex(0, 1, 5); },
       {0, 1},
       {4, 1},
       4,
       0,
       0,
       0,
       1,
       false},
      {"an object, not checked",
       [](auto& m) { m.SetFieldGraphicObjectIndex(2, 1, 5); },
       {0, 1},
       {4, 1},
       4,
       0,
       0,
       0,
       0,
       true},
      {"a cell exactly the height above",
       [](auto& m) { m.SetFieldGraphicSideIndex(2, 1, 3); },
       {0, 1},
       {4, 1},
       4,
       2,
       0,
       0,
       0,
       true},
      {"one level more", [](auto& m) { m.SetFieldGraphicSideIndex(2, 1, 4); }, {0, 1}, {4, 1}, 4, 2, 0, 0, 0, false},
      {"ends further apart than the height",
       [](auto& m) { m.SetFieldGraphicSideIndex(0, 3, 4); },
       {0, 3},
       {0, 0},
       4,
       2,
       0,
       0,
       0,
       false},
      {"along a column going back",
       [](auto& m) { m.SetFieldGraphicSideIndex(0, 0, 3); },
       {0, 3},
       {0, 0},
       4,
       2,
       1,
       1,
       1,
       true},
  };
  for (const Case& c : cases) {
    Battle b;
    gvtest::DrawMap(b.map(), {".....", ".....", ".....", "....."});
    if (c.setUp) c.setUp(b.map());
    EXPECT_EQ(
        b.field.FieldCheckStraightLine(1, static_cast<std::uint8_t>(c.from.x), static_cast<std::uint8_t>(c.from.y),
                                       static_cast<std::uint8_t>(c.to.x), static_cast<std::uint8_t>(c.to.y), c.range, 0,
                                       c.height, c.checkEnemy, c.checkUs, c.checkObject),
        c.open)
        << c.name;
  }
}

TEST(StraightLine, SidesFollowTheActingUnit) {
  Battle b;
  gvtest::DrawMap(b.map(), {"....."});
  b.map().SetFieldUnitIndex(2, 0, 11);
  // For an enemy unit acting, unit 11 is one of its own.
  EXPECT_FALSE(b.field.FieldCheckStraightLine(9, 0, 0, 4, 0, 4, 0, 0, 0, 1, 0));
  EXPECT_TRUE(b.field.FieldCheckStraightLine(9, 0, 0, 4, 0, 4, 0, 0, 1, 0, 0));
  EXPECT_TRUE(b.field.FieldCheckStraightLine(1, 0, 0, 4, 0, 4, 0, 0, 0, 1, 0));
}

TEST(FirstTarget, AShotHitsWhatRisesIntoItsFlight) {
  struct Case {
    const char* name;
    Rows map;
    std::function<void(clsResBattleField&)> setUp;
    Cell target;
    std::int16_t range;
    Cell hit;
  };
  const std::vector<Case> cases = {
      {"nothing in the way", {"......."}, nullptr, {4, 0}, 9, {4, 0}},
      {"a unit between on level ground",
       {"......."},
       [](auto& m) { m.SetFieldUnitIndex(1, 0, 10); },
       {2, 0},
       9,
       {1, 0}},
      {"a base marker counts as a unit",
       {"......."},
       [](auto& m) { m.SetFieldUnitIndex(1, 0, kBaseMarker1); },
       {2, 0},
       9,
       {1, 0}},
      // From 3 high the flight runs at 5: a unit on ground 5 below reaches 4 and is passed over.
      {"a unit five below the flight", {"303...."}, [](auto& m) { m.SetFieldUnitIndex(1, 0, 10); }, {2, 0}, 9, {2, 0}},
      {"a unit four below", {"202...."}, [](auto& m) { m.SetFieldUnitIndex(1, 0, 10); }, {2, 0}, 9, {1, 0}},
      {"ground as high as the flight", {".2....."}, nullptr, {4, 0}, 9, {1, 0}},
      {"an object six below the flight",
       {"4.0.4.."},
       [](auto& m) { m.SetFieldGraphicObjectIndex(2, 0, 3); },
       {4, 0},
       9,
       {2, 0}},
      {"an object seven below", {"5.0.5.."}, [](auto& m) { m.SetFieldGraphicObjectIndex(2, 0, 3); }, {4, 0}, 9, {4, 0}},
      {"nothing hit within the range: the target",
       {"......."},
       [](auto& m) { m.SetFieldUnitIndex(3, 0, 10); },
       {5, 0},
       2,
       {5, 0}},
      // Falling from 6 to 0 over 4 cells the first step flies at -6 \ 4 + 8
      // = 7 (toward zero, not down to 6): ground 6 high is cleared.
      {"the flight height divides toward zero", {"66000.."}, nullptr, {4, 0}, 9, {4, 0}},
      {"a target off the row and column", {".......", ".9....."}, nullptr, {2, 1}, 9, {2, 1}},
      {"along a column", {"0", "0", "3", "0"}, nullptr, {0, 3}, 9, {0, 2}},
  };
  for (const Case& c : cases) {
    Battle b;
    gvtest::DrawMap(b.map(), c.map);
    if (c.setUp) c.setUp(b.map());
    Cell hit{-9, -9};
    EXPECT_TRUE(b.field.FieldGetFirstTarget(0, 0, c.target.x, c.target.y, c.range, 0, hit.x, hit.y));
    EXPECT_EQ(hit, c.hit) << c.name;
  }
}

TEST(EnemyChoice, NearestByStepsWithinTwentyLaterSlotOnATie) {
  Skirmish s(kOpen9);
  s.Enemy(1, {4, 0});
  s.Enemy(2, {0, 4});
  s.field.FieldSetWalkableCell(1, true, false, 0);
  Cell at{-9, -9};
  EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 0, 1, 1, 0, 0, at.x, at.y), 10);
  EXPECT_EQ(at, (Cell{0, 4}));

  // Along a 24-cell row: 20 steps to its neighbour is near enough, 21 is not.
  for (auto [enemyX, expected] : std::vector<std::pair<std::int16_t, std::int16_t>>{{21, 9}, {22, 0}}) {
    Skirmish far({"........................"}, {0, 0}, 9);
    far.Enemy(1, {enemyX, 0});
    far.field.FieldSetWalkableCell(1, true, false, 50);
    Cell cell{-9, -9};
    EXPECT_EQ(far.field.FieldGetEnemyNumber(1, 0, 1, 1, 0, 0, cell.x, cell.y), expected) << enemyX;
    EXPECT_EQ(cell, (expected ? Cell{enemyX, 0} : Cell{-9, -9})) << "left as it was when none is chosen";
  }
}

TEST(EnemyChoice, NearestWithAStraightActionCountsOnlyOpenNeighbours) {
  for (auto [range, expected] : std::vector<std::pair<std::uint8_t, std::int16_t>>{{0, 0}, {1, 9}}) {
    Skirmish s(kOpen9);
    s.Enemy(1, {4, 1});
    s.field.FieldSetWalkableCell(1, true, false, 0);
    Cell at{-9, -9};
    EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 0, range, 9, 0, 1, at.x, at.y), expected) << int(range);
  }
}

TEST(EnemyChoice, MostAndLeastHurtSkipTheKnockedOut) {
  Skirmish s(kOpen9);
  s.Enemy(1, {3, 3}).SetUnitChangeHP(-10);
  s.Enemy(2, {5, 3}).SetUnitChangeHP(-30);
  s.Enemy(3, {3, 5});
  s.Enemy(4, {5, 5}).SetUnitChangeHP(-40);
  s.KnockOut(2, 4);
  s.Enemy(5, {4, 6});
  s.field.FieldSetWalkableCell(1, true, false, 0);
  Cell at{};
  EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 1, 1, 1, 0, 0, at.x, at.y), 10);
  EXPECT_EQ(at, (Cell{5, 3}));
  // Least hurt: slots 3 and 5 are both unhurt, the later one wins.
  EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 2, 1, 1, 0, 0, at.x, at.y), 13);
  EXPECT_EQ(at, (Cell{4, 6}));
}

TEST(EnemyChoice, MostHurtWhenNobodyIsHurtIsNobody) {
  Skirmish s(kOpen9);
  s.Enemy(1, {3, 3});
  s.field.FieldSetWalkableCell(1, true, false, 0);
  Cell at{-9, -9};
  EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 1, 1, 1, 0, 0, at.x, at.y), 0);
  EXPECT_EQ(at, (Cell{-9, -9}));
}

TEST(EnemyChoice, UnitsWithoutAMarkedNeighbourAreLookedAtOnACoinToss) {
  struct Case {
    std::vector<double> draws;
    bool firstKnockedOut;
    std::int16_t expected;
  };
  for (const Case& c : std::vector<Case>{
           {{0.5, 0.3}, false, 9},
           {{0.3, 0.7}, false, 10},
           {{0.49, 0.49}, false, 0},
           // Every unit on the field draws, knocked out or not.
           {{0.9, 0.2}, true, 0},
       }) {
    Skirmish s(kOpen9);
    s.Enemy(1, {0, 8});
    s.Enemy(2, {8, 8});
    if (c.firstKnockedOut) s.KnockOut(2, 1);
    Draws draws(c.draws);
    Cell at{};
    EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 3, 1, 1, 0, 0, at.x, at.y), c.expected) << c.draws[0];
  }
}

TEST(EnemyChoice, AnyOtherTypeTakesTheLastInLineWhenStraight) {
  Skirmish s(kOpen9);
  s.Enemy(1, {4, 0});  // the actor's column
  s.Enemy(2, {0, 0});
  s.Enemy(3, {7, 4});  // the actor's row
  s.Enemy(7, {4, 8});  // slots 7 and 8 are never looked at
  Draws draws(std::vector<double>(8, 0.9));
  Cell at{};
  EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 5, 1, 1, 0, 1, at.x, at.y), 11);
  EXPECT_EQ(at, (Cell{7, 4}));
  EXPECT_EQ(s.field.FieldGetEnemyNumber(1, 99, 1, 1, 0, 0, at.x, at.y), 11);  // not straight: simply the last
}

TEST(EnemyChoice, AnEnemyUnitActingLooksAtTheOwnParty) {
  Skirmish s(kOpen9);
  s.Enemy(2, {4, 6}).SetUnitBaseMove(3);
  s.field.FieldSetWalkableCell(10, true, false, 0);
  Cell at{};
  EXPECT_EQ(s.field.FieldGetEnemyNumber(10, 0, 1, 1, 0, 0, at.x, at.y), 1);
  EXPECT_EQ(at, (Cell{4, 4}));
}

TEST(FriendChoice, EachTypeOfNeed) {
  Skirmish s(kOpen9);
  clsProjectGorvPlayer& p1 = s.host.p1;
  s.Friend(2, {2, 2}).SetUnitChangeHP(-50);
  s.Friend(3, {2, 6}).SetUnitChangeMP(-20);
  s.Friend(4, {6, 2});
  s.Friend(5, {6, 6}).SetUnitChangeHP(-50);
  s.Friend(7, {8, 8});  // slot 7 counts for friends
  s.KnockOut(1, 7, 2);
  s.Friend(8, {0, 8});
  s.KnockOut(1, 8, 2);
  p1.SetMemberStatusPoison(3, 3);
  p1.SetMemberStatusPoison(4, 5);
  p1.SetMemberStatusPoison(5, 5);
  p1.SetMemberStatusSleep(2, 1);
  p1.SetMemberStatusPoison(8, 9);  // knocked out: only type 1 sees it
  struct Case {
    std::int16_t type, expected;
  };
  for (const Case& c : std::vector<Case>{{0, 0},
                                         {1, 8},  // the knocked out, later slot on a tie
                                         {2, 5},  // most HP lost, later slot on a tie
                                         {3, 0},  // nobody confused
                                         {5, 2},  // asleep
                                         {6, 5},  // worst poison, later on a tie
                                         {7, 3},  // most MP lost
                                         {8, 5},  // anyone standing: the last
                                         {9, 0}}) {
    Draws draws(std::vector<double>(8, 0.9));
    Cell at{};
    EXPECT_EQ(s.field.FieldGetFriendNumber(1, c.type, 0, 0, 0, 0, at.x, at.y), c.expected) << c.type;
  }
}

TEST(ReachChoice, NearestEnemyInReachEarlierSlotOnATie) {
  Skirmish s(kOpen9);
  s.Enemy(1, {4, 1});  // 3 away
  s.Enemy(2, {1, 4});  // 3 away
  s.Enemy(3, {4, 8});  // 4 away
  s.Enemy(7, {4, 5});  // 1 away: within the extent below
  Cell at{};
  EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 0, 4, 1, 9, 0, 0, at.x, at.y), 9);
  EXPECT_EQ(at, (Cell{4, 1}));

  // An enemy exactly the extent away is skipped, one more counts.
  struct Case {
    std::uint8_t range, extent;
    std::int16_t expected;
  };
  for (const Case& c : std::vector<Case>{{1, 0, 15}, {3, 1, 9}, {3, 3, 0}, {4, 3, 11}, {2, 1, 0}}) {
    Cell cell{};
    EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 0, c.range, c.extent, 9, 0, 0, cell.x, cell.y), c.expected)
        << int(c.range) << "/" << int(c.extent);
  }
}

TEST(ReachChoice, EnemyInReachByHurtAndByAnyType) {
  Skirmish s(kOpen9);
  s.Enemy(1, {4, 2}).SetUnitChangeHP(-5);
  s.Enemy(2, {6, 4}).SetUnitChangeHP(-25);
  s.Enemy(3, {4, 6}).SetUnitChangeHP(-80);
  s.KnockOut(2, 3);
  Cell at{};
  EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 1, 3, 0, 9, 0, 0, at.x, at.y), 10);
  EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 2, 3, 0, 9, 0, 0, at.x, at.y), 9);
  // Any other type takes the last in reach and leaves the cell alone.
  at = {-9, -9};
  EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 4, 3, 0, 9, 0, 0, at.x, at.y), 10);
  EXPECT_EQ(at, (Cell{-9, -9}));
  // Straight: only an open line along the row or column counts.
  s.map().SetFieldGraphicObjectIndex(5, 4, 2);
  EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 2, 3, 0, 9, 0, 1, at.x, at.y), 9);
  EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 1, 3, 0, 9, 0, 1, at.x, at.y), 9);
}

TEST(ReachChoice, FriendsInReach) {
  Skirmish s(kOpen9);
  s.host.p1.ResUnit(1).SetUnitChangeHP(-5);  // the actor itself counts
  s.Friend(2, {4, 2}).SetUnitChangeHP(-40);
  s.Friend(3, {7, 4}).SetUnitChangeHP(-90);  // out of reach
  s.Friend(4, {2, 4});
  s.KnockOut(1, 4, 3);
  Cell at{};
  EXPECT_EQ(s.field.FieldGetAttackableFriendNumber(1, 2, 2, 0, 9, 0, 0, at.x, at.y), 2);
  EXPECT_EQ(at, (Cell{4, 2}));
  EXPECT_EQ(s.field.FieldGetAttackableFriendNumber(1, 1, 2, 0, 9, 0, 0, at.x, at.y), 4);
  EXPECT_EQ(at, (Cell{2, 4}));
  at = {-9, -9};
  EXPECT_EQ(s.field.FieldGetAttackableFriendNumber(1, 8, 2, 0, 9, 0, 0, at.x, at.y), 2);
  EXPECT_EQ(at, (Cell{-9, -9}));
  // An enemy on the straight line closes it for friends too.
  s.Enemy(1, {4, 3});
  EXPECT_EQ(s.field.FieldGetAttackableFriendNumber(1, 2, 2, 0, 9, 0, 1, at.x, at.y), 1);
}

TEST(ReachChoice, AnActorOffTheFieldReachesNobody) {
  Skirmish s(kOpen9);
  s.Enemy(1, {4, 3});
  s.Friend(2, {4, 5});
  s.field.DeleteFieldUnit(1);
  Cell at{-9, -9};
  EXPECT_EQ(s.field.FieldGetAttackableEnemyNumber(1, 0, 9, 0, 9, 0, 1, at.x, at.y), 0);
  EXPECT_EQ(s.field.FieldGetAttackableFriendNumber(1, 8, 9, 0, 9, 0, 1, at.x, at.y), 0);
  EXPECT_EQ(at, (Cell{-9, -9}));
}

TEST(NearPosition, TheReachableCellFarthestFromTheTargetWithinRange) {
  struct Case {
    const char* name;
    std::uint8_t range;
    std::int16_t target, fixedX, fixedY;
    Cell expected;
  };
  for (const Case& c : std::vector<Case>{
           {"range 2: as far as it allows", 2, 9, 0, 0, {4, 2}},
           // Among the cells 3 away the last with no more steps than the first wins.
           {"range 3: the equally far, by steps", 3, 9, 0, 0, {4, 3}},
           {"a target standing nowhere", 2, 12, 0, 0, {-1, -1}},
           {"the base marker", 1, kBaseMarker2, 0, 0, {7, 4}},
           {"a fixed row", 1, 9, 0, 2, {4, 3}},
           {"a fixed cell", 0, 12, 2, 5, {2, 5}},
       }) {
    Skirmish s(kOpen9);
    s.Enemy(1, {4, 0});
    s.map().SetFieldUnitIndex(8, 4, kBaseMarker2);
    s.field.FieldSetWalkableCell(1, true, false, 0);
    Cell at{-9, -9};
    EXPECT_TRUE(s.field.FieldGetNearPosition(1, c.target, c.range, 0, 0, 9, 0, 0, at.x, at.y, 0, c.fixedX, c.fixedY));
    EXPECT_EQ(at, c.expected) << c.name;
  }
}

TEST(NearPosition, AStraightActionNeedsAnOpenLine) {
  Skirmish s(kOpen9);
  s.Enemy(1, {4, 0});
  s.Friend(2, {4, 1});  // stands between any cell of the column and the target
  s.field.FieldSetWalkableCell(1, true, false, 0);
  Cell at{};
  // Friends not checked: the farthest on the column.
  s.field.FieldGetNearPosition(1, 9, 3, 1, 0, 9, 0, 0, at.x, at.y, 0, 0, 0);
  EXPECT_EQ(at, (Cell{4, 3}));
  // Friends checked: only the row through the target is left, and none of it is marked.
  s.field.FieldGetNearPosition(1, 9, 3, 1, 0, 9, 0, 1, at.x, at.y, 0, 0, 0);
  EXPECT_EQ(at, (Cell{-1, -1}));
}

TEST(SafePosition, FarFromTheEnemies) {
  Skirmish none({"......"}, {0, 0}, 2);
  none.field.FieldSetWalkableCell(1, true, false, 0);
  Cell at{};
  EXPECT_TRUE(none.field.FieldGetSafePosition(1, at.x, at.y));
  EXPECT_EQ(at, (Cell{2, 0})) << "no enemy: the last marked cell";

  Skirmish one({"......"}, {0, 0}, 2);
  one.Enemy(8, {5, 0});
  one.KnockOut(2, 8);  // knocked out, still counted
  one.field.FieldSetWalkableCell(1, true, false, 0);
  one.field.FieldGetSafePosition(1, at.x, at.y);
  EXPECT_EQ(at, (Cell{0, 0}));

  // Between two enemies: (2,1) and (2,3) both stand 3 from each; the later one wins.
  Skirmish two(Rows(5, "....."), {2, 2}, 1);
  two.Enemy(1, {0, 2});
  two.Enemy(2, {4, 2});
  two.field.FieldSetWalkableCell(1, true, false, 0);
  two.field.FieldGetSafePosition(1, at.x, at.y);
  EXPECT_EQ(at, (Cell{2, 3}));

  Skirmish nothing({"#.#"}, {1, 0}, 2);
  at = {-9, -9};
  nothing.field.FieldGetSafePosition(1, at.x, at.y);
  EXPECT_EQ(at, (Cell{-1, -1}));
}

TEST(FarRootPosition, AGreedyWalkOverMarkedCells) {
  clsResBattleField map;
  FieldSearchGrid grid;
  gvtest::DrawMap(map, {"...", "...", "..."});
  map.FormatCellTop(1);
  TargetSearch targets(map, grid);
  Cell at{-9, -9};
  targets.FarRootPosition(0, 0, 0, 9, at.x, at.y);
  EXPECT_EQ(at, (Cell{-1, -1}));

  // Pass 1 leaves (0,0), goes +x to (1,0), +y to (1,1), and -y back to
  // (1,0), which only the start of a pass clears. Pass 2 goes on to (2,0).
  targets.FarRootPosition(0, 0, 2, 9, at.x, at.y);
  EXPECT_EQ(at, (Cell{2, 0}));
  EXPECT_EQ(gvtest::Steps(grid, map), (Rows{".12", ".1.", "..."}));
  EXPECT_EQ(gvtest::Marks(map), (Rows{"..1", "111", "111"}));

  // Marks above the move count, and steps beyond the jump, do not lead on.
  gvtest::DrawMap(map, {"..", "2."});
  map.FormatCellTop(1);
  map.SetFieldGraphicTopIndex(1, 0, 2);
  targets.FarRootPosition(0, 0, 1, 1, at.x, at.y);
  EXPECT_EQ(at, (Cell{-1, -1}));
}
