#pragma once
// The battle stage wizard: one battle stage file (.stb) at once a property
// sheet and the map editor of its cell grid. The window owns one battle
// field object in design mode, whose stage record is the only copy of the
// stage; the field draws the map into the field view.
//
// Pages: general (title, background picture, grid size, music), terrain
// (the side-tile palette and the properties of the selected tile type),
// object (the same palette, painting objects), units (the two teams' slots
// and bases with their positions) and auxiliary (display layers and the
// overview map); a hidden page holds the top-tile palette. The selected page
// is the tool of the field view: terrain, object and unit paint cells.
//
// Sources: 1 the background (480 x 1024, companion .r1), 2 the top-tile
// sheet (320 x 256, never saved), 3 the side-tile sheet (320 x 1024,
// companion .r3). The field view starts (cmdPlay) once 1 and 3 are set; the
// stage can be saved once, besides, each team has a unit on the map.
//
// Its sources: frmWizBattleStage.cpp (loading, saving, sources, palettes,
// display), frmWizBattleStagePages.cpp (the pages and the field view built),
// frmWizBattleStageField.cpp (the field view's editing) and the constants
// they share, frmWizBattleStageConstants.h.
#include <QPointer>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/FieldCursor.h"
#include "designer/wizards/WizardFrame.h"
#include "designer/wizards/stages/frmWizBattleStageMap.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace gv {

class BattleTilePalette;
class ClockTimer;
class LinkField;
class NumberField;
class PictureBox;
class clsGorvBattleField;
class clsResBattleField;

