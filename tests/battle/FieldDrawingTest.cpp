// Drawing a frame of the battle field from picture sets whose every frame
// has its own colour index: which layer lies on top, which frames the
// phases and flags choose, where units, marks and numbers go, which cells a
// fast draw leaves out, and what reaches the field picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BattleFieldFixture.h"
#include "FieldPicturesFixture.h"
#include "battle/FieldCells.h"
#include "battle/FieldCursor.h"
#include "common/RunError.h"
#include "model/RecordTestSupport.h"
#include "platform/FakeClock.h"
#include "platform/MemoryCanvas.h"
#include "platform/Random.h"

using namespace gv;
using namespace gvtest;

namespace {

// A field drawn into a 480 x 256 picture at clock 500, where the pointer
// at the cursor stands on its cell.
struct DrawnField {
  explicit DrawnField(const std::vector<std::string>& rows, FrameShape shape = FrameShape::Solid) {
    field.vForm = &host;
    field.vPicControl = &picture;
    field.SetPictures(MakeTestPictures(shape));
    DrawMap(map(), rows);
    field.CenterPosX = 0;
    field.CenterPosY = 0;
    field.DrawSide = field.DrawObject = field.DrawUnit = true;
  }
  clsResBattleField& map() { return field.File(); }
  std::int32_t Draw(bool design = false, bool spotInvisible = false, std::int16_t step = 0, std::int16_t lr = 0,
                    std::int16_t pose = 0, std::int16_t poseUnit = 0) {
    return field.ReDrawField(design, spotInvisible, step, lr, pose, poseUnit);
  }
  std::uint8_t At(int x, int y) { return field.Pictures()->BackSurface().Pixel(x, y); }
  // The middle of the cell's diamond, lifted by its height.
  std::uint8_t Probe(int x, int y) {
    auto p = PlaceOf(field, x, y);
    EXPECT_TRUE(p.has_value());
    return At(p->X + 32, p->Y - Lift(x, y) + 16);
  }
  int Lift(int x, int y) { return 16 * map().CellHeight(map().FieldGraphicSideIndex(x, y)); }
  // An own unit (player 1) or an enemy (player 2) in `slot`, on the cell.
  void Stand(std::int16_t player, std::int16_t slot, std::int16_t x, std::int16_t y, std::int16_t facing = 0) {
    host.Enlist(player, slot, slot);
    map().SetFieldUnitIndex(x, y, FieldUnitNumberOf(player, slot));
    map().SetFieldUnitDirection(x, y, facing);
  }

  ScopedFakeClock clock{500};
  TestHost host;
  clsGorvBattleField field;
  MemoryCanvas picture{kFieldWidth, kFieldHeight};
};

}  // namespace

