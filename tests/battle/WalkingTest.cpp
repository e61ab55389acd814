// Walking: the cells a unit can reach with their step counts, the route to
// one of them, and the walk along it, frame by frame on the clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "battle/GeneratedField.h"
#include "battle/RangeSearch.h"
#include "platform/FakeClock.h"

using namespace gv;
using gvtest::Battle;
using gvtest::Marks;
using gvtest::Steps;
using Rows = std::vector<std::string>;

namespace {

// A map and its search grid, searched without a field around them.
struct Search {
  clsResBattleField map;
  FieldSearchGrid grid;
  RangeSearch ranges{map, grid};
  int passes = 0;
  explicit Search(const Rows& rows) { gvtest::DrawMap(map, rows); }
  void Walk(std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump, bool throughUnits = false) {
    ranges.ClearMarks();
    ranges.MarkWalkable(x, y, move, jump, throughUnits, [&] { ++passes; });
  }
};

// A field whose own unit in slot 2 (field unit 2) walks.
struct Walker : Battle {
  clsResUnit* unit;
  Walker(const Rows& rows, std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump) {
    gvtest::DrawMap(map(), rows);
    unit = &host.Enlist(1, 2, 7);
    unit->SetUnitBaseMove(move);
    unit->SetUnitBaseJump(jump);
    field.SetUnitPosition(1, 2, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
    renderer->watch = 2;
  }
};

struct Cell {
  std::int16_t x, y;
  bool operator==(const Cell&) const = default;
};

}  // namespace

TEST(WalkingRange, EachReachableCellHoldsItsFewestSteps) {
  // '#' closed, 'o' an object, ' ' no side tile, (1,3) too high to climb,
  // an enemy standing on (3,0); nothing beyond four steps.
  const Rows map = {"......", ".#....", "..o...", ".2 ...", "......"};
  Search s(map);
  s.map.SetFieldUnitIndex(3, 0, 9);
  s.Walk(0, 0, 4, 1);
  EXPECT_EQ(Steps(s.grid, s.map), (Rows{"012...", "1.34..", "23....", "3.....", "4....."}));
  EXPECT_EQ(Marks(s.map), (Rows{"111...", "1.11..", "11....", "1.....", "1....."}));

  // Through units: the enemy's cell is reached and passed.
  Search through(map);
  through.map.SetFieldUnitIndex(3, 0, 9);
  through.Walk(0, 0, 4, 1, true);
  EXPECT_EQ(Steps(through.grid, through.map), (Rows{"01234.", "1.34..", "23....", "3.....", "4....."}));
}

TEST(WalkingRange, AStepClimbsOrDropsAtMostTheJump) {
  struct Case {
    std::int16_t jump;
    std::string steps;
  };
  for (const Case& c : std::vector<Case>{{0, "0....."}, {1, "012..."}, {2, "01234."}, {3, "012345"}}) {
    Search s({"012452"});
    s.Walk(0, 0, 9, c.jump);
    EXPECT_EQ(Steps(s.grid, s.map), Rows{c.steps}) << "jump " << c.jump;
  }
}

TEST(WalkingRange, AnyUnitOrBaseMarkerBlocksACell) {
  for (std::int16_t mark : std::vector<std::int16_t>{2, 9, 16, kBaseMarker1, kBaseMarker2}) {
    Search s({"....."});
    s.map.SetFieldUnitIndex(2, 0, mark);
    s.Walk(0, 0, 9, 1);
    EXPECT_EQ(Steps(s.grid, s.map), Rows{"01..."}) << mark;
  }
}

TEST(WalkingRange, APassPerStepAndTheWholeRunAgainWhenTheLastStepStillReached) {
  // Boxed in: only the start, and one pass per step of the move.
  Search boxed({"###", "#.#", "###"});
  boxed.Walk(1, 1, 3, 1);
  EXPECT_EQ(Steps(boxed.grid, boxed.map), (Rows{"...", ".0.", "..."}));
  EXPECT_EQ(boxed.passes, 3);
  // The last step still reached a cell: the passes run once more, finding nothing new.
  Search open({"....", "....", "...."});
  open.Walk(0, 0, 2, 1);
  EXPECT_EQ(Steps(open.grid, open.map), (Rows{"012.", "12..", "2..."}));
  EXPECT_EQ(open.passes, 4);
}

TEST(WalkingRange, TheFieldRedrawsAfterEachPassUnlessToldNot) {
  Walker w({"....", "....", "...."}, 0, 0, 2, 1);
  EXPECT_TRUE(w.field.FieldSetWalkableCell(2, false, false, 0));
  EXPECT_EQ(w.renderer->shots.size(), 4u);
  for (const auto& shot : w.renderer->shots) EXPECT_EQ(shot.frame, FieldFrame{});
  w.renderer->shots.clear();
  w.field.FieldSetWalkableCell(2, true, false, 0);
  EXPECT_TRUE(w.renderer->shots.empty());
  EXPECT_EQ(Marks(w.map()), (Rows{"111.", "11..", "1..."}));
}

TEST(WalkingRange, FarSearchesReplaceTheMove) {
  Walker w(Rows(10, ".........."), 0, 0, 2, 1);
  w.field.FieldSetWalkableCell(2, true, false, 50);
  EXPECT_EQ(Marks(w.map()), Rows(10, "1111111111"));
}

TEST(WalkingRange, AUnitOffTheFieldReachesNothing) {
  Walker w({"....", "...."}, 0, 0, 2, 1);
  w.map().SetFieldGraphicTopIndex(3, 1, 2);
  w.field.DeleteFieldUnit(2);
  EXPECT_FALSE(w.field.FieldSetWalkableCell(2, false, false, 0));
  EXPECT_EQ(Marks(w.map()), (Rows{"....", "...."}));
  EXPECT_TRUE(w.renderer->shots.empty());
}

// The search that goes out from the cells the step before reached finds
// what the plain search, sweeping the whole field once per step, finds: the
// same marks and step counts, and the same marks on the screen at each of
// the same number of redraws. On generated fields of several sides, from
// every unit's cell, with moves from none to far beyond the field, through
// units or not.
TEST(WalkingRange, TheFrontierSearchFindsWhatThePlainSweepsFind) {
  using How = RangeSearch::WalkSearch;
  for (int side : {8, 13, 32, 48})
    for (std::uint32_t seed : {1U, 2U, 3U}) {
      gvtest::GeneratedField g(side, seed);
      for (std::int16_t n : {1, 4, 9, 13}) {
        const auto [x, y] = g.Cell(n);
        if (x < 0) continue;
        for (std::int16_t move : {0, 1, 4, 9, 50, 255})
          for (std::int16_t jump : {0, 2}) {
            // A move far beyond the field only where the plain sweeps are quick.
            if (move == 255 && side > 13) continue;
            for (bool through : {false, true}) {
              SCOPED_TRACE("side " + std::to_string(side) + " seed " + std::to_string(seed) + " unit " +
                           std::to_string(n) + " move " + std::to_string(move) + " jump " + std::to_string(jump) +
                           (through ? " through units" : ""));
              struct Run {
                clsResBattleField map;
                FieldSearchGrid grid;
                std::vector<Rows> shown;
              } frontier{g.map(), {}, {}}, sweeps{g.map(), {}, {}};
              for (auto [run, how] : {std::pair{&frontier, How::Frontier}, std::pair{&sweeps, How::Sweeps}}) {
                RangeSearch ranges(run->map, run->grid);
                ranges.ClearMarks();
                ranges.MarkWalkable(x, y, move, jump, through, [r = run] { r->shown.push_back(Marks(r->map)); },
                                    how);
              }
              ASSERT_EQ(Marks(frontier.map), Marks(sweeps.map));
              ASSERT_EQ(Steps(frontier.grid, frontier.map), Steps(sweeps.grid, sweeps.map));
              ASSERT_EQ(frontier.shown, sweeps.shown);
            }
          }
      }
    }
}

TEST(WalkingRoute, OnlyTheRouteStaysMarkedAndTiesGoToTheEarlierDirection) {
  // Back from (2,2) both -x and -y hold 3 steps, and later -x and -y hold
  // 2: -x wins each time, so the route runs along the bottom and up the side.
  Search s({"....", "....", "....", "...."});
  s.Walk(0, 0, 4, 1);
  EXPECT_TRUE(s.ranges.MarkRoute(2, 2, 1));
  EXPECT_EQ(Marks(s.map), (Rows{"1...", "1...", "111.", "...."}));
  // Every count is gone but the end's, the route's length.
  EXPECT_EQ(Steps(s.grid, s.map), (Rows{"....", "....", "..4.", "...."}));
}

TEST(WalkingRoute, ARouteOfOneCellAndNoRouteToACellNotReached) {
  Search s({"....", "..#."});
  s.Walk(1, 0, 1, 1);
  EXPECT_TRUE(s.ranges.MarkRoute(1, 0, 1));
  EXPECT_EQ(Marks(s.map), (Rows{".1..", "...."}));
  EXPECT_EQ(Steps(s.grid, s.map), (Rows{".0..", "...."}));

  // Unreached, closed, or off the field: nothing marked, nothing to walk.
  for (Cell end : std::vector<Cell>{{3, 1}, {2, 1}, {5, 0}}) {
    s.Walk(1, 0, 1, 1);
    EXPECT_FALSE(s.ranges.MarkRoute(end.x, end.y, 1)) << end.x << "," << end.y;
    EXPECT_EQ(Marks(s.map), (Rows{"....", "...."}));
  }
}

TEST(WalkingRoute, ARouteAndAWalkNeverCrossAStepTooHigh) {
  // The end (0,0) stands 3 above the start (0,1) right beside it; the only
  // way up winds round the closed cell.
  Walker w({"332", "0#1", "000"}, 0, 1, 9, 1);
  ScopedFakeClock clock;
  w.field.FieldSetWalkableCell(2, true, false, 0);
  EXPECT_TRUE(w.field.FieldSetWalkRoot(2, 0, 0));
  EXPECT_EQ(Marks(w.map()), (Rows{"111", "1.1", "111"}));
  w.field.FieldUnitWalk(2, 0, 0, 2, false);
  std::vector<Cell> path;
  for (const auto& shot : w.renderer->shots)
    if (path.empty() || !(path.back() == Cell{shot.unitX, shot.unitY})) path.push_back({shot.unitX, shot.unitY});
  EXPECT_EQ(path, (std::vector<Cell>{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
}

TEST(Walk, EachStepShowsFourFramesHeldTheStepInterval) {
  ScopedFakeClock clock(5000);
  Walker w({"...", "...", "..."}, 0, 0, 2, 1);
  w.host.stepInterval = 100;
  w.field.FieldSetWalkableCell(2, true, false, 0);
  w.field.FieldSetWalkRoot(2, 1, 1);  // (1,1) by (0,1): -x beats -y
  EXPECT_FALSE(w.field.FieldUnitWalk(2, 1, 1, 3, true));

  struct Expected {
    FieldFrame frame;
    Cell unit;
    std::int16_t facing, frameCount;
    std::uint32_t time;
  };
  const std::vector<Expected> expected = {
      {{}, {0, 0}, 0, 0, 5000},  // the view comes to the unit: it is there
      // +y: the unit stands on its new cell, arriving in frames 1 to 3.
      {{false, false, 1, 2, 0, 0}, {0, 1}, 0, 1, 5000},
      {{false, false, 2, 2, 0, 0}, {0, 1}, 0, 2, 5100},
      {{false, false, 3, 2, 0, 0}, {0, 1}, 0, 3, 5200},
      {{}, {0, 1}, 0, 0, 5300},
      // +x
      {{false, false, 1, 1, 0, 0}, {1, 1}, 1, 1, 5400},
      {{false, false, 2, 1, 0, 0}, {1, 1}, 1, 2, 5500},
      {{false, false, 3, 1, 0, 0}, {1, 1}, 1, 3, 5600},
      {{}, {1, 1}, 1, 0, 5700},
      // The last facing, and the view follows.
      {{}, {1, 1}, 3, 0, 5800},
  };
  ASSERT_EQ(w.renderer->shots.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const gvtest::Shot& s = w.renderer->shots[i];
    const Expected& e = expected[i];
    EXPECT_EQ(s.frame, e.frame) << i;
    EXPECT_EQ((Cell{s.unitX, s.unitY}), e.unit) << i;
    EXPECT_EQ(s.facing, e.facing) << i;
    EXPECT_EQ(s.frameCount, e.frameCount) << i;
    EXPECT_EQ(s.time, e.time) << i;
  }
  EXPECT_EQ((Cell{w.field.CenterPosX, w.field.CenterPosY}), (Cell{1, 1}));
  // The end keeps its mark; the cells walked over lost theirs.
  EXPECT_EQ(Marks(w.map()), (Rows{"...", ".1.", "..."}));
}

TEST(Walk, TowardMinusXOrMinusYTheUnitLeavesBeforeItMoves) {
  for (auto [start, lr] : std::vector<std::pair<Cell, std::int16_t>>{{{1, 0}, 1}, {{0, 1}, 2}}) {
    ScopedFakeClock clock;
    Walker w({"..", ".."}, start.x, start.y, 1, 1);
    w.field.FieldSetWalkableCell(2, true, false, 0);
    w.field.FieldSetWalkRoot(2, 0, 0);
    w.renderer->shots.clear();
    w.field.FieldUnitStepDraw(2, 0, 0, lr == 1 ? 1 : 3);
    ASSERT_EQ(w.renderer->shots.size(), 4u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w.renderer->shots[i].frame, (FieldFrame{false, false, static_cast<std::int16_t>(3 - i), lr, 0, 0}));
      EXPECT_EQ((Cell{w.renderer->shots[i].unitX, w.renderer->shots[i].unitY}), start);
      EXPECT_EQ(w.renderer->shots[i].facing, lr == 1 ? 3 : 2);
    }
    EXPECT_EQ((Cell{w.renderer->shots[3].unitX, w.renderer->shots[3].unitY}), (Cell{0, 0}));
    EXPECT_EQ(clock.clock().Now(), 4u * 150u);
  }
}

TEST(Walk, TheViewFollowsALongWalkOnceHalfWay) {
  struct Case {
    std::int16_t length;
    std::int16_t unitWhenViewMoves;  // where the unit stands when the view first leaves 0
  };
  for (const Case& c : std::vector<Case>{{6, 2}, {7, 3}, {5, 5}, {1, 1}}) {
    ScopedFakeClock clock;
    Walker w({"........"}, 0, 0, 9, 1);
    w.field.FieldSetWalkableCell(2, true, false, 0);
    w.field.FieldSetWalkRoot(2, static_cast<std::uint8_t>(c.length), 0);
    w.field.FieldUnitWalk(2, static_cast<std::uint8_t>(c.length), 0, 0, false);
    std::int16_t unitThen = -1;
    for (const auto& shot : w.renderer->shots)
      if (shot.centerX != 0) {
        unitThen = shot.unitX;
        break;
      }
    EXPECT_EQ(unitThen, c.unitWhenViewMoves) << "walk of " << c.length;
    EXPECT_EQ(w.field.CenterPosX, c.length);
  }
}

TEST(Walk, ToItsOwnCellOnlyTurnsAndCentres) {
  ScopedFakeClock clock;
  Walker w({"...", "..."}, 2, 1, 2, 1);
  w.field.CenterPosX = 0;
  w.field.CenterPosY = 0;
  w.field.FieldSetWalkableCell(2, true, false, 0);
  w.field.FieldSetWalkRoot(2, 2, 1);
  w.field.FieldUnitWalk(2, 2, 1, 1, false);  // step direction -x: faces 3
  EXPECT_EQ(w.field.GetUnitDirection(2), 3);
  EXPECT_EQ(w.renderer->shots.back().unitX, 2);
  EXPECT_EQ((Cell{w.field.CenterPosX, w.field.CenterPosY}), (Cell{2, 1}));
  for (const auto& shot : w.renderer->shots) EXPECT_EQ(shot.frame.aLittleStep, 0);
}

TEST(Walk, AUnitOffTheFieldDoesNotWalk) {
  ScopedFakeClock clock;
  Walker w({"...", "..."}, 0, 0, 2, 1);
  w.field.FieldSetWalkableCell(2, true, false, 0);
  w.field.FieldSetWalkRoot(2, 2, 0);
  w.field.DeleteFieldUnit(2);
  EXPECT_FALSE(w.field.FieldUnitWalk(2, 2, 0, 0, false));
  EXPECT_TRUE(w.renderer->shots.empty());
  EXPECT_EQ(clock.clock().Now(), 0u);
}

TEST(Walk, NeighbourTestAfterASearch) {
  Walker w({"...", "..."}, 0, 0, 2, 1);
  EXPECT_FALSE(w.field.FieldInner(2));  // nothing marked
  w.map().SetFieldGraphicTopIndex(0, 0, 1);
  EXPECT_FALSE(w.field.FieldInner(2));  // its own cell does not count
  for (Cell c : std::vector<Cell>{{1, 0}, {0, 1}}) {
    w.field.FieldCellTopClear();
    w.map().SetFieldGraphicTopIndex(c.x, c.y, 3);
    EXPECT_TRUE(w.field.FieldInner(2)) << c.x << "," << c.y;
  }
  w.field.DeleteFieldUnit(2);
  EXPECT_FALSE(w.field.FieldInner(2));

  Walker alone({"."}, 0, 0, 2, 1);  // every neighbour off the field
  alone.map().SetFieldGraphicTopIndex(1, 0, 1);
  EXPECT_FALSE(alone.field.FieldInner(2));
}
