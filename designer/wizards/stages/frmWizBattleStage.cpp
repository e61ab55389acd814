#include "designer/wizards/stages/frmWizBattleStage.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <new>

#include "battle/clsGorvBattleField.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "designer/wizards/ClockTimer.h"
#include "designer/shell/ControlEvents.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "designer/wizards/stages/frmWizBattleStageMap.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "resources/clsResBattleField.h"

namespace gv {
namespace {

constexpr int kPageWidth = 352;
constexpr int kPageHeight = 400;
constexpr int kViewWidth = 480;
constexpr int kViewHeight = 256;
constexpr int kProgressHeight = 13;
constexpr int kTabWidth = 56;
constexpr int kPlayerBase = 100;
constexpr int kEnemyBase = 101;
constexpr const char* kWord = "전투 스테이지";

// Tools: the page index of the selected tab.
constexpr std::int16_t kToolTerrain = 1, kToolObject = 2, kToolUnit = 3;

struct SourceShape {
  int width;
  int height;
  std::int32_t limit;
};
const SourceShape kSourceShapes[] = {{0, 0, 0},
                                     {480, 1024, clsResBattleField::MaxResourceSize1()},
                                     {320, 256, clsResBattleField::MaxResourceSize2()},
                                     {320, 1024, clsResBattleField::MaxResourceSize3()}};

// The layers the six check boxes switch, in their order.
bool clsGorvBattleField::*const kLayerFlags[] = {&clsGorvBattleField::DrawSide,       &clsGorvBattleField::DrawObject,
                                                 &clsGorvBattleField::DrawUnit,       &clsGorvBattleField::DrawNumber,
                                                 &clsGorvBattleField::DrawSubPointer, &clsGorvBattleField::DrawStop};
struct LayerNames {
  const char* box;
  const char* boxCaption;
  const char* item;
  const char* itemCaption;
};
const LayerNames kLayers[] = {{"chkDrawSide", "지형(&C)", "mnuDrawSide", "지형(&C)"},
                              {"chkDrawObject", "오브젝트(&O)", "mnuDrawObject", "오브젝트(&O)"},
                              {"chkDrawUnit", "유닛(&U)", "mnuDrawUnit", "유닛(&U)"},
                              {"chkDrawNumber", "유닛 번호(&N)", "mnuDrawNumber", "유닛번호(&N)"},
                              {"chkDrawSubPointer", "보조 포인터(&P)", "mnuDrawSubPointer", "보조 포인터(&P)"},
                              {"chkDrawStop", "통행금지(&S)", "mnuDrawStop", "통행금지(&S)"}};
// What the layers show when the window opens.
constexpr bool kLayerAtLoad[] = {true, true, true, true, false, false};

const char* const kFacings[] = {"남쪽", "동쪽", "북쪽", "서쪽"};

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

WizardKind BattleStageKind() {
  WizardKind k = WizardKind::Of(ResourceKind::BattleStage, kWord, {"전반", "지형", "오브젝트", "유닛", "보조기능"},
                                kPageWidth, kPageHeight);
  k.tabWidth = kTabWidth;
  k.showPlay = true;
  k.playFollowsSave = false;
  return k;
}

QLabel* Label(QWidget* parent, const char* caption, int x, int y, int w, int h = 14) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  l->setGeometry(x, y, w, h);
  return l;
}

QPushButton* Button(QWidget* parent, const QString& name, const char* caption, int x, int y, int w, int h) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setGeometry(x, y, w, h);
  return b;
}

// "유닛１" to "유닛８": full-width digits.
QString UnitCaption(int slot) { return QString::fromUtf8("유닛") + QChar(0xFF10 + slot); }

