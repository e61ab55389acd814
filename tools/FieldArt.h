#pragma once
// The battle field's pictures: the block sheet, the sortie floor tiles, the
// cell marks, the pointer, the bases, the unit numbers and the status marks.
// Every picture here is cut by the field into frames of fixed size; index 0
// (fully transparent when painted) is what the field's copies leave out.
#include <QColor>
#include <QImage>

namespace gv::tools {

// The block sheet: 40 side tiles of 64 x 128, five a row, frame i at
// ((i mod 5) x 64, (i div 5) x 128); frame 0 is empty (no side tile), 1 to
// 24 are terrain blocks, 25 to 39 objects standing on a cell.
constexpr int kSideTileCount = 40;
QImage DrawBlockSheet();
// The height (in 16-pixel steps) of side tile `frame`, which a stage gives
// its tile kinds so that units stand on top of the drawn block.
int SideTileHeight(int frame);
// Whether side tile `frame` is an object (drawn over a cell) or a block.
bool SideTileIsObject(int frame);

// Six sortie floor tiles of 80 x 80 side by side.
QImage DrawFloorTiles();
// 64 x 32 cell marks.
QImage DrawCursorMark();
QImage DrawRangeMark(const QColor& color);
QImage DrawUnitShadow();
QImage DrawSubPointer();
QImage DrawStopMark();
// Four 64 x 32 frames side by side.
QImage DrawCentreSpotFrames();
QImage DrawChosenCellFrames();
// A 64 x 64 base flag; the cell's diamond is its lower half.
QImage DrawBaseFlag(bool playerTeam);
// Digits 0 to 9, 16 x 16 each, side by side.
QImage DrawDigitStrip();
// 24 x 24 marks: 0 poison, 1 sleep, 2 paralysis, 3 confusion.
QImage DrawStatusMark(int kind);

}  // namespace gv::tools
