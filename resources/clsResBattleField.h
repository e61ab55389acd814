#pragma once
// A battle stage (.stb): a grid of up to 48 x 48 cells, each with its mark,
// side and object pictures, the unit placed on it and a walkable flag; 40
// cell kinds, chosen by a cell's side picture; the stage music and the two
// base marker flags. Companions: .r1 the background, .r2 a further picture,
// .r3 the cells' side pictures.
//
// While a battle is played the battle field uses the loaded stage as its
// live map, and the battle screens keep their page state in the public
// members; the player never writes a stage file.
#include <cstdint>
#include <string>

#include "resources/CommandTextList.h"
#include "resources/clsResStage.h"

namespace gv {

class clsResBattleField : public clsResStage {
 public:
  static constexpr int MaxCells = 48;   // a side of the stored grid
  static constexpr int CellKinds = 40;  // kinds 0 to 39

  clsResBattleField();

  // The battle screens' page state; memory only.
  std::int16_t CurrentPage = 0;
  std::int16_t SelectedCommand = 0;
  std::int16_t ActiveCommand = 0;
  std::int16_t SelectedUnitNumber = 0;

  // Captions and hover texts of the command rows, 1 to 20 (9 outside).
  std::string CommandTitle(std::int16_t index) const { return commandTitle_.At(index); }
  void SetCommandTitle(std::int16_t index, const std::string& value) { commandTitle_.Set(index, value); }
  std::string CommandToolTip(std::int16_t index) const { return commandToolTip_.At(index); }
  void SetCommandToolTip(std::int16_t index, const std::string& value) { commandToolTip_.Set(index, value); }

  // True when a cell inside the extent holds unit index aPositionNumber.
  bool FormationEnabled(std::int16_t aPositionNumber) const;

  // Limits of the three imported pictures.
  static constexpr std::int32_t MaxResourceSize1() { return 512000; }
  static constexpr std::int32_t MaxResourceSize2() { return 210000; }
  static constexpr std::int32_t MaxResourceSize3() { return 821000; }

  // The extent in cells. Any byte is stored and kept, but a stored value
  // outside 1 to 48 reads as the nearest of them, so nothing that scans the
  // extent leaves the grid. A value outside 0 to 255 raises 6.
  std::int16_t FieldCellsX() const;
  void SetFieldCellsX(std::int16_t value);
  std::int16_t FieldCellsY() const;
  void SetFieldCellsY(std::int16_t value);

  // Cell bytes of (x, y), x and y 0 to 47 (9 outside); a value outside 0 to
  // 255 raises 6 and stores nothing.
  std::int16_t FieldGraphicTopIndex(std::int16_t x, std::int16_t y) const;
  void SetFieldGraphicTopIndex(std::int16_t x, std::int16_t y, std::int16_t value);
  // The cell kind; a stored 40 or more reads 0.
  std::int16_t FieldGraphicSideIndex(std::int16_t x, std::int16_t y) const;
  void SetFieldGraphicSideIndex(std::int16_t x, std::int16_t y, std::int16_t value);
  std::int16_t FieldGraphicObjectIndex(std::int16_t x, std::int16_t y) const;
  void SetFieldGraphicObjectIndex(std::int16_t x, std::int16_t y, std::int16_t value);
  std::int16_t FieldObjectType(std::int16_t x, std::int16_t y) const;
  void SetFieldObjectType(std::int16_t x, std::int16_t y, std::int16_t value);
  std::int16_t FieldObjectFile(std::int16_t x, std::int16_t y) const;
  void SetFieldObjectFile(std::int16_t x, std::int16_t y, std::int16_t value);
  // 0 none, 1 to 16 a field unit number, 100 and 101 the base markers.
  // Placing a value clears it from every other cell first: a unit moves,
  // never doubles. Placing 0 clears only this cell.
  std::int16_t FieldUnitIndex(std::int16_t x, std::int16_t y) const;
  void SetFieldUnitIndex(std::int16_t x, std::int16_t y, std::int16_t value);
  std::int16_t FieldUnitDirection(std::int16_t x, std::int16_t y) const;
  void SetFieldUnitDirection(std::int16_t x, std::int16_t y, std::int16_t value);
  // True only for the stored byte 1.
  bool FieldWalkable(std::int16_t x, std::int16_t y) const;
  void SetFieldWalkable(std::int16_t x, std::int16_t y, bool value);

