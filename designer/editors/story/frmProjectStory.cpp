/*
 * Runs the story page: a grid of scene cells that shows part of the story's scene map through two
 * scroll bars, start-up and whole-story controls, a detail panel with one settings frame per scene
 * type, and a guide pane. A cell is coded row * 100 + column within the grid; adding mapOffsetX_
 * and mapOffsetY_ gives the scene's story coordinates. SelectCell is the hub: it marks the cell,
 * takes the offsets from the scroll bars, redraws the grid when redrawAll_ is set and fills the
 * detail panel. Scene frames reach back through the SceneEditor members, and the page's signal
 * handlers run through Run, which passes them to HandleEvent.
 */
#include "designer/editors/story/frmProjectStory.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "designer/editors/story/BattleSceneFrame.h"
#include "designer/editors/story/FieldEvents.h"
#include "designer/editors/story/JumpSceneFrame.h"
#include "designer/editors/story/PartySceneFrame.h"
#include "designer/editors/story/SceneSymbolPicture.h"
#include "designer/editors/story/StageFileSceneFrame.h"
#include "designer/editors/story/StoryControls.h"
#include "designer/editors/story/TownSceneFrame.h"
#include "designer/publish/frmProjectCheck.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmSelectFile.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

constexpr int kCellSize = 64;
// The largest scroll offsets are the story's size less the grid's, so at the largest offset the
// grid's last column and row show the story's last ones.
constexpr int kMaxOffsetX = clsProjectGorvSTORY::Columns - frmProjectStory::kWindowColumns;  // 26
constexpr int kMaxOffsetY = clsProjectGorvSTORY::Rows - frmProjectStory::kWindowRows;        // 6
constexpr std::uint32_t kCaptionBack = 0x404040;