TEST(FieldDrawing, AOneCellMapDrawsOnlyItsCellOverTheBackground) {
  DrawnField f({"."});
  f.Draw();
  auto p = PlaceOf(f.field, 0, 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->r, kCentreRow);
  EXPECT_EQ(p->c, kCentreColumn);
  int outside = 0;
  for (int y = 0; y < kFieldHeight; ++y)
    for (int x = 0; x < kFieldWidth; ++x) {
      const bool inCell = x >= p->X && x < p->X + 64 && y >= 16 * p->r - 112 && y < 16 * p->r + 16;
      if (!inCell && f.At(x, y) != BackgroundIndex(0)) ++outside;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(f.Probe(0, 0), SelectionIndex(0));  // the centre spot over the side tile
}

TEST(FieldDrawing, EachLayerOfACellLiesOverTheOnesBefore) {
  // Solid side tiles of the cells below would cover the cell: it stands alone.
  DrawnField f({"   ", " . ", "   "});
  const std::int16_t x = 1, y = 1;  // not the centre cell
  struct Layer {
    const char* name;
    std::function<void()> add;
    std::uint8_t top;
  };
  const std::vector<Layer> layers = {
      {"side tile", [] {}, SideIndex(1)},
      {"highlight", [&] { f.map().SetFieldGraphicTopIndex(x, y, kMarkWalk); }, BrickIndex(kBrickMovable)},
      {"cursor",
       [&] {
         f.field.CursorPosX = x;
         f.field.CursorPosY = y;
       },
       BrickIndex(kBrickLight)},
      {"stop mark",
       [&] {
         f.map().SetFieldWalkable(x, y, false);
         f.field.DrawStop = true;
       },
       BrickIndex(kBrickStop)},
      {"chosen cell",
       [&] {
         f.field.GoX = x;
         f.field.GoY = y;
       },
       MarkerIndex(0)},
      {"unit over its shadow", [&] { f.Stand(1, 1, x, y); }, OwnSpriteIndex(0)},
      {"pointer at the cursor", [&] { f.field.DrawSubPointer = true; }, BrickIndex(kBrickSubPointer)},
      {"object", [&] { f.map().SetFieldGraphicObjectIndex(x, y, 5); }, SideIndex(5)},
  };
  for (const Layer& layer : layers) {
    layer.add();
    f.Draw();
    EXPECT_EQ(f.Probe(x, y), layer.top) << layer.name;
  }
}

TEST(FieldDrawing, TheCentreSpotAndABaseMarkTakeTheirPlacesInTheOrder) {
  DrawnField f({". ", "  "});
  struct Layer {
    const char* name;
    std::function<void()> add;
    bool spotInvisible;
    std::uint8_t top;
  };
  const std::vector<Layer> layers = {
      {"stop mark",
       [&] {
         f.map().SetFieldWalkable(0, 0, false);
         f.field.DrawStop = true;
       },
       true, BrickIndex(kBrickStop)},
      {"centre spot", [] {}, false, SelectionIndex(0)},
      {"target cell",
       [&] {
         f.field.DoX = 0;
         f.field.DoY = 0;
       },
       false, MarkerIndex(0)},
      {"base mark", [&] { f.map().SetFieldUnitIndex(0, 0, kBaseMarker1); }, false, BaseIndex(0)},
  };
  f.map().SetStageViewBase1(1);
  for (const Layer& layer : layers) {
    layer.add();
    f.Draw(false, layer.spotInvisible);
    EXPECT_EQ(f.Probe(0, 0), layer.top) << layer.name;
  }
  // Hiding the spot takes the centre spot, the cursor and the pointers away.
  f.map().SetFieldUnitIndex(0, 0, 0);
  f.field.DoX = f.field.DoY = -1;
  f.field.CursorPosX = f.field.CursorPosY = 0;
  f.field.DrawSubPointer = true;
  f.Draw(false, false);
  EXPECT_EQ(f.Probe(0, 0), BrickIndex(kBrickSubPointer));
  f.Draw(false, true);
  EXPECT_EQ(f.Probe(0, 0), BrickIndex(kBrickStop));
}

TEST(FieldDrawing, BaseMarksShowWhenTheStageSaysOrInTheEditor) {
  DrawnField f({"..", ".."});
  f.map().SetFieldUnitIndex(1, 1, kBaseMarker1);
  f.map().SetFieldUnitIndex(1, 0, kBaseMarker2);
  f.map().SetStageViewBase2(1);
  const struct {
    bool design;
    std::uint8_t base1, base2;
  } cases[] = {{false, SideIndex(1), BaseIndex(1)}, {true, BaseIndex(0), BaseIndex(1)}};
  for (const auto& c : cases) {
    f.Draw(c.design, true);
    EXPECT_EQ(f.Probe(1, 1), c.base1) << c.design;
    EXPECT_EQ(f.Probe(1, 0), c.base2) << c.design;
  }
}

TEST(FieldDrawing, HighlightMarksBlinkWithThePhases) {
  DrawnField f({"..", ".."});
  // Rows: mark 0 to 5; columns: phase 0 to 3. 's' side tile, 'm' movable, 'r' range, 'e' extent.
  const char* expected[] = {"ssss", "mmms", "rrss", "ssee", "rree", "ssss"};
  for (std::int16_t h = 0; h <= 5; ++h)
    for (std::int16_t phase = 0; phase < 4; ++phase) {
      f.map().SetFieldGraphicTopIndex(1, 1, h);
      f.field.FrameCount = phase;
      f.Draw(false, true);
      const char want = expected[h][phase];
      const std::uint8_t index = want == 'm'   ? BrickIndex(kBrickMovable)
                                 : want == 'r' ? BrickIndex(kBrickRange)
                                 : want == 'e' ? BrickIndex(kBrickExtent)
                                               : SideIndex(1);
      EXPECT_EQ(f.Probe(1, 1), index) << "mark " << h << " phase " << phase;
    }
}

TEST(FieldDrawing, TheBackgroundShowsTheBandOfThePhase) {
  DrawnField f({"."});
  for (std::int16_t phase = 0; phase < 4; ++phase) {
    f.field.FrameCount = phase;
    f.Draw();
    EXPECT_EQ(f.At(0, 0), BackgroundIndex(phase));
    EXPECT_EQ(f.At(479, 255), BackgroundIndex(phase));
  }
}

TEST(FieldDrawing, UnitFramesFollowPhaseFacingPoseStatusAndKnockOut) {
  struct Case {
    const char* name;
    std::int16_t phase = 0, facing = 0;
    bool drawUnit = true, design = false;
    std::int16_t pose = 0, poseUnit = 0;
    bool sleep = false, stone = false, dead = false, lost = false;
    int frame;  // within the slot's 24; -1: nothing of the unit, not even its shadow
  };
  const Case cases[] = {
      {.name = "resting", .frame = 0},
      {.name = "phase 1", .phase = 1, .frame = 1},
      {.name = "phase 2", .phase = 2, .frame = 0},
      {.name = "phase 3", .phase = 3, .frame = 2},
      {.name = "facing up the field", .phase = 3, .facing = 2, .frame = 14},
      {.name = "blinking, odd phase", .phase = 1, .drawUnit = false, .frame = -1},
      {.name = "blinking, even phase", .phase = 2, .facing = 1, .drawUnit = false, .frame = 6},
      {.name = "casting pose", .facing = 3, .pose = 3, .poseUnit = 1, .frame = 21},
      {.name = "another unit's pose", .pose = 3, .poseUnit = 9, .frame = 0},
      {.name = "asleep in a pose", .phase = 1, .facing = 1, .pose = 3, .poseUnit = 1, .sleep = true, .frame = 6},
      {.name = "stone", .phase = 3, .facing = 2, .stone = true, .frame = 12},
      {.name = "knocked out in a pose", .facing = 2, .pose = 4, .poseUnit = 1, .dead = true, .frame = 5},
      {.name = "knocked out, in the editor", .phase = 1, .design = true, .dead = true, .frame = 1},
      {.name = "lost member", .lost = true, .frame = -1},
  };
  for (const Case& c : cases) {
    DrawnField f({"..", ".."});
    f.Stand(1, 1, 1, 1, c.facing);
    f.field.FrameCount = c.phase;
    f.field.DrawUnit = c.drawUnit;
    if (c.sleep) f.host.p1.SetMemberStatusSleep(1, 2);
    if (c.stone) f.host.p1.SetMemberStatusStone(1, 2);
    if (c.dead) f.host.p1.SetMemberDead(1, 1);
    if (c.lost) f.host.p1.SetMemberLost(1, 1);
    if (c.design) f.field.vForm = nullptr;  // the editor has no parties
    f.Draw(c.design, true, 0, 0, c.pose, c.poseUnit);
    EXPECT_EQ(f.Probe(1, 1), c.frame < 0 ? SideIndex(1) : OwnSpriteIndex(c.frame)) << c.name;
  }
}

TEST(FieldDrawing, SlotsSevenAndEightAndEmptySlotsDrawNothing) {
  for (std::int16_t mark : {7, 8, 15, 16, 3, 12}) {
    DrawnField f({"..", ".."});
    f.host.Enlist(1, 1, 1);
    // Slots 3 and 12 (enemy slot 4) hold no member: a mark left for them is no unit.
    if (mark != 3 && mark != 12) f.host.Enlist(mark > 8 ? 2 : 1, static_cast<std::int16_t>(mark > 8 ? mark - 8 : mark), 2);
    f.map().SetFieldUnitIndex(1, 1, mark);
    f.Draw(mark <= 8 && mark != 3, true);  // the editor draws every mark but 7, 8, 15 and 16
    EXPECT_EQ(f.Probe(1, 1), SideIndex(1)) << mark;
  }
}

TEST(FieldDrawing, EnemiesComeFromTheirOwnSetAndTheLeaderCarriesAPointer) {
  DrawnField f({"..", ".."}, FrameShape::Dot);
  f.Stand(2, 1, 1, 1, 1);  // unit 9, the leader
  f.Stand(2, 2, 0, 1, 0);  // unit 10
  auto p = *PlaceOf(f.field, 1, 1);
  f.field.DrawEnemyLeader = true;
  for (std::int16_t phase = 0; phase < 4; ++phase) {
    f.field.FrameCount = phase;
    f.Draw(false, true);
    // Dots: the sprite's at the diamond's top corner, the shadow's or pointer's in its middle.
    const int w = phase == 1 ? 1 : phase == 3 ? 2 : 0;
    EXPECT_EQ(f.At(p.X + 32, p.Y), EnemySpriteIndex(6 + w)) << phase;
    EXPECT_EQ(f.At(p.X + 32, p.Y + 16), phase == 1 ? BrickIndex(kBrickSubPointer) : BrickIndex(kBrickShadow)) << phase;
  }
  f.field.DrawEnemyLeader = false;
  f.field.FrameCount = 1;
  f.Draw(false, true);
  EXPECT_EQ(f.At(p.X + 32, p.Y + 16), BrickIndex(kBrickShadow));
}

TEST(FieldDrawing, StatusMarksAndSlotNumbersBobWithThePhases) {
  DrawnField f({"..", ".."});
  f.Stand(2, 3, 1, 1);  // unit 11
  f.host.p2.SetMemberStatusPoison(3, 1);
  f.host.p2.SetMemberStatusSleep(3, 1);
  f.host.p2.SetMemberStatusStone(3, 1);
  f.host.p2.SetMemberStatusConfusion(3, 1);
  f.field.DrawNumber = true;
  auto p = *PlaceOf(f.field, 1, 1);
  const int bob[4] = {0, 1, 2, 1};
  for (std::int16_t phase = 0; phase < 4; ++phase) {
    f.field.FrameCount = phase;
    f.Draw(false, true);
    const int b = bob[phase];
    // The middle of each 24 x 24 mark, where no later mark covers it.
    EXPECT_EQ(f.At(p.X + 4 + 2, p.Y - 52 + b + 12), StatusIndex(0)) << phase;
    EXPECT_EQ(f.At(p.X + 36 + 20, p.Y - 52 + b + 12), StatusIndex(1)) << phase;
    EXPECT_EQ(f.At(p.X + 20 + 12, p.Y - 40 + b + 2), StatusIndex(2)) << phase;
    EXPECT_EQ(f.At(p.X + 20 + 12, p.Y - 64 + b + 2), StatusIndex(3)) << phase;
    // The slot number 3 over the sprite, moving 4 pixels a phase.
    EXPECT_EQ(f.At(p.X + 8 + 8, p.Y - 64 + 4 * phase + 8), DigitIndex(3)) << phase;
  }
  // The editor draws no statuses.
  f.field.FrameCount = 0;
  f.Draw(true, true);
  EXPECT_EQ(f.At(p.X + 4 + 2, p.Y - 52 + 12), SideIndex(1));
}

TEST(FieldDrawing, TheTimeCountShowsItsDigitsWithoutLeadingZeros) {
  const struct {
    std::int64_t count;
    int hundreds, tens, ones;  // -1: not drawn
  } cases[] = {{1052, 1, 0, 5}, {52, -1, -1, 5}, {7, -1, -1, 0}, {1000, 1, 0, 0}, {99999, 9, 9, 9}, {-30, -1, -1, 0}};
  for (const auto& c : cases) {
    DrawnField f({"."});
    f.field.DrawCycle = true;
    f.host.p1.TimeCount = c.count;
    f.Draw();
    const int want[3] = {c.hundreds, c.tens, c.ones};
    const int lefts[3] = {432, 444, 456};
    for (int i = 0; i < 3; ++i)
      // The left 12 columns of each 16-wide digit, which the next does not cover.
      EXPECT_EQ(f.At(lefts[i] + 6, 244), want[i] < 0 ? BackgroundIndex(0) : DigitIndex(want[i]))
          << c.count << " digit " << i;
  }
  // Off: nothing drawn there.
  DrawnField off({"."});
  off.host.p1.TimeCount = 1052;
  off.Draw();
  EXPECT_EQ(off.At(438, 244), BackgroundIndex(0));
}

TEST(FieldDrawing, AFastDrawKeepsToTheCellsWithinFourOfTheCentre) {
  std::vector<std::string> rows(20, std::string(20, ' '));
  for (bool fast : {false, true}) {
    DrawnField f(rows, FrameShape::Dot);
    f.map().FormatCellTop(kMarkWalk);
    f.field.CenterPosX = f.field.CenterPosY = 10;
    f.field.FastDraw = fast;
    f.Draw(false, true);
    int placed = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        auto p = PlaceOf(f.field, x, y);
        placed += p && std::abs(x - 10) <= 4 && std::abs(y - 10) <= 4;
        if (!p || p->Y + 16 < 0 || p->Y + 16 >= kFieldHeight || p->X + 32 < 0 || p->X + 32 >= kFieldWidth) continue;
        const bool near = std::abs(x - 10) <= 4 && std::abs(y - 10) <= 4;
        const bool shown = f.At(p->X + 32, p->Y + 16) == BrickIndex(kBrickMovable);
        EXPECT_EQ(shown, near || !fast) << x << "," << y << " fast " << fast;
      }
    EXPECT_EQ(placed, 81);
  }
  DrawnField f(rows, FrameShape::Dot);
  f.field.CenterPosX = f.field.CenterPosY = 10;
  EXPECT_TRUE(PlaceOf(f.field, 5, 10));  // on the screen, yet left out by a fast draw
}