  // Cell kind values, kind 0 to 39 (9 outside). The signed ones are -127 to
  // 128 (6 outside); height and floating 0 to 255.
  std::int16_t CellElementalFire(std::int16_t kind) const;
  void SetCellElementalFire(std::int16_t kind, std::int16_t value);
  std::int16_t CellElementalEarth(std::int16_t kind) const;
  void SetCellElementalEarth(std::int16_t kind, std::int16_t value);
  std::int16_t CellElementalWater(std::int16_t kind) const;
  void SetCellElementalWater(std::int16_t kind, std::int16_t value);
  std::int16_t CellElementalWind(std::int16_t kind) const;
  void SetCellElementalWind(std::int16_t kind, std::int16_t value);
  std::int16_t CellSpeed(std::int16_t kind) const;
  void SetCellSpeed(std::int16_t kind, std::int16_t value);
  std::int16_t CellWpDEF(std::int16_t kind) const;
  void SetCellWpDEF(std::int16_t kind, std::int16_t value);
  std::int16_t CellMgDEF(std::int16_t kind) const;
  void SetCellMgDEF(std::int16_t kind, std::int16_t value);
  std::int16_t CellWpPRT(std::int16_t kind) const;
  void SetCellWpPRT(std::int16_t kind, std::int16_t value);
  std::int16_t CellMgPRT(std::int16_t kind) const;
  void SetCellMgPRT(std::int16_t kind, std::int16_t value);
  std::int16_t CellHeight(std::int16_t kind) const;
  void SetCellHeight(std::int16_t kind, std::int16_t value);
  std::int16_t CellFloating(std::int16_t kind) const;
  void SetCellFloating(std::int16_t kind, std::int16_t value);
  std::int16_t CellFloatingRandom(std::int16_t kind) const;
  void SetCellFloatingRandom(std::int16_t kind, std::int16_t value);

  // Base marker view flags (plain bytes; 1 shows the marker in play).
  std::int16_t StageViewBase1() const;
  void SetStageViewBase1(std::int16_t value);
  std::int16_t StageViewBase2() const;
  void SetStageViewBase2(std::int16_t value);

  // Fill one layer of every cell of the whole grid, whatever the extent.
  // FormatUnit writes directly: 0 removes every unit and base marker.
  void FormatCellTop(std::uint8_t value);
  void FormatCellSide(std::uint8_t value);
  void FormatObject(std::uint8_t value);
  void FormatUnit(std::uint8_t value);
  // Every cell of the whole grid holding aIndexOld in that layer gets aIndexNew.
  void ReplaceCellTop(std::uint8_t aIndexOld, std::uint8_t aIndexNew);
  void ReplaceCellSide(std::uint8_t aIndexOld, std::uint8_t aIndexNew);
  void ReplaceObject(std::uint8_t aIndexOld, std::uint8_t aIndexNew);
  // Clears unit indexes 7, 8 and above 14 (base markers included) everywhere.
  void RemoveUnuseUnit();
  // Cells inside the extent holding a party unit (1 to 8) when aPlayerNumber
  // is 1, an enemy unit (9 to 16) for any other number.
  std::int16_t countMembers(std::int16_t aPlayerNumber) const;
  // The first cell, rows from the top and each row from the left, whose unit
  // index is `unit`: inside the extent, or with `wholeGrid` anywhere in the
  // 48 x 48 grid. False, leaving (-1, -1), when there is none.
  bool FindUnitIndex(std::uint8_t unit, bool wholeGrid, std::int16_t& x, std::int16_t& y) const;

 private:
  // Where the cell records start and how long each is.
  static constexpr std::size_t kCellsAt = 21, kCellBytes = 20;
  // In the header: every search reads cells through it.
  static std::size_t CellOffset(std::int16_t x, std::int16_t y, std::size_t byte) {
    CheckIndex(x, 0, MaxCells - 1);
    CheckIndex(y, 0, MaxCells - 1);
    return kCellsAt + static_cast<std::size_t>(y * MaxCells + x) * kCellBytes + byte;
  }
  static std::size_t KindOffset(std::int16_t kind, std::size_t byte);
  void FillLayer(std::size_t byte, std::uint8_t value);
  void ReplaceInLayer(std::size_t byte, std::uint8_t from, std::uint8_t to);
  template <typename Visit>
  void ForEachInExtent(Visit visit) const;

  CommandTextList commandTitle_;
  CommandTextList commandToolTip_;
};

}  // namespace gv
