/*
 * Reads single cells of the battle map for the searches: bounds, height, open ground, marked
 * neighbours, distances and facings.
 */
#include "battle/FieldCells.h"

#include <cstdlib>

#include "common/Arith.h"

namespace gv {

bool InsideField(const clsResBattleField& map, std::int32_t x, std::int32_t y) {
  return x >= 0 && y >= 0 && x < map.FieldCellsX() && y < map.FieldCellsY();
}

std::int16_t CellHeightAt(const clsResBattleField& map, std::int16_t x, std::int16_t y) {
  return map.CellHeight(map.FieldGraphicSideIndex(x, y));
}

bool IsOpenGround(const clsResBattleField& map, std::int16_t x, std::int16_t y) {
  // A side index of 0 means no side tile, so such a cell is not open ground.
  return map.FieldWalkable(x, y) && map.FieldGraphicObjectIndex(x, y) == 0 && map.FieldGraphicSideIndex(x, y) != 0;
}

bool HasMarkedNeighbour(const clsResBattleField& map, std::int16_t x, std::int16_t y) {
  for (int d = 0; d < kDirections; ++d) {
    const std::int16_t nx = x + kStepX[d], ny = y + kStepY[d];
    // Checking the bounds first keeps cells on the edge from reading a mark off the map.
    if (InsideField(map, nx, ny) && map.FieldGraphicTopIndex(nx, ny) != kMarkNone) return true;
  }
  return false;
}

std::int16_t CellDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // The sum is taken in 64 bits so it cannot wrap before CheckedInt16 checks the range; (0,0) to
  // (3,-2) gives 5.
  return CheckedInt16(std::int64_t{std::abs(x1 - x2)} + std::abs(y1 - y2));
}

std::int16_t FacingOfStep(std::int16_t aDirection) {
  switch (aDirection) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 0;
    case 3: return 2;
    default: return 0;
  }
}

}  // namespace gv
