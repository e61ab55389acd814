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
using gvtest::DrawMap;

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

namespace {

// The Part of the view that is the flat rule: rows 16 pixels high centred 8
// lower, columns 64 wide, odd rows shifted 32 right; rounded, then divided
// toward zero.
Cell FlatRule(const clsGorvBattleField& f, float X, float Y) {
  const int r = static_cast<int>(std::nearbyint(Y + 8)) / 16;
  const int c = static_cast<int>(std::nearbyint(X + 48 - 32 * (r % 2))) / 64;
  return {static_cast<std::int16_t>(f.CenterPosX - 8 + c + (r + 1) / 2 - 1),
          static_cast<std::int16_t>(f.CenterPosY - c + r / 2 - 1)};
}

Cell PickAt(const clsGorvBattleField& f, float X, float Y) {
  return {f.GetCursorPositionX(X, Y, 0), f.GetCursorPositionY(X, Y, 0)};
}

// Where a frame draws a cell: the view centre's flat diamond has its middle
// at (240, 160); +x lies 32 right and 16 down, +y 32 left and 16 down; the
// top is lifted 16 pixels a level and the faces reach down to where the
// flat diamond ends.
struct DrawnCell {
  float left, top, flatMiddle;
};
DrawnCell Drawn(const clsGorvBattleField& f, int x, int y, int height) {
  const int dx = x - f.CenterPosX, dy = y - f.CenterPosY;
  const float middleX = 240.0f + 32 * (dx - dy), middleY = 160.0f + 16 * (dx + dy);
  return {middleX - 32, middleY - 16 - 16.0f * height, middleY};
}

// A 12 x 12 map of ground at one height; the cell (5, 5) at its own height,
// the three cells behind it three levels high and the two beside it on its
// screen row two.
std::vector<std::string> AroundTheTarget(char ground, char target) {
  std::vector<std::string> rows(12, std::string(12, ground));
  rows[5][5] = target;
  rows[5][4] = rows[4][5] = rows[4][4] = '3';
  rows[4][6] = rows[6][4] = '2';
  return rows;
}

}  // namespace

TEST(FieldView, APointPicksTheCellDrawnThereHeightsIncluded) {
  struct Centre {
    std::int16_t x, y;
  };
  // The target lands on even and odd screen rows, near and off the middle.
  const Centre centres[] = {{5, 5}, {4, 5}, {6, 2}, {2, 7}, {8, 8}};
  int checked = 0;
  for (int ground = 0; ground <= 1; ++ground)
    for (int h = ground; h <= 3; ++h) {
      Battle b;
      DrawMap(b.map(), AroundTheTarget(static_cast<char>('0' + ground), static_cast<char>('0' + h)));
      for (const Centre& c : centres) {
        b.field.CenterPosX = c.x;
        b.field.CenterPosY = c.y;
        const DrawnCell d = Drawn(b.field, 5, 5, h);
        struct Point {
          const char* part;
          float x, y;
        };
        std::vector<Point> points = {{"drawn middle", d.left + 32, d.top + 16}};
        if (h == 0) {
          // A flat top: the upper and lower parts of its middle band.
          points.push_back({"upper", d.left + 32, d.top + 9});
          points.push_back({"lower", d.left + 32, d.flatMiddle + 7});
        } else {
          points.push_back({"top corner", d.left + 32, d.top + 2});
          points.push_back({"left corner", d.left + 3, d.top + 16});
          points.push_back({"right corner", d.left + 60, d.top + 16});
        }
        // The faces show as far down as the cells in front stand lower.
        if (h > ground) {
          points.push_back({"left face", d.left + 8, d.top + 28});
          points.push_back({"right face", d.left + 56, d.top + 28});
          points.push_back({"face below the lower corner", d.left + 32, d.top + 40});
        }
        if (h > 0 && ground == 0) points.push_back({"bottom of the faces", d.left + 32, d.flatMiddle + 13});
        for (const Point& p : points) {
          EXPECT_EQ(PickAt(b.field, p.x, p.y), (Cell{5, 5}))
              << "ground " << ground << ", height " << h << ", centre " << c.x << "," << c.y << ": " << p.part
              << " (" << p.x << ", " << p.y << ")";
          ++checked;
        }
      }
    }
  EXPECT_EQ(checked, 5 * (3 + 3 * 8 + 4 + 2 * 7));
}

