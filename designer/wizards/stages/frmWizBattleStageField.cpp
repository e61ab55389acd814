// The battle stage wizard's field view: painting cells, placing units, moving the view.
#include "designer/wizards/stages/frmWizBattleStage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <new>

#include "battle/FieldCells.h"
#include "battle/FieldCursor.h"
#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureBox.h"
#include "designer/shell/ControlEvents.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/ClockTimer.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "designer/wizards/stages/frmWizBattleStageConstants.h"
#include "designer/wizards/stages/frmWizBattleStageMap.h"
#include "platform/DialogService.h"
#include "resources/clsResBattleField.h"

namespace gv {

using namespace battle_stage_wizard;

// ---- the field view ----

void frmWizBattleStage::cmdPlay_Click() {
  // The busy cursor stays up until the method returns, including while the error message is shown.
  Hourglass wait(this);
  // Preparing the view is no edit: the changed flag and the save button stay as they were.
  FrameState kept = NoteState();
  // Loading the field pictures or switching the editor on may throw; any std::exception ends in a
  // message box, the editor switched off and the saved state put back.
  try {
    LoadFieldGraphics();
    EnableEditor(true);
    // The client grows to hold the page and the field view side by side: 352 + 480 + 6 = 838 wide,
    // and the page top plus 400 + 13 + 14 high.
    GrowFormClient(this, kPageWidth + kViewWidth + 6, kPageTop + kPageHeight + kProgressHeight + 14);
    // EnableEditor calls Changing(true), which marks the window changed, so the state noted before
    // is put back after it.
    RestoreState(kept);
  } catch (const std::exception& e) {
    // A plain exception reports err::InvalidCall with its own text, a RunError its own number and
    // description, and std::bad_alloc the number 480, which selects the fixed low-memory text.
    int number = err::InvalidCall;
    std::string description = e.what();
    if (const auto* r = dynamic_cast<const RunError*>(&e)) {
      number = r->Number();
      description = r->Description();
    } else if (dynamic_cast<const std::bad_alloc*>(&e)) {
      number = 480;
    }
    // The low-memory text is chosen by the number alone, so a RunError carrying 480 gets it too;
    // any other error shows its description in full-width characters followed by the number in
    // parentheses.
    std::string text = number == 480 ? "메모리 부족 때문에 작업을 계속할 수 없습니다.(" + std::to_string(number) +
                                           ")\r\n다른 어플리케이션, 윈도우등을 닫고 메모리를 확보해주세요."
                                     : ToFullWidth(description) + "(" + std::to_string(number) + ")";
    MsgBox(text, mb::OkOnly, kWord);
    // Switching off calls Changing(true) as well, hence the second RestoreState.
    EnableEditor(false);
    RestoreState(kept);
  }
}

void frmWizBattleStage::EnableEditor(bool on) {
  // The undo button cmdDraw[0] is not touched here; only an edit switches it on and only an undo
  // switches it off.
  for (QWidget* w : std::initializer_list<QWidget*>{picScreen, fraControl, pfrFieldInfo}) w->setEnabled(on);
  Changing(true);
  for (auto& [element, opt] : optUnit) opt->setEnabled(on);
  for (QCheckBox* c : chkDraw) c->setEnabled(on);
  // The refresh timer runs only while the editor is on and the auto-refresh menu item is checked.
  tmrRefresh->SetEnabled(on && mnuFieldAutoRefresh->isChecked());
  cmdMap->setEnabled(on);
  optProperty[kToolObject]->setEnabled(on);
  cmdDraw[1]->setEnabled(on);
  cmdDraw[2]->setEnabled(on);
}

void frmWizBattleStage::Redraw() { cBattleField->ReDrawField(true, false, 0, 0, 0, 0); }

FieldPick frmWizBattleStage::ToolPick() const {
  // Painting goes on the ground the pointer is over, through the trees and
  // marks drawn in front of it; choosing a unit or a mark takes what is seen.
  const std::int16_t tool = cBattleField->SelectedPenType;
  return tool == kToolTerrain || tool == kToolObject ? FieldPick::Ground : FieldPick::FrontMost;
}

FieldCell frmWizBattleStage::PointedCell(float x, float y) const { return FieldCellAt(*cBattleField, x, y, ToolPick()); }

// Each coordinate is clamped into 0 to count - 1, and the clamped cell is written out even when
// false is returned. For example, on a 20 x 15 field a point taken as (-3, 17) yields (0, 14) and
// false.
bool frmWizBattleStage::CellAt(float x, float y, std::int16_t& cx, std::int16_t& cy) {
  const FieldCell at = PointedCell(x, y);
  cx = at.x;
  cy = at.y;
  bool inside = true;
  auto keep = [&inside](std::int16_t& v, std::int16_t count) {
    if (v < 0) {
      v = 0;
      inside = false;
    } else if (v >= count) {
      v = static_cast<std::int16_t>(count - 1);
      inside = false;
    }
  };
  keep(cx, Stage().FieldCellsX());
  keep(cy, Stage().FieldCellsY());
  return inside;
}

// The flag makes picScreen_MouseMove ignore the move that follows a click. Since that method
// forwards moves here, it also drops every move that comes after a forwarded one.
void frmWizBattleStage::picScreen_MouseDown(int button, int shift, float x, float y) {
  SkipNextMouseMove = true;
  std::int16_t cx = 0, cy = 0;
  // With the left button a point off the field does nothing; it is not moved onto the edge.
  if (button == 1) {
    if (CellAt(x, y, cx, cy)) UseTool(cx, cy);
  } else if (button == 2) {
    // A right click with any modifier opens the field menu. A plain right click centres the view
    // on the clamped cell, so a point off the map centres on the nearest edge cell.
    if (shift != 0) {
      ShowFieldMenu(QCursor::pos());
      return;
    }
    CellAt(x, y, cx, cy);
    cBattleField->FieldCenterWalk(cx, cy, 50, true);
    FieldInfoView();
  }
}

// On the general and auxiliary pages the tool does nothing.
void frmWizBattleStage::UseTool(std::int16_t cx, std::int16_t cy) {
  const std::int16_t tool = cBattleField->SelectedPenType;
  if (tool == kToolTerrain || tool == kToolObject) {
    PaintCell(tool, cx, cy);
  } else if (tool == kToolUnit) {
    PlaceUnit(cx, cy);
  }
}

// Both painting tools take the number selected in the side palette. The undo record holds one step
// only, and each paint overwrites it; cell coordinates and the old value are kept as bytes.
void frmWizBattleStage::PaintCell(std::int16_t kind, std::int16_t cx, std::int16_t cy) {
  clsResBattleField& stage = Stage();
  const std::int16_t tile = cBattleField->SelectedCellSide;
  const std::int16_t old =
      kind == kToolTerrain ? stage.FieldGraphicSideIndex(cx, cy) : stage.FieldGraphicObjectIndex(cx, cy);
  // Painting a cell that already has the tile returns before the undo record is touched, so
  // dragging over painted cells keeps the last real change undoable.
  if (old == tile) return;
  UndoKind = kind;
  UndoCellX = static_cast<std::uint8_t>(cx);
  UndoCellY = static_cast<std::uint8_t>(cy);
  UndoValue = static_cast<std::uint8_t>(old);
  cmdDraw[0]->setEnabled(true);
  if (kind == kToolTerrain) {
    stage.SetFieldGraphicSideIndex(cx, cy, tile);
  } else {
    stage.SetFieldGraphicObjectIndex(cx, cy, tile);
  }
  Redraw();
  FieldInfoView();
  // Changing(false): painting moves no unit, so the unit positions are not refreshed.
  Changing(false);
}

// A cell held by another unit is left alone, a cell holding the chosen unit is cleared, and an
// empty cell receives it.
void frmWizBattleStage::PlaceUnit(std::int16_t cx, std::int16_t cy) {
  clsResBattleField& stage = Stage();
  const std::int16_t unit = cBattleField->SelectedPlayer;
  // No unit chosen yet: there is nothing to place or remove.
  if (unit == 0) return;
  const std::int16_t old = stage.FieldUnitIndex(cx, cy);
  if (old != unit && old != 0) return;
  std::int16_t ux = -1, uy = -1;
  // Numbers 1 to 8 are team 1's slots and higher numbers are team 2's slots counted from 9. For
  // example, unit 11 asks team 2 for slot 3. The unit's current position is recorded for the undo,
  // where -1 stands for no earlier cell.
  if (unit > 8) {
    cBattleField->GetUnitPosition(2, static_cast<std::int16_t>(unit - 8), ux, uy, true);
  } else {
    cBattleField->GetUnitPosition(1, unit, ux, uy, true);
  }
  UndoKind = kToolUnit;
  UndoCellX = static_cast<std::uint8_t>(cx);
  UndoCellY = static_cast<std::uint8_t>(cy);
  UndoValue = static_cast<std::uint8_t>(old);
  UndoUnitX = ux;
  UndoUnitY = uy;
  cmdDraw[0]->setEnabled(true);
  // A unit standing elsewhere moves here: the record keeps each number in one cell.
  stage.SetFieldUnitIndex(cx, cy, old == unit ? std::int16_t{0} : unit);
  Redraw();
  FieldInfoView();
  Changing(true);
}

// The frame is 64 x 16, placed 8 pixels below the cell's diamond origin.
void frmWizBattleStage::picScreen_MouseMove(int button, int shift, float x, float y) {
  if (SkipNextMouseMove) {
    SkipNextMouseMove = false;
    return;
  }
  clsGorvBattleField& field = *cBattleField;
  // The label and the frame show the cell a click of the tool would take.
  const FieldCell pointed = PointedCell(x, y);
  field.CursorPosX = pointed.x;
  field.CursorPosY = pointed.y;
  SetCursorText(std::to_string(field.CursorPosX) + "," + std::to_string(field.CursorPosY));
  // The frame covers the middle band of the cell's diamond as drawn, lifted by its height.
  const FieldPoint at = CellDiamondOrigin(field, field.CursorPosX, field.CursorPosY);
  shpCursor->setGeometry(at.x, at.y + 8, 64, 16);
  // A right-button drag keeps recentring the view. With no button pressed, the forward does
  // nothing but set SkipNextMouseMove, so the next move is dropped.
  if (button == 1) {
    // Dragging paints with the terrain and object tools, never with the unit tool.
    if (field.SelectedPenType != kToolUnit) picScreen_MouseDown(button, shift, x, y);
  } else {
    picScreen_MouseDown(button, shift, x, y);
  }
}

// The shadow label and the tool tip copy the label's text so all three match.
void frmWizBattleStage::SetCursorText(const std::string& text) {
  lblCursor->setText(ToQ(text));
  picScreen->setToolTip(lblCursor->text());
  lblCursorShadow->setText(lblCursor->text());
}

void frmWizBattleStage::ShowFieldMenu(const QPoint& globalPos) { mnuPopField->popup(globalPos); }

void frmWizBattleStage::Form_KeyDown(int keyCode, int /*shift*/) {
  // Keys act only once the field view is switched on by cmdPlay.
  if (!picScreen->isEnabled()) return;
  switch (keyCode) {
    // The arrows map to cmdKeyMove indices 0 left, 1 up, 2 down and 3 right, matching its dx and
    // dy tables.
    case 37:
      cmdKeyMove_Click(0);
      break;
    case 38:
      cmdKeyMove_Click(1);
      break;
    case 40:
      cmdKeyMove_Click(2);
      break;
    case 39:
      cmdKeyMove_Click(3);
      break;
    case 13: {
      const std::int16_t tool = cBattleField->SelectedPenType;
      if (tool != kToolTerrain && tool != kToolObject && tool != kToolUnit) break;
      // The tool acts on the view's centre cell as a click on it would; on
      // the cell itself, for a point of its band may show a higher cell in front.
      SkipNextMouseMove = true;
      // The tool is skipped when the view's centre lies outside the field.
      if (InsideField(Stage(), cBattleField->CenterPosX, cBattleField->CenterPosY))
        UseTool(cBattleField->CenterPosX, cBattleField->CenterPosY);
      break;
    }
    default:
      break;
  }
}

void frmWizBattleStage::cmdKeyMove_Click(int index) {
  static const int dx[] = {-1, 0, 0, 1};
  static const int dy[] = {0, -1, 1, 0};
  // index & 3 keeps the index inside the tables; for example, index 2 moves the centre to (x, y +
  // 1). The new centre is not clamped here.
  auto x = static_cast<std::int16_t>(cBattleField->CenterPosX + dx[index & 3]);
  auto y = static_cast<std::int16_t>(cBattleField->CenterPosY + dy[index & 3]);
  cBattleField->FieldCenter(x, y, true, false);
  FieldInfoView();
}

void frmWizBattleStage::optUnit_Click(int index) { SelectedPlayer(static_cast<std::int16_t>(index)); }

void frmWizBattleStage::optUnitDirection_Click(int index) {
  // The facing index 0 to 3 is written to the unit record of the view's centre cell.
  Stage().SetFieldUnitDirection(cBattleField->CenterPosX, cBattleField->CenterPosY, static_cast<std::int16_t>(index));
  Redraw();
  FieldInfoView();
  Changing(false);
}

// Index 0 undoes the last edit, 1 replaces one tile number across the field and 2 fills the whole
// field.
void frmWizBattleStage::cmdDraw_Click(int index) {
  clsResBattleField& stage = Stage();
  const std::int16_t tool = cBattleField->SelectedPenType;
  if (index == 0) {
    if (UndoKind == kToolTerrain) {
      stage.SetFieldGraphicSideIndex(UndoCellX, UndoCellY, UndoValue);
    } else if (UndoKind == kToolObject) {
      stage.SetFieldGraphicObjectIndex(UndoCellX, UndoCellY, UndoValue);
    } else if (UndoKind == kToolUnit) {
      // A unit that had no earlier cell only gets its cell restored. A moved unit is put back
      // first. For example, unit 3 moved from (2, 5) to an empty (7, 7) returns to (2, 5), and (7,
      // 7) gets 0 again.
      if (UndoUnitX == -1 || UndoUnitY == -1) {
        stage.SetFieldUnitIndex(UndoCellX, UndoCellY, UndoValue);
      } else {
        const std::int16_t moved = stage.FieldUnitIndex(UndoCellX, UndoCellY);
        stage.SetFieldUnitIndex(UndoUnitX, UndoUnitY, moved);
        stage.SetFieldUnitIndex(UndoCellX, UndoCellY, UndoValue);
      }
    }
    // Only one step can be undone; afterwards the button stays off until the next edit.
    cmdDraw[0]->setEnabled(false);
  } else {
    const std::int16_t s = cBattleField->SelectedCellSide;
    auto ask = [](const std::string& text, const char* title) {
      // DefaultButton2 makes Cancel the default, so Enter declines the change.
      return MsgBox(text, mb::OkCancel | mb::DefaultButton2, title) == mb::Ok;
    };
    const std::string n = std::to_string(s);
    if (index == 1) {
      const char* title = "치환";
      if (tool == kToolTerrain) {
        // The number replaced is the one held in InfoCellSide or InfoCellObject, and the new one
        // is the palette selection.
        if (ask("No." + std::to_string(InfoCellSide) + "의 지형을 No." + n + "의 지형으로 바꿉니다. 괜찮겠습니까？",
                title))
          stage.ReplaceCellSide(InfoCellSide, static_cast<std::uint8_t>(s));
      } else if (tool == kToolObject) {
        if (ask("No." + std::to_string(InfoCellObject) + "의 오브젝트를 No." + n +
                    "의 오브젝트로 바꿉니다. 괜찮겠습니까？",
                title))
          stage.ReplaceObject(InfoCellObject, static_cast<std::uint8_t>(s));
      } else if (tool == kToolUnit) {
        MsgBox("유닛은 치환할 수 없습니다. 치환기능은, 지형과 오브젝트만을 일괄 변경할 수 있습니다.", mb::OkOnly,
               title);
      }
    } else if (index == 2) {
      const char* title = "초기화";
      if (tool == kToolTerrain) {
        if (ask("필드 전체를 No." + n + "의 지형으로 변경합니다. 괜찮겠습니까？", title))
          stage.FormatCellSide(static_cast<std::uint8_t>(s));
      } else if (tool == kToolObject) {
        if (ask("필드 전체를 No." + n + "의 오브젝트로 채웁니다. 괜찮겠습니까？", title))
          stage.FormatObject(static_cast<std::uint8_t>(s));
      } else if (tool == kToolUnit) {
        // The unit fill writes 0, which removes every unit from the field.
        if (ask("필드상의 유닛을 삭제합니다. 괜찮겠습니까？", title)) stage.FormatUnit(0);
      }
    }
  }
  // These steps run for every index, even when the question was cancelled, so the window is marked
  // changed then too.
  Redraw();
  FieldInfoView();
  Changing(true);
}

}  // namespace gv
