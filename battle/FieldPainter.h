#pragma once
// Draws a frame of the battle field from its picture sets: the background
// phase, then the cells from the top row of the screen down, left to right,
// each with its side tile, highlight, cursor, stop mark, centre spot, chosen
// cells, unit, base mark, pointers and object, later cells over earlier
// ones; then the party's time count. All of it goes into the back buffer,
// which is shown in one copy, so the picture never shows half a frame and
// keeps the last whole one when a drawing fails.
#include "battle/FieldPictures.h"
#include "battle/FieldRenderer.h"

namespace gv {

class clsProjectGorvPlayer;
class clsResBattleField;

class FieldPainter : public FieldRenderer {
 public:
  // Nothing is drawn for a field without pictures; a field picture that is
  // not set raises 91.
  std::int32_t Draw(clsGorvBattleField& field, const FieldFrame& frame) override;
};

// The screen grid: 29 rows of 10 columns; the view centre sits at row 10,
// column 4. The cell shown at a position, and the left edge of its diamond.
constexpr std::int16_t kScreenRows = 29, kScreenColumns = 10, kCentreRow = 10, kCentreColumn = 4;
inline std::int32_t ScreenCellX(std::int32_t centerX, std::int32_t r, std::int32_t c) {
  return centerX - 9 + c + (r + 1) / 2;
}
inline std::int32_t ScreenCellY(std::int32_t centerY, std::int32_t r, std::int32_t c) { return centerY - 1 - c + r / 2; }
inline std::int32_t ScreenCellLeft(std::int32_t r, std::int32_t c) { return 32 * (r % 2) + 64 * c - 48; }

// Whether a frame draws the cell: it lies on the map and, with FastDraw,
// within 4 of the view centre both ways.
bool FieldDrawsCell(const clsGorvBattleField& field, std::int32_t x, std::int32_t y);
// How far the cell's top is lifted: 16 pixels a height level of its side
// tile; a cell without one lies flat.
std::int32_t CellLift(const clsResBattleField& map, std::int16_t x, std::int16_t y);

// How a frame shows the unit standing on a cell: its shadow at (X + ox,
// Y + oy) of the cell's left edge X and top Y, its picture at (X + ox,
// Y - 32 + oy), which reaches over the cells one and two rows behind.
struct FieldUnitLook {
  std::int16_t number = 0;                // its field unit number; 0 when the cell shows no unit
  clsProjectGorvPlayer* party = nullptr;  // its party and member in play; none in the map editor
  std::int16_t member = 0;
  std::int32_t ox = 0, oy = 0;  // part of the way from the cell before, while it steps in
  std::int32_t frame = 0;       // facing row and column of its 24 frames: pose, rest or knock-out

  bool Shown() const { return number != 0; }
  FieldSet Sprites() const { return number <= 8 ? FieldSet::OwnSprites : FieldSet::EnemySprites; }
  // Its picture in the sprite set; -1 when the facing or pose lies beyond
  // the sheet, where another slot's unit would show.
  std::int32_t SpriteFrame() const;
};
// The unit the frame shows on the cell (x, y), which the frame draws. In
// play a missing host raises 91.
FieldUnitLook UnitLookAt(const clsGorvBattleField& field, const FieldFrame& frame, std::int16_t x, std::int16_t y);

// What lies on top at one pixel of a frame among the things a point picks:
// a cell's block, or a unit, a base mark or an object standing on a cell.
struct FieldShown {
  enum class What : std::uint8_t { Nothing, FlatTop, RaisedBlock, Standing };
  What what = What::Nothing;
  std::int32_t x = 0, y = 0;  // its cell
};
// Goes over the last frame again as the painter draws it, cell by cell in
// the same order and each cell's layers in the same order, drawing nothing,
// and tells what lies on top at the pixel centre (px, py). The picture of a
// unit, a base mark or an object holds the pixels it colours (index 0 is
// clear); a block holds the shape of its lifted top and its faces, whether
// or not its side tile flickers. A layer that blinks holds no pixel, so the
// pick does not blink with it; before the first frame, without pictures, or
// when `standing` is false, only blocks do.
FieldShown ShownAt(const clsGorvBattleField& field, double px, double py, bool standing = true);

}  // namespace gv