// The buttons as the old window system numbered them: left 1, right 2, middle 4.
int VbButtons(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int VbShift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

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

// Round to the nearest whole number, halves to even, as the field's own
// conversions do.
int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }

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
  cBattleField = std::make_unique<clsGorvBattleField>();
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
  EnableEditor(false);
  // Changing has run under the set-up; the new stage is not changed.
  RestoreChanged(false);
  pgbLoad->setValue(0);
  WatchKeys(this);
}

frmWizBattleStage::~frmWizBattleStage() {
  if (cBattleField) cBattleField->vPicControl = nullptr;
}

clsResBattleField& frmWizBattleStage::Stage() { return cBattleField->File(); }

clsResBase& frmWizBattleStage::Resource() { return cBattleField->File(); }

// ---- building the pages ----

void frmWizBattleStage::BuildGeneralPage() {
  QWidget* page = Page(0);
  PlaceTitleRow(8, 8, 80, 220);
  Label(page, "배경 그래픽 :", 8, 39, 80);
  txtSourcePathN[1] = new FieldTextBox(page);
  txtSourcePathN[1]->setGeometry(88, 36, 220, 20);
  cmdSourcePathN[1] = Button(page, "cmdSourcePath_1", "…", 310, 36, 20, 20);
  imgSource1 = new ImageBox(page);
  imgSource1->setObjectName("imgSource_1");
  imgSource1->SetStretch(true);
  imgSource1->setFrameShape(QFrame::Box);
  imgSource1->setGeometry(88, 60, 124, 244);
  auto* imgEvents = new ControlEvents(imgSource1);
  imgEvents->AcceptFileDrops(true);
  connect(imgEvents, &ControlEvents::DblClick, this, [this] { Handle([this] { cmdSourcePath_Click(1); }); });
  connect(imgEvents, &ControlEvents::FilesDropped, this,
          [this](const std::vector<std::string>& f) { Handle([&] { txtSourcePath_DragDrop(1, f); }); });

  clsResBattleField& stage = Stage();
  cellsX_ = AddField<NumberField>(
      page, FieldName{"CellsX", "X축 셀수  :"}, NumberSpec{NumberCheck::Integer, 8, 32, 16, "X축 셀수 "},
      BindNumber(stage, &clsResBattleField::FieldCellsX, &clsResBattleField::SetFieldCellsX));
  cellsX_->Place(8, 314, 80, 40);
  cellsY_ = AddField<NumberField>(
      page, FieldName{"CellsY", "Y축 셀수  :"}, NumberSpec{NumberCheck::Integer, 8, 32, 16, "Y축 셀수 "},
      BindNumber(stage, &clsResBattleField::FieldCellsY, &clsResBattleField::SetFieldCellsY));
  cellsY_->Place(176, 314, 80, 40);
  bgm_ = AddField<LinkField>(
      page, FieldName{"BGM", "배경음악 :"}, ResourceKind::Music, true, true,
      BindText(static_cast<clsResStage&>(stage), &clsResStage::StageBGM, &clsResStage::SetStageBGM));
  bgm_->Place(8, 342, 80, 196);
}