// In the order of the scene types.
const char* const kSceneTypes[] = {"(EMPTY)",   "전투 스테이지", "거리 스테이지", "대사 스테이지", "동화 스테이지",
                                   "GAME OVER", "엔딩",          "점프",          "파티 설정"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Starts a move drag that carries the scene's coordinates; a picture label lends its pixmap as the
// drag image. QDrag::exec blocks until the drop or cancel.
void DefaultSceneDrag(QWidget* source, std::int16_t x, std::int16_t y) {
  auto* drag = new QDrag(source);
  drag->setMimeData(frmProjectStory::SceneDragData(x, y));
  if (auto* picture = qobject_cast<QLabel*>(source)) drag->setPixmap(picture->pixmap());
  drag->exec(Qt::MoveAction);
}

void SetBackground(QWidget* w, QColor color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Base, color);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

// Both hooks are replaceable function objects. Their callers check them for empty before use, so
// an empty hook turns dragging or beeping off.
std::function<void(QWidget*, std::int16_t, std::int16_t)> frmProjectStory::StartSceneDrag = DefaultSceneDrag;
std::function<void()> frmProjectStory::SystemBeep = [] { QApplication::beep(); };

QMimeData* frmProjectStory::SceneDragData(std::int16_t x, std::int16_t y) {
  auto* data = new QMimeData;
  // The payload is the text "x,y", for example "5,2" for the scene at column 5, row 2.
  data->setData(kSceneDragFormat, QByteArray::number(x) + "," + QByteArray::number(y));
  return data;
}

frmProjectStory::frmProjectStory(frmShell& owner) : QWidget(&owner), shell_(owner) {
  setObjectName("frmProjectStory");
  setWindowFlag(Qt::Window, true);
  setFont(DesignerFont());
  mnuFileSave_ = shell_.findChild<QAction*>("mnuFileSave");
  // FieldEvents runs each handler it dispatches through Run, so its handlers and the page's own
  // both go through HandleEvent.
  events_ = std::make_unique<FieldEvents>([this](const std::function<void()>& h) { Run(h); });
  try {
    Form_Load();
  } catch (const RunError& e) {
    // The page stays loaded with what was set up so far.
    MsgBox(ToFullWidth(e.Description()) + ":" + std::to_string(e.Number()));
  } catch (const std::exception& e) {
    // Other exceptions also stop the set-up and show only their message.
    MsgBox(ToFullWidth(e.what()));
  }
}

frmProjectStory::~frmProjectStory() = default;

// ---- set-up ----

void frmProjectStory::Form_Load() {
  setWindowTitle(QString::fromUtf8("스토리 편집 "));
  BuildGrid();
  BuildCommonSettings();
  BuildDetailPanel();
  picGuide = new QLabel(this);
  picGuide->setObjectName("picGuide");
  picGuide->setPixmap(GuideBackground());
  picGuide->setScaledContents(true);
  picGuide->setGeometry(414, 182, 144, 326);
  lblGuide = new QLabel(picGuide);
  lblGuide->setObjectName("lblGuide");
  lblGuide->setWordWrap(true);
  lblGuide->setTextFormat(Qt::PlainText);
  lblGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblGuide->setGeometry(8, 8, 128, 310);
  events_->ShowGuides(this, lblGuide);
  // Set so that the first selection, made when the page is shown, fills every cell.
  redrawAll_ = true;
  SetControlPixelSize(this, fraScene, 401, 293, true);
  ResizeFormClient(this, 564, 514, false);
}

void frmProjectStory::BuildGrid() {
  picMap = new QWidget(this);
  picMap->setObjectName("picMap");
  picMap->setGeometry(4, 4, kCellSize * kWindowColumns, kCellSize * kWindowRows);
  QFont captionFont = font();
  captionFont.setPixelSize(11);
  // A slot is the cell's index in the arrays, counted row after row. The cell code goes into each
  // control's name, as in picScene_102 for row 1, column 2.
  for (std::size_t slot = 0; slot < kCells; ++slot) {
    const std::int16_t cell = CellAt(slot);
    auto* pic = new QFrame(picMap);
    pic->setObjectName(Q(Indexed("picScene", cell)));
    // Example: cell 102 sits at x 128, y 64 in the grid.
    pic->setGeometry(kCellSize * (cell % 100), kCellSize * (cell / 100), kCellSize, kCellSize);
    SetBackground(pic, Qt::white);
    pic->setFocusPolicy(Qt::ClickFocus);
    auto* img = new QLabel(pic);
    img->setObjectName(Q(Indexed("imgScene", cell)));
    img->setGeometry(0, 0, kSceneSymbolWidth, kSceneSymbolHeight);
    img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* txt = new QLineEdit(pic);
    txt->setObjectName(Q(Indexed("txtScene", cell)));
    txt->setGeometry(0, kSceneSymbolHeight, kCellSize, kCellSize - kSceneSymbolHeight);
    txt->setReadOnly(true);
    txt->setFrame(false);
    txt->setFont(captionFont);
    txt->setTextMargins(0, 0, 0, 0);
    picScene[slot] = pic;
    imgScene[slot] = img;
    txtScene[slot] = txt;
    // Each cell starts unmarked, which also sets its caption colours and the places of its picture
    // and caption.
    MarkCell(cell, false);

    // The cell box passes the focus on to its caption box.
    events_->On(pic, QEvent::FocusIn, [this, cell](QEvent*) {
      GiveCellFocus(cell);
      return false;
    });
    // When GiveCellFocus gives the focus, it sets focusByCode_, so this handler does not select
    // the cell a second time.
    events_->On(txt, QEvent::FocusIn, [this, cell](QEvent* e) {
      auto reason = static_cast<QFocusEvent*>(e)->reason();
      // A window coming back to the front or a closed menu is no selection.
      if (!focusByCode_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) SelectCell(cell);
      return false;
    });
    events_->OnDoubleClick(txt, [this] { txtScene_DblClick(); });
    events_->On(img, QEvent::MouseButtonPress, [this, cell](QEvent*) {
      imgScene_MouseDown(cell);
      return true;
    });
    events_->On(img, QEvent::MouseMove, [this, cell](QEvent* e) {
      imgScene_MouseMove(cell, static_cast<QMouseEvent*>(e)->buttons());
      return true;
    });
    events_->OnDrop(img, [this, cell](const QMimeData* data) { imgScene_DragDrop(cell, data); });
  }

  hscStoryMap = new QScrollBar(Qt::Horizontal, this);
  hscStoryMap->setObjectName("hscStoryMap");
  hscStoryMap->setGeometry(4, 4 + kCellSize * kWindowRows, kCellSize * kWindowColumns, 16);
  // The value is the offset of the grid's left column; one page step moves the grid by its whole
  // width.
  hscStoryMap->setRange(0, kMaxOffsetX);
  hscStoryMap->setPageStep(kWindowColumns);
  vscStoryMap = new QScrollBar(Qt::Vertical, this);
  vscStoryMap->setObjectName("vscStoryMap");
  vscStoryMap->setGeometry(4 + kCellSize * kWindowColumns, 4, 16, kCellSize * kWindowRows);
  vscStoryMap->setRange(0, kMaxOffsetY);
  vscStoryMap->setPageStep(kWindowRows);
  // The change and the thumb's drag run one procedure.
  connect(hscStoryMap, &QScrollBar::valueChanged, this, [this](int v) { Run([this, v] { hscStoryMap_Change(v); }); });
  connect(vscStoryMap, &QScrollBar::valueChanged, this, [this](int v) { Run([this, v] { vscStoryMap_Change(v); }); });

  MakeLabel(this, "lblPosition", " POSITION :", {414, 4, 72, 16});
  lblPositionX = MakeLabel(this, "lblPositionX", "0", {488, 4, 32, 16});
  lblPositionY = MakeLabel(this, "lblPositionY", "0", {524, 4, 32, 16});
  MakeLabel(this, "lblScroll", " SCROLL :", {414, 22, 72, 16});
  lblHScrollValue = MakeLabel(this, "lblHScrollValue", "0", {488, 22, 32, 16});
  lblVScrollValue = MakeLabel(this, "lblVScrollValue", "0", {524, 22, 32, 16});
}

void frmProjectStory::BuildCommonSettings() {
  fraStartUp = MakeFrame(this, "fraStartUp", "시작 위치", {414, 42, 144, 74});
  FieldControls startX = MakeFieldLine(fraStartUp, {"StartX"}, "X :", {10, 22}, 26, 60);
  FieldControls startY = MakeFieldLine(fraStartUp, {"StartY"}, "Y :", {10, 46}, 26, 60);
  txtStartX = startX.box;
  txtStartY = startY.box;
  QPushButton* cmdInit = MakeButton(this, "cmdInit", "모두삭제(&I)…", {414, 122, 144, 24});
  QPushButton* cmdCheck = MakeButton(this, "cmdCheck", "확인(&K)", {414, 150, 144, 24});
  // Filled once here from the story; fraStartUp_DragDrop and cmdInit_Click also refill them.
  txtStartX->setText(QString::number(Story().StartUpPositionX()));
  txtStartY->setText(QString::number(Story().StartUpPositionY()));

  WireNumberField(startX.ask, txtStartX, "시작 위치의 X좌표", 0, 31, 0,
                  [this](std::int32_t v) { Story().SetStartUpPositionX(static_cast<std::int16_t>(v)); });
  WireNumberField(startY.ask, txtStartY, "시작 위치의 Y좌표", 0, 8, 0,
                  [this](std::int32_t v) { Story().SetStartUpPositionY(static_cast<std::int16_t>(v)); });
  events_->OnDrop(fraStartUp, [this](const QMimeData* data) { fraStartUp_DragDrop(data); });
  OnClick(cmdInit, [this] { cmdInit_Click(); });
  OnClick(cmdCheck, [this] { cmdCheck_Click(); });
}

void frmProjectStory::BuildDetailPanel() {
  fraScene = MakeFrame(this, "fraScene", "", {4, 216, 401, 293});
  MakeLabel(fraScene, "lblTypeTitle", "장면의 종류  :", {8, 18, 108, 16});
  cmbType = MakeList(fraScene, "cmbType", {8, 36, 108, 20});
  // The list is in the order of the scene types, so an item's index is its type number.
  for (const char* text : kSceneTypes) cmbType->addItem(QString::fromUtf8(text));
  FieldControls title = MakeFieldUnderLabel(fraScene, {"Title"}, "타이틀 :", {8, 64}, 108);
  txtTitle = title.box;
  MakeLabel(fraScene, "lblSymbol", "심벌 :", {8, 110, 108, 16});
  picSymbol = new QLabel(fraScene);
  picSymbol->setObjectName("picSymbol");
  picSymbol->setGeometry(8, 128, kSceneSymbolWidth, kSceneSymbolHeight);
  picSymbol->setFrameShape(QFrame::Panel);
  picSymbol->setFrameShadow(QFrame::Sunken);
  SetBackground(picSymbol, Qt::white);
  QPushButton* cmdSymbol = MakeAskButton(fraScene, "cmdSymbol", {76, 128, 22, 20});
  QPushButton* delSymbol = MakeClearButton(fraScene, "delSymbol", {76, 152, 22, 20});
  chkSceneFixed = MakeCheck(fraScene, "chkSceneFixed", "작업완료", {8, 184, 108, 20});
  QPushButton* cmdRemove = MakeButton(fraScene, "cmdRemove", "장면 초기화(&R)", {8, 212, 108, 24});

  // activated fires only on a user's choice, so when ShowSelectedScene sets the index, nothing is
  // written back.
  connect(cmbType, &QComboBox::activated, this, [this](int index) { Run([this, index] { cmbType_Click(index); }); });
  AskButton(title.ask, txtTitle, [this] { cmdTitle_Click(); });
  AskButton(cmdSymbol, picSymbol, [this] { cmdSymbol_Click(); });
  events_->OnDrop(picSymbol, [this](const QMimeData* data) { picSymbol_DragDrop(data); });
  OnClick(delSymbol, [this] { delSymbol_Click(); });
  OnClick(chkSceneFixed, [this] { chkSceneFixed_Click(); });
  OnClick(cmdRemove, [this] { cmdRemove_Click(); });

  // One frame per type, all inside fraScene and indexed by type. Types 0, 5 and 6 get a plain
  // SceneFrame, and types 3 and 4 share the StageFileSceneFrame class.
  for (int type = 0; type <= 8; ++type) {
    std::string caption = kSceneTypes[type];
    SceneFrame* frame = nullptr;
    switch (type) {
      case 1:
        frame = new BattleSceneFrame(fraScene, *this, type, caption);
        break;
      case 2:
        frame = new TownSceneFrame(fraScene, *this, type, caption);
        break;
      case 3:
      case 4:
        frame = new StageFileSceneFrame(fraScene, *this, type, caption);
        break;
      case 7:
        frame = new JumpSceneFrame(fraScene, *this, type, caption);
        break;
      case 8:
        frame = new PartySceneFrame(fraScene, *this, type, caption);
        break;
      default:
        frame = new SceneFrame(fraScene, *this, type, caption);
        break;
    }
    fraSetting[static_cast<std::size_t>(type)] = frame;
  }
}

// ---- SceneEditor ----

clsProjectGorvSTORY& frmProjectStory::Story() { return shell_.ProjectStory(); }

// Example: cell 102 with offsets 3 and 1 is the scene at X 5, Y 2.
std::int16_t frmProjectStory::SelectedSceneX() const {
  return static_cast<std::int16_t>(selectedCell_ % 100 + mapOffsetX_);
}

std::int16_t frmProjectStory::SelectedSceneY() const {
  return static_cast<std::int16_t>(selectedCell_ / 100 + mapOffsetY_);
}

void frmProjectStory::Changing() { shell_.Changing(); }

void frmProjectStory::Run(const std::function<void()>& handler) { HandleEvent(handler); }

void frmProjectStory::Beep() {
  if (SystemBeep) SystemBeep();
}

// ---- the grid ----

std::size_t frmProjectStory::CellSlot(std::int16_t cell) {
  // Example: cell 102, at row 1 and column 2, is slot kWindowColumns + 2; CellAt turns that slot
  // back into 102.
  return static_cast<std::size_t>((cell / 100) * kWindowColumns + cell % 100);
}

std::int16_t frmProjectStory::CellAt(std::size_t slot) {
  return static_cast<std::int16_t>((slot / kWindowColumns) * 100 + slot % kWindowColumns);
}

void frmProjectStory::SetMapOffsetX(std::int16_t value) {
  mapOffsetX_ = value;
  lblHScrollValue->setText(QString::number(value));
}

void frmProjectStory::SetMapOffsetY(std::int16_t value) {
  mapOffsetY_ = value;
  lblVScrollValue->setText(QString::number(value));
}

void frmProjectStory::ShowSceneCell(std::int16_t cell) {
  const std::size_t slot = CellSlot(cell);
  const auto x = static_cast<std::int16_t>(cell % 100 + mapOffsetX_);
  const auto y = static_cast<std::int16_t>(cell / 100 + mapOffsetY_);
  // The caption box shows the trimmed caption from its start; the picture's tooltip adds the story
  // coordinates, as in "Name(5,2)".
  std::string caption = TrimFixedString(Story().SceneCaption(x, y));
  txtScene[slot]->setText(Q(caption));
  txtScene[slot]->setCursorPosition(0);
  imgScene[slot]->setToolTip(Q(caption + "(" + std::to_string(x) + "," + std::to_string(y) + ")"));
  // A null pixmap from ReadSceneSymbol clears the picture.
  QPixmap symbol = ReadSceneSymbol(WorkFolder, Story().SceneSymbol(x, y));
  if (symbol.isNull()) {
    imgScene[slot]->clear();
  } else {
    imgScene[slot]->setPixmap(symbol);
  }
}

void frmProjectStory::RefreshSceneCells() {
  for (std::size_t slot = 0; slot < kCells; ++slot) ShowSceneCell(CellAt(slot));
  // Cleared so that SelectCell does not redraw all cells again until a scroll or the load sets the
  // flag.
  redrawAll_ = false;
}

void frmProjectStory::MarkCell(std::int16_t cell, bool selected) {
  const std::size_t slot = CellSlot(cell);
  QFrame* pic = picScene[slot];
  pic->setFrameShape(selected ? QFrame::Box : QFrame::NoFrame);
  pic->setLineWidth(1);
  // The border takes a line of the cell, as a bordered box's inner area shrinks.
  const int inset = selected ? 1 : 0;
  imgScene[slot]->move(inset, inset);
  txtScene[slot]->move(inset, kSceneSymbolHeight + inset);
  QPalette p = txtScene[slot]->palette();
  // The selected caption takes the application's highlight colour and the others take
  // kCaptionBack; the text is white on both.
  QColor back = selected ? QApplication::palette().color(QPalette::Active, QPalette::Highlight)
                         : QColor(static_cast<QRgb>(kCaptionBack));
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Text, Qt::white);
  txtScene[slot]->setPalette(p);
}

