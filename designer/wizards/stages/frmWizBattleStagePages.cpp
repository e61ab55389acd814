// The battle stage wizard's pages, field view, information panel and menu, built once.
#include "designer/wizards/stages/frmWizBattleStage.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "battle/clsGorvBattleField.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"
#include "designer/shell/ControlEvents.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/ClockTimer.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "designer/wizards/stages/frmWizBattleStageConstants.h"
#include "designer/wizards/stages/frmWizBattleStageMap.h"
#include "resources/clsResBattleField.h"

namespace gv {

using namespace battle_stage_wizard;

namespace {

// One drawing layer's names: its checkbox object name and caption, and its menu item object name
// and caption. Index i in kLayers is the same layer as chkDraw[i], mnuDraw[i] and kLayerAtLoad[i].
struct LayerNames {
  const char* box;
  const char* boxCaption;
  const char* item;
  const char* itemCaption;
};
// Both BuildAuxiliaryPage and BuildFieldMenu walk indices 0 to 5. This order is therefore the
// order of the boxes (two to a row) and of the layer items in the menu.
const LayerNames kLayers[] = {{"chkDrawSide", "지형(&C)", "mnuDrawSide", "지형(&C)"},
                              {"chkDrawObject", "오브젝트(&O)", "mnuDrawObject", "오브젝트(&O)"},
                              {"chkDrawUnit", "유닛(&U)", "mnuDrawUnit", "유닛(&U)"},
                              {"chkDrawNumber", "유닛 번호(&N)", "mnuDrawNumber", "유닛번호(&N)"},
                              {"chkDrawSubPointer", "보조 포인터(&P)", "mnuDrawSubPointer", "보조 포인터(&P)"},
                              {"chkDrawStop", "통행금지(&S)", "mnuDrawStop", "통행금지(&S)"}};

// Index i is the facing that button optUnitDirection_i shows and passes to optUnitDirection_Click.
// facingPlaces in BuildInfoPanel uses the same index.
const char* const kFacings[] = {"남쪽", "동쪽", "북쪽", "서쪽"};

// Captions are read as UTF-8. The height defaults to 14 because most labels here are a single
// line.
QLabel* Label(QWidget* parent, const char* caption, int x, int y, int w, int h = 14) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  l->setGeometry(x, y, w, h);
  return l;
}

// autoDefault is off so that focusing the button inside the dialog does not make Enter press it.
QPushButton* Button(QWidget* parent, const QString& name, const char* caption, int x, int y, int w, int h) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setGeometry(x, y, w, h);
  return b;
}

// "유닛１" to "유닛８": full-width digits.
QString UnitCaption(int slot) { return QString::fromUtf8("유닛") + QChar(0xFF10 + slot); }

}  // namespace

// ---- building the pages ----

void frmWizBattleStage::BuildGeneralPage() {
  // Page 0 holds the title row, background source 1 with its preview, the field size in cells and
  // the music link.
  QWidget* page = Page(0);
  PlaceTitleRow(8, 8, 80, 220);
  Label(page, "배경 그래픽 :", 8, 39, 80);
  txtSourcePathN[1] = new FieldTextBox(page);
  txtSourcePathN[1]->setGeometry(88, 36, 220, 20);
  // Only the object name and geometry are set here. BuildTopTilePage later names the box and
  // connects the button and box for every source, including this one.
  cmdSourcePathN[1] = Button(page, "cmdSourcePath_1", "…", 310, 36, 20, 20);
  imgSource1 = new ImageBox(page);
  imgSource1->setObjectName("imgSource_1");
  imgSource1->SetStretch(true);
  imgSource1->setFrameShape(QFrame::Box);
  imgSource1->setGeometry(88, 60, 124, 244);
  // The preview reacts like the source 1 box: a double click opens the same chooser as the button,
  // and dropped files go to source 1.
  auto* imgEvents = new ControlEvents(imgSource1);
  imgEvents->AcceptFileDrops(true);
  connect(imgEvents, &ControlEvents::DblClick, this, [this] { Handle([this] { cmdSourcePath_Click(1); }); });
  connect(imgEvents, &ControlEvents::FilesDropped, this,
          [this](const std::vector<std::string>& f) { Handle([&] { txtSourcePath_DragDrop(1, f); }); });

  clsResBattleField& stage = Stage();
  // Cells along X are an integer from 8 to 32. The binding reads and writes the stage's field
  // width through FieldCellsX and SetFieldCellsX.
  cellsX_ = AddField<NumberField>(
      page, FieldName{"CellsX", "X축 셀수  :"}, NumberSpec{NumberCheck::Integer, 8, 32, 16, "X축 셀수 "},
      BindNumber(stage, &clsResBattleField::FieldCellsX, &clsResBattleField::SetFieldCellsX));
  cellsX_->Place(8, 314, 80, 40);
  cellsY_ = AddField<NumberField>(
      page, FieldName{"CellsY", "Y축 셀수  :"}, NumberSpec{NumberCheck::Integer, 8, 32, 16, "Y축 셀수 "},
      BindNumber(stage, &clsResBattleField::FieldCellsY, &clsResBattleField::SetFieldCellsY));
  cellsY_->Place(176, 314, 80, 40);
  // StageBGM and its setter are members of clsResStage. The cast makes the bound object's type
  // match those member pointers.
  bgm_ = AddField<LinkField>(
      page, FieldName{"BGM", "배경음악 :"}, ResourceKind::Music, true, true,
      BindText(static_cast<clsResStage&>(stage), &clsResStage::StageBGM, &clsResStage::SetStageBGM));
  bgm_->Place(8, 342, 80, 196);
}