TEST(FieldDrawing, WithoutDrawSideTheTilesShowOneColumnClassInFourEveryHalfSecond) {
  DrawnField f({"........"}, FrameShape::Dot);
  f.field.DrawSide = false;
  for (std::uint32_t t : {0u, 500u, 1000u, 1750u, 2000u}) {
    f.clock.clock().Set(t);
    f.Draw(false, true);
    for (int x = 0; x < 8; ++x) {
      auto p = *PlaceOf(f.field, x, 0);
      const bool shown = f.At(p.X + 32, 16 * p.r - 112 + 64) == SideIndex(1);
      EXPECT_EQ(shown, static_cast<std::uint32_t>(x % 4) == (t / 500) % 4) << "x " << x << " at " << t;
    }
  }
}

TEST(FieldDrawing, ObjectsBlinkBobJitterAndCarryTheCursor) {
  DrawnField f({"..", ".."}, FrameShape::Dot);
  const std::int16_t o = 30;
  f.map().SetFieldGraphicObjectIndex(1, 1, o);
  f.map().SetCellFloating(o, 3);
  f.map().SetCellHeight(o, 8);
  auto p = *PlaceOf(f.field, 1, 1);
  auto objectTop = [&](int bob) { return p.Y - 96 - bob; };
  // The dot of a 64 x 128 frame lies 64 below its top.
  const int bob[4] = {0, 3, 6, 3};
  for (std::int16_t phase = 0; phase < 4; ++phase) {
    f.field.FrameCount = phase;
    f.Draw(false, true);
    EXPECT_EQ(f.At(p.X + 32, objectTop(bob[phase]) + 64), SideIndex(o)) << phase;
  }
  // Blinking: shown only while the clock's half seconds are even.
  f.field.DrawObject = false;
  f.field.FrameCount = 0;
  for (std::uint32_t t : {1000u, 1500u}) {
    f.clock.clock().Set(t);
    f.Draw(false, true);
    EXPECT_EQ(f.At(p.X + 32, objectTop(0) + 64) == SideIndex(o), t == 1000u) << t;
  }
  // Jitter: a fresh random fraction each frame.
  f.field.DrawObject = true;
  f.map().SetCellFloatingRandom(o, 1);
  SetRandomSequence({0.5, 0.25});
  f.Draw(false, true);
  EXPECT_EQ(f.At(p.X + 32, p.Y - 96 - 6 + 64), SideIndex(o));
  f.Draw(false, true);
  EXPECT_EQ(f.At(p.X + 32, p.Y - 96 - 3 + 64), SideIndex(o));
  SetRandomSequence({});
  // The cursor on an object shows on top of it on odd phases.
  f.map().SetCellFloatingRandom(o, 0);
  f.field.CursorPosX = f.field.CursorPosY = 1;
  for (std::int16_t phase : {0, 1}) {
    f.field.FrameCount = phase;
    f.Draw();
    const int lightTop = objectTop(bob[phase]) - 16 * (8 - 6);
    EXPECT_EQ(f.At(p.X + 32, lightTop + 16) == BrickIndex(kBrickLight), phase == 1) << phase;
  }
}

