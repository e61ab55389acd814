// Units on the map: finding, placing, turning and removing their marks,
// the formation slot of a member, and the facing toward a target.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "model/RecordTestSupport.h"

using namespace gv;
using gvtest::Battle;
using gvtest::ErrorOf;

namespace {

struct Cell {
  std::int16_t x, y;
  bool operator==(const Cell&) const = default;
};

Cell PositionOf(clsGorvBattleField& f, std::int16_t player, std::int16_t slot, bool full = false) {
  Cell c{0, 0};
  EXPECT_TRUE(f.GetUnitPosition(player, slot, c.x, c.y, full));
  return c;
}

}  // namespace

TEST(UnitPlacement, PositionIsTheFirstMarkInScanOrderOrNone) {
  Battle b;
  gvtest::DrawMap(b.map(), {"......", "......", "......"});
  // Marks written behind the field's back can name one unit twice (here
  // three times): the lowest row wins, then the lowest column, though a
  // lower column stands in a later row.
  b.map().FormatUnit(11);
  for (std::int16_t y = 0; y < 48; ++y)
    for (std::int16_t x = 0; x < 48; ++x)
      if (!(y == 2 && x == 1) && !(y == 0 && (x == 5 || x == 3))) b.map().SetFieldUnitIndex(x, y, 0);
  EXPECT_EQ(PositionOf(b.field, 2, 3), (Cell{3, 0}));
  b.map().SetFieldUnitIndex(3, 0, 0);
  b.map().SetFieldUnitIndex(5, 0, 0);

  struct Case {
    std::int16_t player, slot;
    Cell expected;
  };
  for (const Case& c : std::vector<Case>{
           {1, 4, {-1, -1}},  // a slot not on the field
           {3, 2, {-1, -1}},  // no such player
           {0, 2, {-1, -1}},
           {1, 0, {-1, -1}},  // slot 0 names no unit, not the first empty cell
           {1, 11, {1, 2}},   // player 1 reaches every number: the battle screen finds any unit so
       })
    EXPECT_EQ(PositionOf(b.field, c.player, c.slot), c.expected) << c.player << "," << c.slot;
}

TEST(UnitPlacement, FullSearchLooksBeyondTheFieldsSize) {
  Battle b;
  gvtest::DrawMap(b.map(), {"....", "...."});
  b.map().SetFieldUnitIndex(30, 40, 5);
  EXPECT_EQ(PositionOf(b.field, 1, 5, false), (Cell{-1, -1}));
  EXPECT_EQ(PositionOf(b.field, 1, 5, true), (Cell{30, 40}));
  EXPECT_EQ(b.field.GetUnitDirection(5), -1);
}

TEST(UnitPlacement, PlacingMovesTheMarkAndTakesTheCellFromWhoeverStoodThere) {
  Battle b;
  gvtest::DrawMap(b.map(), {".....", "....."});
  b.field.SetUnitPosition(1, 3, 1, 0);
  b.map().SetFieldUnitDirection(1, 0, 2);
  b.field.SetUnitPosition(2, 1, 4, 1);  // enemy slot 1 is mark 9

  EXPECT_TRUE(b.field.SetUnitPosition(1, 3, 4, 1));
  EXPECT_EQ(b.map().FieldUnitIndex(1, 0), 0);
  EXPECT_EQ(b.map().FieldUnitIndex(4, 1), 3);
  EXPECT_EQ(PositionOf(b.field, 2, 1), (Cell{-1, -1}));  // pushed off the map, not moved
  EXPECT_EQ(b.map().FieldUnitDirection(1, 0), 2);        // the facing stays where it was written

  // A cell beyond the field only takes the mark away.
  b.field.SetUnitPosition(1, 3, 5, 0);
  EXPECT_EQ(PositionOf(b.field, 1, 3, true), (Cell{-1, -1}));

  // No player, or slot 0, moves nothing.
  b.field.SetUnitPosition(1, 2, 0, 0);
  b.field.SetUnitPosition(3, 2, 2, 1);
  b.field.SetUnitPosition(1, 0, 0, 0);
  EXPECT_EQ(b.map().FieldUnitIndex(0, 0), 2);
  EXPECT_EQ(b.map().FieldUnitIndex(2, 1), 0);
}