// The side-tile palette sits on page 1 as source 3, element 1, with 128-pixel-high tiles. Its cell
// information group is fraCellInfo[1], which BuildSheet creates.
void frmWizBattleStage::BuildTerrainPage() {
  sidePalette = BuildSheet(Page(1), 3, "CellSide", 1, 128);
  QGroupBox* info = fraCellInfo[1];
  clsResBattleField& stage = Stage();
  // Each field calls this on every read and write. Edits therefore go to the side tile selected at
  // that moment, not the one selected when the page was built.
  auto tile = [this] { return cBattleField->SelectedCellSide; };
  using Getter = std::int16_t (clsResBattleField::*)(std::int16_t) const;
  using Setter = void (clsResBattleField::*)(std::int16_t, std::int16_t);
  // One tile property: the field name, plus an index that is -1 for single fields and 0 to 3 for
  // the four fields sharing "Elemental". It also holds the caption, getter and setter taking the
  // tile number, the allowed range and the title passed to NumberSpec.
  struct Row {
    const char* name;
    int index;
    const char* caption;
    Getter get;
    Setter set;
    std::int32_t min, max;
    const char* title;
  };
  // Eleven rows, placed in this order. The first nine allow -9 to 9, height allows 0 to 6 and
  // floating allows 0 to 8.
  const Row rows[] = {
      {"Elemental", 0, "불의 속성 :", &clsResBattleField::CellElementalFire, &clsResBattleField::SetCellElementalFire,
       -9, 9, "속성의 수치"},
      {"Elemental", 1, "땅의 속성 :", &clsResBattleField::CellElementalEarth, &clsResBattleField::SetCellElementalEarth,
       -9, 9, "속성의 수치"},
      {"Elemental", 2, "물의 속성 :", &clsResBattleField::CellElementalWater, &clsResBattleField::SetCellElementalWater,
       -9, 9, "속성의 수치"},
      {"Elemental", 3, "바람의 속성 :", &clsResBattleField::CellElementalWind, &clsResBattleField::SetCellElementalWind,
       -9, 9, "속성의 수치"},
      {"Speed", -1, "반응속도 :", &clsResBattleField::CellSpeed, &clsResBattleField::SetCellSpeed, -9, 9,
       "반응속도 수정치"},
      {"WpDEF", -1, "무기회피 :", &clsResBattleField::CellWpDEF, &clsResBattleField::SetCellWpDEF, -9, 9,
       "무기회피 수정치"},
      {"MgDEF", -1, "마법회피 :", &clsResBattleField::CellMgDEF, &clsResBattleField::SetCellMgDEF, -9, 9,
       "마법회피 수정치"},
      {"WpPRT", -1, "무기방어 :", &clsResBattleField::CellWpPRT, &clsResBattleField::SetCellWpPRT, -9, 9,
       "무기방어 수정치"},
      {"MgPRT", -1, "마법방어 :", &clsResBattleField::CellMgPRT, &clsResBattleField::SetCellMgPRT, -9, 9,
       "마법방어 수정치"},
      {"Height", -1, "높이 :", &clsResBattleField::CellHeight, &clsResBattleField::SetCellHeight, 0, 6, "높이"},
      {"Floating", -1, "부유량 :", &clsResBattleField::CellFloating, &clsResBattleField::SetCellFloating, 0, 8,
       "부유량"},
  };
  // Three columns of four rows; the last place holds the random floating flag.
  // The first column's captions are the longest.
  const int columnLeft[3] = {4, 126, 230}, labelWidth[3] = {74, 58, 58};
  int n = 0;
  for (const Row& r : rows) {
    auto* f = AddField<NumberField>(info, FieldName{r.name, r.caption, r.index},
                                    NumberSpec{NumberCheck::Integer, r.min, r.max, 0, r.title},
                                    BindNumber(stage, r.get, r.set, tile));
    f->Place(columnLeft[n / 4], 16 + (n % 4) * 19, labelWidth[n / 4], 22);
    f->txt->setFixedHeight(18);
    f->cmd->setFixedHeight(18);
    // Kept in the same order as rows, so an index into tileFields_ matches an index into rows.
    tileFields_.push_back(f);
    ++n;
  }
  chkFloatingRandom = new QCheckBox(QString::fromUtf8("불규칙 부유"), info);
  chkFloatingRandom->setObjectName("chkFloatingRandom");
  chkFloatingRandom->setGeometry(columnLeft[2], 16 + 3 * 19, 104, 18);
  connect(chkFloatingRandom, &QCheckBox::clicked, this, [this] { Handle([this] { chkFloatingRandom_Click(); }); });
}