void frmProjectStory::UnmarkSelectedCell() { MarkCell(selectedCell_, false); }

void frmProjectStory::GiveCellFocus(std::int16_t cell) {
  // The flag stops the caption box's focus handler from selecting, and SelectCell is then called
  // here. The cell is thus selected exactly once, even when its caption box already had the focus
  // and no focus event comes.
  focusByCode_ = true;
  txtScene[CellSlot(cell)]->setFocus(Qt::OtherFocusReason);
  focusByCode_ = false;
  SelectCell(cell);
}

void frmProjectStory::SetChanged(bool changed) {
  // The save menu item follows the changed mark when the shell has one.
  shell_.Changed = changed;
  if (mnuFileSave_) mnuFileSave_->setEnabled(changed);
}

void frmProjectStory::SelectCell(std::int16_t cell) {
  // Whatever showing the scene does to the changed mark is undone at the end. Selecting a cell
  // therefore leaves the mark as it was and brings the save item in line with it.
  const bool wasChanged = shell_.Changed;
  UnmarkSelectedCell();
  MarkCell(cell, true);
  // The position labels read the scroll bars directly, because the offsets are updated only on the
  // next lines.
  lblPositionX->setText(QString::number(cell % 100 + hscStoryMap->value()));
  lblPositionY->setText(QString::number(cell / 100 + vscStoryMap->value()));
  selectedCell_ = cell;
  // The offsets are taken from the bars only here, so a scroll handler still sees the old offset
  // in mapOffsetX_ or mapOffsetY_ when it runs.
  SetMapOffsetY(static_cast<std::int16_t>(vscStoryMap->value()));
  SetMapOffsetX(static_cast<std::int16_t>(hscStoryMap->value()));
  if (redrawAll_) RefreshSceneCells();
  ShowSelectedScene();
  fraScene->setTitle(
      Q("장면 [" + std::to_string(SelectedSceneX()) + " , " + std::to_string(SelectedSceneY()) + "]의 상세"));
  SetChanged(wasChanged);
}

