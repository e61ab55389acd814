// The battle stage: its cells and cell kinds, placing units, the grid's
// extent, and the operations over the whole grid or over the extent.
// Offsets are written here from the file format.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/ScriptedDialogs.h"
#include "resources/SavedRecord.h"
#include "resources/clsResBattleField.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::ErrorOf;
using gvtest::SavedRecord;
using gvtest::TempDir;

namespace {

// kSide is the 48-cell side of the grid that every loop here walks. kCellsX and kCellsY are the
// byte offsets of the extent in a saved record. CellAt finds byte `byte` of cell (x, y), taking
// the first 21 bytes as the start of the record and 20 bytes per cell, row by row. For example,
// CellAt(3, 4, 2) = 21 + (4 * 48 + 3) * 20 + 2 = 3923.
constexpr int kSide = 48;
constexpr std::size_t kCellsX = 19, kCellsY = 20;
constexpr std::size_t CellAt(int x, int y, std::size_t byte) { return 21 + (y * kSide + x) * 20 + byte; }

// Every cell (x, y) holding each unit index other than 0, over the whole grid.
std::map<int, std::vector<std::pair<int, int>>> UnitsOnGrid(const clsResBattleField& f) {
  // A std::map keeps the unit indexes sorted, and the scan runs y outer and x inner, so the result
  // compares directly with a written-out map.
  std::map<int, std::vector<std::pair<int, int>>> units;
  for (std::int16_t y = 0; y < kSide; ++y)
    for (std::int16_t x = 0; x < kSide; ++x)
      if (int u = f.FieldUnitIndex(x, y)) units[u].push_back({x, y});
  return units;
}

using Cells = std::vector<std::pair<int, int>>;

}  // namespace

TEST(BattleStage, NewStageHasItsDefaultsOnEveryCellAndKind) {
  clsResBattleField f;
  for (std::int16_t y = 0; y < kSide; ++y)
    for (std::int16_t x = 0; x < kSide; ++x) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      ASSERT_EQ(f.FieldGraphicSideIndex(x, y), 1);
      ASSERT_TRUE(f.FieldWalkable(x, y));
      // The six layers are summed so that each of the 2304 cells needs only one assertion; a
      // nonzero total points at one of these six.
      ASSERT_EQ(f.FieldGraphicTopIndex(x, y) + f.FieldGraphicObjectIndex(x, y) + f.FieldObjectType(x, y) +
                    f.FieldObjectFile(x, y) + f.FieldUnitIndex(x, y) + f.FieldUnitDirection(x, y),
                0);
    }
  // Cell kinds run from 0 to 39; kind 40 raises error 9 in a later test.
  for (std::int16_t k = 0; k < 40; ++k) {
    SCOPED_TRACE(k);
    for (auto value : {f.CellElementalFire(k), f.CellElementalEarth(k), f.CellElementalWater(k), f.CellElementalWind(k),
                       f.CellSpeed(k), f.CellWpDEF(k), f.CellMgDEF(k), f.CellWpPRT(k), f.CellMgPRT(k), f.CellHeight(k),
                       f.CellFloating(k), f.CellFloatingRandom(k)})
      ASSERT_EQ(value, 0);
  }
  EXPECT_EQ(f.StageBGM(), "");
  EXPECT_EQ(f.FieldCellsX(), 0);
  EXPECT_EQ(f.FieldCellsY(), 0);
  EXPECT_EQ(f.StageViewBase1(), 0);
  // The screen-state fields also start at 0.
  EXPECT_EQ(f.CurrentPage + f.SelectedCommand + f.ActiveCommand + f.SelectedUnitNumber, 0);
}