// Builds the source path box and its button for `source`, a BattleTilePalette, and under it a
// 96-high information group of the same width. That group is stored as fraCellInfo[element]. The
// box is named and wired later in BuildTopTilePage, so this call must come before it.
std::unique_ptr<BattleTilePalette> frmWizBattleStage::BuildSheet(QWidget* page, int source, const char* name,
                                                                 int element, int tileHeight) {
  const auto n = static_cast<std::size_t>(source);
  Label(page, "지형 그래픽 :", 8, 9, 80);
  txtSourcePathN[n] = new FieldTextBox(page);
  txtSourcePathN[n]->setGeometry(88, 6, 188, 20);
  cmdSourcePathN[n] = Button(page, QString("cmdSourcePath_%1").arg(source), "…", 278, 6, 20, 20);
  auto palette = std::make_unique<BattleTilePalette>(page, name, source, element, tileHeight, 6, 32);
  auto* info = new QGroupBox(QString::fromUtf8("선택 셀의 정보 "), page);
  info->setObjectName(QString("fraCellInfo_%1").arg(element));
  // The group starts 2 pixels below the palette frame, so its top follows the palette's height
  // rather than a fixed value.
  info->setGeometry(6, palette->pfr->y() + palette->pfr->height() + 2, palette->pfr->width(), 96);
  fraCellInfo[static_cast<std::size_t>(element)] = info;
  return palette;
}