class frmWizBattleStage : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizBattleStage(QWidget* owner);
  ~frmWizBattleStage() override;

  // ---- the palette members ----
  void SelectedCellTop(std::int16_t tile);
  // Also fills the tile type's property fields (a display, not an edit).
  void SelectedCellSide(std::int16_t tile);
  void SelectedPlayer(std::int16_t unit);
  void SelectedEnemy(std::int16_t unit);
  void MoveActiveCellTop(std::int16_t tile);
  void MoveSelectedCellTop(std::int16_t tile);
  void MoveActiveCellSide(std::int16_t tile);
  void MoveSelectedCellSide(std::int16_t tile);

  // Caption and buttons; with aUnitChanged the unit positions too; marks
  // the window changed.
  void Changing() override;
  void Changing(bool aUnitChanged);
  // The cell information panel from the view's centre cell.
  void FieldInfoView();

  // ---- the window's commands, as the controls run them ----
  void optProperty_Click(int index) override;
  void cmdSourcePath_Click(int index);
  void txtSourcePath_DragDrop(int index, const std::vector<std::string>& files);
  // Prepares the field design: loads the field pictures and switches the editor on.
  void cmdPlay_Click() override;
  void cmdMap_Click();
  // Buttons and shift state as the old window system numbered them: left 1,
  // right 2, middle 4; Shift 1, Ctrl 2, Alt 4.
  void picScreen_MouseDown(int button, int shift, float x, float y);
  void picScreen_MouseMove(int button, int shift, float x, float y);
  void picSource_MouseDown(int index, float x, float y);
  void picSource_MouseMove(int index, float x, float y);
  // Key codes of the old window system: 37 to 40 the arrows, 13 Enter.
  void Form_KeyDown(int keyCode, int shift);
  void cmdKeyMove_Click(int index);
  void cmdDraw_Click(int index);
  void optUnit_Click(int index);
  void optUnitDirection_Click(int index);
  void chkWalkable_Click();
  void chkFloatingRandom_Click();
  void chkViewBase_Click(int team);
  void tmrRefresh_Timer();
  void mnuFieldAutoRefresh_Click();
  void mnuFieldSnap_Click();
  // The layer switches: 0 terrain, 1 objects, 2 units, 3 unit numbers,
  // 4 sub-pointers, 5 no-passage marks.
  void chkDraw_Click(int layer);
  void mnuDraw_Click(int layer);
  // The two menu items without a check box: background and cell tops.
  void mnuDrawBG_Click();
  void mnuDrawTop_Click();
  void ShowFieldMenu(const QPoint& globalPos);

  clsGorvBattleField& BattleField() { return *cBattleField; }
  clsResBattleField& Stage();
  // The overview window while it is open.
  frmWizBattleStageMap* MapWindow() const { return mapWindow_; }
  // The colour of the pointer frame over the field view (packed).
  std::uint32_t CursorColor() const { return cursorColor_; }
  // Where the last snapshot went.
  const std::string& LastSnapshot() const { return lastSnapshot_; }

  // ---- state ----
  bool SkipNextMouseMove = false;
  std::uint8_t InfoCellSide = 0;
  std::uint8_t InfoCellObject = 0;
  std::int16_t UndoKind = 0;
  std::uint8_t UndoCellX = 0;
  std::uint8_t UndoCellY = 0;
  std::int16_t UndoUnitX = -1;
  std::int16_t UndoUnitY = -1;
  std::uint8_t UndoValue = 0;

  // ---- controls ----
  static constexpr int kSources = 3;
  // Elements 1 to 3; element 0 is unused.
  std::array<FieldTextBox*, kSources + 1> txtSourcePathN{};
  std::array<QPushButton*, kSources + 1> cmdSourcePathN{};
  std::array<QLabel*, kSources + 1> lblSourceTempPathN{};
  ImageBox* imgSource1 = nullptr;
  std::unique_ptr<BattleTilePalette> topPalette;   // source 2
  std::unique_ptr<BattleTilePalette> sidePalette;  // source 3
  QPushButton* optProperty9 = nullptr;
  QFrame* pfrProperty9 = nullptr;
  std::array<QGroupBox*, 2> fraCellInfo{};
  QCheckBox* chkFloatingRandom = nullptr;
  std::map<int, QRadioButton*> optUnit;  // 1 to 16, 100, 101
  std::map<int, QLabel*> lblUnitInfo;
  QCheckBox* chkViewBase1 = nullptr;
  QCheckBox* chkViewBase2 = nullptr;
  std::array<QCheckBox*, 6> chkDraw{};
  QPushButton* cmdMap = nullptr;
  PictureBox* picScreen = nullptr;
  QFrame* shpCursor = nullptr;
  QLabel* lblCursor = nullptr;
  QLabel* lblCursorShadow = nullptr;
  QProgressBar* pgbLoad = nullptr;
  QGroupBox* fraControl = nullptr;
  std::array<QPushButton*, 4> cmdKeyMove{};
  std::array<QPushButton*, 3> cmdDraw{};
  QFrame* pfrFieldInfo = nullptr;
  PictureBox* picCellSide = nullptr;
  PictureBox* picObject = nullptr;
  QCheckBox* chkWalkable = nullptr;
  QLineEdit* txtUnitNumber = nullptr;
  std::array<QPushButton*, 4> optUnitDirection{};
  QLabel* lblCenter = nullptr;
  QComboBox* cmbObjectType = nullptr;
  QLineEdit* txtObject = nullptr;
  QMenu* mnuPopField = nullptr;
  QAction* mnuDrawBG = nullptr;
  QAction* mnuDrawTop = nullptr;
  std::array<QAction*, 6> mnuDraw{};
  QAction* mnuFieldAutoRefresh = nullptr;
  QAction* mnuFieldSnap = nullptr;
  QAction* mnuFieldAtlas = nullptr;
  ClockTimer* tmrRefresh = nullptr;

 protected:
  clsResBase& Resource() override;
  void SetUpFields() override;
  void ShowObject() override;
  bool SaveAllowed() override;
  bool SaveCompanions(const std::string& target) override;
  void Form_Unload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGeneralPage();
  void BuildTerrainPage();
  void BuildUnitPage();
  void BuildAuxiliaryPage();
  void BuildTopTilePage();
  // A tile sheet's source row, palette and the frame below it on the page.
  std::unique_ptr<BattleTilePalette> BuildSheet(QWidget* page, int source, const char* name, int element,
                                                int tileHeight);
  void BuildFieldView();
  void BuildInfoPanel();
  void BuildFieldMenu();
  void WatchKeys(QWidget* root);

  // The import of source `index` (1 to 3) from the file dialog or a dropped file.
  void SetSource(int index, bool dropped, const std::string& path);
  // A loaded stage's companion shown as source `index`; false when unreadable.
  bool ShowCompanion(int index, const std::string& companion);
  // The picture of source `index`: the overview, or the tile sheet's palette
  // shown and scrollable.
  void ShowSourcePicture(int index, const TrueColorImage& picture);
  bool SourcesSet() const;
  void LoadFieldGraphics();
  // The editor's controls switched on (after cmdPlay) or off.
  void EnableEditor(bool on);
  void ShowUnitPositions();
  void Redraw();
  // How the selected tool takes the cell under a point: the painting tools
  // the ground, the others the front-most thing drawn there.
  FieldPick ToolPick() const;
  // The cell under a point of the field view as the selected tool takes it;
  // it may lie off the map.
  FieldCell PointedCell(float x, float y) const;
  // That cell, kept inside the field; false when it had to be moved (a
  // point outside the field).
  bool CellAt(float x, float y, std::int16_t& cx, std::int16_t& cy);
  // The selected tool on a cell of the field: paints it or places a unit.
  void UseTool(std::int16_t cx, std::int16_t cy);
  void PaintCell(std::int16_t kind, std::int16_t cx, std::int16_t cy);
  void PlaceUnit(std::int16_t cx, std::int16_t cy);
  void SetCursorText(const std::string& text);
  void ShowFacing(int facing, bool enabled);
  void ShowTileProperties();
  std::string SnapshotPath() const;

  std::unique_ptr<clsGorvBattleField> cBattleField;
  NumberField* cellsX_ = nullptr;
  NumberField* cellsY_ = nullptr;
  LinkField* bgm_ = nullptr;
  std::vector<NumberField*> tileFields_;
  QPointer<frmWizBattleStageMap> mapWindow_;
  std::uint32_t cursorColor_ = 0xFF0000;
  std::string lastSnapshot_;
  const void* lastKey_ = nullptr;
};

}  // namespace gv