void frmProjectStory::hscStoryMap_Change(int value) {
  UnmarkSelectedCell();
  // Keeps the same scene selected while it stays in view, and otherwise takes the nearest edge
  // column. Example: column 2 at offset 0, scrolled to 1, becomes column 1, still scene X 2;
  // scrolled to 4, 2 - 4 clamps to column 0.
  int column = std::clamp(selectedCell_ % 100 + (mapOffsetX_ - value), 0, kWindowColumns - 1);
  selectedCell_ = static_cast<std::int16_t>((selectedCell_ / 100) * 100 + column);
  redrawAll_ = true;
  GiveCellFocus(selectedCell_);
}

void frmProjectStory::vscStoryMap_Change(int value) {
  UnmarkSelectedCell();
  const int column = selectedCell_ % 100;
  int cell = selectedCell_ + (mapOffsetY_ - value) * 100;
  // The row moves against the scroll and the column is kept; a code past row 2 goes back to row 2
  // and a negative one to row 0. Example: cell 102 at offset 3, scrolled to 1, gives 302, which is
  // taken as 202.
  if (cell > 206) cell = column + 200;
  if (cell < 0) cell = column;
  selectedCell_ = static_cast<std::int16_t>(cell);
  // The grid is redrawn by SelectCell, reached through GiveCellFocus, which also reads the new
  // offsets.
  redrawAll_ = true;
  GiveCellFocus(selectedCell_);
}

