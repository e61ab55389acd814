/*
 * Checks both coordinates and maps a cell to its row-major index in the step array.
 */
#include "battle/FieldSearchGrid.h"

#include "common/Arith.h"

namespace gv {

std::size_t FieldSearchGrid::At(std::int16_t x, std::int16_t y) {
  CheckIndex(x, 0, Side - 1);
  CheckIndex(y, 0, Side - 1);
  // For example, (3, 2) gives 2 * 48 + 3 = 99.
  return static_cast<std::size_t>(y) * Side + static_cast<std::size_t>(x);
}

}  // namespace gv