TEST(FieldDrawing, TheActingUnitIsDrawnOnItsWayBetweenCells) {
  struct Case {
    std::int16_t step, lr;
    const char* row;  // heights of cells x = 0 and 1 on row 0 (lr 1), or column x = 0 rows 0 and 1
    int ox, oy;
  };
  const Case cases[] = {
      {1, 1, "00", -24, -12}, {2, 1, "00", -16, -8}, {3, 1, "00", -8, -4}, {1, 2, "00", 24, -12},
      // Climbing from 0 to 2: half way up in the first frame, then at the top.
      {1, 1, "02", -24, -12 + 16}, {2, 1, "02", -16, -8}, {3, 1, "02", -8, -4},
      // Descending from 2 to 0: still up in the first frame, half way down in the second.
      {1, 1, "20", -24, -12 - 32}, {2, 1, "20", -16, -8 - 16}, {3, 1, "20", -8, -4},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = c.lr == 1 ? std::vector<std::string>{c.row, ".."}
                                              : std::vector<std::string>{std::string(1, c.row[0]) + ".",
                                                                         std::string(1, c.row[1]) + "."};
    DrawnField f(rows, FrameShape::Dot);
    const std::int16_t x = c.lr == 1 ? 1 : 0, y = c.lr == 1 ? 0 : 1;
    f.Stand(1, 2, x, y);
    f.field.FullChargeUnit = 2;
    f.Draw(false, true, c.step, c.lr);
    auto p = *PlaceOf(f.field, x, y);
    const int top = p.Y - f.Lift(x, y);
    EXPECT_EQ(f.At(p.X + c.ox + 32, top - 32 + c.oy + 32), OwnSpriteIndex(0))
        << "step " << c.step << " lr " << c.lr << " heights " << c.row;
  }
  // Another unit, or no step, stays on its cell; a step from off the map keeps the height.
  DrawnField f({"2."}, FrameShape::Dot);
  f.Stand(1, 2, 0, 0);
  f.field.FullChargeUnit = 2;
  f.Draw(false, true, 2, 1);
  auto p = *PlaceOf(f.field, 0, 0);
  const int top = p.Y - f.Lift(0, 0);
  EXPECT_EQ(f.At(p.X - 16 + 32, top - 8), OwnSpriteIndex(0));
  f.field.FullChargeUnit = 3;
  f.Draw(false, true, 2, 1);
  EXPECT_EQ(f.At(p.X + 32, top), OwnSpriteIndex(0));
}

TEST(FieldDrawing, AFrameReachesThePictureInOneCopyAndAFailedOneLeavesItAlone) {
  DrawnField f({". "});
  EXPECT_EQ(f.Draw(), 0);
  EXPECT_EQ(f.picture.Refreshes(), 1);
  EXPECT_EQ(f.picture.Image().Pixel(0, 0), IndexColor(BackgroundIndex(0)));
  auto p = *PlaceOf(f.field, 0, 0);
  EXPECT_EQ(f.picture.Image().Pixel(p.X + 32, p.Y + 16), IndexColor(SelectionIndex(0)));

  // A unit with no parties to read fails the frame: the picture keeps the last.
  const TrueColorImage before = f.picture.Image();
  f.map().SetFieldUnitIndex(1, 0, 1);
  f.field.vForm = nullptr;
  f.field.FrameCount = 2;
  EXPECT_EQ(ErrorOf([&] { f.Draw(); }), err::ObjectNotSet);
  EXPECT_EQ(f.picture.Refreshes(), 1);
  EXPECT_EQ(f.picture.Image().Pixel(0, 0), before.Pixel(0, 0));

  // No field picture to draw into.
  f.field.vPicControl = nullptr;
  EXPECT_EQ(ErrorOf([&] { f.Draw(true); }), err::ObjectNotSet);
}

