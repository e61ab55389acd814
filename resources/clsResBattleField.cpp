/*
 * Gives the battle stage record its layout and accessors: a 48 x 48 grid of 20-byte cell records
 * from byte 21, then 40 cell kind records of 77 bytes, with the extent, music and view flags at
 * fixed offsets. Single-cell accessors go through CellOffset, which checks x and y. The whole-grid
 * helpers FillLayer and ReplaceInLayer walk the cell records directly, in the same row-major
 * order. Scans limited to the extent use FieldCellsX and FieldCellsY, whose readings are held to
 * 48 so they stay inside the grid.
 */
#include "resources/clsResBattleField.h"

#include <algorithm>

#include "common/Arith.h"

namespace gv {
namespace {

// The cell records fill 48 * 48 * 20 = 46080 bytes from offset 21 and end at 46101, where the kind
// records begin; 40 kinds of 77 bytes then end at 49181.
enum : std::size_t {
  kCellsX = 19,
  kCellsY = 20,
  kKinds = 46101,
  kKindBytes = 77,
  kBGM = 53277,
  kViewBase1 = 53310,
  kViewBase2 = 53311,
  kRecordBytes = 53377,
};

// Bytes of a cell record.
enum : std::size_t {
  kTop = 0,
  kSide = 2,
  kObject = 4,
  kObjectType = 6,
  kObjectFile = 7,
  kUnit = 8,
  kDirection = 9,
  kWalkable = 11
};
// Bytes of a cell kind record: 0 to 8 biased, 9 to 11 plain.
enum : std::size_t {
  // The constructor zeroes 0 to 8 by looping from kFire to kMgPRT, so a biased field added outside
  // that run would need its own default.
  kFire = 0,
  kEarth = 1,
  kWater = 2,
  kWind = 3,
  kSpeed = 4,
  kWpDEF = 5,
  kMgDEF = 6,
  kWpPRT = 7,
  kMgPRT = 8,
  kHeight = 9,
  kFloating = 10,
  kFloatingRandom = 11
};

constexpr int kGridCells = clsResBattleField::MaxCells * clsResBattleField::MaxCells;

// The record is 53377 bytes with 3 companion paths; readLimit 0 means ReadSource applies no size
// test, and a failed write is shown as a number.
const ResourceFormat kFormat{kRecordBytes, 3, 0, &kStageWording, WriteFailureText::Number};

// A stored extent held to the grid: above 48 reads as 48, so no scan leaves
// it; 0 (a stage whose size was never set) stays 0.
std::int16_t HeldExtent(std::int16_t stored) {
  // PlainByteAt gives 0 to 255, so only the upper end needs holding: a stored 200 reads 48, and
  // with a stored 0 ForEachInExtent runs no row.
  return static_cast<std::int16_t>(std::min<int>(stored, clsResBattleField::MaxCells));
}

}  // namespace

// Defaults: every biased kind value is 0 (stored 127), every cell is walkable and every cell's
// side index is 1; the plain kind bytes and the other layers are left as the record holds them.
clsResBattleField::clsResBattleField() : clsResStage(kFormat, kBGM) {
  for (std::int16_t kind = 0; kind < CellKinds; ++kind)
    for (std::size_t byte = kFire; byte <= kMgPRT; ++byte) SetBiasedByteAt(KindOffset(kind, byte), 0);
  FillLayer(kWalkable, 1);
  FormatCellSide(1);
}

// Kind 2's speed byte, for example, is 46101 + 2 * 77 + 4 = 46259; EntryOffset raises 9 for a kind
// outside 0 to 39 before any byte is touched.
std::size_t clsResBattleField::KindOffset(std::int16_t kind, std::size_t byte) {
  return EntryOffset(kKinds, kKindBytes, kind, 0, CellKinds) + byte;
}

// Cell n here is the record CellOffset gives for x = n % 48, y = n / 48; the index cannot leave
// the grid, so no check is needed.
void clsResBattleField::FillLayer(std::size_t byte, std::uint8_t value) {
  for (int cell = 0; cell < kGridCells; ++cell) SetCodeByteAt(kCellsAt + cell * kCellBytes + byte, value);
}

void clsResBattleField::ReplaceInLayer(std::size_t byte, std::uint8_t from, std::uint8_t to) {
  for (int cell = 0; cell < kGridCells; ++cell) {
    std::size_t at = kCellsAt + cell * kCellBytes + byte;
    if (CodeByteAt(at) == from) SetCodeByteAt(at, to);
  }
}

// Visits the unit index of every cell inside the extent, rows first; stops
// when the visitor returns true.
template <typename Visit>
void clsResBattleField::ForEachInExtent(Visit visit) const {
  // The extent is read once; since HeldExtent keeps both values at 48 or less, CellOffset never
  // raises inside this scan.
  const std::int16_t width = FieldCellsX(), height = FieldCellsY();
  for (std::int16_t y = 0; y < height; ++y)
    for (std::int16_t x = 0; x < width; ++x)
      if (visit(CodeByteAt(CellOffset(x, y, kUnit)))) return;
}

bool clsResBattleField::FindUnitIndex(std::uint8_t unit, bool wholeGrid, std::int16_t& x, std::int16_t& y) const {
  x = y = -1;
  // With wholeGrid a unit left outside a shrunken extent is still found; without it the same unit
  // is missed and the result is false.
  const std::int16_t width = wholeGrid ? MaxCells : FieldCellsX(), height = wholeGrid ? MaxCells : FieldCellsY();
  for (std::int16_t cy = 0; cy < height; ++cy)
    for (std::int16_t cx = 0; cx < width; ++cx)
      if (CodeByteAt(CellOffset(cx, cy, kUnit)) == unit) {
        x = cx;
        y = cy;
        return true;
      }
  return false;
}

bool clsResBattleField::FormationEnabled(std::int16_t aPositionNumber) const {
  bool found = false;
  // The assignment keeps only the latest comparison, so found is true only when the scan stopped
  // on a match. With an empty extent the lambda never runs and found stays false, and an
  // aPositionNumber outside 0 to 255 never matches.
  ForEachInExtent([&](std::uint8_t unit) { return found = unit == aPositionNumber; });
  return found;
}

std::int16_t clsResBattleField::countMembers(std::int16_t aPlayerNumber) const {
  // Player 1 counts indexes 1 to 8 and any other number counts 9 to 16; the markers 100 and 101
  // fall in neither range.
  const int first = aPlayerNumber == 1 ? 1 : 9;
  std::int16_t count = 0;
  ForEachInExtent([&](std::uint8_t unit) {
    if (unit >= first && unit <= first + 7) ++count;
    return false;
  });
  return count;
}

std::int16_t clsResBattleField::FieldCellsX() const { return HeldExtent(PlainByteAt(kCellsX)); }
// The byte is stored as given, 0 and values above 48 included; only the reading is held.
void clsResBattleField::SetFieldCellsX(std::int16_t value) { SetPlainByteAt(kCellsX, value); }
std::int16_t clsResBattleField::FieldCellsY() const { return HeldExtent(PlainByteAt(kCellsY)); }
void clsResBattleField::SetFieldCellsY(std::int16_t value) { SetPlainByteAt(kCellsY, value); }

std::int16_t clsResBattleField::FieldGraphicTopIndex(std::int16_t x, std::int16_t y) const {
  return PlainByteAt(CellOffset(x, y, kTop));
}
void clsResBattleField::SetFieldGraphicTopIndex(std::int16_t x, std::int16_t y, std::int16_t value) {
  SetPlainByteAt(CellOffset(x, y, kTop), value);
}
std::int16_t clsResBattleField::FieldGraphicObjectIndex(std::int16_t x, std::int16_t y) const {
  return PlainByteAt(CellOffset(x, y, kObject));
}
void clsResBattleField::SetFieldGraphicObjectIndex(std::int16_t x, std::int16_t y, std::int16_t value) {
  SetPlainByteAt(CellOffset(x, y, kObject), value);
}
std::int16_t clsResBattleField::FieldObjectType(std::int16_t x, std::int16_t y) const {
  return PlainByteAt(CellOffset(x, y, kObjectType));
}
void clsResBattleField::SetFieldObjectType(std::int16_t x, std::int16_t y, std::int16_t value) {
  SetPlainByteAt(CellOffset(x, y, kObjectType), value);
}
std::int16_t clsResBattleField::FieldObjectFile(std::int16_t x, std::int16_t y) const {
  return PlainByteAt(CellOffset(x, y, kObjectFile));
}
void clsResBattleField::SetFieldObjectFile(std::int16_t x, std::int16_t y, std::int16_t value) {
  SetPlainByteAt(CellOffset(x, y, kObjectFile), value);
}
std::int16_t clsResBattleField::FieldUnitDirection(std::int16_t x, std::int16_t y) const {
  return PlainByteAt(CellOffset(x, y, kDirection));
}
void clsResBattleField::SetFieldUnitDirection(std::int16_t x, std::int16_t y, std::int16_t value) {
  SetPlainByteAt(CellOffset(x, y, kDirection), value);
}

std::int16_t clsResBattleField::FieldGraphicSideIndex(std::int16_t x, std::int16_t y) const {
  std::int16_t side = PlainByteAt(CellOffset(x, y, kSide));
  // A stored 40 to 255 reads 0, so the index passed on to the kind accessors stays within 0 to 39,
  // while the setter still stores any byte.
  return side < CellKinds ? side : 0;
}

void clsResBattleField::SetFieldGraphicSideIndex(std::int16_t x, std::int16_t y, std::int16_t value) {
  SetPlainByteAt(CellOffset(x, y, kSide), value);
}

std::int16_t clsResBattleField::FieldUnitIndex(std::int16_t x, std::int16_t y) const {
  return PlainByteAt(CellOffset(x, y, kUnit));
}

void clsResBattleField::SetFieldUnitIndex(std::int16_t x, std::int16_t y, std::int16_t value) {
  // Both checks come first: a refused call must not have cleared the old cell.
  const std::size_t at = CellOffset(x, y, kUnit);
  // Example: unit 3 sits at (2, 5), then SetFieldUnitIndex(4, 4, 3) runs; the replace clears (2,
  // 5) and the write puts 3 at (4, 4). A value of 0 skips the replace, because clearing zeros
  // would change no cell.
  const std::uint8_t unit = CheckedByte(value);
  if (unit != 0) ReplaceInLayer(kUnit, unit, 0);
  SetCodeByteAt(at, unit);
}

bool clsResBattleField::FieldWalkable(std::int16_t x, std::int16_t y) const {
  return FlagAt(CellOffset(x, y, kWalkable));
}

void clsResBattleField::SetFieldWalkable(std::int16_t x, std::int16_t y, bool value) {
  SetFlagAt(CellOffset(x, y, kWalkable), value);
}

// Signed kind values are stored as value + 127: SetCellSpeed(k, -5) stores 122, and 129 raises 6
// and keeps the byte.
std::int16_t clsResBattleField::CellElementalFire(std::int16_t kind) const {
  return BiasedByteAt(KindOffset(kind, kFire));
}
void clsResBattleField::SetCellElementalFire(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kFire), value);
}
std::int16_t clsResBattleField::CellElementalEarth(std::int16_t kind) const {
  return BiasedByteAt(KindOffset(kind, kEarth));
}
void clsResBattleField::SetCellElementalEarth(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kEarth), value);
}
std::int16_t clsResBattleField::CellElementalWater(std::int16_t kind) const {
  return BiasedByteAt(KindOffset(kind, kWater));
}
void clsResBattleField::SetCellElementalWater(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kWater), value);
}
std::int16_t clsResBattleField::CellElementalWind(std::int16_t kind) const {
  return BiasedByteAt(KindOffset(kind, kWind));
}
void clsResBattleField::SetCellElementalWind(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kWind), value);
}
std::int16_t clsResBattleField::CellSpeed(std::int16_t kind) const { return BiasedByteAt(KindOffset(kind, kSpeed)); }
void clsResBattleField::SetCellSpeed(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kSpeed), value);
}
std::int16_t clsResBattleField::CellWpDEF(std::int16_t kind) const { return BiasedByteAt(KindOffset(kind, kWpDEF)); }
void clsResBattleField::SetCellWpDEF(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kWpDEF), value);
}
std::int16_t clsResBattleField::CellMgDEF(std::int16_t kind) const { return BiasedByteAt(KindOffset(kind, kMgDEF)); }
void clsResBattleField::SetCellMgDEF(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kMgDEF), value);
}
std::int16_t clsResBattleField::CellWpPRT(std::int16_t kind) const { return BiasedByteAt(KindOffset(kind, kWpPRT)); }
void clsResBattleField::SetCellWpPRT(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kWpPRT), value);
}
std::int16_t clsResBattleField::CellMgPRT(std::int16_t kind) const { return BiasedByteAt(KindOffset(kind, kMgPRT)); }
void clsResBattleField::SetCellMgPRT(std::int16_t kind, std::int16_t value) {
  SetBiasedByteAt(KindOffset(kind, kMgPRT), value);
}
std::int16_t clsResBattleField::CellHeight(std::int16_t kind) const { return PlainByteAt(KindOffset(kind, kHeight)); }
void clsResBattleField::SetCellHeight(std::int16_t kind, std::int16_t value) {
  SetPlainByteAt(KindOffset(kind, kHeight), value);
}
std::int16_t clsResBattleField::CellFloating(std::int16_t kind) const {
  return PlainByteAt(KindOffset(kind, kFloating));
}
void clsResBattleField::SetCellFloating(std::int16_t kind, std::int16_t value) {
  SetPlainByteAt(KindOffset(kind, kFloating), value);
}
std::int16_t clsResBattleField::CellFloatingRandom(std::int16_t kind) const {
  return PlainByteAt(KindOffset(kind, kFloatingRandom));
}
void clsResBattleField::SetCellFloatingRandom(std::int16_t kind, std::int16_t value) {
  SetPlainByteAt(KindOffset(kind, kFloatingRandom), value);
}

