#pragma once
// The designer's story editor page: a window of 6 columns by 3 rows of
// scene cells over the story's 32 by 9 grid, moved by two scroll bars.
// Giving a cell the focus selects its scene; the detail panel then shows
// the scene's common settings and the settings frame of its type. Every
// edit writes straight into the main window's story object and marks the
// project changed; the page never writes a file.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "designer/editors/story/SceneEditor.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QScrollBar;

namespace gv {

class BattleSceneFrame;
class FieldEvents;
class PartySceneFrame;
class SceneFrame;
class frmShell;

class frmProjectStory : public QWidget, public SceneEditor {
  Q_OBJECT

 public:
  explicit frmProjectStory(frmShell& owner);
  ~frmProjectStory() override;

  static constexpr int kWindowColumns = 6;
  static constexpr int kWindowRows = 3;
  // The data type of a scene picture being dragged: "column,row".
  static constexpr const char* kSceneDragFormat = "application/x-gorv-story-scene";
  static QMimeData* SceneDragData(std::int16_t x, std::int16_t y);
  // Starts dragging the scene picture of (x, y); replaceable so that tests
  // need no real drag.
  static std::function<void(QWidget* source, std::int16_t x, std::int16_t y)> StartSceneDrag;
  // The system beep; replaceable so that tests can count it.
  static std::function<void()> SystemBeep;

  // ---- SceneEditor ----
  clsProjectGorvSTORY& Story() override;
  std::int16_t SelectedSceneX() const override;
  std::int16_t SelectedSceneY() const override;
  void Changing() override;
  QWidget* Window() override { return this; }
  void Run(const std::function<void()>& handler) override;
  void Beep() override;
  FieldEvents& Events() override { return *events_; }

  // The selected cell: window row * 100 + window column.
  std::int16_t SelectedCell() const { return selectedCell_; }
  std::int16_t MapOffsetX() const { return mapOffsetX_; }
  std::int16_t MapOffsetY() const { return mapOffsetY_; }
  bool SceneDragging() const { return sceneDragging_; }

  // What giving cell `cell`'s caption box the focus does: selects the cell
  // and shows its scene. Never marks the project changed.
  void SelectCell(std::int16_t cell);
  // The story check: reports the first used scene not marked complete in a
  // message box and in the check page's log, and moves to it while shown.
  void cmdCheck_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void BuildGrid();
  void BuildCommonSettings();
  void BuildDetailPanel();

  static std::size_t CellSlot(std::int16_t cell);
  static std::int16_t CellAt(std::size_t slot);
  void SetMapOffsetX(std::int16_t value);
  void SetMapOffsetY(std::int16_t value);
  void ShowSceneCell(std::int16_t cell);
  void RefreshSceneCells();
  void MarkCell(std::int16_t cell, bool selected);
  void UnmarkSelectedCell();
  // Focus to the cell's caption box, which selects it.
  void GiveCellFocus(std::int16_t cell);
  void ShowSelectedScene();
  void ShowSceneDetail(int type);
  // The mark the selection must leave as it found it.
  void SetChanged(bool changed);

  void hscStoryMap_Change(int value);
  void vscStoryMap_Change(int value);
  void imgScene_MouseDown(std::int16_t cell);
  void imgScene_MouseMove(std::int16_t cell, Qt::MouseButtons buttons);
  void imgScene_DragDrop(std::int16_t cell, const QMimeData* data);
  void fraStartUp_DragDrop(const QMimeData* data);
  void txtScene_DblClick();

  void cmbType_Click(int index);
  void cmdTitle_Click();
  void cmdSymbol_Click();
  void picSymbol_DragDrop(const QMimeData* data);
  void delSymbol_Click();
  void chkSceneFixed_Click();
  void cmdRemove_Click();
  void cmdInit_Click();
  // Appends the check's report to the check page's log.
  void AppendCheckLog(const std::string& report);

  frmShell& shell_;
  QAction* mnuFileSave_ = nullptr;
  std::unique_ptr<FieldEvents> events_;

  std::int16_t selectedCell_ = 0;
  std::int16_t mapOffsetX_ = 0;
  std::int16_t mapOffsetY_ = 0;
  bool redrawAll_ = true;
  bool sceneDragging_ = false;
  std::int16_t dragSourceX_ = 0;
  std::int16_t dragSourceY_ = 0;
  bool dragArmed_ = false;
  // Set while the page itself moves the focus, which selects by code.
  bool focusByCode_ = false;

  static constexpr std::size_t kCells = kWindowColumns * kWindowRows;
  std::array<QFrame*, kCells> picScene{};
  std::array<QLabel*, kCells> imgScene{};
  std::array<QLineEdit*, kCells> txtScene{};
  QWidget* picMap;
  QScrollBar* hscStoryMap;
  QScrollBar* vscStoryMap;
  QLabel* lblHScrollValue;
  QLabel* lblVScrollValue;
  QLabel* lblPositionX;
  QLabel* lblPositionY;
  QGroupBox* fraScene;
  QLabel* picGuide;
  QLabel* lblGuide;
  QComboBox* cmbType;
  QLineEdit* txtTitle;
  QLabel* picSymbol;
  QCheckBox* chkSceneFixed;
  QGroupBox* fraStartUp;
  QLineEdit* txtStartX;
  QLineEdit* txtStartY;
  std::array<SceneFrame*, 9> fraSetting{};
};

}  // namespace gv
