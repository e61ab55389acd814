// The reach of an action: the range a unit can aim at (mark 2) and the cells
// struck when it aims at one cell (3 outside the range, 4 inside it).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "model/RecordTestSupport.h"

using namespace gv;
using gvtest::Battle;
using gvtest::ErrorOf;
using gvtest::Marks;
using Rows = std::vector<std::string>;

namespace {

// Ability 1 of the unit's job, aimed from the unit in own slot 1.
struct Ability {
  std::int16_t range = 0, height = 9, extent = 0;
  std::uint8_t straight = 0, force = 21;
};

struct Reach : Battle {
  clsResUnit* unit;
  explicit Reach(const Rows& map, std::int16_t x = 3, std::int16_t y = 3) {
    gvtest::DrawMap(this->map(), map);
    unit = &host.Enlist(1, 1, 4);
    field.SetUnitPosition(1, 1, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
  }
  void Give(const Ability& a, std::int16_t n = 1) {
    clsResJob& job = unit->ResJob(unit->UnitSelectedJOB());
    job.SetAbilityRange(n, a.range);
    job.SetAbilityHeight(n, a.height);
    job.SetAbilityExtent(n, a.extent);
    job.SetAbilityStraight(n, a.straight);
    job.SetAbilityForceType(n, a.force);
  }
};

const Rows kOpen = {".......", ".......", ".......", ".......", ".......", ".......", "......."};

}  // namespace

TEST(RangeMarking, RangeIsADiamondOrACrossAroundTheUser) {
  struct Case {
    const char* name;
    Ability ability;
    Rows expected;
  };
  for (const Case& c : std::vector<Case>{
           {"range 0: the user's cell",
            {0, 9, 0, 0},
            {".......", ".......", ".......", "...2...", ".......", ".......", "......."}},
           {"range 2", {2, 9, 0, 0}, {".......", "...2...", "..222..", ".22222.", "..222..", "...2...", "......."}},
           {"straight keeps to the row and column",
            {2, 9, 0, 1},
            {".......", "...2...", "...2...", ".22222.", "...2...", "...2...", "......."}},
           {"any straight value but 0 does",
            {1, 9, 0, 2},
            {".......", ".......", "...2...", "..222..", "...2...", ".......", "......."}},
       }) {
    Reach r(kOpen);
    r.Give(c.ability);
    EXPECT_TRUE(r.field.FieldSetAttackableCell(1, 1, false)) << c.name;
    EXPECT_EQ(Marks(r.map()), c.expected) << c.name;
  }
}

TEST(RangeMarking, HeightAndGroundDecideEachCellAloneWhateverStandsBetween) {
  // (3,1) is 2 high: exactly the limit. (4,3) is one more. (3,2) is far
  // too high, yet hides nothing behind it. '#', 'o' and a missing side
  // tile are never marked; a unit standing on a cell does not matter.
  Reach r({".......", "...2...", "...9...", ".#o.32.", "... ...", ".......", "......."});
  r.map().SetFieldUnitIndex(3, 5, 12);
  r.Give({2, 2, 0, 0});
  r.field.FieldSetAttackableCell(1, 1, false);
  EXPECT_EQ(Marks(r.map()), (Rows{".......", "...2...", "..2.2..", "...2.2.", "..2.2..", "...2...", "......."}));
}

TEST(RangeMarking, ItemsReachOnlyAlongTheRowAndColumn) {
  Reach r(kOpen);
  clsResUsableItem& item = r.unit->ResEquipItem(3);
  item.SetItemRange(2);
  item.SetItemHeight(9);
  r.field.FieldSetAttackableCell(1, 3, true);
  EXPECT_EQ(Marks(r.map()), (Rows{".......", "...2...", "...2...", ".22222.", "...2...", "...2...", "......."}));
}

TEST(RangeMarking, WeaponAbilitiesReachWithTheirHandsWeapon) {
  // Spear thrust with the right hand (13), sword slash with the left (16).
  for (auto [force, hand] : std::vector<std::pair<std::uint8_t, std::int16_t>>{{13, 1}, {16, 2}}) {
    Reach r({".......", "...6...", "...2...", ".......", ".......", ".......", "......."});
    r.unit->ResEquipWeapon(hand).SetWeaponRange(1);
    r.unit->ResEquipWeapon(hand).SetWeaponHeight(1);
    r.unit->ResEquipWeapon(hand == 1 ? 2 : 1).SetWeaponRange(9);  // the other hand plays no part
    r.unit->ResEquipWeapon(hand == 1 ? 2 : 1).SetWeaponHeight(9);
    r.Give({1, 5, 2, 1, force});
    // Range 1 + 1, height 5 + 1: (3,1) stands exactly 6 high.
    r.field.FieldSetAttackableCell(1, 1, false);
    EXPECT_EQ(Marks(r.map()), (Rows{".......", "...2...", "...2...", ".22222.", "...2...", "...2...", "......."}))
        << int(force);
    // Struck: the one cell aimed at (no extent, whatever the ability says),
    // and on the line only cells within the weapon's own height, 1.
    r.field.FieldSetExtentCell(1, 1, 3, 1, false);
    EXPECT_EQ(Marks(r.map()), (Rows{".......", "...4...", "...2...", ".22222.", "...2...", "...2...", "......."}))
        << int(force);
  }
}

TEST(RangeMarking, StruckCellsAroundTheTargetInAndOutsideTheRange) {
  struct Case {
    const char* name;
    Ability ability;
    std::int16_t tx, ty;
    Rows expected;
  };
  for (const Case& c : std::vector<Case>{
           {"an area: in range 4, outside 3",
            {2, 9, 1, 0},
            5,
            3,
            {".......", "...2...", "..2223.", ".222443", "..2223.", "...2...", "......."}},
           {"a straight action strikes the line up to the target",
            {3, 9, 0, 1},
            3,
            0,
            {"...4...", "...4...", "...4...", "2222222", "...2...", "...2...", "...2..."}},
           {"the line beyond the range is struck outside it",
            {1, 9, 0, 1},
            3,
            0,
            {"...4...", "...3...", "...4...", "..222..", "...2...", ".......", "......."}},
           {"a target off the user's row and column gets no line",
            {3, 9, 0, 1},
            4,
            1,
            {"...2...", "...24..", "...2...", "2222222", "...2...", "...2...", "...2..."}},
           {"nothing to reach and no extent: the target alone",
            {0, 9, 0, 0},
            5,
            5,
            {".......", ".......", ".......", "...2...", ".......", ".....4.", "......."}},
       }) {
    Reach r(kOpen);
    r.Give(c.ability);
    EXPECT_TRUE(r.field.FieldSetExtentCell(1, 1, c.tx, c.ty, false)) << c.name;
    EXPECT_EQ(Marks(r.map()), c.expected) << c.name;
  }
}

TEST(RangeMarking, StruckCellsAreMeasuredAgainstTheUsersHeight) {
  // The target stands 5 high on a closed cell: it is struck anyway, while
  // its neighbours of its own height are not; the low one next to it is.
  Reach r({".......", ".......", ".......", ".......", ".....5.", "....1##", "....55."});
  r.map().SetFieldWalkable(5, 5, false);
  r.map().SetFieldGraphicSideIndex(5, 5, 6);
  r.Give({1, 1, 1, 0});
  r.field.FieldSetExtentCell(1, 1, 5, 5, false);
  EXPECT_EQ(Marks(r.map()), (Rows{".......", ".......", "...2...", "..222..", "...2...", "....34.", "......."}));
}

TEST(RangeMarking, ATargetOffTheMapMarksOnlyTheRange) {
  Reach r(kOpen);
  r.Give({1, 9, 3, 1});
  for (auto [tx, ty] : std::vector<std::pair<std::int16_t, std::int16_t>>{{-1, -1}, {2, -1}, {-1, 0}}) {
    EXPECT_TRUE(r.field.FieldSetExtentCell(1, 1, tx, ty, false));
    EXPECT_EQ(Marks(r.map()), (Rows{".......", ".......", "...2...", "..222..", "...2...", ".......", "......."}));
  }
  // A cell past the grid is an error, as for every cell.
  EXPECT_EQ(ErrorOf([&] { r.field.FieldSetExtentCell(1, 1, 48, 0, false); }), err::Subscript);
}

TEST(RangeMarking, AUnitOffTheFieldMarksNothing) {
  Reach r(kOpen);
  r.Give({2, 9, 1, 0});
  r.map().SetFieldGraphicTopIndex(0, 0, 2);
  r.field.DeleteFieldUnit(1);
  EXPECT_FALSE(r.field.FieldSetAttackableCell(1, 1, false));
  EXPECT_FALSE(r.field.FieldSetExtentCell(1, 1, 3, 3, false));
  EXPECT_EQ(Marks(r.map()), Rows(7, "......."));
}

TEST(RangeMarking, ClearingLeavesCellsBeyondTheFieldsSize) {
  Reach r(kOpen);
  r.map().SetFieldGraphicTopIndex(6, 6, 4);
  r.map().SetFieldGraphicTopIndex(7, 0, 4);
  r.map().SetFieldGraphicTopIndex(0, 7, 4);
  r.field.FieldCellTopClear();
  EXPECT_EQ(Marks(r.map()), Rows(7, "......."));
  EXPECT_EQ(r.map().FieldGraphicTopIndex(7, 0), 4);
  EXPECT_EQ(r.map().FieldGraphicTopIndex(0, 7), 4);
}

TEST(RangeMarking, CheckCellOnTheLineFromStartToTarget) {
  struct Case {
    std::uint8_t cx, cy, sx, sy, tx, ty;
    bool on;
  };
  for (const Case& c : std::vector<Case>{
           {3, 2, 3, 3, 3, 0, true},   // between, along a column
           {3, 0, 3, 3, 3, 0, true},   // the target itself
           {3, 3, 3, 3, 3, 0, false},  // the start
           {3, 4, 3, 3, 3, 0, false},  // behind the start
           {4, 3, 3, 3, 6, 3, true},   // along a row
           {2, 3, 3, 3, 0, 3, true},   // a row going back
           {7, 3, 3, 3, 6, 3, false},  // past the target
           {4, 2, 3, 3, 5, 1, false},  // a diagonal is no line
           {3, 3, 3, 3, 3, 3, false},  // start and target one cell
       })
    EXPECT_EQ(clsGorvBattleField::CheckCellInProcess(c.cx, c.cy, c.sx, c.sy, c.tx, c.ty), c.on)
        << int(c.cx) << "," << int(c.cy) << " from " << int(c.sx) << "," << int(c.sy) << " to " << int(c.tx) << ","
        << int(c.ty);
}