// The view flags sit at 53310 and 53311, past the music offset 53277 and outside every cell and
// kind record.
std::int16_t clsResBattleField::StageViewBase1() const { return PlainByteAt(kViewBase1); }
void clsResBattleField::SetStageViewBase1(std::int16_t value) { SetPlainByteAt(kViewBase1, value); }
std::int16_t clsResBattleField::StageViewBase2() const { return PlainByteAt(kViewBase2); }
void clsResBattleField::SetStageViewBase2(std::int16_t value) { SetPlainByteAt(kViewBase2, value); }

void clsResBattleField::FormatCellTop(std::uint8_t value) { FillLayer(kTop, value); }
void clsResBattleField::FormatCellSide(std::uint8_t value) { FillLayer(kSide, value); }
void clsResBattleField::FormatObject(std::uint8_t value) { FillLayer(kObject, value); }
// FormatUnit does not go through SetFieldUnitIndex, so a nonzero value leaves the same index in
// all 2304 cells, and FindUnitIndex then returns (0, 0).
void clsResBattleField::FormatUnit(std::uint8_t value) { FillLayer(kUnit, value); }

void clsResBattleField::ReplaceCellTop(std::uint8_t aIndexOld, std::uint8_t aIndexNew) {
  ReplaceInLayer(kTop, aIndexOld, aIndexNew);
}
void clsResBattleField::ReplaceCellSide(std::uint8_t aIndexOld, std::uint8_t aIndexNew) {
  ReplaceInLayer(kSide, aIndexOld, aIndexNew);
}
void clsResBattleField::ReplaceObject(std::uint8_t aIndexOld, std::uint8_t aIndexNew) {
  ReplaceInLayer(kObject, aIndexOld, aIndexNew);
}

void clsResBattleField::RemoveUnuseUnit() {
  for (int cell = 0; cell < kGridCells; ++cell) {
    std::size_t at = kCellsAt + cell * kCellBytes + kUnit;
    std::uint8_t unit = CodeByteAt(at);
    // Keeps 0 to 6 and 9 to 14; it clears 7, 8, 15, 16, the markers 100 and 101 and any other byte
    // above 14, over the whole grid whatever the extent.
    if (unit == 7 || unit == 8 || unit > 14) SetCodeByteAt(at, 0);
  }
}

}  // namespace gv