void frmWizBattleStage::BuildTerrainPage() {
  sidePalette = BuildSheet(Page(1), 3, "CellSide", 1, 128);
  QGroupBox* info = fraCellInfo[1];
  clsResBattleField& stage = Stage();
  auto tile = [this] { return cBattleField->SelectedCellSide; };
  using Getter = std::int16_t (clsResBattleField::*)(std::int16_t) const;
  using Setter = void (clsResBattleField::*)(std::int16_t, std::int16_t);
  struct Row {
    const char* name;
    int index;
    const char* caption;
    Getter get;
    Setter set;
    std::int32_t min, max;
    const char* title;
  };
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
    tileFields_.push_back(f);
    ++n;
  }
  chkFloatingRandom = new QCheckBox(QString::fromUtf8("불규칙 부유"), info);
  chkFloatingRandom->setObjectName("chkFloatingRandom");
  chkFloatingRandom->setGeometry(columnLeft[2], 16 + 3 * 19, 104, 18);
  connect(chkFloatingRandom, &QCheckBox::clicked, this, [this] { Handle([this] { chkFloatingRandom_Click(); }); });
}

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
  info->setGeometry(6, palette->pfr->y() + palette->pfr->height() + 2, palette->pfr->width(), 96);
  fraCellInfo[static_cast<std::size_t>(element)] = info;
  return palette;
}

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
    const int team = t.first == 1 ? 1 : 2;
    connect(view, &QCheckBox::clicked, this, [this, team] { Handle([this, team] { chkViewBase_Click(team); }); });
    for (int k = 0; k < 9; ++k) {
      const int element = k < 8 ? t.first + k : t.base;
      const int y = t.top + 22 + k * 18;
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

void frmWizBattleStage::BuildAuxiliaryPage() {
  QWidget* page = Page(4);
  auto* frame = new QGroupBox(QString::fromUtf8("묘사요소"), page);
  frame->setObjectName("fraDrawOption");
  frame->setGeometry(6, 6, 337, 88);
  for (int i = 0; i < 6; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(kLayers[i].boxCaption), frame);
    c->setObjectName(kLayers[i].box);
    c->setGeometry(12 + (i % 2) * 160, 20 + (i / 2) * 22, 150, 20);
    c->setChecked(kLayerAtLoad[i]);
    connect(c, &QCheckBox::toggled, this, [this, i] { Handle([this, i] { chkDraw_Click(i); }); });
    chkDraw[static_cast<std::size_t>(i)] = c;
  }
  cmdMap = Button(page, "cmdMap", "전체도(&M)…", 6, 100, 121, 24);
  connect(cmdMap, &QPushButton::clicked, this, [this] { Handle([this] { cmdMap_Click(); }); });
}

void frmWizBattleStage::BuildTopTilePage() {
  // The cell-top page: its tab is never shown.
  optProperty9 = new QPushButton(QString::fromUtf8("셀 윗면 "), this);
  optProperty9->setObjectName("optProperty_9");
  optProperty9->setCheckable(true);
  // One of the window's tabs, though never shown.
  if (QButtonGroup* tabs = optProperty.front()->group()) tabs->addButton(optProperty9, 9);
  optProperty9->setAutoDefault(false);
  optProperty9->hide();
  connect(optProperty9, &QPushButton::clicked, this, [this] { Handle([this] { optProperty_Click(9); }); });
  pfrProperty9 = new QFrame(this);
  pfrProperty9->setObjectName("pfrProperty_9");
  pfrProperty9->setGeometry(0, kPageTop, kPageWidth, kPageHeight);
  pfrProperty9->hide();
  topPalette = BuildSheet(pfrProperty9, 2, "CellTop", 0, 32);

  // What the three sources share: the box, its button, the hidden path of
  // the picture the next save copies, drops and double clicks.
  for (int n = 1; n <= kSources; ++n) {
    auto i = static_cast<std::size_t>(n);
    txtSourcePathN[i]->setObjectName(QString("txtSourcePath_%1").arg(n));
    txtSourcePathN[i]->Events()->AcceptFileDrops(true);
    lblSourceTempPathN[i] = new QLabel(txtSourcePathN[i]->parentWidget());
    lblSourceTempPathN[i]->setObjectName(QString("lblSourceTempPath_%1").arg(n));
    lblSourceTempPathN[i]->hide();
    connect(cmdSourcePathN[i], &QPushButton::clicked, this,
            [this, n] { Handle([this, n] { cmdSourcePath_Click(n); }); });
    connect(txtSourcePathN[i]->Events(), &ControlEvents::DblClick, this,
            [this, n] { Handle([this, n] { cmdSourcePath_Click(n); }); });
    connect(txtSourcePathN[i]->Events(), &ControlEvents::FilesDropped, this,
            [this, n](const std::vector<std::string>& f) { Handle([&] { txtSourcePath_DragDrop(n, f); }); });
    connect(txtSourcePathN[i], &QLineEdit::textChanged, this, [this] { Handle([this] { Changing(false); }); });
  }
  for (BattleTilePalette* p : {topPalette.get(), sidePalette.get()}) {
    const int n = p == topPalette.get() ? 2 : 3;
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
  picScreen->setGeometry(kPageWidth + 2, 6, kViewWidth, kViewHeight);
  picScreen->setMouseTracking(true);
  picScreen->setFocusPolicy(Qt::ClickFocus);
  picScreen->installEventFilter(this);
  shpCursor = new QFrame(picScreen);
  shpCursor->setObjectName("shpCursor");
  shpCursor->setAttribute(Qt::WA_TransparentForMouseEvents);
  shpCursor->setGeometry(-100, -100, 64, 16);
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
    auto* b = Button(fraControl, QString("cmdDraw_%1").arg(i), draws[i], 4, 80 + i * 30, 96, 26);
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, [this, i] { Handle([this, i] { cmdDraw_Click(i); }); });
    cmdDraw[static_cast<std::size_t>(i)] = b;
  }
}

