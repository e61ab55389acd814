#include "battle/FieldCursor.h"

#include <cmath>

#include "battle/FieldPainter.h"
#include "battle/clsGorvBattleField.h"
#include "common/Arith.h"

namespace gv {
namespace {

// The flat rule's screen row: rows are 16 pixels high, centred 8 lower; the
// point is rounded first.
std::int32_t BandRow(float Y) { return CInt16(Y + 8.0f) / 16; }

// Its column: 64 pixels wide, every odd row shifted 32 to the right.
std::int32_t BandColumn(float X, std::int32_t row) { return CInt16(X + 48.0f - 32.0f * (row % 2)) / 64; }

FieldCell CellOnScreen(const clsGorvBattleField& field, std::int32_t r, std::int32_t c) {
  return {CheckedInt16(ScreenCellX(field.CenterPosX, r, c)), CheckedInt16(ScreenCellY(field.CenterPosY, r, c))};
}

bool IsRaised(const clsGorvBattleField& field, std::int32_t x, std::int32_t y) {
  return FieldDrawsCell(field, x, y) &&
         CellLift(field.File(), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)) > 0;
}

// The cell whose flat diamond holds the pixel centre; the view centre's
// diamond has its middle at (240, 160), +x lies 32 right and 16 down, +y 32
// left and 16 down.
FieldCell FlatDiamondAt(const clsGorvBattleField& field, double px, double py) {
  const double a = (px - 240) / 32, b = (py - 160) / 16;
  return {CheckedInt16(field.CenterPosX + static_cast<std::int32_t>(std::floor((a + b) / 2 + 0.5))),
          CheckedInt16(field.CenterPosY + static_cast<std::int32_t>(std::floor((b - a) / 2 + 0.5)))};
}

}  // namespace

FieldCell FieldCellAt(const clsGorvBattleField& field, float X, float Y, FieldPick pick) {
  const std::int32_t r = BandRow(Y), c = BandColumn(X, r);
  const FieldCell band = CellOnScreen(field, r, c);
  // The pixel under the point, tested at its middle: no middle lies on an
  // edge, so every pixel of a block belongs to one cell.
  const double px = std::floor(X) + 0.5, py = std::floor(Y) + 0.5;
  // A unit's, a base's or an object's picture or a raised block names its
  // cell; a flat top, or nothing drawn, leaves the point to the flat rule.
  const FieldShown shown = ShownAt(field, px, py, pick == FieldPick::FrontMost);
  if (shown.what == FieldShown::What::Standing || shown.what == FieldShown::What::RaisedBlock)
    return {CheckedInt16(shown.x), CheckedInt16(shown.y)};
  // The band of a raised cell reaches past its block at the lower corners,
  // onto the flat tops of the cells in front, where they are drawn.
  if (IsRaised(field, band.x, band.y)) {
    const FieldCell front = FlatDiamondAt(field, px, py);
    if (FieldDrawsCell(field, front.x, front.y)) return front;
  }
  return band;
}

FieldPoint CellDiamondOrigin(const clsGorvBattleField& field, std::int16_t x, std::int16_t y) {
  const std::int32_t dx = x - field.CenterPosX, dy = y - field.CenterPosY;
  // The inverse of ScreenCellX and ScreenCellY.
  const std::int32_t r = kCentreRow + dx + dy, c = dx + 9 - (r + 1) / 2;
  const std::int32_t lift = FieldDrawsCell(field, x, y) ? CellLift(field.File(), x, y) : 0;
  return {ScreenCellLeft(r, c), 16 * r - lift - 16};
}

}  // namespace gv