void frmProjectStory::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each showing selects the window's top-left cell.
  Run([this] { GiveCellFocus(0); });
}

// ---- the scene shown ----

void frmProjectStory::ShowSelectedScene() {
  const std::int16_t x = SelectedSceneX();
  const std::int16_t y = SelectedSceneY();
  const int type = Story().SceneType(x, y);
  // A type the list does not hold shows no entry and no settings.
  cmbType->setCurrentIndex(type < cmbType->count() ? type : -1);
  txtTitle->setText(Q(Story().SceneCaption(x, y)));
  txtTitle->setCursorPosition(0);
  QPixmap symbol = ReadSceneSymbol(WorkFolder, Story().SceneSymbol(x, y));
  if (symbol.isNull()) {
    picSymbol->clear();
  } else {
    picSymbol->setPixmap(symbol);
  }
  chkSceneFixed->setChecked(Story().SceneFixed(x, y) == 1);
  // For a type the list does not hold, this passes -1, which ShowSceneDetail takes as no frame.
  ShowSceneDetail(cmbType->currentIndex());
}

void frmProjectStory::ShowSceneDetail(int type) {
  // Type 0 and any type outside 1 to 8 hide every frame; fraSetting[0] is never shown.
  for (int i = 0; i <= 8; ++i) fraSetting[static_cast<std::size_t>(i)]->setVisible(i == type && i != 0);
  if (type < 1 || type > 8) return;
  // Fill loads the frame's fields for the selected scene.
  fraSetting[static_cast<std::size_t>(type)]->Fill();
}

