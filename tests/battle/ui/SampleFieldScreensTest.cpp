// The sample scenario's battle set up from its real files, as the battle
// screen and the map editor set it up, and drawn into a picture box: the
// field with both parties, marks, pointers and numbers, the editor's view,
// a story message, the action banner and an effect. Each is saved as a PNG.
#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "battle/FieldPainter.h"
#include "battle/FieldPictures.h"
#include "battle/FieldUnitNumber.h"
#include "battle/ui/BattleMessageWindows.h"
#include "common/CWinG.h"
#include "common/CWinG2Multi.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "platform/AppInfo.h"
#include "platform/FakeClock.h"
#include "platform/Random.h"
#include "platform/RecordingWavePlayer.h"
#include "platform/ScriptedDialogs.h"
#include "resources/clsResEffect.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/WatchedBox.h"

using namespace gv;
using namespace gvtest;

namespace {

const std::string kScenario = std::string(GV_BIN_DIR) + "/Scenarios/DawnBlade";

// The battle screen over the sample's meadow with its two parties.
struct SampleBattle {
  SampleBattle() {
    savedApp = AppPath();
    SetAppPath(GV_BIN_DIR);
    screen.resize(480, 360);
    fieldPicture.setGeometry(0, 0, 480, 256);
    message.hide();
    screen.show();
  }
  ~SampleBattle() {
    SetAppPath(savedApp);
    SetRandomSequence({});
  }
  std::string In(const std::string& name) const { return FolderWithSeparator(kScenario) + name; }

