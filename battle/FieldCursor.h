#pragma once
// The cell drawn under a point of the field picture. A frame lifts each
// cell's top 16 pixels a height level and fills the faces below it down to
// where the flat diamond would end; it draws a unit's picture from 32
// pixels above its cell's top, a base mark's likewise and an object's from
// 96 above, over the cells behind; and later rows are drawn over earlier
// ones. So the point belongs to whatever the frame draws front-most there:
// the picture of a unit, a base mark or an object (where it is not
// transparent) or a raised block, found by going over the frame in the
// painter's own order (FieldPainter.h, ShownAt). Elsewhere the flat rule
// holds: rows 16 pixels high, columns 64 wide, odd rows shifted 32 to the
// right; on a map without heights, units, bases and objects that rule
// alone decides.
#include <cstdint>

namespace gv {

class clsGorvBattleField;

struct FieldCell {
  std::int16_t x = 0, y = 0;
  bool operator==(const FieldCell&) const = default;
};

// What a point picks. The front-most thing drawn there, for choosing a unit
// or a mark. Or the ground: the cell whose raised block holds the point, by
// the flat rule elsewhere, as if no unit, base or object stood on the map;
// the map editor paints with it, so a tree's leaves or a mark never turn a
// stroke aside to the cell they stand on.
enum class FieldPick : std::uint8_t { FrontMost, Ground };

// The cell under (X, Y); it may lie off the map. A coordinate that is no
// number, or one that does not fit in 16 bits, raises 6.
FieldCell FieldCellAt(const clsGorvBattleField& field, float X, float Y, FieldPick pick = FieldPick::FrontMost);

// The left edge and the top of the cell's diamond as a frame draws it, its
// height included; a cell the frame does not draw lies flat.
struct FieldPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const FieldPoint&) const = default;
};
FieldPoint CellDiamondOrigin(const clsGorvBattleField& field, std::int16_t x, std::int16_t y);

}  // namespace gv