// ---- dragging scenes ----

void frmProjectStory::imgScene_MouseDown(std::int16_t cell) {
  GiveCellFocus(cell);
  // Arms a drag, which the first move with the left button held can start.
  dragArmed_ = true;
}

void frmProjectStory::imgScene_MouseMove(std::int16_t cell, Qt::MouseButtons buttons) {
  if (!(buttons & Qt::LeftButton) || !dragArmed_) return;
  // Disarmed at the first such move, so one press starts at most one drag.
  dragArmed_ = false;
  // Dragging scenes works only while the DragDropScene setting is "1".
  if (DragDropScene != "1") return;
  // sceneDragging_ and the source coordinates tell the drop handlers that the drag came from this
  // grid and which scene it carries.
  sceneDragging_ = true;
  dragSourceX_ = SelectedSceneX();
  dragSourceY_ = SelectedSceneY();
  if (StartSceneDrag) StartSceneDrag(imgScene[CellSlot(cell)], dragSourceX_, dragSourceY_);
}

void frmProjectStory::imgScene_DragDrop(std::int16_t cell, const QMimeData* data) {
  Hourglass hourglass(this);
  // The focus moves first, so the selected scene is the drop target; a foreign or empty drop still
  // selects the cell.
  GiveCellFocus(cell);
  if (!sceneDragging_ || !data || !data->hasFormat(kSceneDragFormat)) return;
  // The source comes from the fields saved when the drag started, not from the payload, which is
  // only checked for its format.
  Story().SceneExchange(dragSourceX_, dragSourceY_, SelectedSceneX(), SelectedSceneY());
  sceneDragging_ = false;
  // Both cells change, so all cells are redrawn along with the detail.
  RefreshSceneCells();
  ShowSelectedScene();
  Changing();
}

