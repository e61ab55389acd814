/*
 * Builds one palette's controls and converts between pixels on the sheet and tile numbers. The
 * frame pfr holds the scroll bar and a view. The view clips the full-height sheet picSource, and
 * the two mark frames sit on that sheet. The scroll bar starts disabled and the sheet starts
 * hidden until the wizard gives it a picture. Scrolled moves the sheet up by whole tile rows.
 * TileAt turns a point into a tile number, and SelectedLeft and SelectedTop turn a tile number
 * back into the pixel corner the marks move to.
 */
#include "designer/wizards/stages/BattleTilePalette.h"

#include <QFrame>
#include <QLabel>
#include <QPointF>
#include <QScrollBar>
#include <cmath>

#include "common/ui/PictureBox.h"

namespace gv {
namespace {

// 5 columns of 64 pixels.
constexpr int kSheetWidth = BattleTilePalette::kColumns * BattleTilePalette::kTileWidth;  // 320
constexpr int kViewHeight = 256;
constexpr int kScrollWidth = 13;

// A mark drawn as a frame line only, letting the sheet show through.
QFrame* Mark(QWidget* parent, const QString& name, const char* color, int width, int height) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  // The selector names this frame only, so the border style does not spread to any other widget.
  f->setStyleSheet(QString("QFrame#%1 { border: 2px solid %2; background: transparent; }").arg(name, color));
  // Clicks and movement pass through the marks to picSource beneath, so a mark never blocks
  // picking the tile it frames.
  f->setAttribute(Qt::WA_TransparentForMouseEvents);
  f->resize(width, height);
  return f;
}

// The point's coordinate as a whole number, halves to even.
int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

BattleTilePalette::BattleTilePalette(QWidget* parent, const QString& name, int index, int label, int tileHeight, int x,
                                     int y)
    : tileHeight_(tileHeight) {
  pfr = new QFrame(parent);
  pfr->setObjectName("pfr" + name);
  pfr->setGeometry(x, y, kScrollWidth + kSheetWidth + 4, 260);
  vsc = new QScrollBar(Qt::Vertical, pfr);
  vsc->setObjectName("vsc" + name);
  vsc->setGeometry(0, 2, kScrollWidth, kViewHeight);
  // The rows that do not fit the frame are reached by scrolling.
  vsc->setRange(0, kRows - pfr->height() / tileHeight);
  vsc->setPageStep(1);
  vsc->setEnabled(false);
  view = new QWidget(pfr);
  view->setGeometry(kScrollWidth + 2, 2, kSheetWidth, kViewHeight);
  picSource = new PictureBox(view);
  picSource->setObjectName(QString("picSource_%1").arg(index));
  picSource->SetBackColor(0);
  // The sheet has its full height, 1024 pixels for 128-pixel tiles; the 256-pixel view shows only
  // part of it.
  picSource->setGeometry(0, 0, kSheetWidth, kRows * tileHeight);
  picSource->setMouseTracking(true);
  picSource->hide();
  shpSelected = Mark(picSource, "shpSelected" + name, "#ff2020", kTileWidth, tileHeight);
  // The active mark is 4 pixels smaller than a tile, which matches the 2-pixel offset MoveActive
  // adds on each side.
  shpActive = Mark(picSource, "shpActive" + name, "#ffff40", kTileWidth - 4, tileHeight - 4);
  // Starts the pointer mark on tile 0. The selected mark stays at its initial (0, 0), which is
  // also tile 0's corner.
  MoveActive(0);
  // The number stands above the frame's right end.
  lblSelectedCellNum = new QLabel("0", parent);
  lblSelectedCellNum->setObjectName(QString("lblSelectedCellNum_%1").arg(label));
  lblSelectedCellNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The label's right edge is 4 pixels inside the frame's right end, and its top is 16 pixels
  // above the frame.
  lblSelectedCellNum->setGeometry(x + pfr->width() - 44, y - 16, 40, 14);
}

int BattleTilePalette::FrameHeight() const { return pfr->height(); }

std::int16_t BattleTilePalette::TileAt(const QPointF& point) const {
  // For 128-pixel tiles, the point (130.4, 140.6) rounds to (130, 141). That gives row 141 / 128 =
  // 1 and column 130 / 64 = 2, so the tile is 1 × 5 + 2 = 7.
  return static_cast<std::int16_t>((Whole(point.y()) / tileHeight_) * kColumns + Whole(point.x()) / kTileWidth);
}

void BattleTilePalette::MoveSelected(std::int16_t tile) {
  // The mark moves only when the tile changes, so pointer motion inside one tile causes no move.
  if (shpSelected->x() != SelectedLeft(tile) || shpSelected->y() != SelectedTop(tile))
    shpSelected->move(SelectedLeft(tile), SelectedTop(tile));
}

void BattleTilePalette::MoveActive(std::int16_t tile) {
  if (shpActive->x() != SelectedLeft(tile) + 2 || shpActive->y() != SelectedTop(tile) + 2)
    shpActive->move(SelectedLeft(tile) + 2, SelectedTop(tile) + 2);
}

void BattleTilePalette::ShowNumber(std::int16_t tile) { lblSelectedCellNum->setText(QString::number(tile)); }

// For example, value 2 with 128-pixel tiles puts the sheet's top at -256.
void BattleTilePalette::Scrolled(int value) { picSource->move(0, -(value * tileHeight_)); }

}  // namespace gv