// Page 3 holds two teams, each with eight unit slots and a base. Player slots are elements 1 to 8
// plus kPlayerBase; enemy slots are 9 to 16 plus kEnemyBase. optUnit and lblUnitInfo are indexed
// by element, so they must hold both base indices.
void frmWizBattleStage::BuildUnitPage() {
  QWidget* page = Page(3);
  struct Team {
    const char* caption;
    int first;
    int base;
    int top;
    QCheckBox** view;
    const char* viewName;
  };
  const Team teams[] = {{"플레이어 팀 :", 1, kPlayerBase, 6, &chkViewBase1, "chkViewBase1"},
                        {"적 팀 :", 9, kEnemyBase, 200, &chkViewBase2, "chkViewBase2"}};
  for (const Team& t : teams) {
    Label(page, t.caption, 8, t.top + 3, 120);
    auto* view = new QCheckBox(QString::fromUtf8("거점을 묘사"), page);
    view->setObjectName(t.viewName);
    view->setGeometry(200, t.top, 140, 20);
    *t.view = view;
    // Only the player team starts at element 1, so this gives 1 for the player team and 2 for the
    // enemy team.
    const int team = t.first == 1 ? 1 : 2;
    connect(view, &QCheckBox::clicked, this, [this, team] { Handle([this, team] { chkViewBase_Click(team); }); });
    // Rows 0 to 7 are units and row 8 is the base. For example, enemy row 3 is element 12,
    // captioned with slot 4, at y 200 + 22 + 54 = 276.
    for (int k = 0; k < 9; ++k) {
      const int element = k < 8 ? t.first + k : t.base;
      const int y = t.top + 22 + k * 18;
      // All eighteen radio buttons share `page` as parent. Qt's auto-exclusivity therefore lets
      // only one be checked across both teams.
      auto* opt = new QRadioButton(k < 8 ? UnitCaption(k + 1) : QString::fromUtf8("거점"), page);
      opt->setObjectName(QString("optUnit_%1").arg(element));
      opt->setGeometry(16, y, 84, 18);
      connect(opt, &QRadioButton::clicked, this,
              [this, element] { Handle([this, element] { optUnit_Click(element); }); });
      optUnit[element] = opt;
      auto* info = new QLabel(page);
      info->setObjectName(QString("lblUnitInfo_%1").arg(element));
      info->setGeometry(104, y, 240, 18);
      lblUnitInfo[element] = info;
    }
  }
}

// Page 4 holds six layer checkboxes, two to a row, and the button that opens the whole-field map.
void frmWizBattleStage::BuildAuxiliaryPage() {
  QWidget* page = Page(4);
  auto* frame = new QGroupBox(QString::fromUtf8("묘사요소"), page);
  frame->setObjectName("fraDrawOption");
  frame->setGeometry(6, 6, 337, 88);
  for (int i = 0; i < 6; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(kLayers[i].boxCaption), frame);
    c->setObjectName(kLayers[i].box);
    // Box i goes to x 12 + (i % 2) * 160 and y 20 + (i / 2) * 22. For example, box 5 sits at 172,
    // 64.
    c->setGeometry(12 + (i % 2) * 160, 20 + (i / 2) * 22, 150, 20);
    // The load state is set before connecting, so it does not call chkDraw_Click.
    c->setChecked(kLayerAtLoad[i]);
    // toggled, not clicked, is used, so a setChecked from the menu item also reaches
    // chkDraw_Click.
    connect(c, &QCheckBox::toggled, this, [this, i] { Handle([this, i] { chkDraw_Click(i); }); });
    chkDraw[static_cast<std::size_t>(i)] = c;
  }
  // Opens the map through cmdMap_Click, the same handler as the menu's map item.
  cmdMap = Button(page, "cmdMap", "전체도(&M)…", 6, 100, 121, 24);
  connect(cmdMap, &QPushButton::clicked, this, [this] { Handle([this] { cmdMap_Click(); }); });
}