  // The parties and the map, as the scene flow prepares them.
  void Play() {
    TestHost& h = host;
    ASSERT_TRUE(h.p1.InputFile(In("gorvpl1.gorv")));
    for (std::int16_t m : {3, 4}) h.p1.SetMemberNotJoin(m, 0);
    h.p1.InitMembers(kScenario, temp.path(), 1);
    for (std::int16_t m = 1; m <= 4; ++m) h.p1.SetTeamFormation(m, m);
    ASSERT_TRUE(h.p2.InputFile(In("gorvpl2.gorv")));
    SetRandomSequence(std::vector<double>(20, 0.1));  // every enemy joins
    ASSERT_TRUE(h.p2.ReadEnemyTeam(In("goblins.atm"), kScenario, temp.path(), true, true, true, true, true, true,
                                   false, false));
    field.vForm = &host;
    Setup(false);
  }
  void Setup(bool design) {
    field.vPicControl = &fieldPicture;
    ASSERT_TRUE(field.File().InputFile(In("meadow.stb")));
    if (!design) field.DeleteFieldUnitAll();
    field.DrawBG = field.DrawObject = field.DrawSide = field.DrawUnit = true;
    field.InitSettingBattleField(design, kScenario);
    field.InitRunBattleField(design, field.File().TempFilePath1(), In("bsselect.rg"), In("bsselpos.rg"),
                             In("bslight.rg"), In("bsmove.rg"), In("bsattack.rg"), In("bsenable.rg"),
                             In("bsshadow.rg"), In("bssubptr.rg"), In("bsstop.rg"), In("bsnum.rg"),
                             field.File().TempFilePath3(), In("bspois.rg"), In("bsslp.rg"), In("bsstone.rg"),
                             In("bsconf.rg"), In("bsbase1.rg"), In("bsbase2.rg"), -12, -12);
  }
  // Pixels of the picture that change when the unit's mark is taken away.
  int UnitPixels(std::int16_t number) {
    std::int16_t x = -1, y = -1;
    const FieldUnitSlot who = SplitFieldUnitNumber(number);
    field.GetUnitPosition(who.player, who.slot, x, y, false);
    if (x < 0) return 0;
    const std::int16_t facing = field.File().FieldUnitDirection(x, y);
    field.FieldCenter(x, y, false, true);
    const TrueColorImage with = fieldPicture.Image();
    field.DeleteFieldUnit(number);
    field.ReDrawField(false, true, 0, 0, 0, 0);
    int changed = 0;
    for (int py = 0; py < kFieldHeight; ++py)
      for (int px = 0; px < kFieldWidth; ++px) changed += with.Pixel(px, py) != fieldPicture.Image().Pixel(px, py);
    field.SetUnitPosition(who.player, who.slot, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
    field.SetUnitDirection(who.player, who.slot, static_cast<std::uint8_t>(facing), true);
    return changed;
  }

  std::string savedApp;
  TempDir temp;
  ScopedFakeClock clock{250};
  ScriptedDialogs dialogs;
  RecordingWavePlayer waves;
  TestHost host;
  clsGorvBattleField field;
  QWidget screen;
  WatchedBox fieldPicture{&screen};
  PictureBox frame, face, banner;
  PictureBox message{&screen};
};

}  // namespace

TEST(SampleFieldScreens, TheSampleBattleIsSetUpAndDrawnWithBothPartiesAndTheirMarks) {
  if (!FileExists(kScenario + "/meadow.stb")) GTEST_SKIP() << "the program folder has not been laid out";
  SampleBattle s;
  s.Play();
  ASSERT_TRUE(s.dialogs.Messages().empty()) << s.dialogs.Messages().front();
  EXPECT_EQ(s.field.CenterPosX, -12);
  EXPECT_EQ(s.fieldPicture.refreshes, 1);

  // Every unit on the field was cut from its class picture and shows.
  for (std::int16_t number : {1, 2, 3, 4, 9, 10, 11, 12})
    EXPECT_GT(s.UnitPixels(number), 400) << "unit " << number;

  // A moment of the battle: the hero's walking range, a chosen move and
  // target, statuses, a knock-out, numbers, stop marks and the time count.
  clsGorvBattleField& f = s.field;
  f.FullChargeUnit = 1;
  ASSERT_TRUE(f.FieldSetWalkableCell(1, true, false, 0));
  std::int16_t hx, hy;
  f.GetUnitPosition(1, 1, hx, hy, false);
  f.GoX = hx;
  f.GoY = static_cast<std::int16_t>(hy - 2);
  f.GetUnitPosition(2, 2, f.DoX, f.DoY, false);
  f.CursorPosX = static_cast<std::int16_t>(hx + 1);
  f.CursorPosY = static_cast<std::int16_t>(hy - 3);
  s.host.p2.SetMemberStatusPoison(s.host.p2.TeamFormation(1), 3);
  s.host.p2.SetMemberStatusConfusion(s.host.p2.TeamFormation(3), 3);
  s.host.p1.SetMemberStatusSleep(2, 2);
  s.host.p1.SetMemberDead(4, 1);
  s.host.p1.TimeCount = 1234;
  f.DrawNumber = f.DrawStop = f.DrawSubPointer = f.DrawEnemyLeader = f.DrawCycle = true;
  f.FrameCount = 1;
  std::int16_t cx = 4, cy = 8;
  f.FieldCenter(cx, cy, false, false);
  SaveScreen(&s.fieldPicture, "battle_field_sample");
  cx = 8;
  cy = 2;
  f.FieldCenter(cx, cy, false, false);
  SaveScreen(&s.fieldPicture, "battle_field_sample_enemies");
  EXPECT_TRUE(s.dialogs.Messages().empty());

  // The fast draw leaves the corners to the background.
  f.FastDraw = true;
  f.FieldCenter(cx, cy, false, false);
  SaveScreen(&s.fieldPicture, "battle_field_sample_fast");
}

TEST(SampleFieldScreens, TheMapEditorShowsItsMarksForEveryPlace) {
  if (!FileExists(kScenario + "/meadow.stb")) GTEST_SKIP() << "the program folder has not been laid out";
  SampleBattle s;
  s.field.DrawNumber = true;
  s.Setup(true);
  ASSERT_TRUE(s.dialogs.Messages().empty()) << s.dialogs.Messages().front();
  // The editor centres on the map: (0, 0) at the least.
  EXPECT_EQ(s.field.CenterPosX, 0);
  std::int16_t cx = 6, cy = 6;
  s.field.FieldCenter(cx, cy, true, false);
  SaveScreen(&s.fieldPicture, "battle_field_editor_sample");
}

namespace {

// Cells are named x * 100 + y here.
int CellKey(int x, int y) { return x * 100 + y; }

// What lies on top at each pixel of a frame among the things a point picks:
// each cell's side tile (its black clear), then the unit picture the frame
// drew on it, then its base mark, then its object, from 96 pixels above its
// top (their index 0 clear), cell by cell from the top row down, left to
// right. The unit pictures and base marks are the frame's own draws.
struct TopOfFrame {
  std::vector<int> cell = std::vector<int>(kFieldWidth * kFieldHeight, -1);
  std::vector<bool> standing = std::vector<bool>(kFieldWidth * kFieldHeight, false);  // a unit's or an object's
};

TopOfFrame DrawAndTrace(clsGorvBattleField& f, bool design) {
  FieldPictures& pictures = *f.Pictures();
  std::vector<FieldDraw> draws;
  pictures.ListDraws(&draws);
  f.ReDrawField(design, true, 0, 0, 0, 0);
  pictures.ListDraws(nullptr);
  // Each slot has 24 frames of its own: a sprite drawn tells its unit; a
  // base mark's frame tells its base.
  std::map<int, FieldDraw> spriteOf;
  const CWinG2Multi& bases = pictures.Set(FieldSet::Bases);
  for (const FieldDraw& d : draws) {
    for (auto [set, first] : {std::pair{FieldSet::OwnSprites, 1}, {FieldSet::EnemySprites, 9}}) {
      const CWinG2Multi& sprites = pictures.Set(set);
      for (int k = 0; k < 6 * kSpriteFrames; ++k) {
        const auto frame = static_cast<std::int16_t>(k);
        if (sprites.HasFrame(frame) && &sprites.Frame(frame) == d.picture) spriteOf[first + k / kSpriteFrames] = d;
      }
    }
    for (std::int16_t b = 0; b < 2; ++b)
      if (bases.HasFrame(b) && &bases.Frame(b) == d.picture) spriteOf[kBaseMarker1 + b] = d;
  }
  const clsResBattleField& map = f.File();
  const CWinG2Multi& sides = pictures.Set(FieldSet::Sides);
  TopOfFrame top;
  auto paint = [&](const Surface8& picture, int left, int upper, int key, bool standing) {
    for (int j = 0; j < picture.Height(); ++j)
      for (int i = 0; i < picture.Width(); ++i) {
        const int px = left + i, py = upper + j;
        if (px < 0 || py < 0 || px >= kFieldWidth || py >= kFieldHeight || picture.Pixel(i, j) == 0) continue;
        top.cell[py * kFieldWidth + px] = key;
        top.standing[py * kFieldWidth + px] = standing;
      }
  };
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenColumns; ++c) {
      const int x = ScreenCellX(f.CenterPosX, r, c), y = ScreenCellY(f.CenterPosY, r, c);
      if (x < 0 || y < 0 || x >= map.FieldCellsX() || y >= map.FieldCellsY()) continue;
      const auto cx = static_cast<std::int16_t>(x), cy = static_cast<std::int16_t>(y);
      const std::int16_t kind = map.FieldGraphicSideIndex(cx, cy);
      if (kind != 0) paint(sides.Frame(kind), ScreenCellLeft(r, c), 16 * r - 112, CellKey(x, y), false);
      const auto drawn = spriteOf.find(map.FieldUnitIndex(cx, cy));
      if (drawn != spriteOf.end())
        paint(*drawn->second.picture, drawn->second.x, drawn->second.y, CellKey(x, y), true);
      const std::int16_t object = map.FieldGraphicObjectIndex(cx, cy);
      const int lifted = 16 * r - 16 - 16 * (kind == 0 ? 0 : map.CellHeight(kind));
      if (object != 0) paint(sides.Frame(object), ScreenCellLeft(r, c), lifted - 96, CellKey(x, y), true);
    }
  return top;
}

// Draws the field around each centre and points at every pixel: a pixel of
// a unit's or an object's picture picks its cell; a pixel inside a raised tile's
// drawing (off its seams, where a tile's painted edge may stray a pixel)
// picks that cell; one inside a flat top that cell or, at its corners, by
// the flat rule, never a raised cell. The pixels of units and objects checked.
int PointAtEveryPixel(clsGorvBattleField& f, bool design, const std::vector<std::pair<int, int>>& centres) {
  const clsResBattleField& map = f.File();
  auto raised = [&](int cell) { return map.CellHeight(map.FieldGraphicSideIndex(cell / 100, cell % 100)) > 0; };
  int standingPixels = 0;
  for (auto [cx, cy] : centres) {
    f.CenterPosX = static_cast<std::int16_t>(cx);
    f.CenterPosY = static_cast<std::int16_t>(cy);
    const TopOfFrame top = DrawAndTrace(f, design);
    // A unit's or an object's pixels apart from its cell's tile.
    auto key = [&](int px, int py) {
      return top.cell[py * kFieldWidth + px] + (top.standing[py * kFieldWidth + px] ? 10000 : 0);
    };
    int checked = 0, wrong = 0;
    for (int py = 0; py < kFieldHeight; ++py)
      for (int px = 0; px < kFieldWidth; ++px) {
        const int o = top.cell[py * kFieldWidth + px];
        const bool standing = top.standing[py * kFieldWidth + px];
        bool inside = o >= 0;
        if (!standing)
          for (int d = -1; d <= 1 && inside; ++d)
            inside = py + d >= 0 && py + d < kFieldHeight && px > 0 && px + 1 < kFieldWidth &&
                     key(px - 1, py + d) == key(px, py) && key(px, py + d) == key(px, py) &&
                     key(px + 1, py + d) == key(px, py);
        if (!inside) continue;
        ++checked;
        standingPixels += standing;
        const int gx = f.GetCursorPositionX(static_cast<float>(px), static_cast<float>(py), 0);
        const int gy = f.GetCursorPositionY(static_cast<float>(px), static_cast<float>(py), 0);
        const bool onMap = gx >= 0 && gy >= 0 && gx < map.FieldCellsX() && gy < map.FieldCellsY();
        const int got = onMap ? CellKey(gx, gy) : -1;
        // A flat top keeps the flat rule: rows 16 high centred 8 lower, columns
        // 64 wide, odd rows 32 to the right; at its corners that names a
        // flat neighbour's band or a place off the map, never a raised cell.
        const int r = (py + 8) / 16, c = (px + 48 - 32 * (r % 2)) / 64;
        const bool flatRule = gx == ScreenCellX(cx, r, c) && gy == ScreenCellY(cy, r, c);
        const bool right = standing || raised(o) ? got == o : got == o || (flatRule && !(onMap && raised(got)));
        if (!right && ++wrong <= 5)
          ADD_FAILURE() << "centre " << cx << "," << cy << ": (" << px << ", " << py << ") shows "
                        << (standing ? "the unit or object of " : "") << o / 100 << "," << o % 100 << ", picked "
                        << gx << "," << gy;
      }
    EXPECT_EQ(wrong, 0) << "centre " << cx << "," << cy;
    EXPECT_GT(checked, 20000) << "centre " << cx << "," << cy;
  }
  return standingPixels;
}

}  // namespace