TEST(FieldDrawing, DamagedMapValuesDrawNothingRatherThanFail) {
  DrawnField f({"..", ". "});
  f.map().SetFieldGraphicObjectIndex(1, 1, 200);  // beyond the 40 kinds
  f.Stand(1, 1, 0, 1, 9);                         // a facing no sheet has: not slot 3's frames
  f.map().SetFieldUnitIndex(1, 0, 50);            // a mark that is no unit
  EXPECT_EQ(ErrorOf([&] { f.Draw(); }), 0);
  EXPECT_EQ(f.Probe(1, 1), BackgroundIndex(0));
  EXPECT_EQ(f.Probe(0, 1), BrickIndex(kBrickShadow));
  EXPECT_EQ(f.Probe(1, 0), SideIndex(1));
}

TEST(FieldDrawing, TheViewAndTheWalksRedrawForReal) {
  DrawnField f({"....", "....", "....", "...."});
  std::int16_t x = 3, y = 3;
  f.field.FieldCenter(x, y, false, false);
  EXPECT_EQ(f.picture.Refreshes(), 1);
  auto p = *PlaceOf(f.field, 3, 3);
  EXPECT_EQ(p.r, kCentreRow);
  EXPECT_EQ(f.picture.Image().Pixel(p.X + 32, p.Y + 16), IndexColor(SelectionIndex(0)));
  f.field.FieldCenterWalk(0, 0, 10, false);
  EXPECT_EQ(f.picture.Refreshes(), 4);
}