TEST(FieldView, BesideARaisedBlockThePointIsOnTheFlatTopInFront) {
  Battle b;
  DrawMap(b.map(), AroundTheTarget('0', '2'));
  b.field.CenterPosX = 5;
  b.field.CenterPosY = 5;
  const DrawnCell d = Drawn(b.field, 5, 5, 2);
  // The lower corners of the raised cell's flat band lie past its faces, on
  // the diamonds of the flat cells in front: +y at the left, +x at the right.
  EXPECT_EQ(PickAt(b.field, d.left + 2, d.flatMiddle + 7), (Cell{5, 6}));
  EXPECT_EQ(PickAt(b.field, d.left + 62, d.flatMiddle + 7), (Cell{6, 5}));
  // The flat rule names the raised cell there.
  EXPECT_EQ(FlatRule(b.field, d.left + 2, d.flatMiddle + 7), (Cell{5, 5}));
  // Past the picture, off every block, the flat rule holds.
  EXPECT_EQ(PickAt(b.field, -60, 160), FlatRule(b.field, -60, 160));
  EXPECT_EQ(PickAt(b.field, 700, 900), FlatRule(b.field, 700, 900));
}

TEST(FieldView, WithoutHeightsEveryPointPicksByTheFlatRule) {
  struct Layout {
    const char* name;
    std::vector<std::string> rows;
  };
  // Kind 0, no side tile, stands five levels high: a cell without one lies flat.
  const Layout layouts[] = {
      {"flat ground", std::vector<std::string>(20, std::string(20, '0'))},
      {"no side tiles", std::vector<std::string>(20, std::string(20, ' '))},
  };
  for (const Layout& l : layouts) {
    Battle b;
    DrawMap(b.map(), l.rows);
    b.map().SetCellHeight(0, 5);
    for (auto [cx, cy] : {std::pair{12, 7}, {0, 0}, {19, 19}, {3, 15}}) {
      b.field.CenterPosX = static_cast<std::int16_t>(cx);
      b.field.CenterPosY = static_cast<std::int16_t>(cy);
      int wrong = 0;
      for (int y = -20; y < 280; ++y)
        for (int x = -20; x < 500; ++x) {
          const Cell got = PickAt(b.field, static_cast<float>(x), static_cast<float>(y));
          const Cell want = FlatRule(b.field, static_cast<float>(x), static_cast<float>(y));
          if (!(got == want) && ++wrong <= 3)
            ADD_FAILURE() << l.name << ", centre " << cx << "," << cy << ": (" << x << ", " << y << ") picked "
                          << got.x << "," << got.y << ", not " << want.x << "," << want.y;
        }
      EXPECT_EQ(wrong, 0) << l.name << ", centre " << cx << "," << cy;
    }
    // The view's own cases, on cells of the map.
    b.field.CenterPosX = 12;
    b.field.CenterPosY = 7;
    EXPECT_EQ(PickAt(b.field, 240, 160), (Cell{12, 7}));
    EXPECT_EQ(PickAt(b.field, 272, 176), (Cell{13, 7}));
    EXPECT_EQ(PickAt(b.field, 208, 176), (Cell{12, 8}));
  }
}

TEST(FieldView, ACellAFrameLeavesOutIsNoBlock) {
  // With FastDraw only cells within 4 of the centre are drawn; the raised
  // cells beyond them hold no point.
  Battle b;
  DrawMap(b.map(), std::vector<std::string>(24, std::string(24, '2')));
  b.field.FastDraw = true;
  b.field.CenterPosX = 10;
  b.field.CenterPosY = 10;
  int wrong = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 480; ++x) {
      const Cell got = PickAt(b.field, static_cast<float>(x), static_cast<float>(y));
      const bool drawn = std::abs(got.x - 10) <= 4 && std::abs(got.y - 10) <= 4;
      wrong += !drawn && !(got == FlatRule(b.field, static_cast<float>(x), static_cast<float>(y)));
    }
  EXPECT_EQ(wrong, 0);
  // The drawn middle of a cell left out belongs to no block.
  const DrawnCell d = Drawn(b.field, 16, 10, 2);
  EXPECT_EQ(PickAt(b.field, d.left + 32, d.top + 16), FlatRule(b.field, d.left + 32, d.top + 16));
  b.field.FastDraw = false;
  EXPECT_EQ(PickAt(b.field, d.left + 32, d.top + 16), (Cell{16, 10}));
}