TEST(SampleFieldScreens, EveryPixelOfTheSampleFieldPicksTheCellDrawnThere) {
  if (!FileExists(kScenario + "/meadow.stb")) GTEST_SKIP() << "the program folder has not been laid out";
  SampleBattle s;
  s.Setup(true);
  ASSERT_TRUE(s.dialogs.Messages().empty()) << s.dialogs.Messages().front();
  clsGorvBattleField& f = s.field;
  // Centres on the hill, the stream, the enemies, the party and the corners;
  // the editor shows every unit's mark.
  EXPECT_GT(PointAtEveryPixel(f, true, {{2, 3}, {6, 6}, {9, 1}, {2, 10}, {0, 0}, {11, 11}, {5, 8}}), 4000);

  // Points on the hill and beside it, seen from (4, 4): the light brick
  // lands on the cell pointed at.
  std::int16_t cx = 4, cy = 4;
  f.FieldCenter(cx, cy, true, false);
  f.DrawSubPointer = true;
  struct Pointed {
    float x, y;
    std::int16_t cellX, cellY;
  } const pointed[] = {
      {208, 51, 2, 3},   // the hilltop's upper corner (three levels up)
      {264, 108, 3, 3},  // the hill's right face, above the lower ground in front
      {304, 144, 5, 3},  // a sand bank's drawn middle (one level up)
  };
  for (const Pointed& p : pointed) {
    f.CursorPosX = f.GetCursorPositionX(p.x, p.y, 0);
    f.CursorPosY = f.GetCursorPositionY(p.x, p.y, 0);
    EXPECT_EQ(f.CursorPosX, p.cellX) << p.x << "," << p.y;
    EXPECT_EQ(f.CursorPosY, p.cellY) << p.x << "," << p.y;
  }
  f.ReDrawField(true, false, 0, 0, 0, 0);
  SaveScreen(&s.fieldPicture, "battle_field_sample_pointed");
}