TEST(BattleStage, PlacingAUnitMovesItAndARefusedPlacingChangesNothing) {
  clsResBattleField f;
  // A unit index stands on one cell at a time, so placing 3 at (5, 7) takes it off (2, 2).
  f.SetFieldUnitIndex(2, 2, 3);
  f.SetFieldUnitIndex(5, 7, 3);
  EXPECT_EQ(UnitsOnGrid(f), (std::map<int, Cells>{{3, {{5, 7}}}}));

  // 0 clears only its own cell.
  f.SetFieldUnitIndex(2, 2, 4);
  // Unit 4 now stands alone at (2, 2), because 4 was never placed anywhere else.
  f.SetFieldUnitIndex(5, 7, 0);
  EXPECT_EQ(UnitsOnGrid(f), (std::map<int, Cells>{{4, {{2, 2}}}}));

  // Base markers move the same way, from any corner of the whole grid; a
  // unit placed on a marker's cell takes it.
  f.SetFieldUnitIndex(0, 0, 100);
  // Marker 100 moves from (0, 0) to (47, 47), and 101 at (47, 0) is replaced by unit 16, so 101
  // drops out of the map.
  f.SetFieldUnitIndex(47, 47, 100);
  f.SetFieldUnitIndex(47, 0, 101);
  f.SetFieldUnitIndex(47, 0, 16);
  EXPECT_EQ(UnitsOnGrid(f), (std::map<int, Cells>{{4, {{2, 2}}}, {16, {{47, 0}}}, {100, {{47, 47}}}}));

  // A value or a cell out of range raises before the old cell is cleared.
  const auto before = UnitsOnGrid(f);
  // A value outside 0 to 255 raises 6, and a coordinate outside 0 to 47 raises 9.
  EXPECT_EQ(ErrorOf([&] { f.SetFieldUnitIndex(9, 9, 256); }), 6);
  EXPECT_EQ(ErrorOf([&] { f.SetFieldUnitIndex(9, 9, -1); }), 6);
  EXPECT_EQ(ErrorOf([&] { f.SetFieldUnitIndex(48, 0, 4); }), 9);
  EXPECT_EQ(ErrorOf([&] { f.SetFieldUnitIndex(0, -1, 4); }), 9);
  // An equal map shows that none of the refused calls cleared the cell the unit already held.
  EXPECT_EQ(UnitsOnGrid(f), before);
}

TEST(BattleStage, CellSideIndexAndWalkableFlagReadTheirStoredBytes) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResBattleField f;
  // Each pair is a stored side index and the index that reads back: values 0 to 39 read as stored,
  // 40 and above read 0. In every case the stored byte is saved unchanged.
  const std::pair<int, int> sides[] = {{0, 0}, {1, 1}, {39, 39}, {40, 0}, {45, 0}, {255, 0}};
  for (auto [stored, reads] : sides) {
    f.SetFieldGraphicSideIndex(3, 4, static_cast<std::int16_t>(stored));
    EXPECT_EQ(f.FieldGraphicSideIndex(3, 4), reads) << stored;
    // Byte 2 of a cell holds the side index, which for cell (3, 4) is record byte 3923.
    EXPECT_EQ(static_cast<std::uint8_t>(SavedRecord(f, dir)[CellAt(3, 4, 2)]), stored);
  }

  f.SetFieldWalkable(6, 1, false);
  EXPECT_FALSE(f.FieldWalkable(6, 1));
  // Byte 11 of a cell holds the walkable flag, with 0 for false.
  EXPECT_EQ(SavedRecord(f, dir)[CellAt(6, 1, 11)], 0);
  // A byte other than 1 from a file is not walkable and is written back as it was.
  std::string bytes = SavedRecord(f, dir);
  bytes[CellAt(6, 1, 11)] = 2;
  ASSERT_TRUE(f.InputFile(dir.Write("walk.stb", bytes)));
  EXPECT_FALSE(f.FieldWalkable(6, 1));
  EXPECT_EQ(SavedRecord(f, dir), bytes);
  // Setting the flag again writes 1 over the 2 that came from the file.
  f.SetFieldWalkable(6, 1, true);
  EXPECT_EQ(SavedRecord(f, dir)[CellAt(6, 1, 11)], 1);
}

