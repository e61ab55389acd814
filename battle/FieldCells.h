#pragma once
// What the searches and queries read of one cell of the battle map: whether
// it lies inside the field, its height, whether it is open ground, and the
// highlight layer in which the searches leave their marks.
#include <cstdint>

#include "resources/clsResBattleField.h"

namespace gv {

// Highlight marks (the map's top layer during play).
constexpr std::int16_t kMarkNone = 0;
constexpr std::int16_t kMarkWalk = 1;      // reachable, or on the chosen route
constexpr std::int16_t kMarkRange = 2;     // in an action's range; a route cell while a route is traced
constexpr std::int16_t kMarkStruck = 3;    // struck outside the range
constexpr std::int16_t kMarkStruckIn = 4;  // struck inside the range; the target cell

// The four neighbours in the order every search visits them; the index is
// the step direction code: 0 +x, 1 -x, 2 +y, 3 -y.
constexpr int kDirections = 4;
constexpr std::int16_t kStepX[kDirections] = {1, -1, 0, 0};
constexpr std::int16_t kStepY[kDirections] = {0, 0, 1, -1};

// Calls visit(x, y) for every cell of the field, y outer and x inner: the
// order that decides every tie of the searches.
template <typename Visit>
void ForEachFieldCell(const clsResBattleField& map, Visit visit) {
  const std::int16_t cx = map.FieldCellsX(), cy = map.FieldCellsY();
  for (std::int16_t y = 0; y < cy; ++y)
    for (std::int16_t x = 0; x < cx; ++x) visit(x, y);
}

// 0 <= x < FieldCellsX and 0 <= y < FieldCellsY.
bool InsideField(const clsResBattleField& map, std::int32_t x, std::int32_t y);
// The height of the cell's side-tile kind.
std::int16_t CellHeightAt(const clsResBattleField& map, std::int16_t x, std::int16_t y);
// Walkable, no object standing on it, and a side tile under it.
bool IsOpenGround(const clsResBattleField& map, std::int16_t x, std::int16_t y);
// True when a neighbour inside the field carries any mark.
bool HasMarkedNeighbour(const clsResBattleField& map, std::int16_t x, std::int16_t y);
// |x1 - x2| + |y1 - y2|, in 16 bits (raises 6 past them).
std::int16_t CellDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// The facing of a step direction: +x faces 1, -x 3, +y 0, -y 2; any other code 0.
std::int16_t FacingOfStep(std::int16_t aDirection);

}  // namespace gv