// The frame that reaches the picture is the plain composition of the
// pictures the drawing lists: each copied pixel by pixel, index 0 left out,
// over a back buffer of index 0, and every index shown in the back buffer's
// colour. Checked over the four phases, a unit on its way between cells, a
// pose and the editor's view, with every kind of mark on a field of heights,
// objects, walls and holes, and speckled pictures that are half holes.
TEST(FieldDrawing, AFrameIsThePlainCompositionOfThePicturesItLists) {
  DrawnField f({"0123210o..", "1#2..o.3..", ".1.2 .1.2.", "3..#1.2..1", "..2.0.1 .3", "1.o.2..2..",
                ".3..1.#..0", "2..1..2.o.", "..1.3..1..", "0.2..1..2."},
               FrameShape::Speckled);
  for (std::int16_t slot = 1; slot <= 6; ++slot) {
    f.Stand(1, slot, static_cast<std::int16_t>(slot + 1), 6, static_cast<std::int16_t>(slot % 4));
    f.Stand(2, slot, static_cast<std::int16_t>(slot + 1), 1, static_cast<std::int16_t>((slot + 2) % 4));
  }
  f.host.p1.SetMemberStatusPoison(1, 2);
  f.host.p1.SetMemberStatusSleep(2, 1);
  f.host.p2.SetMemberStatusStone(3, 4);
  f.host.p2.SetMemberStatusConfusion(4, 3);
  f.host.p1.SetMemberDead(5, 1);
  f.host.p1.TimeCount = 4071;
  f.map().SetFieldUnitIndex(0, 9, kBaseMarker1);
  f.map().SetFieldUnitIndex(9, 0, kBaseMarker2);
  f.map().SetStageViewBase1(1);
  const std::int16_t marks[] = {kMarkWalk, kMarkRange, kMarkStruck, kMarkStruckIn};
  for (std::int16_t y = 2; y <= 8; ++y)
    for (std::int16_t x = 0; x <= 9; ++x) f.map().SetFieldGraphicTopIndex(x, y, marks[(x + y) % 4]);
  f.field.CursorPosX = 4;
  f.field.CursorPosY = 5;
  f.field.GoX = 3;
  f.field.GoY = 4;
  f.field.DoX = 5;
  f.field.DoY = 1;
  f.field.FullChargeUnit = 2;
  f.field.CenterPosX = f.field.CenterPosY = 5;
  f.field.DrawNumber = f.field.DrawStop = f.field.DrawSubPointer = f.field.DrawEnemyLeader = f.field.DrawCycle = true;

  struct View {
    const char* name;
    bool design;
    std::int16_t step, lr, pose, poseUnit;
  } const views[] = {{"standing", false, 0, 0, 0, 0},   {"half way along x", false, 2, 1, 0, 0},
                     {"on the way along y", false, 1, 2, 0, 0}, {"a pose", false, 0, 0, 3, 10},
                     {"the editor's view", true, 0, 0, 0, 0}};
  FieldPictures& pictures = *f.field.Pictures();
  const Surface8& back = pictures.BackSurface();
  for (const View& v : views)
    for (std::int16_t phase = 0; phase < 4; ++phase) {
      SCOPED_TRACE(std::string(v.name) + ", phase " + std::to_string(phase));
      f.field.FrameCount = phase;
      std::vector<FieldDraw> draws;
      pictures.ListDraws(&draws);
      f.Draw(v.design, false, v.step, v.lr, v.pose, v.poseUnit);
      pictures.ListDraws(nullptr);
      ASSERT_GT(draws.size(), 150U) << "the background, the cells, the units and their marks";

      Surface8 expected(kFieldWidth, kFieldHeight, 0);
      for (const FieldDraw& d : draws)
        for (int y = 0; y < d.picture->Height(); ++y)
          for (int x = 0; x < d.picture->Width(); ++x) {
            const std::uint8_t index = d.picture->Pixel(x, y);
            if (index != 0) expected.SetPixel(d.x + x, d.y + y, index);
          }
      const TrueColorImage& shown = f.picture.Image();
      for (int y = 0; y < kFieldHeight; ++y)
        for (int x = 0; x < kFieldWidth; ++x) {
          ASSERT_EQ(back.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
          ASSERT_EQ(shown.Pixel(x, y), back.PackedColor(expected.Pixel(x, y))) << x << "," << y;
        }
    }
}

namespace {

// Pictures shaped as a frame draws them for the pointer: side tiles that
// are their cell's block (the top lifted a level per height, its faces down
// to where the flat diamond ends), clear shadows, units drawn as a standing
// figure (columns 20 to 43, rows 4 to 59 of the 64 x 64 square), lying
// along the bottom when knocked out (columns 4 to 59, rows 44 to 59), each
// in the index FigureIndex gives its slot; and objects of kinds 20 to 28
// drawn as a tree, a crown (an ellipse 52 wide and 60 high around (32, 52)
// with a gap of radius 6 around (40, 44)) over a trunk (columns 28 to 35,
// rows 80 to 123), kind 29 as a post (columns 16 to 47 of all 128 rows),
// each in its side index; and base marks as a flag, a pole (columns 30 to
// 33, rows 6 to 57) with its cloth (columns 34 to 57, rows 6 to 25), each in
// its base index.
constexpr int kOwnFigures = 110, kEnemyFigures = 140;
constexpr std::int16_t kTree = 20, kPost = 29;
std::uint8_t FigureIndex(int player, int slot, bool lying) {
  return static_cast<std::uint8_t>((player == 1 ? kOwnFigures : kEnemyFigures) + slot + (lying ? 8 : 0));
}
// The field unit number a pixel's index shows, 0 for none.
std::int16_t FigureShown(std::uint8_t index) {
  for (int player = 1; player <= 2; ++player)
    for (int slot = 1; slot <= 6; ++slot)
      if (index == FigureIndex(player, slot, false) || index == FigureIndex(player, slot, true))
        return FieldUnitNumberOf(static_cast<std::int16_t>(player), static_cast<std::int16_t>(slot));
  return 0;
}
// The object kind a pixel's index shows, 0 for none.
std::int16_t ObjectShown(std::uint8_t index) {
  for (std::int16_t kind = kTree; kind <= kPost; ++kind)
    if (index == SideIndex(kind)) return kind;
  return 0;
}
// The base a pixel's index shows, 0 for none.
std::int16_t BaseShown(std::uint8_t index) {
  return index == BaseIndex(0) ? kBaseMarker1 : index == BaseIndex(1) ? kBaseMarker2 : std::int16_t{0};
}

void PicturesAsDrawnForThePointer(FieldPictures& pictures) {
  CWinG2Multi& sides = pictures.Set(FieldSet::Sides);
  for (int s = 1; s <= 10; ++s) {
    Surface8 tile(64, 128, 0);
    const double lift = 16.0 * (s - 1);
    for (int j = 0; j < 128; ++j)
      for (int i = 0; i < 64; ++i) {
        const double u = std::abs(i + 0.5 - 32);
        if (j + 0.5 > 96 - lift + u / 2 && j + 0.5 < 128 - u / 2) tile.SetPixel(i, j, SideIndex(s));
      }
    sides.MakeWinGBitFx(static_cast<std::int16_t>(s), tile, 64, 128);
  }
  for (std::int16_t kind = kTree; kind <= kPost; ++kind) {
    Surface8 object(64, 128, 0);
    for (int j = 0; j < 128; ++j)
      for (int i = 0; i < 64; ++i) {
        const double cx = (i + 0.5 - 32) / 26, cy = (j + 0.5 - 52) / 30, gx = i + 0.5 - 40, gy = j + 0.5 - 44;
        const bool crown = cx * cx + cy * cy < 1 && gx * gx + gy * gy >= 36;
        const bool trunk = i >= 28 && i < 36 && j >= 80 && j < 124;
        if (kind == kPost ? i >= 16 && i < 48 : crown || trunk) object.SetPixel(i, j, SideIndex(kind));
      }
    sides.MakeWinGBitFx(kind, object, 64, 128);
  }
  pictures.Set(FieldSet::Bricks).MakeWinGBitFx(kBrickShadow, Surface8(64, 32, 0), 64, 32);
  for (int base = 0; base < 2; ++base) {
    Surface8 flag(64, 64, 0);
    for (int j = 6; j < 58; ++j)
      for (int i = 30; i < (j < 26 ? 58 : 34); ++i) flag.SetPixel(i, j, BaseIndex(base));
    pictures.Set(FieldSet::Bases).MakeWinGBitFx(static_cast<std::int16_t>(base), flag, 64, 64);
  }
  for (int player = 1; player <= 2; ++player)
    for (int f = 0; f < 6 * kSpriteFrames; ++f) {
      const bool lying = f % kSpriteFrames == 5;
      const std::uint8_t index = FigureIndex(player, 1 + f / kSpriteFrames, lying);
      Surface8 figure(64, 64, 0);
      for (int j = 0; j < 64; ++j)
        for (int i = 0; i < 64; ++i)
          if (lying ? i >= 4 && i < 60 && j >= 44 && j < 60 : i >= 20 && i < 44 && j >= 4 && j < 60)
            figure.SetPixel(i, j, index);
      pictures.Set(player == 1 ? FieldSet::OwnSprites : FieldSet::EnemySprites)
          .MakeWinGBitFx(static_cast<std::int16_t>(f), figure, 64, 64);
    }
}

}  // namespace

// Every pixel of a frame: where it shows a unit's, a base's or an object's
// picture the point picks that thing's cell, and elsewhere the cell it
// picks with no unit, base or object on the field; whatever the frame draws
// of them or leaves out, and whichever stands in front of the other. The
// ground pick gives, everywhere, the cell the bare field gives.
TEST(FieldDrawing, APointOnAUnitsOrAnObjectsPicturePicksItsCellWhereverTheFrameDrawsIt) {
  // Level ground of height 1; a hill of 3 with a step of 2 before it; a
  // hollow of 0 with raised cells in front of it; flat ground in front.
  const std::vector<std::string> ground = {
      "1111111", "1331111", "1321111", "1111111", "1110331", "1111211", "1111111", "0000000", "0000000",
  };
  struct Unit {
    std::int16_t player, slot, x, y;
  };
  struct Object {
    std::int16_t kind, x, y;
  };
  struct Base {
    std::int16_t number, x, y;
  };
  struct Row {
    const char* what;
    std::vector<Unit> units;
    std::vector<Object> objects;
    std::function<void(DrawnField&)> set;
    bool design = false;
    std::int16_t step = 0, lr = 0;
    bool shown = true;        // the frame shows some unit's or object's picture
    bool unitsPicked = true;  // the pointer takes them
    bool objectsPicked = true;
    std::vector<Base> bases = {};
  };
  const Row rows[] = {
      {"one behind another on a hill", {{1, 1, 1, 1}, {2, 1, 2, 1}, {2, 2, 1, 2}, {1, 2, 2, 2}}, {}, {}},
      {"in a hollow, behind raised cells", {{1, 1, 3, 4}, {2, 1, 2, 4}}, {}, {}},
      {"knocked out, lying", {{1, 1, 2, 3}, {2, 1, 3, 3}}, {},
       [](DrawnField& f) { f.host.p1.SetMemberDead(1, 1); }},
      {"knocked out on flat ground, its feet under the flat cell in front", {{1, 1, 2, 7}}, {},
       [](DrawnField& f) { f.host.p1.SetMemberDead(1, 1); }},
      {"asleep and turned to stone", {{1, 1, 2, 3}, {2, 1, 3, 3}}, {},
       [](DrawnField& f) {
         f.host.p1.SetMemberStatusSleep(1, 1);
         f.host.p2.SetMemberStatusStone(1, 2);
       }},
      {"stepping up the hill along x", {{1, 1, 1, 1}, {2, 1, 2, 1}}, {},
       [](DrawnField& f) { f.field.FullChargeUnit = 1; }, false, 1, 1},
      {"stepping down into the hollow along x", {{2, 1, 3, 4}, {1, 1, 3, 3}}, {},
       [](DrawnField& f) { f.field.FullChargeUnit = 9; }, false, 2, 1},
      {"stepping along y", {{2, 1, 1, 2}}, {}, [](DrawnField& f) { f.field.FullChargeUnit = 9; }, false, 3, 2},
      {"in the map editor, with no party", {{1, 3, 1, 1}, {2, 4, 2, 2}}, {},
       [](DrawnField& f) { f.field.vForm = nullptr; }, true},
      {"a member who takes no part is not drawn", {{1, 1, 2, 3}}, {},
       [](DrawnField& f) { f.host.p1.SetMemberNotJoin(1, 1); }, false, 0, 0, false, false},
      {"a mark of an empty slot is not drawn", {{1, 1, 2, 3}}, {},
       [](DrawnField& f) { f.map().SetFieldUnitIndex(3, 3, 2); }},
      {"slots 7 and 8 are never drawn", {{1, 7, 2, 3}, {2, 8, 3, 3}}, {}, {}, false, 0, 0, false, false},
      {"a cell a fast draw leaves out", {{1, 1, 0, 0}}, {{kTree, 1, 0}},
       [](DrawnField& f) {
         f.field.FastDraw = true;
         f.field.CenterPosX = f.field.CenterPosY = 5;
       },
       false, 0, 0, false, false, false},
      {"with the unit layer off units blink and let the pointer through", {{1, 1, 2, 3}, {2, 1, 3, 3}}, {},
       [](DrawnField& f) { f.field.DrawUnit = false; }, false, 0, 0, true, false},
      {"a tree two rows in front of a standing unit, which shows through its gap", {{1, 1, 1, 5}}, {{kTree, 2, 6}},
       {}},
      {"a tree a row in front of units on either side", {{1, 1, 1, 5}, {2, 1, 2, 4}}, {{kTree, 2, 5}}, {}},
      {"a unit in front of a tree", {{2, 1, 2, 6}}, {{kTree, 1, 5}}, {}},
      {"units and trees in turn, the front tree on the flat ground", {{1, 1, 1, 5}, {2, 2, 2, 7}},
       {{kTree, 0, 4}, {kTree + 1, 2, 6}, {kTree + 2, 3, 8}}, {}},
      {"trees in front of raised blocks", {}, {{kTree, 3, 3}, {kTree + 1, 5, 5}, {kTree + 2, 3, 5}}, {}},
      {"a tree on a raised block in front of a unit on the hilltop", {{2, 1, 1, 1}}, {{kTree, 2, 2}}, {}},
      {"a tree in the hollow behind raised cells", {{1, 1, 4, 5}}, {{kTree, 3, 4}}, {}},
      {"a floating tree where the phase's bob put it", {{1, 1, 1, 5}}, {{kTree, 2, 6}},
       [](DrawnField& f) {
         f.map().SetCellFloating(kTree, 4);
         f.field.FrameCount = 2;
       }},
      {"a tree jittering at random, where the frame put it", {{1, 1, 1, 5}}, {{kTree, 2, 6}, {kTree + 1, 4, 4}},
       [](DrawnField& f) {
         f.map().SetCellFloating(kTree, 8);
         f.map().SetCellFloatingRandom(kTree, 1);
         f.map().SetCellFloating(kTree + 1, 5);
         f.map().SetCellFloatingRandom(kTree + 1, 1);
         SetRandomSequence({0.7, 0.3});
       }},
      {"with the object layer off trees blink and let the pointer through to the unit", {{1, 1, 1, 5}},
       {{kTree, 2, 6}},
       [](DrawnField& f) {
         f.field.DrawObject = false;
         f.clock.clock().Set(1000);  // a half second in which blinking objects show
       },
       false, 0, 0, true, true, false},
      {"in the map editor, a mark behind a tree and a tree behind a mark", {{1, 3, 1, 5}, {2, 4, 3, 7}},
       {{kTree, 2, 6}}, [](DrawnField& f) { f.field.vForm = nullptr; }, true},
      {.what = "in the map editor, base marks before and behind a mark and a tree, one on a raised block",
       .units = {{1, 3, 1, 5}},
       .objects = {{kTree, 3, 7}},
       .set = [](DrawnField& f) { f.field.vForm = nullptr; },
       .design = true,
       .bases = {{kBaseMarker1, 2, 6}, {kBaseMarker2, 4, 4}}},
      {.what = "in play, the base mark the stage shows, a unit's picture over it, and one it hides",
       .units = {{2, 1, 3, 3}},
       .objects = {},
       .set = [](DrawnField& f) { f.map().SetStageViewBase2(1); },
       .bases = {{kBaseMarker1, 2, 6}, {kBaseMarker2, 2, 2}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DrawnField f(ground);
    PicturesAsDrawnForThePointer(*f.field.Pictures());
    f.field.CenterPosX = f.field.CenterPosY = 3;
    for (const Unit& u : row.units) f.Stand(u.player, u.slot, u.x, u.y);
    if (row.set) row.set(f);

    // The pixels around the units' and objects' places, where their
    // pictures may go: a unit's from 32 above its top, an object's from 96
    // above and up to 32 more when it floats.
    std::vector<bool> near(kFieldWidth * kFieldHeight, false);
    auto around = [&](int x, int y, int above) {
      const auto place = PlaceOf(f.field, x, y);
      ASSERT_TRUE(place);
      const int top = place->Y - f.Lift(x, y);
      for (int py = std::max(0, top - above); py < std::min(kFieldHeight, top + 48); ++py)
        for (int px = std::max(0, place->X - 32); px < std::min(kFieldWidth, place->X + 96); ++px)
          near[py * kFieldWidth + px] = true;
    };
    for (const Unit& u : row.units) around(u.x, u.y, 64);
    for (const Base& b : row.bases) around(b.x, b.y, 64);
    for (const Object& o : row.objects) around(o.x, o.y, 96 + 40);
    // What each pixel picks with no unit or object on the field.
    std::vector<std::int16_t> marks;
    for (const Unit& u : row.units) {
      marks.push_back(f.map().FieldUnitIndex(u.x, u.y));
      f.map().SetFieldUnitIndex(u.x, u.y, 0);
    }
    f.Draw(row.design, true, row.step, row.lr);
    std::vector<std::pair<int, int>> bare(kFieldWidth * kFieldHeight);
    for (int y = 0; y < kFieldHeight; ++y)
      for (int x = 0; x < kFieldWidth; ++x)
        if (near[y * kFieldWidth + x])
          bare[y * kFieldWidth + x] = {f.field.GetCursorPositionX(x, y, 0), f.field.GetCursorPositionY(x, y, 0)};
    // Bases hold the pointer wherever they show.
    auto place = [&](bool units, bool objects) {
      for (std::size_t i = 0; i < row.units.size(); ++i)
        f.map().SetFieldUnitIndex(row.units[i].x, row.units[i].y, units ? marks[i] : std::int16_t{0});
      for (const Object& o : row.objects) f.map().SetFieldGraphicObjectIndex(o.x, o.y, objects ? o.kind : 0);
      for (const Base& b : row.bases) f.map().SetFieldUnitIndex(b.x, b.y, b.number);
    };
    // What each pixel shows of the units and objects the pointer takes: a
    // layer it passes over is left out, so what lies behind shows.
    std::vector<std::uint8_t> seen(kFieldWidth * kFieldHeight);
    const bool all = row.unitsPicked && row.objectsPicked;
    if (!all) {
      place(row.unitsPicked, row.objectsPicked);
      f.Draw(row.design, true, row.step, row.lr);
      for (int y = 0; y < kFieldHeight; ++y)
        for (int x = 0; x < kFieldWidth; ++x) seen[y * kFieldWidth + x] = f.At(x, y);
    }

    // The frame pointed at.
    place(true, true);
    f.Draw(row.design, true, row.step, row.lr);
    int thingPixels = 0, wrong = 0, wrongGround = 0;
    for (int y = 0; y < kFieldHeight; ++y)
      for (int x = 0; x < kFieldWidth; ++x) {
        const std::uint8_t shown = f.At(x, y);
        if (!near[y * kFieldWidth + x]) {
          EXPECT_EQ(FigureShown(shown) + ObjectShown(shown) + BaseShown(shown), 0) << x << "," << y;
          continue;
        }
        thingPixels += FigureShown(shown) != 0 || ObjectShown(shown) != 0 || BaseShown(shown) != 0;
        const std::uint8_t taken = all ? shown : seen[y * kFieldWidth + x];
        const std::int16_t unit = FigureShown(taken), object = ObjectShown(taken), base = BaseShown(taken);
        const std::pair<int, int> ground = bare[y * kFieldWidth + x];
        std::pair<int, int> want = ground;
        for (const Unit& u : row.units)
          if (FieldUnitNumberOf(u.player, u.slot) == unit) want = {u.x, u.y};
        for (const Base& b : row.bases)
          if (b.number == base) want = {b.x, b.y};
        for (const Object& o : row.objects)
          if (o.kind == object) want = {o.x, o.y};
        const std::pair<int, int> got = {f.field.GetCursorPositionX(x, y, 0), f.field.GetCursorPositionY(x, y, 0)};
        if (got != want && ++wrong <= 3)
          ADD_FAILURE() << "(" << x << ", " << y << ") shows index " << int{shown} << ", picked " << got.first << ","
                        << got.second << ", not " << want.first << "," << want.second;
        const FieldCell under = FieldCellAt(f.field, static_cast<float>(x), static_cast<float>(y), FieldPick::Ground);
        if (std::pair<int, int>{under.x, under.y} != ground && ++wrongGround <= 3)
          ADD_FAILURE() << "(" << x << ", " << y << ") has the ground " << under.x << "," << under.y << ", not "
                        << ground.first << "," << ground.second;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(wrongGround, 0);
    EXPECT_EQ(thingPixels > 0, row.shown);
    SetRandomSequence({});
  }
}

// The case as it was met: a post 32 pixels wide and 128 high two rows in
// front of a standing unit on flat ground, which it hides. The post shows
// 3,968 pixels (the cells in front cover the corners of its foot); each
// picks the post's cell, none the unit's (1,464 did when objects were not
// looked at).
TEST(FieldDrawing, NoPixelOfAPostInFrontOfAUnitPicksTheUnit) {
  DrawnField f(std::vector<std::string>(8, std::string(8, '0')));
  PicturesAsDrawnForThePointer(*f.field.Pictures());
  f.field.CenterPosX = f.field.CenterPosY = 3;
  f.Stand(1, 1, 3, 3);
  f.map().SetFieldGraphicObjectIndex(4, 4, kPost);
  f.Draw(false, true);
  int post = 0, figure = 0, onUnit = 0, onPost = 0;
  for (int y = 0; y < kFieldHeight; ++y)
    for (int x = 0; x < kFieldWidth; ++x) {
      figure += FigureShown(f.At(x, y)) != 0;
      if (f.At(x, y) != SideIndex(kPost)) continue;
      ++post;
      const std::pair<int, int> got = {f.field.GetCursorPositionX(x, y, 0), f.field.GetCursorPositionY(x, y, 0)};
      onUnit += got == std::pair{3, 3};
      onPost += got == std::pair{4, 4};
    }
  EXPECT_EQ(figure, 0);
  EXPECT_EQ(post, 3968);
  EXPECT_EQ(onUnit, 0);
  EXPECT_EQ(onPost, post);
}
