#pragma once
// Units stand on the battle map as marks in its unit layer, with their
// facing beside them. These find, place, turn and remove the marks; a mark
// below 1 names no unit and matches no cell. Scans run y outer, x inner,
// over the field's size, or over the whole 48 x 48 grid where said.
#include <cstdint>

#include "resources/clsResBattleField.h"

namespace gv {

// The first cell holding `mark`, or (-1, -1).
void FindUnitMark(const clsResBattleField& map, std::int16_t mark, bool fullGrid, std::int16_t& x, std::int16_t& y);
// Puts `mark` on (x, y), whatever stood there, and takes it off every other
// cell of the field. A cell beyond the field only loses the mark elsewhere.
void PlaceUnitMark(clsResBattleField& map, std::int16_t mark, std::int16_t x, std::int16_t y);
// Gives every cell of the field holding `mark` the facing.
void TurnUnitMark(clsResBattleField& map, std::int16_t mark, std::int16_t facing);
// Takes `mark` off every cell of the whole grid.
void RemoveUnitMark(clsResBattleField& map, std::int16_t mark);

}  // namespace gv