namespace {

// The sample's battle with units standing on the hill and in the stream,
// one behind another: the hero on the hilltop (three levels up) with the
// healer on the ring in front of it (two up); the archer in the stream
// (flat) with the mage on the bank behind it (one up) and an enemy
// spearman in the stream behind it; the goblins as the stage places them.
void UnitsOnHillAndStream(SampleBattle& s) {
  s.Play();
  clsGorvBattleField& f = s.field;
  const struct {
    std::int16_t player, slot;
    std::uint8_t x, y;
  } moves[] = {{1, 1, 2, 3}, {1, 2, 3, 3}, {1, 3, 6, 8}, {1, 4, 5, 8}, {2, 3, 6, 7}};
  for (const auto& m : moves) f.SetUnitPosition(m.player, m.slot, m.x, m.y);
}

}  // namespace

TEST(SampleFieldScreens, EveryPixelOfTheSampleBattlePicksTheUnitOrCellDrawnThere) {
  if (!FileExists(kScenario + "/meadow.stb")) GTEST_SKIP() << "the program folder has not been laid out";
  SampleBattle s;
  UnitsOnHillAndStream(s);
  ASSERT_TRUE(s.dialogs.Messages().empty()) << s.dialogs.Messages().front();
  EXPECT_GT(PointAtEveryPixel(s.field, false, {{2, 3}, {4, 5}, {6, 8}, {9, 1}, {8, 3}}), 8000);
}

