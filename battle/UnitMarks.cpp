/*
 * Every call except FindUnitMark makes one scan through ForEachCell, whose visitor could end it
 * early by returning false. No visitor here does, so the whole area is visited. FindUnitMark hands
 * the search to the map's FindUnitIndex after its own range check.
 */
#include "battle/UnitMarks.h"

namespace gv {

namespace {

template <typename Visit>
void ForEachCell(const clsResBattleField& map, bool fullGrid, Visit visit) {
  const std::int16_t cx = fullGrid ? clsResBattleField::MaxCells : map.FieldCellsX();
  const std::int16_t cy = fullGrid ? clsResBattleField::MaxCells : map.FieldCellsY();
  for (std::int16_t y = 0; y < cy; ++y)
    for (std::int16_t x = 0; x < cx; ++x)
      if (!visit(x, y)) return;
}

}  // namespace

void FindUnitMark(const clsResBattleField& map, std::int16_t mark, bool fullGrid, std::int16_t& x, std::int16_t& y) {
  x = -1;
  y = -1;
  // No cell holds a mark outside 1 to 255.
  if (mark < 1 || mark > 255) return;
  map.FindUnitIndex(static_cast<std::uint8_t>(mark), fullGrid, x, y);
}

void PlaceUnitMark(clsResBattleField& map, std::int16_t mark, std::int16_t x, std::int16_t y) {
  // Without this guard, mark 0 would write 0 over the unit standing at (x, y).
  if (mark < 1) return;
  ForEachCell(map, false, [&](std::int16_t cx, std::int16_t cy) {
    // Setting the new cell and clearing the others in one pass lets a unit already at (x, y) keep
    // its mark.
    if (cx == x && cy == y)
      map.SetFieldUnitIndex(cx, cy, mark);
    else if (map.FieldUnitIndex(cx, cy) == mark)
      map.SetFieldUnitIndex(cx, cy, 0);
    return true;
  });
}

void TurnUnitMark(clsResBattleField& map, std::int16_t mark, std::int16_t facing) {
  if (mark < 1) return;
  ForEachCell(map, false, [&](std::int16_t cx, std::int16_t cy) {
    if (map.FieldUnitIndex(cx, cy) == mark) map.SetFieldUnitDirection(cx, cy, facing);
    return true;
  });
}

void RemoveUnitMark(clsResBattleField& map, std::int16_t mark) {
  // There is no mark guard here; mark 0 only rewrites empty cells with 0.
  ForEachCell(map, true, [&](std::int16_t cx, std::int16_t cy) {
    if (map.FieldUnitIndex(cx, cy) == mark) map.SetFieldUnitIndex(cx, cy, 0);
    return true;
  });
}

}  // namespace gv