TEST(UnitPlacement, DirectionIsAFacingOrAStepTurnedIntoOne) {
  Battle b;
  gvtest::DrawMap(b.map(), {"....", "...."});
  b.field.SetUnitPosition(2, 2, 3, 1);  // mark 10
  struct Case {
    std::uint8_t direction;
    bool trueDirection;
    std::int16_t facing;
  };
  for (const Case& c : std::vector<Case>{{0, false, 1},  // +x faces lower right
                                         {1, false, 3},  // -x upper left
                                         {2, false, 0},  // +y lower left
                                         {3, false, 2},  // -y upper right
                                         {7, false, 0},
                                         {3, true, 3},
                                         {1, true, 1}}) {
    EXPECT_TRUE(b.field.SetUnitDirection(2, 2, c.direction, c.trueDirection));
    EXPECT_EQ(b.field.GetUnitDirection(10), c.facing) << int(c.direction) << " " << c.trueDirection;
  }
  // Other cells' facings are untouched.
  EXPECT_EQ(b.map().FieldUnitDirection(0, 0), 0);
}

TEST(UnitPlacement, DeletingAUnitLeavesItsFormationSlot) {
  Battle b;
  gvtest::DrawMap(b.map(), {"....", "...."});
  b.host.Enlist(2, 4, 6);
  b.map().SetFieldUnitIndex(3, 1, 12);
  b.map().SetFieldUnitIndex(40, 40, 7);
  b.field.DeleteFieldUnit(12);
  b.field.DeleteFieldUnit(7);  // beyond the field's size too
  EXPECT_EQ(b.map().FieldUnitIndex(3, 1), 0);
  EXPECT_EQ(b.map().FieldUnitIndex(40, 40), 0);
  EXPECT_EQ(b.host.p2.TeamFormation(4), 6);
}

TEST(UnitPlacement, DeletingAllLeavesOnlyFilledSlotsOneToSix) {
  Battle b;
  gvtest::DrawMap(b.map(), {"........", "........", "........", "........"});
  for (std::int16_t slot : {1, 2, 7, 8}) b.host.Enlist(1, slot, slot);
  for (std::int16_t slot : {3, 7}) b.host.Enlist(2, slot, static_cast<std::int16_t>(slot + 4));
  for (std::int16_t n = 1; n <= 16; ++n)
    b.map().SetFieldUnitIndex(static_cast<std::int16_t>((n - 1) % 8), static_cast<std::int16_t>((n - 1) / 8), n);
  b.map().SetFieldUnitIndex(2, 3, kBaseMarker1);
  b.map().SetFieldUnitIndex(45, 45, 4);  // an empty slot's mark beyond the field

  b.field.DeleteFieldUnitAll();

  std::vector<std::int16_t> left;
  for (std::int16_t y = 0; y < 48; ++y)
    for (std::int16_t x = 0; x < 48; ++x)
      if (b.map().FieldUnitIndex(x, y) != 0) left.push_back(b.map().FieldUnitIndex(x, y));
  EXPECT_EQ(left, (std::vector<std::int16_t>{1, 2, 11, kBaseMarker1}));
}

TEST(UnitPlacement, FormationSlotOfAMember) {
  Battle b;
  b.host.Enlist(1, 3, 5);
  b.host.Enlist(2, 8, 5);
  EXPECT_EQ(b.field.GetUnitFormation(1, 5), 3);
  EXPECT_EQ(b.field.GetUnitFormation(2, 5), 8);
  EXPECT_EQ(b.field.GetUnitFormation(1, 6), 0);
  EXPECT_EQ(b.field.GetUnitFormation(3, 5), 0);
  // Member 0 is nobody: an empty slot must not answer for it.
  EXPECT_EQ(b.field.GetUnitFormation(1, 0), 0);
}

TEST(UnitPlacement, BestDirectionFollowsTheLargerDifference) {
  struct Case {
    std::uint8_t ux, uy, tx, ty;
    std::int32_t facing;
  };
  for (const Case& c : std::vector<Case>{{5, 5, 7, 6, 1},  // larger x
                                         {5, 5, 2, 4, 3},  // smaller x
                                         {5, 5, 5, 9, 0},  // larger y
                                         {5, 5, 6, 2, 2},  // smaller y
                                         {5, 5, 3, 3, 2},  // a tie goes along y
                                         {5, 5, 7, 7, 0},
                                         {5, 5, 5, 5, 2},  // its own cell
                                         {0, 0, 255, 0, 1}})
    EXPECT_EQ(clsGorvBattleField::GetBestDirection(c.ux, c.uy, c.tx, c.ty), c.facing)
        << int(c.ux) << "," << int(c.uy) << " -> " << int(c.tx) << "," << int(c.ty);
}

TEST(UnitPlacement, SlotNumbersPastSixteenBitsOverflow) {
  Battle b;
  gvtest::DrawMap(b.map(), {"...."});
  std::int16_t x, y;
  EXPECT_EQ(ErrorOf([&] { b.field.GetUnitPosition(2, 32767, x, y, false); }), err::Overflow);
}
