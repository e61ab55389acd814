/*
 * The battle stage wizard edits the stage that cBattleField holds; its File() is the resource
 * shown and saved. The constructor builds the five pages, the field view, the info panel, the
 * menu, a progress bar and a 100 ms refresh timer. It then runs Form_Load, places the buttons and
 * tabs, and starts with the editor off and nothing changed. Picture 1 is the background, 2 the
 * top-tile sheet and 3 the side-tile sheet. SetSource checks and shows each picture, and
 * LoadFieldGraphics hands pictures 1 and 3 to the field. eventFilter turns mouse and key events
 * into the handlers' button, shift and key codes.
 */
#include "designer/wizards/stages/frmWizBattleStage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"
#include "designer/shell/ControlEvents.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "designer/wizards/ClockTimer.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "designer/wizards/stages/frmWizBattleStageConstants.h"
#include "designer/wizards/stages/frmWizBattleStageMap.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "resources/clsResBattleField.h"

namespace gv {

using namespace battle_stage_wizard;

namespace {

constexpr int kTabWidth = 56;

struct SourceShape {
  int width;
  int height;
  std::int32_t limit;
};
// Indexed by picture number, with entry 0 unused. Picture 2 must be 320 × 256, which is 5 tiles of
// 64 by 8 rows of 32. Picture 3 must be 320 × 1024, which is 5 by 8 tiles of 64 × 128. The limit
// goes to the file chooser.
const SourceShape kSourceShapes[] = {{0, 0, 0},
                                     {480, 1024, clsResBattleField::MaxResourceSize1()},
                                     {320, 256, clsResBattleField::MaxResourceSize2()},
                                     {320, 1024, clsResBattleField::MaxResourceSize3()}};

// The layers the six check boxes switch, in their order.
bool clsGorvBattleField::*const kLayerFlags[] = {&clsGorvBattleField::DrawSide,       &clsGorvBattleField::DrawObject,
                                                 &clsGorvBattleField::DrawUnit,       &clsGorvBattleField::DrawNumber,
                                                 &clsGorvBattleField::DrawSubPointer, &clsGorvBattleField::DrawStop};

std::string S(const QString& text) { return text.toStdString(); }

WizardKind BattleStageKind() {
  WizardKind k = WizardKind::Of(ResourceKind::BattleStage, kWord, {"전반", "지형", "오브젝트", "유닛", "보조기능"},
                                kPageWidth, kPageHeight);
  k.tabWidth = kTabWidth;
  k.showPlay = true;
  k.playFollowsSave = false;
  return k;
}

// The buttons as the old window system numbered them: left 1, right 2, middle 4.
int VbButtons(Qt::MouseButtons b) {
  // For example, left and right held together give 3.
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int VbShift(Qt::KeyboardModifiers m) {
  // For example, Shift and Ctrl held together give 3.
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Only the arrow keys and Return or Enter are mapped. Any other key gives -1, which eventFilter
// does not pass on.
int VbKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    default:
      return -1;
  }
}

}  // namespace

frmWizBattleStage::frmWizBattleStage(QWidget* owner) : WizardFrame(owner, BattleStageKind()) {
  setObjectName("frmWizBattleStage");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.  ";
  Texts().saveTip = "임시 저장";
  Texts().playTip = "필드 디자인 준비";
  Texts().invalidTitleEnd = " 파일은 무효한 파일명입니다.";
  Texts().closeQuestionLead = " 파일의 내용이 변경되었습니다.";
  Texts().retitleQuestionLead = "저장할의 파일이름을 ";
  Texts().retitleQuestionEnd = " 파일로 변경하고, 저장할 때에는 새로운 파일을 작성합니다. 괜찮겠습니까？";
  Texts().missingSource = " 파일이 없습니다.";
  Texts().badSizeLead = "사용가능한 그림은, 가로";
  Texts().badSizeTail = " 에 한합니다.";
  // Stage() and Resource() dereference cBattleField, so it is made before any page is built or
  // Form_Load runs.
  cBattleField = std::make_unique<clsGorvBattleField>();
  // Seeding LongTime with the current time makes the timer's first frame step wait at least 200
  // ms.
  cBattleField->LongTime = static_cast<std::int32_t>(GetClock().Now());

  BuildGeneralPage();
  BuildTerrainPage();
  BuildUnitPage();
  BuildAuxiliaryPage();
  BuildTopTilePage();
  BuildFieldView();
  BuildInfoPanel();
  BuildFieldMenu();

  pgbLoad = new QProgressBar(this);
  pgbLoad->setObjectName("pgbLoad");
  pgbLoad->setTextVisible(false);
  pgbLoad->setRange(0, 100);
  pgbLoad->setGeometry(6, kPageTop + kPageHeight + 6, kPageWidth - 14, kProgressHeight);

  tmrRefresh = new ClockTimer(this, 100);
  // The timer's ticks go through Handle like the control events.
  connect(tmrRefresh, &ClockTimer::Timer, this, [this] { Handle([this] { tmrRefresh_Timer(); }); });

  Form_Load();

  // The buttons and tabs as this window places them: the play button 5
  // pixels right of the save button, the tabs in one row after them.
  cmdSave->setGeometry(6, 6, 24, 22);
  cmdPlay->setGeometry(35, 6, 24, 22);
  cmdStop->setGeometry(cmdPlay->x() + cmdPlay->width(), 6, 24, 22);
  for (int i = 0; i < static_cast<int>(optProperty.size()); ++i)
    optProperty[static_cast<std::size_t>(i)]->setGeometry(i * kTabWidth + cmdPlay->x() + cmdPlay->width() + 8, 6,
                                                          kTabWidth, 22);
  // At first only the page column shows; cmdPlay widens the window.
  setFixedSize(kPageWidth, kPageTop + kPageHeight + 2 + 6 + kProgressHeight + 6);
  // The editor stays off until the field is prepared through cmdPlay.
  EnableEditor(false);
  // Changing has run under the set-up; the new stage is not changed.
  RestoreChanged(false);
  pgbLoad->setValue(0);
  WatchKeys(this);
}

frmWizBattleStage::~frmWizBattleStage() {
  // Clears the field's pointer to picScreen before the window's widgets are destroyed.
  if (cBattleField) cBattleField->vPicControl = nullptr;
}

clsResBattleField& frmWizBattleStage::Stage() { return cBattleField->File(); }

clsResBase& frmWizBattleStage::Resource() { return cBattleField->File(); }

// ---- set-up, load, save ----

void frmWizBattleStage::SetUpFields() {
  // Pictures are numbered from 1; element 0 of each array is not used.
  for (int n = 1; n <= kSources; ++n) {
    txtSourcePathN[static_cast<std::size_t>(n)]->clear();
    lblSourceTempPathN[static_cast<std::size_t>(n)]->clear();
  }
  bgm_->SetText("");
  // A new stage starts as 16 × 16 cells.
  cellsX_->Set(16);
  cellsY_->Set(16);
  pgbLoad->setValue(2);

  clsGorvBattleField& field = *cBattleField;
  // The hooks are set before InitSettingBattleField so that its drawing, texts and progress reach
  // picScreen, the labels and pgbLoad.
  field.vPicControl = picScreen;
  field.vLblControl = [this](const std::string& t) { SetCursorText(t); };
  field.vLblControl2 = [this](const std::string& t) { lblCenter->setText(ToQ(t)); };
  field.vPgbControl = [this](float v) { pgbLoad->setValue(static_cast<int>(v)); };
  field.InitSettingBattleField(true, TrimFixedString(WorkFolder));
  // Selections are reset after the field is initialised, so the marks, the numbers and the tile
  // fields all show tile 0.
  SelectedCellSide(0);
  SelectedEnemy(0);
  SelectedPlayer(0);

  // The background and top layers are always on after set-up; the six switchable layers take their
  // load values.
  field.DrawBG = field.DrawTop = true;
  for (int i = 0; i < 6; ++i) field.*kLayerFlags[i] = kLayerAtLoad[i];
  pgbLoad->setValue(100);
}

void frmWizBattleStage::ShowObject() {
  clsResBattleField& stage = Stage();
  // Only pictures 1 and 3 are reloaded from the stage's stored paths.
  ShowCompanion(1, stage.TempFilePath1());
  ShowCompanion(3, stage.TempFilePath3());
  bgm_->Show();
  chkViewBase1->setChecked(stage.StageViewBase1() != 0);
  chkViewBase2->setChecked(stage.StageViewBase2() != 0);
  cellsX_->Show();
  cellsY_->Show();
  // The selected tile's fields show the loaded stage's values.
  ShowTileProperties();
  // The true argument also refreshes the unit position labels, and the play button is rechecked.
  Changing(true);
}

bool frmWizBattleStage::ShowCompanion(int index, const std::string& companion) {
  auto i = static_cast<std::size_t>(index);
  // A missing file gives an empty image, which takes the same path as an unreadable one.
  TrueColorImage picture = FileExists(companion) ? ReadPicture(companion) : TrueColorImage{};
  if (picture.IsEmpty()) {
    // Without the picture the stage cannot be drawn or saved until one is imported.
    CompanionUnreadable(companion);
    lblSourceTempPathN[i]->clear();
    txtSourcePathN[i]->clear();
    return false;
  }
  lblSourceTempPathN[i]->setText(ToQ(companion));
  // The text box gets the marker, not the path. SourcesSet only checks that it is non-empty, so a
  // loaded companion counts as set. The label keeps the real path, which LoadFieldGraphics and
  // SaveCompanions use.
  txtSourcePathN[i]->setText(ToQ(Texts().sourceMarker));
  ShowSourcePicture(index, picture);
  return true;
}

void frmWizBattleStage::ShowSourcePicture(int index, const TrueColorImage& picture) {
  if (index == 1) {
    imgSource1->SetPicture(picture);
  } else {
    // 2 is the top palette and any other index is the side palette. The sheet's scroll bar is
    // enabled only once it has a picture.
    BattleTilePalette& p = index == 2 ? *topPalette : *sidePalette;
    p.picSource->SetPicture(picture);
    p.picSource->show();
    p.vsc->setEnabled(true);
  }
}

bool frmWizBattleStage::SourcesSet() const {
  // Only pictures 1 and 3 decide this; picture 2 does not.
  return !TrimFixedString(S(txtSourcePathN[1]->text())).empty() &&
         !TrimFixedString(S(txtSourcePathN[3]->text())).empty();
}

bool frmWizBattleStage::SaveAllowed() {
  // Saving also needs countMembers above zero for both 1 and 2.
  return SourcesSet() && cBattleField->File().countMembers(1) > 0 && cBattleField->File().countMembers(2) > 0;
}

bool frmWizBattleStage::SaveCompanions(const std::string& target) {
  // The stage stays changed when a picture could not be copied, so it is not
  // lost without a question.
  for (int n : {1, 3})
    if (!CopyCompanion(S(lblSourceTempPathN[static_cast<std::size_t>(n)]->text()), target + ".r" + std::to_string(n)))
      return false;
  return true;
}

// Ordinary edits come through here and do not recompute the unit labels.
void frmWizBattleStage::Changing() { Changing(false); }

void frmWizBattleStage::Changing(bool aUnitChanged) {
  WizardFrame::Changing();
  // Play is enabled only while pictures 1 and 3 are both set.
  cmdPlay->setEnabled(SourcesSet());
  if (aUnitChanged) ShowUnitPositions();
}

void frmWizBattleStage::ShowUnitPositions() {
  clsResBattleField& stage = Stage();
  // If either coordinate is -1 the unit is shown as not placed. A coordinate at or beyond the
  // field's cell count is shown as out of range, with its position.
  auto show = [&](int element, std::int16_t team, std::int16_t slot) {
    std::int16_t x = -1, y = -1;
    cBattleField->GetUnitPosition(team, slot, x, y, true);
    const std::string at = "X:" + std::to_string(x) + ",Y:" + std::to_string(y);
    std::string text = at;
    if (x == -1 || y == -1) {
      text = "배치되지 않았습니다.";
    } else if (y >= stage.FieldCellsY() || x >= stage.FieldCellsX()) {
      text = "유효범위외 (" + at + ")";
    }
    lblUnitInfo[element]->setText(ToQ(text));
  };
  // Labels 1 to 8 are team 1, slots 1 to 8, and labels 9 to 16 are team 2, slots 1 to 8. For
  // example, i = 11 gives team 2, slot 3.
  for (int i = 1; i <= 16; ++i)
    show(i, static_cast<std::int16_t>((i - 1) / 8 + 1), static_cast<std::int16_t>((i - 1) % 8 + 1));
  show(kPlayerBase, 1, kPlayerBase);
  // The enemy base's slot is its label number minus 8, the same offset FieldInfoView removes for
  // enemy units.
  show(kEnemyBase, 2, kEnemyBase - 8);
}

void frmWizBattleStage::Form_Unload() {
  // The timer stops first, so no refresh runs while the window is being torn down.
  tmrRefresh->SetEnabled(false);
  if (mapWindow_) mapWindow_->close();
  WizardFrame::Form_Unload();
}

// ---- tabs ----

void frmWizBattleStage::optProperty_Click(int index) {
  WizardFrame::optProperty_Click(index);
  // The extra panel is visible only while tab 9 is selected.
  pfrProperty9->setVisible(index == 9);
  // The object page is the terrain page: the object tool paints the same palette's numbers.
  if (index == kToolObject) {
    Page(kToolObject)->hide();
    Page(kToolTerrain)->show();
  }
  // The tab index is the pen type, so choosing a tab chooses the tool.
  cBattleField->SelectedPenType = static_cast<std::int16_t>(index);
}

// ---- sources ----

void frmWizBattleStage::cmdSourcePath_Click(int index) { SetSource(index, false, ""); }

void frmWizBattleStage::txtSourcePath_DragDrop(int index, const std::vector<std::string>& files) {
  if (files.empty()) return;
  // Only the first dropped file is used, and it must end in bmp in any letter case; anything else
  // beeps.
  if (ToQ(FileExtension(files.front())).compare("bmp", Qt::CaseInsensitive) == 0) {
    SetSource(index, true, files.front());
  } else {
    WizardBeep();
  }
}

void frmWizBattleStage::SetSource(int index, bool dropped, const std::string& given) {
  // Out-of-range picture numbers are ignored.
  if (index < 1 || index > kSources) return;
  const auto i = static_cast<std::size_t>(index);
  const SourceShape& shape = kSourceShapes[i];
  Hourglass wait(this);
  try {
    std::optional<std::string> path =
        ChooseSourceFile(dropped, given, "비트맵 파일 (*.bmp)|*.bmp", shape.limit, nullptr);
    if (!path) return;
    TrueColorImage picture = ReadPicture(*path);
    if (picture.IsEmpty()) {
      PictureUnreadable(*path);
      return;
    }
    // The size check comes before the field-picture check. Any failed check returns before
    // anything is stored.
    if (!SourceImport(Texts()).CheckSize(*path, picture, shape.width, shape.height)) return;
    // Every picture of a battle stage is the field's.
    if (!SourceImport(Texts()).CheckFieldPicture(*path)) return;
    Stage().SetSourcePath(*path);
    ShowSourcePicture(index, picture);
    txtSourcePathN[i]->setText(ToQ(*path));
    lblSourceTempPathN[i]->setText(ToQ(*path));
    // Once both pictures 1 and 3 are set, this enables play.
    Changing(false);
  } catch (const std::exception&) {
    // An exception from choosing, reading or checking the file ends here, and the redraw below is
    // skipped.
    ImportFailed();
    return;
  }
  // With the field shown, the new pictures go into it at once.
  if (cmdPlay->isEnabled() && picScreen->isEnabled()) cmdPlay_Click();
}

void frmWizBattleStage::LoadFieldGraphics() {
  const std::string w = FolderWithSeparator(TrimFixedString(WorkFolder));
  cBattleField->InitRunBattleField(true, S(lblSourceTempPathN[1]->text()), w + "bsselect.rg", w + "bsselpos.rg",
                                   w + "bslight.rg", w + "bsmove.rg", w + "bsattack.rg", w + "bsenable.rg",
                                   w + "bsshadow.rg", w + "bssubptr.rg", w + "bsstop.rg", w + "bsnum.rg",
                                   S(lblSourceTempPathN[3]->text()), w + "bspois.rg", w + "bsslp.rg", w + "bsstone.rg",
                                   w + "bsconf.rg", w + "bsbase1.rg", w + "bsbase2.rg", 0, 0);
  // The info panel is refreshed once the field's graphics are loaded.
  FieldInfoView();
}

// ---- palettes ----

void frmWizBattleStage::SelectedCellTop(std::int16_t tile) {
  cBattleField->SelectedCellTop = tile;
  MoveSelectedCellTop(tile);
  topPalette->ShowNumber(tile);
}

void frmWizBattleStage::SelectedCellSide(std::int16_t tile) {
  cBattleField->SelectedCellSide = tile;
  MoveSelectedCellSide(tile);
  sidePalette->ShowNumber(tile);
  // Tile properties belong to the selected side tile, so they are refreshed when it changes.
  ShowTileProperties();
}

void frmWizBattleStage::ShowTileProperties() {
  for (NumberField* f : tileFields_) f->Show();
  chkFloatingRandom->setChecked(Stage().CellFloatingRandom(cBattleField->SelectedCellSide) != 0);
}

void frmWizBattleStage::SelectedPlayer(std::int16_t unit) { cBattleField->SelectedPlayer = unit; }

void frmWizBattleStage::SelectedEnemy(std::int16_t unit) { cBattleField->SelectedEnemy = unit; }

void frmWizBattleStage::MoveActiveCellTop(std::int16_t tile) { topPalette->MoveActive(tile); }

void frmWizBattleStage::MoveSelectedCellTop(std::int16_t tile) { topPalette->MoveSelected(tile); }

void frmWizBattleStage::MoveActiveCellSide(std::int16_t tile) { sidePalette->MoveActive(tile); }

void frmWizBattleStage::MoveSelectedCellSide(std::int16_t tile) { sidePalette->MoveSelected(tile); }

void frmWizBattleStage::picSource_MouseDown(int index, float x, float y) {
  if (index == 2) {
    // A click selects a tile; pointer motion (below) only moves the smaller mark.
    SelectedCellTop(topPalette->TileAt(QPointF(x, y)));
  } else if (index == 3) {
    SelectedCellSide(sidePalette->TileAt(QPointF(x, y)));
  }
}

void frmWizBattleStage::picSource_MouseMove(int index, float x, float y) {
  if (index == 2) {
    MoveActiveCellTop(topPalette->TileAt(QPointF(x, y)));
  } else if (index == 3) {
    MoveActiveCellSide(sidePalette->TileAt(QPointF(x, y)));
  }
}

// ---- cell values ----

void frmWizBattleStage::chkFloatingRandom_Click() {
  // The flag is stored per side tile, for the one currently selected.
  Stage().SetCellFloatingRandom(cBattleField->SelectedCellSide, chkFloatingRandom->isChecked() ? 1 : 0);
  Changing(false);
}

void frmWizBattleStage::chkWalkable_Click() {
  // The walkable flag is stored for the cell at the field's CenterPosX and CenterPosY.
  Stage().SetFieldWalkable(cBattleField->CenterPosX, cBattleField->CenterPosY, chkWalkable->isChecked());
  Changing(false);
}

void frmWizBattleStage::chkViewBase_Click(int team) {
  if (team == 1) {
    Stage().SetStageViewBase1(chkViewBase1->isChecked() ? 1 : 0);
  } else {
    Stage().SetStageViewBase2(chkViewBase2->isChecked() ? 1 : 0);
  }
  Changing(false);
}

// ---- the cell information panel ----

void frmWizBattleStage::FieldInfoView() {
  clsResBattleField& stage = Stage();
  // Only the low 8 bits are kept; for example, 300 becomes 44 and -1 becomes 255.
  const auto x = static_cast<std::int16_t>(static_cast<std::uint8_t>(cBattleField->FieldCenterPosX()));
  const auto y = static_cast<std::int16_t>(static_cast<std::uint8_t>(cBattleField->FieldCenterPosY()));
  auto showTile = [this](int n, PictureBox* target) {
    // Tile n of the side sheet. For example, n = 7 copies the rectangle from (128, 128) to (192,
    // 256).
    const int left = (n % 5) * 64;
    const int top = (n / 5) * 128;
    CopyPictureRect(*sidePalette->picSource, *target, left, top, left + 64, top + 128, 0, 0, false);
    target->Refresh();
  };
  const std::int16_t side = stage.FieldGraphicSideIndex(x, y);
  InfoCellSide = static_cast<std::uint8_t>(side);
  showTile(side, picCellSide);
  const std::int16_t object = stage.FieldGraphicObjectIndex(x, y);
  InfoCellObject = static_cast<std::uint8_t>(object);
  showTile(object, picObject);
  const std::int16_t type = stage.FieldObjectType(x, y);
  // A type beyond the combo's items shows no selection.
  cmbObjectType->setCurrentIndex(type < cmbObjectType->count() ? type : -1);
  txtObject->setText(QString::number(stage.FieldObjectFile(x, y)));
  chkWalkable->setChecked(stage.FieldWalkable(x, y));

  const std::int16_t unit = stage.FieldUnitIndex(x, y);
  std::string text;
  // 0 means no unit. 1 to 8 are allied numbers, and the two bases are tested before the last
  // branch. Any other number is an enemy shown minus 8; for example, 11 shows as No.3.
  if (unit == 0) {
    text.clear();
  } else if (unit >= 1 && unit <= 8) {
    text = "우군:No." + std::to_string(unit);
  } else if (unit == kPlayerBase) {
    text = "우군:거점";
  } else if (unit == kEnemyBase) {
    text = "적군:거점";
  } else {
    text = "적군:No." + std::to_string(unit - 8);
  }
  txtUnitNumber->setText(ToQ(text));
  // An empty cell gets facing -1, so no button is checked and all four are disabled.
  ShowFacing(unit == 0 ? -1 : stage.FieldUnitDirection(x, y), unit != 0);
}

// A facing without a button (outside 0 to 3) shows no button selected.
void frmWizBattleStage::ShowFacing(int facing, bool enabled) {
  for (int i = 0; i < 4; ++i) {
    QPushButton* b = optUnitDirection[static_cast<std::size_t>(i)];
    b->setChecked(i == facing);
    b->setEnabled(enabled);
  }
}

// ---- display ----

void frmWizBattleStage::chkDraw_Click(int layer) {
  QCheckBox* box = chkDraw[static_cast<std::size_t>(layer)];
  // Values set while the field is not ready draw nothing.
  if (!box->isEnabled()) return;
  const bool on = box->isChecked();
  mnuDraw[static_cast<std::size_t>(layer)]->setChecked(on);
  (*cBattleField).*kLayerFlags[layer] = on;
  Redraw();
}

void frmWizBattleStage::mnuDraw_Click(int layer) { mnuDraw[static_cast<std::size_t>(layer)]->trigger(); }

void frmWizBattleStage::mnuDrawBG_Click() { mnuDrawBG->trigger(); }

void frmWizBattleStage::mnuDrawTop_Click() { mnuDrawTop->trigger(); }

void frmWizBattleStage::mnuFieldAutoRefresh_Click() { mnuFieldAutoRefresh->trigger(); }

void frmWizBattleStage::tmrRefresh_Timer() {
  clsGorvBattleField& field = *cBattleField;
  const std::int64_t now = GetClock().Now();
  // The timer ticks every 100 ms, but a frame step happens at most once per 200 ms.
  if (now <= static_cast<std::int64_t>(field.LongTime) + 200) return;
  // FrameCount cycles 0, 1, 2, 3 and then back to 0.
  field.FrameCount = static_cast<std::int16_t>(field.FrameCount + 1 >= 4 ? 0 : field.FrameCount + 1);
  field.LongTime = static_cast<std::int32_t>(now);
  // v is 0, 64, 128 or 192, so the cursor goes from blue towards light blue. In frame 2,
  // cursorColor_ is 128 + 128 × 256 + 255 × 65536 = 16744576.
  const int v = std::min(field.FrameCount * 64, 255);
  cursorColor_ = static_cast<std::uint32_t>(v + v * 256 + 255 * 65536);
  shpCursor->setStyleSheet(
      QString("QFrame#shpCursor { border: 1px solid rgb(%1, %1, 255); background: transparent; }").arg(v));
  Redraw();
}

std::string frmWizBattleStage::SnapshotPath() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  auto n = [](int v) { return std::to_string(v); };
  // The name is built from the year, month, day, hour, minute and second without zero padding, in
  // the snap folder under the program folder.
  return FolderWithSeparator(AppPath()) + "snap/snap_" + n(d.year()) + "-" + n(d.month()) + "-" + n(d.day()) + "_" +
         n(t.hour()) + "h" + n(t.minute()) + "m" + n(t.second()) + "s.bmp";
}