void frmWizBattleStage::BuildTopTilePage() {
  // The cell-top page: its tab is never shown.
  optProperty9 = new QPushButton(QString::fromUtf8("셀 윗면 "), this);
  // Checkable like the visible tab buttons, so the group can mark it as the selected tab when it
  // is chosen.
  optProperty9->setObjectName("optProperty_9");
  optProperty9->setCheckable(true);
  // One of the window's tabs, though never shown.
  if (QButtonGroup* tabs = optProperty.front()->group()) tabs->addButton(optProperty9, 9);
  optProperty9->setAutoDefault(false);
  optProperty9->hide();
  connect(optProperty9, &QPushButton::clicked, this, [this] { Handle([this] { optProperty_Click(9); }); });
  // A frame the same size as the other pages, holding the top-tile palette: source 2, element 0,
  // with 32-pixel-high tiles.
  pfrProperty9 = new QFrame(this);
  pfrProperty9->setObjectName("pfrProperty_9");
  pfrProperty9->setGeometry(0, kPageTop, kPageWidth, kPageHeight);
  pfrProperty9->hide();
  topPalette = BuildSheet(pfrProperty9, 2, "CellTop", 0, 32);

  // What the three sources share: the box, its button, the hidden path of
  // the picture the next save copies, drops and double clicks.
  for (int n = 1; n <= kSources; ++n) {
    // This loop dereferences txtSourcePathN and cmdSourcePathN for every source. The general page
    // and both palettes must therefore already exist, which is why this builder runs after them.
    auto i = static_cast<std::size_t>(n);
    txtSourcePathN[i]->setObjectName(QString("txtSourcePath_%1").arg(n));
    txtSourcePathN[i]->Events()->AcceptFileDrops(true);
    // The hidden label is a sibling of the box, so it stays on the same page.
    lblSourceTempPathN[i] = new QLabel(txtSourcePathN[i]->parentWidget());
    lblSourceTempPathN[i]->setObjectName(QString("lblSourceTempPath_%1").arg(n));
    lblSourceTempPathN[i]->hide();
    connect(cmdSourcePathN[i], &QPushButton::clicked, this,
            [this, n] { Handle([this, n] { cmdSourcePath_Click(n); }); });
    connect(txtSourcePathN[i]->Events(), &ControlEvents::DblClick, this,
            [this, n] { Handle([this, n] { cmdSourcePath_Click(n); }); });
    connect(txtSourcePathN[i]->Events(), &ControlEvents::FilesDropped, this,
            [this, n](const std::vector<std::string>& f) { Handle([&] { txtSourcePath_DragDrop(n, f); }); });
    // Any edit to a path, typed or set in code, calls Changing(false).
    connect(txtSourcePathN[i], &QLineEdit::textChanged, this, [this] { Handle([this] { Changing(false); }); });
  }
  // Source 2 is the top palette and source 3 the side palette. Dropping files on a palette picture
  // acts like dropping them on that source's box.
  for (BattleTilePalette* p : {topPalette.get(), sidePalette.get()}) {
    const int n = p == topPalette.get() ? 2 : 3;
    // Mouse and other events on the palette picture also go through this window's eventFilter.
    p->picSource->installEventFilter(this);
    auto* events = new ControlEvents(p->picSource);
    events->AcceptFileDrops(true);
    connect(events, &ControlEvents::FilesDropped, this,
            [this, n](const std::vector<std::string>& f) { Handle([&] { txtSourcePath_DragDrop(n, f); }); });
    connect(p->vsc, &QScrollBar::valueChanged, this, [p](int v) { p->Scrolled(v); });
  }
}

void frmWizBattleStage::BuildFieldView() {
  picScreen = new PictureBox(this);
  picScreen->setObjectName("picScreen");
  picScreen->SetBackColor(0);
  // The field view sits just right of the pages. Mouse tracking delivers moves with no button
  // pressed, and ClickFocus gives it keyboard focus only when clicked.
  picScreen->setGeometry(kPageWidth + 2, 6, kViewWidth, kViewHeight);
  picScreen->setMouseTracking(true);
  picScreen->setFocusPolicy(Qt::ClickFocus);
  picScreen->installEventFilter(this);
  shpCursor = new QFrame(picScreen);
  shpCursor->setObjectName("shpCursor");
  shpCursor->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The cursor frame starts out of sight at -100, -100 until something moves it. It lets mouse
  // events through to picScreen.
  shpCursor->setGeometry(-100, -100, 64, 16);
  // The shadow label is created first and sits one pixel down and right of lblCursor. Since later
  // siblings stack on top, the white text is drawn over the dark one.
  lblCursorShadow = new QLabel(picScreen);
  lblCursorShadow->setObjectName("lblCursorShadow");
  lblCursorShadow->setStyleSheet("color: rgb(64, 64, 64);");
  lblCursorShadow->setGeometry(5, 5, 120, 14);
  lblCursorShadow->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblCursor = new QLabel(picScreen);
  lblCursor->setObjectName("lblCursor");
  lblCursor->setStyleSheet("color: white;");
  lblCursor->setGeometry(4, 4, 120, 14);
  lblCursor->setAttribute(Qt::WA_TransparentForMouseEvents);

  fraControl = new QGroupBox(this);
  fraControl->setObjectName("fraControl");
  fraControl->setGeometry(kPageWidth + 2, kViewHeight + 12, 104, 188);
  // Index i ties together the button's place, its caption and the cmdKeyMove_Click argument. The
  // four form a 2 x 2 block of 46 x 24 buttons.
  const struct { int x, y; } keyPlaces[] = {{4, 40}, {4, 14}, {54, 40}, {54, 14}};
  const char* const keyCaptions[] = {"서쪽", "북쪽", "남쪽", "동쪽"};
  for (int i = 0; i < 4; ++i) {
    auto* b =
        Button(fraControl, QString("cmdKeyMove_%1").arg(i), keyCaptions[i], keyPlaces[i].x, keyPlaces[i].y, 46, 24);
    connect(b, &QPushButton::clicked, this, [this, i] { Handle([this, i] { cmdKeyMove_Click(i); }); });
    cmdKeyMove[static_cast<std::size_t>(i)] = b;
  }
  const char* const draws[] = {"되돌리기", "치환", "초기화"};
  for (int i = 0; i < 3; ++i) {
    // The buttons are stacked 30 apart at y 80, 110 and 140, and all start disabled.
    auto* b = Button(fraControl, QString("cmdDraw_%1").arg(i), draws[i], 4, 80 + i * 30, 96, 26);
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, [this, i] { Handle([this, i] { cmdDraw_Click(i); }); });
    cmdDraw[static_cast<std::size_t>(i)] = b;
  }
}