void frmProjectStory::fraStartUp_DragDrop(const QMimeData* data) {
  // Only a scene picture dragged from the grid names a start-up scene.
  if (!sceneDragging_ || !data || !data->hasFormat(kSceneDragFormat)) {
    Beep();
    return;
  }
  Story().SetStartUpPositionX(dragSourceX_);
  Story().SetStartUpPositionY(dragSourceY_);
  txtStartX->setText(QString::number(dragSourceX_));
  txtStartY->setText(QString::number(dragSourceY_));
  // Ends the drag, so later drops are refused until a new drag starts from the grid.
  sceneDragging_ = false;
  Changing();
}

// ---- common settings ----

void frmProjectStory::cmbType_Click(int index) {
  // Writes the new type and shows its frame without reloading the rest of the detail.
  Story().SetSceneType(SelectedSceneX(), SelectedSceneY(), static_cast<std::uint8_t>(index));
  ShowSceneDetail(index);
  Changing();
}

void frmProjectStory::txtScene_DblClick() {
  // A double click gives an empty scene no title prompt.
  if (cmbType->currentIndex() != 0) cmdTitle_Click();
}

void frmProjectStory::cmdTitle_Click() {
  TextField(
      txtTitle, "장면 타이틀의 입력", 15, false,
      [this](const std::string& t) { Story().SetSceneCaption(SelectedSceneX(), SelectedSceneY(), t); },
      [this] {
        // The second callback reloads the cell caption and the detail panel from the story.
        ShowSceneCell(selectedCell_);
        ShowSelectedScene();
      });
}

void frmProjectStory::cmdSymbol_Click() {
  std::optional<std::string> title = SelectResourceFileTitle(this, ResourceKind::SceneSymbol);
  // A cancelled choice changes nothing and leaves the changed mark alone.
  if (!title) return;
  Story().SetSceneSymbol(SelectedSceneX(), SelectedSceneY(), *title);
  ShowSceneCell(selectedCell_);
  ShowSelectedScene();
  Changing();
}

void frmProjectStory::picSymbol_DragDrop(const QMimeData* data) {
  // Only a dropped file with the scene symbol extension is taken; anything else beeps.
  if (std::optional<std::string> title = DroppedResourceTitle(*data, ResourceExtension(ResourceKind::SceneSymbol))) {
    Story().SetSceneSymbol(SelectedSceneX(), SelectedSceneY(), *title);
    ShowSceneCell(selectedCell_);
    ShowSelectedScene();
  } else {
    Beep();
  }
  Changing();
}