TEST(SampleFieldScreens, APointOnAUnitsPicturePicksItsCellAndOffItTheCellDrawnThere) {
  if (!FileExists(kScenario + "/meadow.stb")) GTEST_SKIP() << "the program folder has not been laid out";
  SampleBattle s;
  UnitsOnHillAndStream(s);
  clsGorvBattleField& f = s.field;
  const clsResBattleField& map = f.File();
  struct Cell {
    int x, y;
  };
  // Points of a unit's picture as the frame shows it: the top, middle and
  // bottom rows it shows, and the corners of its 64 x 64 square, which are
  // clear; or a point of a cell's top as drawn: its middle, or 8 above it.
  enum class Part { Head, Body, Feet, ClearTopLeft, ClearTopRight, CellMiddle, CellUpper };
  const Cell hero{2, 3}, healer{3, 3}, archer{6, 8}, mage{5, 8}, spearman{6, 7};
  const struct Row {
    const char* what;
    Cell centre, at;
    Part part;
    Cell picked;
  } rows[] = {
      {"the hero's head, over the hill behind it", {3, 4}, hero, Part::Head, hero},
      {"the hero's body", {3, 4}, hero, Part::Body, hero},
      {"the hero's feet", {3, 4}, hero, Part::Feet, hero},
      {"the hero's clear top right, over the meadow behind the hill", {3, 4}, hero, Part::ClearTopRight, {0, 0}},
      {"the healer's head, over the hilltop", {3, 4}, healer, Part::Head, healer},
      {"the healer's clear top left, over the hero's body", {3, 4}, healer, Part::ClearTopLeft, hero},
      {"the cell beside the hero, along -x", {3, 4}, {1, 3}, Part::CellUpper, {1, 3}},
      {"the cell beside the hero, along -y", {3, 4}, {2, 2}, Part::CellUpper, {2, 2}},
      {"the cell beside the hero, along +y", {3, 4}, {2, 4}, Part::CellMiddle, {2, 4}},
      {"the archer's head, over the bank behind it", {4, 5}, archer, Part::Head, archer},
      {"the archer's body", {4, 5}, archer, Part::Body, archer},
      {"the archer's feet in the stream", {4, 5}, archer, Part::Feet, archer},
      {"the archer's clear top left, over the mage behind it", {4, 5}, archer, Part::ClearTopLeft, mage},
      {"the archer's clear top right, over the spearman behind it", {4, 5}, archer, Part::ClearTopRight, spearman},
      {"the mage's head, over the meadow behind it", {4, 5}, mage, Part::Head, mage},
      {"the mage's body", {4, 5}, mage, Part::Body, mage},
      {"the mage's clear top left, over the meadow", {4, 5}, mage, Part::ClearTopLeft, {3, 7}},
      {"the spearman's head", {4, 5}, spearman, Part::Head, spearman},
      {"the spearman's body", {4, 5}, spearman, Part::Body, spearman},
      {"the cell beside the mage, along -y", {4, 5}, {5, 7}, Part::CellMiddle, {5, 7}},
      {"the bank in front of the archer, along +x", {4, 5}, {7, 8}, Part::CellMiddle, {7, 8}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    f.CenterPosX = static_cast<std::int16_t>(row.centre.x);
    f.CenterPosY = static_cast<std::int16_t>(row.centre.y);
    const TopOfFrame top = DrawAndTrace(f, false);
    // The cell's diamond as the frame draws it: the view centre's flat
    // middle at (240, 160), +x 32 right and 16 down, +y 32 left and 16 down,
    // 16 up a height level; a unit's picture from 32 above its top.
    const int dx = row.at.x - f.CenterPosX, dy = row.at.y - f.CenterPosY;
    const auto ax = static_cast<std::int16_t>(row.at.x), ay = static_cast<std::int16_t>(row.at.y);
    const int height = map.CellHeight(map.FieldGraphicSideIndex(ax, ay));
    const int left = 208 + 32 * (dx - dy), middleY = 160 + 16 * (dx + dy) - 16 * height;
    auto shown = [&](int px, int py) {
      return px >= 0 && py >= 0 && px < kFieldWidth && py < kFieldHeight && top.standing[py * kFieldWidth + px] &&
             top.cell[py * kFieldWidth + px] == CellKey(row.at.x, row.at.y);
    };
    int px = left + 32, py = row.part == Part::CellUpper ? middleY - 8 : middleY;
    if (row.part == Part::ClearTopLeft || row.part == Part::ClearTopRight) {
      px = row.part == Part::ClearTopLeft ? left + 1 : left + 62;
      py = middleY - 16 - 32 + 1;
      ASSERT_FALSE(shown(px, py));
    } else if (row.part != Part::CellMiddle && row.part != Part::CellUpper) {
      int first = -1, last = -1;
      for (int y = 0; y < kFieldHeight; ++y)
        for (int x = left; x < left + 64; ++x)
          if (shown(x, y)) {
            if (first < 0) first = y;
            last = y;
          }
      ASSERT_GE(first, 0);
      py = row.part == Part::Head ? first : row.part == Part::Feet ? last : (first + last) / 2;
      // The middle of what the row shows.
      int from = -1, to = -1;
      for (int x = left; x < left + 64; ++x)
        if (shown(x, py)) {
          if (from < 0) from = x;
          to = x;
        }
      px = (from + to) / 2;
      while (!shown(px, py)) ++px;
    }
    const Cell got{f.GetCursorPositionX(static_cast<float>(px), static_cast<float>(py), 0),
                   f.GetCursorPositionY(static_cast<float>(px), static_cast<float>(py), 0)};
    EXPECT_TRUE(got.x == row.picked.x && got.y == row.picked.y)
        << "(" << px << ", " << py << ") picked " << got.x << "," << got.y << ", not " << row.picked.x << ","
        << row.picked.y;
  }
}

// The sample's tree at (9, 7) with a goblin two rows behind it and the
// archer two rows in front: where the tree's picture covers the goblin's,
// the point picks the tree's cell; where the archer's covers the tree's, the
// archer's; through the clear parts around the crown, what lies behind.
TEST(SampleFieldScreens, TheSampleTreeStandsBetweenAGoblinAndTheArcherForThePointer) {
  if (!FileExists(kScenario + "/meadow.stb")) GTEST_SKIP() << "the program folder has not been laid out";
  SampleBattle s;
  s.Play();
  clsGorvBattleField& f = s.field;
  ASSERT_EQ(f.File().FieldGraphicObjectIndex(9, 7), 25);
  f.SetUnitPosition(2, 1, 8, 6);
  f.SetUnitPosition(1, 3, 10, 8);
  ASSERT_TRUE(s.dialogs.Messages().empty()) << s.dialogs.Messages().front();
  EXPECT_GT(PointAtEveryPixel(f, false, {{9, 7}, {8, 6}, {10, 8}}), 3000);

  // The pixels where the tree hides the goblin, and where the archer hides the tree.
  f.CenterPosX = 9;
  f.CenterPosY = 7;
  f.File().SetFieldGraphicObjectIndex(9, 7, 0);
  const TopOfFrame noTree = DrawAndTrace(f, false);
  f.File().SetFieldGraphicObjectIndex(9, 7, 25);
  f.File().SetFieldUnitIndex(10, 8, 0);
  const TopOfFrame noArcher = DrawAndTrace(f, false);
  f.File().SetFieldUnitIndex(10, 8, 3);
  const TopOfFrame top = DrawAndTrace(f, false);
  auto shows = [](const TopOfFrame& t, int i, int x, int y) { return t.standing[i] && t.cell[i] == CellKey(x, y); };
  int treeOverGoblin = 0, archerOverTree = 0;
  QPoint onTree;
  for (int i = 0; i < kFieldWidth * kFieldHeight; ++i) {
    const float px = static_cast<float>(i % kFieldWidth), py = static_cast<float>(i / kFieldWidth);
    if (shows(top, i, 9, 7) && shows(noTree, i, 8, 6)) {
      if (++treeOverGoblin == 1) onTree = QPoint(i % kFieldWidth, i / kFieldWidth);
      EXPECT_EQ(f.GetCursorPositionX(px, py, 0), 9);
    }
    if (shows(top, i, 10, 8) && shows(noArcher, i, 9, 7)) {
      ++archerOverTree;
      EXPECT_EQ(f.GetCursorPositionX(px, py, 0), 10);
    }
  }
  EXPECT_GT(treeOverGoblin, 100);
  EXPECT_GT(archerOverTree, 20);

  // The cursor on the cell the tree's leaves over the goblin pick.
  f.CursorPosX = f.GetCursorPositionX(static_cast<float>(onTree.x()), static_cast<float>(onTree.y()), 0);
  f.CursorPosY = f.GetCursorPositionY(static_cast<float>(onTree.x()), static_cast<float>(onTree.y()), 0);
  EXPECT_EQ(std::make_pair(f.CursorPosX, f.CursorPosY), std::make_pair(std::int16_t{9}, std::int16_t{7}));
  f.DrawSubPointer = true;
  f.FrameCount = 1;
  f.ReDrawField(false, false, 0, 0, 0, 0);
  SaveScreen(&s.fieldPicture, "battle_field_sample_tree_pointed");
}

TEST(SampleFieldScreens, AStoryMessageTheBannerAndAnEffectOverTheSampleField) {
  if (!FileExists(kScenario + "/meadow.stb")) GTEST_SKIP() << "the program folder has not been laid out";
  SampleBattle s;
  s.Play();
  std::int16_t cx = 6, cy = 6;
  s.field.FieldCenter(cx, cy, false, true);
  s.field.SetMessageUnitNumber(1, 1);
  s.field.SetMessageText(1, "모두 준비됐나?;고블린들을 몰아내자！");
  s.field.CurrentMessage = 1;
  ASSERT_TRUE(DrawMessage(s.field, s.fieldPicture, s.frame, s.face, s.message, kScenario, true, 1, "", 0xFFFFFF,
                          0x202020));
  EXPECT_FALSE(s.message.isHidden());
  EXPECT_TRUE(s.dialogs.shown().empty());
  SaveScreen(&s.screen, "battle_message_sample");
  EraseMessage(s.field, s.fieldPicture, s.frame, s.message, false);

  ASSERT_TRUE(s.banner.LoadPicture(s.In("bsmesgwd.rg")));
  s.banner.resize(400, 32);
  ASSERT_TRUE(DrawBattleMessage(s.field, s.fieldPicture, s.banner, s.message, "파이어 애로우", 0xFFFFFF, 0x000000));
  SaveScreen(&s.screen, "battle_banner_sample");
  EraseBattleMessage(s.field, s.fieldPicture, s.banner, s.message);

  // The third frame of the slash over the field centre.
  clsResEffect& slash = s.field.cEffect(0);
  ASSERT_TRUE(slash.InputFile(s.In("slash.efc")));
  Surface8 sheet;
  ASSERT_TRUE(ReadSurfacePicture(slash.TempFilePath2(), sheet));
  PictureBox strip, backup;
  strip.resize(sheet.Width(), sheet.Height());
  ASSERT_TRUE(strip.LoadPicture(slash.TempFilePath2()));
  backup.resize(480, 256);
  const std::int16_t w = static_cast<std::int16_t>(strip.width());
  const std::int16_t h = static_cast<std::int16_t>(strip.height() / slash.EffectFrames());
  s.fieldPicture.refreshes = 0;
  s.fieldPicture.onRefresh = [&] {
    if (s.fieldPicture.refreshes == 3) SaveScreen(&s.fieldPicture, "battle_effect_sample");
  };
  s.field.DrawEffect(w, h, static_cast<std::int16_t>((480 - w) / 2), static_cast<std::int16_t>(176 - h / 2),
                     slash.EffectFrames(), slash.EffectInterval(), slash.EffectTimes(), strip, backup,
                     slash.TempFilePath());
  EXPECT_EQ(s.fieldPicture.refreshes, slash.EffectFrames() * slash.EffectTimes() + 1);
  ASSERT_FALSE(s.waves.calls().empty());
  EXPECT_EQ(s.waves.calls().back().path, slash.TempFilePath());
}