void frmWizBattleStage::BuildInfoPanel() {
  // The panel sits beside the control frame: the page width, a 2-pixel gap, then the frame's 104
  // width plus 4.
  const int left = kPageWidth + 2 + 108;  // 462
  Label(this, "선택 위치의 상세정보 :", left, 274, 200)->setObjectName("lblFieldInfoTitle");
  pfrFieldInfo = new QFrame(this);
  pfrFieldInfo->setObjectName("pfrFieldInfo");
  pfrFieldInfo->setFrameShape(QFrame::Box);
  pfrFieldInfo->setGeometry(left, 292, 373, 164);
  Label(pfrFieldInfo, "지형 :", 12, 6, 73, 13);
  picCellSide = new PictureBox(pfrFieldInfo);
  picCellSide->setObjectName("picCellSide");
  picCellSide->SetBackColor(0);
  picCellSide->setGeometry(12, 20, 68, 132);
  Label(pfrFieldInfo, "오브젝트 :", 102, 6, 73, 13);
  picObject = new PictureBox(pfrFieldInfo);
  picObject->setObjectName("picObject");
  picObject->SetBackColor(0);
  picObject->setGeometry(102, 20, 68, 132);
  chkWalkable = new QCheckBox(QString::fromUtf8("이 장소는 통행가능"), pfrFieldInfo);
  chkWalkable->setObjectName("chkWalkable");
  chkWalkable->setGeometry(186, 30, 163, 16);
  connect(chkWalkable, &QCheckBox::clicked, this, [this] { Handle([this] { chkWalkable_Click(); }); });
  Label(pfrFieldInfo, "유닛번호 :", 186, 54, 139, 13);
  txtUnitNumber = new QLineEdit(pfrFieldInfo);
  txtUnitNumber->setObjectName("txtUnitNumber");
  txtUnitNumber->setReadOnly(true);
  txtUnitNumber->setFocusPolicy(Qt::NoFocus);
  txtUnitNumber->setGeometry(186, 68, 68, 18);
  // The read-only box gets the button colour as its base, so it does not look like an editable
  // field.
  QPalette p = txtUnitNumber->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  txtUnitNumber->setPalette(p);
  Label(pfrFieldInfo, "유닛의 방향 :", 186, 97, 163, 13);
  const struct { int x, y; } facingPlaces[] = {{186, 131}, {220, 131}, {220, 111}, {186, 111}};
  for (int i = 0; i < 4; ++i) {
    auto* b = Button(pfrFieldInfo, QString("optUnitDirection_%1").arg(i), kFacings[i], facingPlaces[i].x,
                     facingPlaces[i].y, 34, 20);
    // The facing buttons are checkable and start disabled.
    b->setCheckable(true);
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, [this, i] { Handle([this, i] { optUnitDirection_Click(i); }); });
    optUnitDirection[static_cast<std::size_t>(i)] = b;
  }
  Label(pfrFieldInfo, "좌표 :", 294, 6, 37, 13)->setObjectName("lblCenterTitle");
  lblCenter = Label(pfrFieldInfo, "", 330, 6, 40, 13);
  lblCenter->setObjectName("lblCenter");

  // Outside the visible area: written by the panel, edited by nothing.
  cmbObjectType = new QComboBox(this);
  cmbObjectType->setObjectName("cmbObjectType");
  cmbObjectType->setGeometry(-400, -400, 100, 20);
  // The item order gives each object type its combo index.
  for (const char* t : {"없음", "장해물", "무기", "방어기구", "소모품", "키 아이템"})
    cmbObjectType->addItem(QString::fromUtf8(t));
  txtObject = new QLineEdit(this);
  txtObject->setObjectName("txtObject");
  txtObject->setGeometry(-400, -370, 100, 20);
}

