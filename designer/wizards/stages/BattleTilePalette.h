#pragma once
// One tile palette of the battle stage wizard: a sheet of 5 columns by 8
// rows of tiles, numbered row x 5 + column from 0, shown at full size in a
// frame with a vertical scroll bar that moves it one tile row per step, a
// frame around the selected tile, a smaller one around the tile under the
// pointer, and the selected number in a label. The side-tile palette's
// tiles are 64 x 128 pixels, the top-tile palette's 64 x 32.
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QPointF;
class QScrollBar;
class QWidget;

namespace gv {

class PictureBox;

class BattleTilePalette {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 8;
  static constexpr int kTileWidth = 64;

  // The controls pfr<name>, vsc<name>, picSource_<index>,
  // shpSelected<name>, shpActive<name> and lblSelectedCellNum_<label> on
  // `parent`, with the frame's top left at (x, y).
  BattleTilePalette(QWidget* parent, const QString& name, int index, int label, int tileHeight, int x, int y);

  int TileHeight() const { return tileHeight_; }
  int FrameHeight() const;

  // The tile under a point of the sheet in its own pixels: each coordinate
  // rounded to a whole number, halves to even, then divided with truncation.
  std::int16_t TileAt(const QPointF& point) const;
  // Where the two marks of tile n stand on the sheet.
  int SelectedLeft(std::int16_t tile) const { return (tile % kColumns) * kTileWidth; }
  int SelectedTop(std::int16_t tile) const { return (tile / kColumns) * tileHeight_; }
  void MoveSelected(std::int16_t tile);
  void MoveActive(std::int16_t tile);
  void ShowNumber(std::int16_t tile);
  // The sheet's top follows the scroll bar: one step is one tile row.
  void Scrolled(int value);

  QFrame* pfr;
  QWidget* view;  // the visible part of the sheet
  QScrollBar* vsc;
  PictureBox* picSource;
  QFrame* shpSelected;
  QFrame* shpActive;
  QLabel* lblSelectedCellNum;

 private:
  int tileHeight_;
};

}  // namespace gv