TEST(BattleStage, ExtentAbove48IsHeldToTheGridButKeptOnDisk) {
  TempDir dir;
  ScriptedDialogs dialogs;
  // Each pair is a stored extent and the extent that reads back: min(stored, 48). The saved byte
  // keeps the stored value.
  const std::pair<int, int> extents[] = {{0, 0}, {1, 1}, {10, 10}, {48, 48}, {49, 48}, {255, 48}};
  for (auto [stored, reads] : extents) {
    clsResBattleField f;
    f.SetFieldCellsX(static_cast<std::int16_t>(stored));
    f.SetFieldCellsY(static_cast<std::int16_t>(stored));
    EXPECT_EQ(f.FieldCellsX(), reads) << stored;
    EXPECT_EQ(f.FieldCellsY(), reads) << stored;
    const std::string saved = SavedRecord(f, dir);
    EXPECT_EQ(static_cast<std::uint8_t>(saved[kCellsX]), stored);
    EXPECT_EQ(static_cast<std::uint8_t>(saved[kCellsY]), stored);
  }
  clsResBattleField f;
  EXPECT_EQ(ErrorOf([&] { f.SetFieldCellsX(256); }), 6);
  EXPECT_EQ(ErrorOf([&] { f.SetFieldCellsY(-1); }), 6);

  // A file from elsewhere with an extent past the grid: the scans cover the
  // whole grid and no further, and the bytes are written back unchanged.
  std::string bytes = SavedRecord(clsResBattleField{}, dir);
  // The file holds an extent of 200 x 255. It places unit 16 in the far corner (47, 47) and unit 2
  // at (0, 47), with the unit index in byte 8 of the cell.
  bytes[kCellsX] = static_cast<char>(200);
  bytes[kCellsY] = static_cast<char>(255);
  bytes[CellAt(47, 47, 8)] = 16;
  bytes[CellAt(0, 47, 8)] = 2;
  ASSERT_TRUE(f.InputFile(dir.Write("wide.stb", bytes)));
  EXPECT_EQ(f.FieldCellsX(), 48);
  // Unit 16 is found at x = 47, so the scan stopped at the grid's edge and went no further.
  EXPECT_TRUE(f.FormationEnabled(16));
  // Unit 2 is counted for the party (1) and unit 16 for the other side (2).
  EXPECT_EQ(f.countMembers(1), 1);
  EXPECT_EQ(f.countMembers(2), 1);
  EXPECT_EQ(SavedRecord(f, dir), bytes);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(BattleStage, ScansLookInsideTheExtentAndGridOperationsReachEveryCell) {
  clsResBattleField f;
  f.SetFieldCellsX(10);
  f.SetFieldCellsY(10);
  // Inside the 10 x 10 extent: 3, 12 and both markers; outside it: 2 and 11.
  const std::map<int, std::pair<int, int>> placed = {{3, {9, 9}},   {12, {0, 0}}, {100, {1, 1}},
                                                     {101, {2, 2}}, {2, {10, 3}}, {11, {3, 12}}};
  for (auto [unit, cell] : placed)
    f.SetFieldUnitIndex(static_cast<std::int16_t>(cell.first), static_cast<std::int16_t>(cell.second),
                        static_cast<std::int16_t>(unit));
  // The extent covers 0 to 9, so unit 2 at x = 10 and unit 11 at y = 12 are not found. Unit 5 was
  // never placed.
  const std::pair<int, bool> found[] = {{3, true}, {12, true}, {100, true}, {2, false}, {11, false}, {5, false}};
  for (auto [unit, inside] : found) EXPECT_EQ(f.FormationEnabled(static_cast<std::int16_t>(unit)), inside) << unit;
  // Party units for 1; enemy units for any other number; never a marker.
  const std::pair<int, int> counts[] = {{1, 1}, {2, 1}, {0, 1}, {-5, 1}};
  // Inside the extent, unit 3 counts for the party and unit 12 for any other number; markers 100
  // and 101 count for neither side.
  for (auto [player, count] : counts) EXPECT_EQ(f.countMembers(static_cast<std::int16_t>(player)), count) << player;

  // Removing the unused units reaches the whole grid: 7, 8, 15, 16 and the
  // markers go, 1 to 6 and 9 to 14 stay.
  clsResBattleField g;
  g.SetFieldCellsX(10);
  g.SetFieldCellsY(10);
  std::vector<int> units;
  for (int u = 1; u <= 16; ++u) units.push_back(u);
  units.push_back(100);
  units.push_back(101);
  // The 18 units stand on row 40 at x = 20 to 37, all outside g's 10 x 10 extent, so what goes
  // proves that the removal is not held to the extent.
  for (std::size_t i = 0; i < units.size(); ++i)
    g.SetFieldUnitIndex(static_cast<std::int16_t>(20 + i), 40, static_cast<std::int16_t>(units[i]));
  g.RemoveUnuseUnit();
  std::vector<int> left;
  for (auto& [unit, cells] : UnitsOnGrid(g)) left.push_back(unit);
  // The map's keys come out sorted, so `left` is in ascending order.
  EXPECT_EQ(left, (std::vector<int>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14}));

  // A fill writes every cell, the rule of one cell per unit included.
  f.FormatUnit(5);
  // All 2304 cells hold 5, so a fill does not keep the rule of one cell per unit.
  EXPECT_EQ(UnitsOnGrid(f)[5].size(), static_cast<std::size_t>(kSide * kSide));
  // 100 is the 10 x 10 cells of the extent, each counted for the party.
  EXPECT_EQ(f.countMembers(1), 100);
  f.FormatUnit(0);
  EXPECT_TRUE(UnitsOnGrid(f).empty());
  EXPECT_EQ(f.countMembers(1), 0);
}

