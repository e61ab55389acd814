/*
 * A dialog showing the whole stage as one picture. DrawMap paints each cell's terrain tile from
 * the given tile sheet into the hidden picture box picMap, then puts the object tile above it,
 * raised by the terrain's height. The result is shown scaled in imgMap. The save button writes
 * picMap as a BMP into the application folder, so it shows the last DrawMap result.
 */
#include "designer/wizards/stages/frmWizBattleStageMap.h"

#include <QImage>
#include <QProgressBar>
#include <QPushButton>

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/clsPictureFunctions.h"
#include "common/ui/PictureBox.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

constexpr int kTileWidth = BattleTilePalette::kTileWidth;
// Tiles on the sheet used here are 128 pixels high.
constexpr int kTileHeight = 128;
constexpr int kSheetColumns = BattleTilePalette::kColumns;
// The screen grid scanned by DrawMap is 100 rows of 100 staggered positions.
constexpr int kScreenRows = 100;
constexpr int kScreenColumns = 100;

}  // namespace

frmWizBattleStageMap::frmWizBattleStageMap(QWidget* owner) : QDialog(owner) {
  setObjectName("frmWizBattleStageMap");
  setFont(DesignerFont());
  setWindowTitle(QString::fromUtf8("맵 전체도"));
  setFixedSize(529, 364);
  picMap = new PictureBox(this);
  picMap->setObjectName("picMap");
  picMap->SetBackColor(0);
  picMap->hide();
  imgMap = new ImageBox(this);
  imgMap->setObjectName("imgMap");
  imgMap->SetStretch(true);
  imgMap->setFrameShape(QFrame::Box);
  imgMap->setGeometry(6, 6, 516, 324);
  cmdClose = new QPushButton(QString::fromUtf8("닫기(&C)"), this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setGeometry(6, 336, 121, 24);
  cmdClose->setAutoDefault(false);
  cmdSave = new QPushButton(QString::fromUtf8("BMP 저장(&S)"), this);
  cmdSave->setObjectName("cmdSave");
  cmdSave->setGeometry(132, 336, 121, 24);
  cmdSave->setAutoDefault(false);
  connect(cmdClose, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdClose_Click(); }); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdSave_Click(); }); });
}

void frmWizBattleStageMap::DrawMap(PictureBox& aPicCell, clsGorvBattleField& aField, QProgressBar* aProgressBar) {
  clsResBattleField& stage = aField.File();
  const int cx = stage.FieldCellsX();
  const int cy = stage.FieldCellsY();
  clsPictureFunctions drawing;
  picMap->resize(kMapWidth, kMapHeight);
  picMap->Cls();
  TrueColorImage& map = picMap->Image();
  const TrueColorImage& sheet = aPicCell.Image();
  // The tile number picks its sheet position by row and column; for example, n = kSheetColumns + 1
  // takes the second tile of the second row.
  auto tile = [&](int n, int px, int py) {
    drawing.PTDC(map, px, py, kTileWidth, kTileHeight, sheet, (n % kSheetColumns) * kTileWidth,
                 (n / kSheetColumns) * kTileHeight, 0);
  };
  // Rows from the top of the picture down paint the columns back to front.
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      // Each screen position maps to one cell, and positions off the map are skipped. For example,
      // r = 42 and c = 11 give cell (11, 21), drawn at (11 * 64 - 32, 42 * 16 - 48) = (672, 624).
      // Odd rows shift 32 pixels to the right.
      const int x = (r + 1) / 2 + c - 21;
      const int y = r / 2 - c + 11;
      if (x < 0 || x >= cx || y < 0 || y >= cy) continue;
      const int px = c * 64 + 32 * (r % 2) - 32;
      const int py = r * 16 - 48;
      const auto cellX = static_cast<std::int16_t>(x);
      const auto cellY = static_cast<std::int16_t>(y);
      int h = 0;
      const int s = stage.FieldGraphicSideIndex(cellX, cellY);
      // Side number 0 draws no terrain and leaves the object at height 0.
      if (s != 0) {
        tile(s, px, py);
        h = stage.CellHeight(static_cast<std::int16_t>(s)) * 16;
      }
      // Objects stand on top of the terrain column.
      const int o = stage.FieldGraphicObjectIndex(cellX, cellY);
      if (o != 0) tile(o, px, py - h);
    }
    // The progress bar follows the row, is set to 100 at the end and is reset to 0 once the
    // picture is shown.
    if (aProgressBar) aProgressBar->setValue(r);
  }
  if (aProgressBar) aProgressBar->setValue(100);
  imgMap->SetPicture(picMap->Image());
  if (aProgressBar) aProgressBar->setValue(0);
}

// The file name is fixed, so each save overwrites the one before.
std::string frmWizBattleStageMap::MapFilePath() { return FolderWithSeparator(AppPath()) + "원래 크기 맵.bmp"; }

bool frmWizBattleStageMap::cmdSave_Click() {
  Hourglass wait(this);
  const std::string path = MapFilePath();
  // When the BMP cannot be written, a message names the path and false is returned.
  if (!picMap->QtImage().save(QString::fromStdString(path), "BMP")) {
    MsgBox(path + " 파일을 저장할 수 없습니다.", mb::OkOnly | mb::Exclamation, "맵 전체도");
    return false;
  }
  return true;
}

void frmWizBattleStageMap::cmdClose_Click() { close(); }

}  // namespace gv