void frmProjectStory::delSymbol_Click() {
  Story().SetSceneSymbol(SelectedSceneX(), SelectedSceneY(), "");
  ShowSceneCell(selectedCell_);
  ShowSelectedScene();
  Changing();
}

void frmProjectStory::chkSceneFixed_Click() {
  Story().SetSceneFixed(SelectedSceneX(), SelectedSceneY(), chkSceneFixed->isChecked() ? 1 : 0);
  Changing();
}

void frmProjectStory::cmdRemove_Click() {
  // DefaultButton2 makes Cancel the default, so pressing Enter keeps the scene.
  if (MsgBox("현재의 장면을 초기화합니다. 괜찮겠습니까?", mb::OkCancel | mb::DefaultButton2, "장면 초기화 ") != mb::Ok)
    return;
  Story().SceneInit(SelectedSceneX(), SelectedSceneY());
  ShowSceneCell(selectedCell_);
  ShowSelectedScene();
  Changing();
}

void frmProjectStory::cmdInit_Click() {
  int answer =
      MsgBox("스토리의 모든 설정요소를 파기합니다. 괜찮겠습니까 ？", mb::YesNo | mb::DefaultButton2, "스토리 초기화");
  if (answer == mb::Yes) {
    Hourglass hourglass(this);
    // Resets the whole story; all cells, the start-up boxes and the detail are then reloaded from
    // it.
    Story().Class_Initialize();
    RefreshSceneCells();
    txtStartX->setText(QString::number(Story().StartUpPositionX()));
    txtStartY->setText(QString::number(Story().StartUpPositionY()));
    ShowSelectedScene();
  }
  Changing();
}

// ---- the story check ----

void frmProjectStory::cmdCheck_Click() {
  std::string report = frmProjectCheck::ReportHeading(" 스토리의 완료 ：");
  {
    Hourglass hourglass(this);
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    // CheckFixed returns a problem's text and writes that scene's coordinates to x and y; an empty
    // text means no problem was found.
    std::string problem = Story().CheckFixed(WorkFolder, x, y);
    if (!problem.empty()) {
      const std::string at = "좌표 X:" + std::to_string(x) + " , Y:" + std::to_string(y);
      MsgBox("스토리의 검사：" + at + " 에 문제가 있습니다." + "\r\n" + "문제점：" + problem, mb::OkOnly,
             "프로젝트의 검사");
      report += "●" + at + " ：" + problem + "\r\n";
      if (isVisible()) {
        // Scrolls so the scene shows, then selects its cell; the cell's column is how far x lies
        // past the largest offset. Example: x 30 gives column 4 at offset 26, x 5 gives column 0
        // at offset 5, and y 8 gives row 2 at offset 6.
        const int column = x <= kMaxOffsetX ? 0 : x - kMaxOffsetX;
        const int row = y <= kMaxOffsetY ? 0 : y - kMaxOffsetY;
        // Setting the bars runs their change handlers, which move the selection; the GiveCellFocus
        // below then sets the final cell.
        hscStoryMap->setValue(x - column);
        vscStoryMap->setValue(y - row);
        GiveCellFocus(static_cast<std::int16_t>(row * 100 + column));
      }
    } else {
      MsgBox("스토리의 검사：문제점을 찾을 수 없었습니다.", mb::OkOnly, "프로젝트의 검사");
      report += "문제가 발견되지 않았습니다. \r\n";
    }
    // The report goes to the check page whether or not a problem was found and whether or not the
    // page is visible.
    AppendCheckLog(report);
  }
  // Runs after the hourglass block ends and the cursor is restored.
  repaint();
}

void frmProjectStory::AppendCheckLog(const std::string& report) {
  // Referring to the check page loads it, hidden, when it is not loaded yet.
  if (auto* check = qobject_cast<frmProjectCheck*>(shell_.Page(ProjectPage::Check))) check->AppendLog(report);
}

}  // namespace gv