void frmWizBattleStage::BuildFieldMenu() {
  mnuPopField = new QMenu(QString::fromUtf8("필드(&D)"), this);
  mnuPopField->setObjectName("mnuPopField");
  // The dropper item is disabled and has no handler.
  QAction* dropper = mnuPopField->addAction(QString::fromUtf8("스포이트(&G)"));
  dropper->setEnabled(false);
  mnuPopField->addSeparator();
  // Each item made here is named, checkable and added to the menu in call order.
  auto item = [this](const char* name, const char* caption) {
    QAction* a = mnuPopField->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    return a;
  };
  mnuDrawBG = item("mnuDrawBG", "배경(&B)");
  mnuDrawTop = item("mnuDrawTop", "셀 윗면 (&T)");
  // Background and top both start checked but cannot be changed from the menu.
  for (QAction* a : {mnuDrawBG, mnuDrawTop}) {
    a->setChecked(true);
    a->setEnabled(false);
  }
  connect(mnuDrawBG, &QAction::triggered, this, [this] {
    Handle([this] {
      cBattleField->DrawBG = mnuDrawBG->isChecked();
      Redraw();
    });
  });
  connect(mnuDrawTop, &QAction::triggered, this, [this] {
    Handle([this] {
      cBattleField->DrawTop = mnuDrawTop->isChecked();
      Redraw();
    });
  });
  for (int i = 0; i < 6; ++i) {
    QAction* a = item(kLayers[i].item, kLayers[i].itemCaption);
    a->setChecked(kLayerAtLoad[i]);
    connect(a, &QAction::triggered, this, [this, i] {
      Handle([this, i] {
        auto box = chkDraw[static_cast<std::size_t>(i)];
        // Flipping the box fires its toggled signal, which runs chkDraw_Click. The triggered
        // action has already flipped its own check mark, so the next line sets it back to the
        // box's state.
        box->setChecked(!box->isChecked());
        // The item shows the box, whatever the box did with the click.
        mnuDraw[static_cast<std::size_t>(i)]->setChecked(box->isChecked());
      });
    });
    mnuDraw[static_cast<std::size_t>(i)] = a;
  }
  mnuPopField->addSeparator();
  mnuFieldAutoRefresh = item("mnuFieldAutoRefresh", "자동갱신(&R)");
  mnuFieldAutoRefresh->setChecked(true);
  // Unchecking the item stops the refresh timer; checking it restarts the timer.
  connect(mnuFieldAutoRefresh, &QAction::triggered, this,
          [this] { Handle([this] { tmrRefresh->SetEnabled(mnuFieldAutoRefresh->isChecked()); }); });
  mnuPopField->addSeparator();
  mnuFieldSnap = mnuPopField->addAction(QString::fromUtf8("스냅(&H)"));
  mnuFieldSnap->setObjectName("mnuFieldSnap");
  connect(mnuFieldSnap, &QAction::triggered, this, [this] { Handle([this] { mnuFieldSnap_Click(); }); });
  mnuPopField->addSeparator();
  mnuFieldAtlas = mnuPopField->addAction(QString::fromUtf8("전체도의 표시(&A)…"));
  mnuFieldAtlas->setObjectName("mnuFieldAtlas");
  connect(mnuFieldAtlas, &QAction::triggered, this, [this] { Handle([this] { cmdMap_Click(); }); });
}

// Covers root and every descendant that exists at the time of the call. Widgets created later are
// not watched, so this runs after the builders.
void frmWizBattleStage::WatchKeys(QWidget* root) {
  root->installEventFilter(this);
  for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
}

}  // namespace gv
