// The view: centring, walking the centre step by step on the clock, and the
// cell under a point of the field picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "model/RecordTestSupport.h"
#include "platform/FakeClock.h"

using namespace gv;
using gvtest::Battle;

namespace {

struct Cell {
  std::int16_t x, y;
  bool operator==(const Cell&) const = default;
};

std::vector<Cell> CentresDrawn(const gvtest::RecordingRenderer& r) {
  std::vector<Cell> cells;
  for (const auto& s : r.shots) cells.push_back({s.centerX, s.centerY});
  return cells;
}

// A field of 20 x 30 cells.
void WideMap(Battle& b) {
  b.map().SetFieldCellsX(20);
  b.map().SetFieldCellsY(30);
}

}  // namespace

TEST(FieldView, CentreKeepsBelowTheMapsEndAndAboveZeroOnlyInDesign) {
  struct Case {
    std::int16_t x, y;
    bool design;
    Cell expected;
  };
  for (const Case& c : std::vector<Case>{{-3, 60, false, {-3, 29}},
                                         {-3, 60, true, {0, 29}},
                                         {20, -1, false, {19, -1}},
                                         {20, -1, true, {19, 0}},
                                         {7, 12, false, {7, 12}}}) {
    Battle b;
    WideMap(b);
    std::string label;
    b.field.vLblControl2 = [&](const std::string& v) { label = v; };
    std::int16_t x = c.x, y = c.y;
    b.field.FieldCenter(x, y, c.design, true);
    EXPECT_EQ((Cell{x, y}), c.expected) << "written back";
    EXPECT_EQ((Cell{b.field.FieldCenterPosX(), b.field.FieldCenterPosY()}), c.expected);
    EXPECT_EQ(label, std::to_string(c.expected.x) + "," + std::to_string(c.expected.y));
    ASSERT_EQ(b.renderer->shots.size(), 1u);
    EXPECT_EQ(b.renderer->shots[0].frame, (FieldFrame{c.design, true, 0, 0, 0, 0}));
  }
}

TEST(FieldView, AWalkStepsBothAxesAtOnceAndPausesBetweenSteps) {
  ScopedFakeClock clock(1000);
  Battle b;
  WideMap(b);
  b.field.CenterPosX = 2;
  b.field.CenterPosY = 2;
  b.field.FieldCenterWalk(5, 3, 40, false);
  EXPECT_EQ(CentresDrawn(*b.renderer), (std::vector<Cell>{{3, 3}, {4, 3}, {5, 3}}));
  // Each step starts a full pause after the one before; none after the last.
  std::vector<std::uint32_t> times;
  for (const auto& s : b.renderer->shots) times.push_back(s.time);
  EXPECT_EQ(times, (std::vector<std::uint32_t>{1000, 1040, 1080}));
  EXPECT_EQ(clock.clock().Now(), 1080u);

  // Backwards, and to where it already is: one redraw, no pause.
  b.renderer->shots.clear();
  b.field.FieldCenterWalk(4, 1, 40, false);
  EXPECT_EQ(CentresDrawn(*b.renderer), (std::vector<Cell>{{4, 2}, {4, 1}}));
  b.renderer->shots.clear();
  const std::uint32_t before = clock.clock().Now();
  b.field.FieldCenterWalk(4, 1, 40, false);
  EXPECT_EQ(CentresDrawn(*b.renderer), (std::vector<Cell>{{4, 1}}));
  EXPECT_EQ(clock.clock().Now(), before);
}

TEST(FieldView, AWalkPastTheMapsEndStaysOnItsLastCell) {
  ScopedFakeClock clock;
  Battle b;
  WideMap(b);
  b.field.CenterPosX = 17;
  b.field.CenterPosY = 28;
  b.field.FieldCenterWalk(21, 29, 0, false);
  EXPECT_EQ(CentresDrawn(*b.renderer), (std::vector<Cell>{{18, 29}, {19, 29}, {19, 29}, {19, 29}}));
}

TEST(FieldView, AWalkEndsAfterAHundredAndOneSteps) {
  ScopedFakeClock clock;
  Battle b;
  b.map().SetFieldCellsX(48);
  b.map().SetFieldCellsY(48);
  b.field.FieldCenterWalk(-200, 0, 0, false);  // in play the centre may leave the map's start
  EXPECT_EQ(b.renderer->shots.size(), 101u);
  EXPECT_EQ(b.field.CenterPosX, -101);
  EXPECT_EQ(b.field.CenterPosY, 0);
}

TEST(FieldView, WalkingToAUnitUsesTheHostsIntervalUnlessGivenOne) {
  ScopedFakeClock clock;
  Battle b;
  WideMap(b);
  b.host.viewWalkInterval = 30;
  b.map().SetFieldUnitIndex(3, 2, 12);
  b.field.FieldCenterWalkToUnit(12, 0);
  EXPECT_EQ(CentresDrawn(*b.renderer), (std::vector<Cell>{{1, 1}, {2, 2}, {3, 2}}));
  EXPECT_EQ(clock.clock().Now(), 60u);

  b.renderer->shots.clear();
  b.map().SetFieldUnitIndex(3, 0, 12);
  b.field.FieldCenterWalkToUnit(12, 100);
  EXPECT_EQ(CentresDrawn(*b.renderer), (std::vector<Cell>{{3, 1}, {3, 0}}));
  EXPECT_EQ(clock.clock().Now(), 160u);

  // A unit off the field draws the view toward (-1, -1).
  b.renderer->shots.clear();
  b.field.FieldCenterWalkToUnit(5, 1);
  EXPECT_EQ(CentresDrawn(*b.renderer), (std::vector<Cell>{{2, -1}, {1, -1}, {0, -1}, {-1, -1}}));
}

TEST(FieldView, CursorCellUnderAPoint) {
  clsGorvBattleField f;
  f.CenterPosX = 12;
  f.CenterPosY = 7;
  struct Case {
    float x, y;
    Cell expected;
  };
  for (const Case& c : std::vector<Case>{
           {240, 160, {12, 7}},  // the centre diamond: screen row 10, column 4
           {224, 164, {12, 7}},
           {272, 176, {13, 7}},  // one row down and right: +x
           {208, 176, {12, 8}},  // one row down and left: +y
           {240, 128, {11, 6}},  // two rows up: -x -y
           {240, 144, {12, 6}},  // one row up, on the odd row's column to the right: -y
           {304, 160, {13, 6}},  // one column right: +x -y
           {0, 0, {3, 6}},       // the picture's corners
           {479, 255, {19, 6}},
           {-60, 160, {8, 11}},  // division toward zero: column 0, not -1
           // Rounded, not cut: y + 8 = 159.5 falls in row 10, 159.4 in row 9.
           {240, 151.5f, {12, 7}},
           {240, 151.4f, {12, 6}},
       })
    EXPECT_EQ((Cell{f.GetCursorPositionX(c.x, c.y, 0), f.GetCursorPositionY(c.x, c.y, 0)}), c.expected)
        << c.x << "," << c.y;
  // A point that is no number cannot be rounded.
  EXPECT_EQ(gvtest::ErrorOf([&] { f.GetCursorPositionX(std::nanf(""), 0, 0); }), err::Overflow);
  EXPECT_EQ(gvtest::ErrorOf([&] { f.GetCursorPositionY(0, INFINITY, 0); }), err::Overflow);
}