void frmWizBattleStage::BuildInfoPanel() {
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
  QPalette p = txtUnitNumber->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  txtUnitNumber->setPalette(p);
  Label(pfrFieldInfo, "유닛의 방향 :", 186, 97, 163, 13);
  const struct { int x, y; } facingPlaces[] = {{186, 131}, {220, 131}, {220, 111}, {186, 111}};
  for (int i = 0; i < 4; ++i) {
    auto* b = Button(pfrFieldInfo, QString("optUnitDirection_%1").arg(i), kFacings[i], facingPlaces[i].x,
                     facingPlaces[i].y, 34, 20);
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
  for (const char* t : {"없음", "장해물", "무기", "방어기구", "소모품", "키 아이템"})
    cmbObjectType->addItem(QString::fromUtf8(t));
  txtObject = new QLineEdit(this);
  txtObject->setObjectName("txtObject");
  txtObject->setGeometry(-400, -370, 100, 20);
}

void frmWizBattleStage::BuildFieldMenu() {
  mnuPopField = new QMenu(QString::fromUtf8("필드(&D)"), this);
  mnuPopField->setObjectName("mnuPopField");
  QAction* dropper = mnuPopField->addAction(QString::fromUtf8("스포이트(&G)"));
  dropper->setEnabled(false);
  mnuPopField->addSeparator();
  auto item = [this](const char* name, const char* caption) {
    QAction* a = mnuPopField->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    return a;
  };
  mnuDrawBG = item("mnuDrawBG", "배경(&B)");
  mnuDrawTop = item("mnuDrawTop", "셀 윗면 (&T)");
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

void frmWizBattleStage::WatchKeys(QWidget* root) {
  root->installEventFilter(this);
  for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
}

// ---- set-up, load, save ----

void frmWizBattleStage::SetUpFields() {
  for (int n = 1; n <= kSources; ++n) {
    txtSourcePathN[static_cast<std::size_t>(n)]->clear();
    lblSourceTempPathN[static_cast<std::size_t>(n)]->clear();
  }
  bgm_->SetText("");
  cellsX_->Set(16);
  cellsY_->Set(16);
  pgbLoad->setValue(2);

  clsGorvBattleField& field = *cBattleField;
  field.vPicControl = picScreen;
  field.vLblControl = [this](const std::string& t) { SetCursorText(t); };
  field.vLblControl2 = [this](const std::string& t) { lblCenter->setText(Q(t)); };
  field.vPgbControl = [this](float v) { pgbLoad->setValue(static_cast<int>(v)); };
  field.InitSettingBattleField(true, TrimFixedString(WorkFolder));
  SelectedCellSide(0);
  SelectedEnemy(0);
  SelectedPlayer(0);

  field.DrawBG = field.DrawTop = true;
  for (int i = 0; i < 6; ++i) field.*kLayerFlags[i] = kLayerAtLoad[i];
  pgbLoad->setValue(100);
}

void frmWizBattleStage::ShowObject() {
  clsResBattleField& stage = Stage();
  ShowCompanion(1, stage.TempFilePath1());
  ShowCompanion(3, stage.TempFilePath3());
  bgm_->Show();
  chkViewBase1->setChecked(stage.StageViewBase1() != 0);
  chkViewBase2->setChecked(stage.StageViewBase2() != 0);
  cellsX_->Show();
  cellsY_->Show();
  // The selected tile's fields show the loaded stage's values.
  ShowTileProperties();
  Changing(true);
}

bool frmWizBattleStage::ShowCompanion(int index, const std::string& companion) {
  auto i = static_cast<std::size_t>(index);
  TrueColorImage picture = FileExists(companion) ? ReadPicture(companion) : TrueColorImage{};
  if (picture.IsEmpty()) {
    // Without the picture the stage cannot be drawn or saved until one is imported.
    CompanionUnreadable(companion);
    lblSourceTempPathN[i]->clear();
    txtSourcePathN[i]->clear();
    return false;
  }
  lblSourceTempPathN[i]->setText(Q(companion));
  txtSourcePathN[i]->setText(Q(Texts().sourceMarker));
  ShowSourcePicture(index, picture);
  return true;
}

void frmWizBattleStage::ShowSourcePicture(int index, const TrueColorImage& picture) {
  if (index == 1) {
    imgSource1->SetPicture(picture);
  } else {
    BattleTilePalette& p = index == 2 ? *topPalette : *sidePalette;
    p.picSource->SetPicture(picture);
    p.picSource->show();
    p.vsc->setEnabled(true);
  }
}

bool frmWizBattleStage::SourcesSet() const {
  return !TrimFixedString(S(txtSourcePathN[1]->text())).empty() &&
         !TrimFixedString(S(txtSourcePathN[3]->text())).empty();
}

bool frmWizBattleStage::SaveAllowed() {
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

void frmWizBattleStage::Changing() { Changing(false); }

void frmWizBattleStage::Changing(bool aUnitChanged) {
  WizardFrame::Changing();
  cmdPlay->setEnabled(SourcesSet());
  if (aUnitChanged) ShowUnitPositions();
}

void frmWizBattleStage::ShowUnitPositions() {
  clsResBattleField& stage = Stage();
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
    lblUnitInfo[element]->setText(Q(text));
  };
  for (int i = 1; i <= 16; ++i)
    show(i, static_cast<std::int16_t>((i - 1) / 8 + 1), static_cast<std::int16_t>((i - 1) % 8 + 1));
  show(kPlayerBase, 1, kPlayerBase);
  show(kEnemyBase, 2, kEnemyBase - 8);
}

void frmWizBattleStage::Form_Unload() {
  tmrRefresh->SetEnabled(false);
  if (mapWindow_) mapWindow_->close();
  WizardFrame::Form_Unload();
}

// ---- tabs ----

void frmWizBattleStage::optProperty_Click(int index) {
  WizardFrame::optProperty_Click(index);
  pfrProperty9->setVisible(index == 9);
  // The object page is the terrain page: the object tool paints the same palette's numbers.
  if (index == kToolObject) {
    Page(kToolObject)->hide();
    Page(kToolTerrain)->show();
  }
  cBattleField->SelectedPenType = static_cast<std::int16_t>(index);
}

// ---- sources ----

void frmWizBattleStage::cmdSourcePath_Click(int index) { SetSource(index, false, ""); }

void frmWizBattleStage::txtSourcePath_DragDrop(int index, const std::vector<std::string>& files) {
  if (files.empty()) return;
  if (Q(FileExtension(files.front())).compare("bmp", Qt::CaseInsensitive) == 0) {
    SetSource(index, true, files.front());
  } else {
    WizardBeep();
  }
}

void frmWizBattleStage::SetSource(int index, bool dropped, const std::string& given) {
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
    if (!SourceImport(Texts()).CheckSize(*path, picture, shape.width, shape.height)) return;
    // Every picture of a battle stage is the field's.
    if (!SourceImport(Texts()).CheckFieldPicture(*path)) return;
    Stage().SetSourcePath(*path);
    ShowSourcePicture(index, picture);
    txtSourcePathN[i]->setText(Q(*path));
    lblSourceTempPathN[i]->setText(Q(*path));
    Changing(false);
  } catch (const std::exception&) {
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
  FieldInfoView();
}

// ---- the field view ----

void frmWizBattleStage::cmdPlay_Click() {
  Hourglass wait(this);
  // Preparing the view is no edit: the changed flag and the save button stay as they were.
  FrameState kept = NoteState();
  try {
    LoadFieldGraphics();
    EnableEditor(true);
    setFixedSize(kPageWidth + kViewWidth + 6, kPageTop + kPageHeight + kProgressHeight + 14);
    RestoreState(kept);
  } catch (const std::exception& e) {
    int number = err::InvalidCall;
    std::string description = e.what();
    if (const auto* r = dynamic_cast<const RunError*>(&e)) {
      number = r->Number();
      description = r->Description();
    } else if (dynamic_cast<const std::bad_alloc*>(&e)) {
      number = 480;
    }
    std::string text = number == 480 ? "메모리 부족 때문에 작업을 계속할 수 없습니다.(" + std::to_string(number) +
                                           ")\r\n다른 어플리케이션, 윈도우등을 닫고 메모리를 확보해주세요."
                                     : ToFullWidth(description) + "(" + std::to_string(number) + ")";
    MsgBox(text, mb::OkOnly, kWord);
    EnableEditor(false);
    RestoreState(kept);
  }
}

void frmWizBattleStage::EnableEditor(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{picScreen, fraControl, pfrFieldInfo}) w->setEnabled(on);
  Changing(true);
  for (auto& [element, opt] : optUnit) opt->setEnabled(on);
  for (QCheckBox* c : chkDraw) c->setEnabled(on);
  tmrRefresh->SetEnabled(on && mnuFieldAutoRefresh->isChecked());
  cmdMap->setEnabled(on);
  optProperty[kToolObject]->setEnabled(on);
  cmdDraw[1]->setEnabled(on);
  cmdDraw[2]->setEnabled(on);
}

void frmWizBattleStage::Redraw() { cBattleField->ReDrawField(true, false, 0, 0, 0, 0); }

bool frmWizBattleStage::CellAt(float x, float y, std::int16_t& cx, std::int16_t& cy) {
  cx = cBattleField->GetCursorPositionX(x, y, 0);
  cy = cBattleField->GetCursorPositionY(x, y, 0);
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

void frmWizBattleStage::picScreen_MouseDown(int button, int shift, float x, float y) {
  SkipNextMouseMove = true;
  std::int16_t cx = 0, cy = 0;
  if (button == 1) {
    const bool inside = CellAt(x, y, cx, cy);
    const std::int16_t tool = cBattleField->SelectedPenType;
    if (!inside) return;
    if (tool == kToolTerrain || tool == kToolObject) {
      PaintCell(tool, cx, cy);
    } else if (tool == kToolUnit) {
      PlaceUnit(cx, cy);
    }
  } else if (button == 2) {
    if (shift != 0) {
      ShowFieldMenu(QCursor::pos());
      return;
    }
    CellAt(x, y, cx, cy);
    cBattleField->FieldCenterWalk(cx, cy, 50, true);
    FieldInfoView();
  }
}

void frmWizBattleStage::PaintCell(std::int16_t kind, std::int16_t cx, std::int16_t cy) {
  clsResBattleField& stage = Stage();
  const std::int16_t tile = cBattleField->SelectedCellSide;
  const std::int16_t old =
      kind == kToolTerrain ? stage.FieldGraphicSideIndex(cx, cy) : stage.FieldGraphicObjectIndex(cx, cy);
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
  Changing(false);
}

void frmWizBattleStage::PlaceUnit(std::int16_t cx, std::int16_t cy) {
  clsResBattleField& stage = Stage();
  const std::int16_t unit = cBattleField->SelectedPlayer;
  // No unit chosen yet: there is nothing to place or remove.
  if (unit == 0) return;
  const std::int16_t old = stage.FieldUnitIndex(cx, cy);
  if (old != unit && old != 0) return;
  std::int16_t ux = -1, uy = -1;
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

void frmWizBattleStage::picScreen_MouseMove(int button, int shift, float x, float y) {
  if (SkipNextMouseMove) {
    SkipNextMouseMove = false;
    return;
  }
  clsGorvBattleField& field = *cBattleField;
  field.CursorPosX = field.GetCursorPositionX(x, y, 0);
  field.CursorPosY = field.GetCursorPositionY(x, y, 0);
  SetCursorText(std::to_string(field.CursorPosX) + "," + std::to_string(field.CursorPosY));
  const int r = Whole(y + 8) / 16;
  const int odd = r % 2;
  const int c = Whole(x + 48 - static_cast<float>(odd * 32)) / 64;
  shpCursor->setGeometry(c * 64 - 48 + odd * 32, r * 16 - 8, 64, 16);
  if (button == 1) {
    // Dragging paints with the terrain and object tools, never with the unit tool.
    if (field.SelectedPenType != kToolUnit) picScreen_MouseDown(button, shift, x, y);
  } else {
    picScreen_MouseDown(button, shift, x, y);
  }
}

void frmWizBattleStage::SetCursorText(const std::string& text) {
  lblCursor->setText(Q(text));
  picScreen->setToolTip(lblCursor->text());
  lblCursorShadow->setText(lblCursor->text());
}

void frmWizBattleStage::ShowFieldMenu(const QPoint& globalPos) { mnuPopField->popup(globalPos); }

void frmWizBattleStage::Form_KeyDown(int keyCode, int /*shift*/) {
  if (!picScreen->isEnabled()) return;
  switch (keyCode) {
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
      // A click on the view's centre cell.
      if (tool == kToolTerrain || tool == kToolObject || tool == kToolUnit) picScreen_MouseDown(1, 0, 224, 164);
      break;
    }
    default:
      break;
  }
}

void frmWizBattleStage::cmdKeyMove_Click(int index) {
  static const int dx[] = {-1, 0, 0, 1};
  static const int dy[] = {0, -1, 1, 0};
  auto x = static_cast<std::int16_t>(cBattleField->CenterPosX + dx[index & 3]);
  auto y = static_cast<std::int16_t>(cBattleField->CenterPosY + dy[index & 3]);
  cBattleField->FieldCenter(x, y, true, false);
  FieldInfoView();
}

void frmWizBattleStage::optUnit_Click(int index) { SelectedPlayer(static_cast<std::int16_t>(index)); }

void frmWizBattleStage::optUnitDirection_Click(int index) {
  Stage().SetFieldUnitDirection(cBattleField->CenterPosX, cBattleField->CenterPosY, static_cast<std::int16_t>(index));
  Redraw();
  FieldInfoView();
  Changing(false);
}

void frmWizBattleStage::cmdDraw_Click(int index) {
  clsResBattleField& stage = Stage();
  const std::int16_t tool = cBattleField->SelectedPenType;
  if (index == 0) {
    if (UndoKind == kToolTerrain) {
      stage.SetFieldGraphicSideIndex(UndoCellX, UndoCellY, UndoValue);
    } else if (UndoKind == kToolObject) {
      stage.SetFieldGraphicObjectIndex(UndoCellX, UndoCellY, UndoValue);
    } else if (UndoKind == kToolUnit) {
      if (UndoUnitX == -1 || UndoUnitY == -1) {
        stage.SetFieldUnitIndex(UndoCellX, UndoCellY, UndoValue);
      } else {
        const std::int16_t moved = stage.FieldUnitIndex(UndoCellX, UndoCellY);
        stage.SetFieldUnitIndex(UndoUnitX, UndoUnitY, moved);
        stage.SetFieldUnitIndex(UndoCellX, UndoCellY, UndoValue);
      }
    }
    cmdDraw[0]->setEnabled(false);
  } else {
    const std::int16_t s = cBattleField->SelectedCellSide;
    auto ask = [](const std::string& text, const char* title) {
      return MsgBox(text, mb::OkCancel | mb::DefaultButton2, title) == mb::Ok;
    };
    const std::string n = std::to_string(s);
    if (index == 1) {
      const char* title = "치환";
      if (tool == kToolTerrain) {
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
        if (ask("필드상의 유닛을 삭제합니다. 괜찮겠습니까？", title)) stage.FormatUnit(0);
      }
    }
  }
  Redraw();
  FieldInfoView();
  Changing(true);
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
  Stage().SetCellFloatingRandom(cBattleField->SelectedCellSide, chkFloatingRandom->isChecked() ? 1 : 0);
  Changing(false);
}

void frmWizBattleStage::chkWalkable_Click() {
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
  const auto x = static_cast<std::int16_t>(static_cast<std::uint8_t>(cBattleField->FieldCenterPosX()));
  const auto y = static_cast<std::int16_t>(static_cast<std::uint8_t>(cBattleField->FieldCenterPosY()));
  auto showTile = [this](int n, PictureBox* target) {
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
  cmbObjectType->setCurrentIndex(type < cmbObjectType->count() ? type : -1);
  txtObject->setText(QString::number(stage.FieldObjectFile(x, y)));
  chkWalkable->setChecked(stage.FieldWalkable(x, y));

  const std::int16_t unit = stage.FieldUnitIndex(x, y);
  std::string text;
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
  txtUnitNumber->setText(Q(text));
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
  if (now <= static_cast<std::int64_t>(field.LongTime) + 200) return;
  field.FrameCount = static_cast<std::int16_t>(field.FrameCount + 1 >= 4 ? 0 : field.FrameCount + 1);
  field.LongTime = static_cast<std::int32_t>(now);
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
  if (!picScreen->QtImage().save(Q(path), "BMP")) {
    MsgBox(path + " 파일을 저장할 수 없습니다.", mb::OkOnly | mb::Exclamation, kWord);
    return;
  }
  lastSnapshot_ = path;
}

void frmWizBattleStage::cmdMap_Click() {
  auto* map = new frmWizBattleStageMap(this);
  map->setAttribute(Qt::WA_DeleteOnClose);
  mapWindow_ = map;
  {
    Hourglass wait(this);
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
    bool first =
        widget && widget->window() == this && (widget == focus || (widget == this && (!focus || !isAncestorOf(focus))));
    if (first) {
      auto* key = static_cast<QKeyEvent*>(event);
      int code = VbKey(key->key());
      int shift = VbShift(key->modifiers());
      if (code >= 0) Handle([this, code, shift] { Form_KeyDown(code, shift); });
    }
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return WizardFrame::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const auto x = static_cast<float>(mouse->position().x());
  const auto y = static_cast<float>(mouse->position().y());
  if (watched == picScreen) {
    const int shift = VbShift(mouse->modifiers());
    if (type == QEvent::MouseButtonPress) {
      const int button = VbButtons(mouse->button());
      Handle([&] { picScreen_MouseDown(button, shift, x, y); });
    } else {
      const int buttons = VbButtons(mouse->buttons());
      Handle([&] { picScreen_MouseMove(buttons, shift, x, y); });
    }
    return false;
  }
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