void frmWizBattleStage::mnuFieldSnap_Click() {
  Hourglass wait(this);
  QApplication::beep();
  const std::string path = SnapshotPath();
  // The snapshot folder is made on first use.
  const std::string folder = FolderWithSeparator(AppPath()) + "snap";
  if (!FolderExists(folder)) MakeFolder(folder);
  // If saving fails, a message is shown and lastSnapshot_ keeps its old value.
  if (!picScreen->QtImage().save(ToQ(path), "BMP")) {
    MsgBox(path + " 파일을 저장할 수 없습니다.", mb::OkOnly | mb::Exclamation, kWord);
    return;
  }
  lastSnapshot_ = path;
}

void frmWizBattleStage::cmdMap_Click() {
  // The map window deletes itself on close. mapWindow_ is kept so Form_Unload can close it.
  auto* map = new frmWizBattleStageMap(this);
  map->setAttribute(Qt::WA_DeleteOnClose);
  mapWindow_ = map;
  {
    Hourglass wait(this);
    // The hourglass covers only the drawing and ends before the modal exec.
    map->DrawMap(*sidePalette->picSource, *cBattleField, pgbLoad);
  }
  map->exec();
}

// ---- events the controls have no signal for ----

bool frmWizBattleStage::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    // The window sees each key first, once: at the control that has the focus.
    // The pop-up menu is a window of its own and keeps its keys.
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    // A key counts as first seen when the watched widget is in this window and is the focus
    // widget. It also counts when the watched widget is the window itself and nothing inside it
    // has the focus.
    bool first =
        widget && widget->window() == this && (widget == focus || (widget == this && (!focus || !isAncestorOf(focus))));
    if (first) {
      auto* key = static_cast<QKeyEvent*>(event);
      int code = VbKey(key->key());
      int shift = VbShift(key->modifiers());
      if (code >= 0) Handle([this, code, shift] { Form_KeyDown(code, shift); });
    }
    // The filter only observes keys; they go on to their normal handling.
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return WizardFrame::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const auto x = static_cast<float>(mouse->position().x());
  const auto y = static_cast<float>(mouse->position().y());
  if (watched == picScreen) {
    const int shift = VbShift(mouse->modifiers());
    if (type == QEvent::MouseButtonPress) {
      // A press reports the one button pressed, while a move reports every button held.
      const int button = VbButtons(mouse->button());
      Handle([&] { picScreen_MouseDown(button, shift, x, y); });
    } else {
      const int buttons = VbButtons(mouse->buttons());
      Handle([&] { picScreen_MouseMove(buttons, shift, x, y); });
    }
    // picScreen still receives the event after the handler runs.
    return false;
  }
  // The palette's picture number goes to the picSource handlers, which expect 2 for the top
  // palette and 3 for the side palette.
  for (int n : {2, 3}) {
    BattleTilePalette& p = n == 2 ? *topPalette : *sidePalette;
    if (watched != p.picSource) continue;
    if (type == QEvent::MouseButtonPress) {
      Handle([&] { picSource_MouseDown(n, x, y); });
    } else {
      Handle([&] { picSource_MouseMove(n, x, y); });
    }
  }
  return WizardFrame::eventFilter(watched, event);
}

}  // namespace gv