TEST(BattleStage, FillsAndReplacesCoverTheWholeGridOfTheirLayer) {
  struct Layer {
    const char* name;
    std::function<void(clsResBattleField&, std::uint8_t)> format;
    std::function<void(clsResBattleField&, std::uint8_t, std::uint8_t)> replace;
    std::function<void(clsResBattleField&, std::int16_t, std::int16_t, std::int16_t)> set;
    std::size_t byte;
  };
  // Each layer gives its fill, its replace, its single-cell set and its byte within a cell: top 0,
  // side 2, object 4.
  const Layer layers[] = {
      {"top", &clsResBattleField::FormatCellTop, &clsResBattleField::ReplaceCellTop,
       &clsResBattleField::SetFieldGraphicTopIndex, 0},
      {"side", &clsResBattleField::FormatCellSide, &clsResBattleField::ReplaceCellSide,
       &clsResBattleField::SetFieldGraphicSideIndex, 2},
      {"object", &clsResBattleField::FormatObject, &clsResBattleField::ReplaceObject,
       &clsResBattleField::SetFieldGraphicObjectIndex, 4},
  };
  for (const Layer& l : layers) {
    SCOPED_TRACE(l.name);
    TempDir dir;
    ScriptedDialogs dialogs;
    clsResBattleField f;
    f.SetFieldCellsX(8);
    f.SetFieldCellsY(8);
    // Fill with 3, set (47, 47) to 9, then replace 3 with 7. Every cell ends as 7 except (47, 47),
    // which keeps 9 because replace matches only 3. The extent of 8 does not limit any of the
    // three steps.
    l.format(f, 3);
    l.set(f, 47, 47, 9);
    l.replace(f, 3, 7);
    const std::string saved = SavedRecord(f, dir);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        ASSERT_EQ(saved[CellAt(x, y, l.byte)], x == 47 && y == 47 ? 9 : 7) << x << ", " << y;
    // The other layers are untouched.
    clsResBattleField fresh;
    fresh.SetFieldCellsX(8);
    fresh.SetFieldCellsY(8);
    // A fresh stage with the same extent is the baseline for the other 19 bytes of every cell.
    const std::string untouched = SavedRecord(fresh, dir);
    for (int cell = 0; cell < kSide * kSide; ++cell)
      for (std::size_t b = 0; b < 20; ++b) {
        if (b == l.byte) continue;
        // 21 + cell * 20 + b is CellAt with cell = y * 48 + x.
        ASSERT_EQ(saved[21 + cell * 20 + b], untouched[21 + cell * 20 + b]) << cell << "/" << b;
      }
  }
}

TEST(BattleStage, IndexesOutsideTheirRangesRaise9) {
  clsResBattleField f;
  // The calls cover cells at 48 or -1, cell kinds at 40 or -1, and command numbers 0 and 21. The
  // command texts are used from 1 to 20 in the next test.
  const std::vector<std::function<void()>> calls = {
      [&] { f.FieldGraphicTopIndex(48, 0); },
      [&] { f.SetFieldGraphicSideIndex(0, 48, 1); },
      [&] { f.FieldGraphicObjectIndex(-1, 0); },
      [&] { f.SetFieldUnitDirection(0, -1, 1); },
      [&] { f.FieldWalkable(48, 48); },
      [&] { f.CellSpeed(40); },
      [&] { f.SetCellElementalFire(-1, 0); },
      [&] { f.SetCellHeight(40, 1); },
      [&] { f.CommandTitle(0); },
      [&] { f.SetCommandToolTip(21, "x"); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(ErrorOf(calls[i]), 9) << "call " << i;
}

TEST(BattleStage, ScreenStateCommandTextsAndPictureServiceOutliveARead) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResBattleField f;
  f.CurrentPage = 10;
  f.SelectedCommand = -1;
  f.ActiveCommand = 3;
  f.SelectedUnitNumber = 2;
  // The title is stored with its spaces and reads back trimmed.
  f.SetCommandTitle(1, "  공격 ");
  f.SetCommandToolTip(20, "tip");
  clsPictureFunctions* pictures = &f.cPicBG();
  EXPECT_EQ(&f.cPicBG(), pictures);

  clsResBattleField made;
  made.SetStageBGM("battle1");
  ASSERT_TRUE(made.OutputFile(dir.File("s.stb")));
  // Reading a file brings in the BGM but leaves the screen-state fields, the command texts and the
  // picture object as they were.
  ASSERT_TRUE(f.InputFile(dir.File("s.stb")));
  EXPECT_EQ(f.StageBGM(), "battle1");
  EXPECT_EQ(f.CurrentPage, 10);
  EXPECT_EQ(f.SelectedCommand, -1);
  EXPECT_EQ(f.ActiveCommand, 3);
  EXPECT_EQ(f.SelectedUnitNumber, 2);
  EXPECT_EQ(f.CommandTitle(1), "공격");
  EXPECT_EQ(f.CommandToolTip(20), "tip");
  // A command title that was never set reads back empty.
  EXPECT_EQ(f.CommandTitle(2), "");
  EXPECT_EQ(&f.cPicBG(), pictures);

  auto other = std::make_shared<clsPictureFunctions>();
  // SetcPicBG puts in the object held by the shared pointer, and cPicBG then returns that object.
  f.SetcPicBG(other);
  EXPECT_EQ(&f.cPicBG(), other.get());
}
