/*
 * Builds and runs the designer's main window in code: eight step pictures with their page and
 * resource-kind buttons, the resource file list and its commands, a guide pane, and the menus.
 * Every event goes through Handle. Project pages are built lazily into pages_ and shown or hidden
 * by their checkable buttons, with the menu items kept in step. Resource files open in wizard
 * windows that hold numbered slots. Edits call Changing, and save, Save As, project close and quit
 * all consult Changed. After a project closes the chooser runs from here, and a window close
 * during it becomes the chooser's reject.
 */
#include "designer/shell/frmShell.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDrag>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/HelpLinks.h"
#include "common/ui/QuestionMailLink.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WaitingLoad.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/FileListBox.h"
#include "designer/shell/GuideTexts.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/WizardWindow.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/ctlPanel.h"
#include "designer/shell/frmAboutGorvDesign.h"
#include "designer/shell/frmGorvOption.h"
#include "designer/shell/frmOpen.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/qt/FirstPaint.h"
#include "platform/qt/QtDialogs.h"

namespace gv {
namespace {

// Set by the constructor and returned by Instance(). The destructor clears it only while it still
// points at the window being destroyed.
frmShell* g_instance = nullptr;

// In pixels: the client width with the guide pane shown, the width without it (which is also the
// guide pane's left edge), and the client height.
constexpr int kGuideWidth = 666, kPlainWidth = 516, kClientHeight = 468;
// Windows of the designer loaded at once beyond which no wizard opens.
constexpr int kMostWindows = 12;
// A list that long takes no new file.
constexpr int kMostListFiles = 1000;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// One row per kind: its list caption and its button text. Kinds count from 1, so kind k reads row
// k - 1.
struct KindRow {
  const char* caption;
  const char* button;
};

// In the order of the resource kinds.
const KindRow kKinds[kResourceKindCount] = {{"전투 스테이지", "전투스테이지->"},
                                            {"거리 스테이지", "거리스테이지->"},
                                            {"대사 스테이지", "대사스테이지->"},
                                            {"적 팀", "적팀->"},
                                            {"유닛", "유닛->"},
                                            {"클래스", "클래스->"},
                                            {"전략", "전략->"},
                                            {"이펙트", "이펙트->"},
                                            {"무기", "무기->"},
                                            {"방어기구", "방어기구->"},
                                            {"소모품", "소모품->"},
                                            {"키 아이템", "키 아이템->"},
                                            {"뮤직", "뮤직->"},
                                            {"사운드", "사운드->"},
                                            {"동화 스테이지", "동화스테이지->"},
                                            {"장면 심볼", "장면->"}};

// The object names and captions of each page's button and menu item, indexed by the page's number.
struct PageRow {
  const char* button;
  const char* buttonCaption;
  const char* item;
  const char* itemCaption;
};

// In the order of the project pages.
const PageRow kPages[kProjectPageCount] = {
    {"chkProjectProperty", "기본사양", "mnuProjectProperty", "프로퍼티(&P)"},
    {"chkProjectPlayer", "주인공", "mnuProjectPlayer", "주인공 파티(&T)"},
    {"chkProjectStory", "스토리", "mnuProjectStory", "스토리(&S)"},
    {"chkProjectResource", "그래픽", "mnuProjectResource", "그래픽 일람(&G)"},
    {"chkProjectString", "용어", "mnuProjectString", "용어(&W)"},
    {"chkProjectCheck", "진행체크", "mnuProjectCheck", "진행 체크(&C)"},
    {"chkProjectTest", "테스트플레이", "mnuProjectTest", "테스트(&R)"},
    {"chkProjectBuild", "배포시나리오", "mnuProjectBuild", "배포 디스크 작성(&B)"}};

// One column of buttons under a step picture: a page button, a kind button
// (by number) or an empty panel (by height).
struct Cell {
  // The value of what decides how which is read: as a page number, as a kind number, or as a panel
  // height in pixels.
  enum { Page, Kind, Panel } what;
  int which;
};
// Each column is stacked top to bottom under its step picture and adds up to 96 pixels. Example:
// column 5 is kinds 1 to 3 at 32 each, and column 6 is one page (24), kind 15 (32) and a 40-pixel
// panel. The five Panel cells take pnlEmpty[0] to [4] in order.
const std::vector<Cell> kColumns[8] = {{{Cell::Page, 0}, {Cell::Page, 1}, {Cell::Page, 4}, {Cell::Panel, 24}},
                                       {{Cell::Page, 2}, {Cell::Kind, 16}, {Cell::Panel, 48}},
                                       {{Cell::Kind, 5}, {Cell::Kind, 6}, {Cell::Kind, 4}, {Cell::Kind, 7}},
                                       {{Cell::Kind, 9}, {Cell::Kind, 10}, {Cell::Kind, 11}, {Cell::Kind, 12}},
                                       {{Cell::Kind, 8}, {Cell::Kind, 13}, {Cell::Kind, 14}, {Cell::Panel, 24}},
                                       {{Cell::Kind, 1}, {Cell::Kind, 2}, {Cell::Kind, 3}},
                                       {{Cell::Page, 3}, {Cell::Kind, 15}, {Cell::Panel, 40}},
                                       {{Cell::Page, 5}, {Cell::Page, 6}, {Cell::Page, 7}, {Cell::Panel, 24}}};

// Kinds 1, 2, 3 and 15 are 32 pixels tall and every other kind 24, which is what brings each
// column in kColumns to 96.
int KindButtonHeight(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 15 ? 32 : 24; }

// Kind numbers map directly onto ResourceKind values, with no table in between.
ResourceKind KindOf(int k) { return static_cast<ResourceKind>(k); }

std::string TitleOf(const clsProjectGORV& info) { return TrimFixedString(info.ScenarioTitle()); }

// The designer's message boxes carry its title unless they name their own.
int Say(const std::string& text, int style = mb::OkOnly, const std::string& caption = kDesignerTitle) {
  return MsgBox(text, style, caption);
}

// A file name the user typed, as a path inside the given folder.
std::string JoinInFolder(const std::string& folder, const std::string& name) {
  return FolderWithSeparator(TrimFixedString(folder)) + name;
}

// Renames a file found without regard to letter case; a target that is not
// in a folder of its own is refused.
void RenameFile(const std::string& from, const std::string& to) {
  // An absolute target is required. The source name is matched without regard to case, and any
  // filesystem failure comes back through the error code and is raised as a PathFileAccess run
  // error rather than a filesystem exception.
  if (!IsAbsolutePath(to)) throw RunError(err::PathNotFound);
  std::error_code ec;
  std::filesystem::rename(ResolveNoCase(from), to, ec);
  if (ec) throw RunError(err::PathFileAccess);
}

void DragFileName(QWidget* source, const std::string& fileName) {
  // The drag carries only the file name, as plain text, and offers a copy. exec blocks until the
  // drop ends or is abandoned.
  auto* drag = new QDrag(source);
  auto* data = new QMimeData;
  data->setText(Q(fileName));
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

}  // namespace

// A static hook that can be reassigned; it starts as DragFileName and is called by
// flsResource_MouseMove.
std::function<void(QWidget*, const std::string&)> frmShell::StartListDrag = DragFileName;

frmShell::frmShell(QWidget* parent) : QMainWindow(parent) {
  // Registered before anything else is built, so Instance() already works while the controls are
  // made and while Form_Load runs.
  g_instance = this;
  setObjectName("frmShell");
  setFont(DesignerFont());
  setWindowIcon(DesignerIcon());
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  // The layout pins the window to the size of its central widget, so the user cannot resize the
  // main window.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  BuildControls();
  BuildMenus();
  PlaceControls();
  // Form_Load runs through Handle like any other event, and only after the controls and menus
  // exist, because it uses both.
  Handle([this] { Form_Load(); });
  // The step pictures are read once the window is on the screen: decoding
  // them was about a tenth of the work before its first paint.
  AfterFirstPaint(this, [window = QPointer<frmShell>(this)] {
    if (window) window->ShowStepPictures();
  });
}

frmShell::~frmShell() {
  if (g_instance == this) g_instance = nullptr;
}

frmShell* frmShell::Instance() { return g_instance; }

clsProjectUnitNames& frmShell::ProjectNames(std::int16_t index) {
  if (index < 0 || index > 2) RaiseSubscript();
  return Made(names_[static_cast<std::size_t>(index)]);
}

void frmShell::ResetProjectObjects() {
  // An object not made yet is new already.
  if (info_) *info_ = clsProjectGORV();
  if (story_) *story_ = clsProjectGorvSTORY();
  if (string_) *string_ = clsProjectGorvString();
  if (player1_) *player1_ = clsProjectGorvPlayer();
  if (player2_) *player2_ = clsProjectGorvPlayer();
  for (auto& n : names_)
    if (n) *n = clsProjectUnitNames();
}

std::string frmShell::ResTypeCaption(ResourceKind kind) {
  int k = static_cast<int>(kind);
  return k >= 1 && k <= kResourceKindCount ? kKinds[k - 1].caption : "";
}

std::string frmShell::ResTypeExtension(ResourceKind kind) { return ResourceExtension(kind); }

// ---- building the window ----

void frmShell::BuildControls() {
  Line1 = new QFrame(client);
  Line1->setObjectName("Line1");
  Line2 = new QFrame(client);
  Line2->setObjectName("Line2");
  // The shadow boxes first, so each picture stands over its box.
  for (int n = 2; n <= 16; n += 2) {
    // The even pictures are shadow boxes filled with the palette's dark colour. Each is placed 4
    // pixels right of and below its odd picture and is 222 tall, so the shadow also runs behind
    // that column's buttons.
    Picture[n] = new QLabel(client);
    Picture[n]->setObjectName(QString("Picture%1").arg(n));
    Picture[n]->setAutoFillBackground(true);
    QPalette p = Picture[n]->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Dark));
    Picture[n]->setPalette(p);
  }
  for (int n = 1; n <= 15; n += 2) {
    // The odd pictures get their images later, in ShowStepPictures.
    Picture[n] = new QLabel(client);
    Picture[n]->setObjectName(QString("Picture%1").arg(n));
  }
  for (int i = 0; i < kProjectPageCount; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(kPages[i].buttonCaption), client);
    b->setObjectName(kPages[i].button);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::TabFocus);
    // The filter shows this page's guide text when the pointer enters or moves over the button.
    b->installEventFilter(this);
    pages_[static_cast<std::size_t>(i)].button = b;
    auto page = static_cast<ProjectPage>(i);
    // toggled fires both on checking and on unchecking, so this one handler shows or hides the
    // page according to the button's new state.
    connect(b, &QPushButton::toggled, this, [this, page] { Handle([this, page] { chkProject_Click(page); }); });
  }
  // The longest kind captions fit their 80-pixel buttons in a smaller size.
  QFont small = font();
  small.setPixelSize(11);
  auto* kinds = new QButtonGroup(this);
  kinds->setExclusive(true);
  // Slot 0 gets a hidden button with no caption and no handler. That keeps each kind's array index
  // and group id equal to its kind number.
  for (int k = 0; k <= kResourceKindCount; ++k) {
    auto* b = new QPushButton(k == 0 ? QString() : QString::fromUtf8(kKinds[k - 1].button), client);
    b->setObjectName(QString("optResType_%1").arg(k));
    b->setFont(small);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::TabFocus);
    // Each kind button stays hidden until InitializeResType shows it.
    b->setVisible(false);
    b->installEventFilter(this);
    kinds->addButton(b, k);
    optResType[static_cast<std::size_t>(k)] = b;
    if (k > 0) connect(b, &QPushButton::clicked, this, [this, k] { Handle([this, k] { optResType_Click(k); }); });
  }
  // One panel for each Panel cell in kColumns; PlaceControls takes them in order.
  for (int i = 0; i < 5; ++i) {
    pnlEmpty[static_cast<std::size_t>(i)] = new ctlPanel(client);
    pnlEmpty[static_cast<std::size_t>(i)]->setObjectName(QString("pnlEmpty_%1").arg(i));
  }
  lblSelectedType = new QLabel(client);
  lblSelectedType->setObjectName("lblSelectedType");
  flsResource = new FileListBox(client);
  flsResource->setObjectName("flsResource");
  cmdOpen = new QPushButton(QString::fromUtf8("열기"), client);
  cmdOpen->setObjectName("cmdOpen");
  cmdAdd = new QPushButton(QString::fromUtf8("추가"), client);
  cmdAdd->setObjectName("cmdAdd");
  cmdRefresh = new QPushButton(QString::fromUtf8("갱신"), client);
  cmdRefresh->setObjectName("cmdRefresh");
  picGuide = new QLabel(client);
  picGuide->setObjectName("picGuide");
  picGuide->setPixmap(GuideBackground());
  lblGuide = new QLabel(picGuide);
  lblGuide->setObjectName("lblGuide");
  lblGuide->setWordWrap(true);
  lblGuide->setTextFormat(Qt::PlainText);
  lblGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  connect(flsResource, &FileListBox::MouseDown, this, [this] { Handle([this] { flsResource_MouseDown(); }); });
  connect(flsResource, &FileListBox::MouseMove, this,
          [this](Qt::MouseButtons b) { Handle([this, b] { flsResource_MouseMove(b); }); });
  connect(flsResource, &FileListBox::MouseUp, this,
          [this](Qt::MouseButton b, const QPoint& at) { Handle([this, b, at] { flsResource_MouseUp(b, at); }); });
  connect(flsResource, &FileListBox::DblClick, this, [this] { Handle([this] { flsResource_DblClick(); }); });
  // The buttons act through the menu: a disabled item does nothing.
  connect(cmdOpen, &QPushButton::clicked, this, [this] {
    if (mnuResOpen->isEnabled()) Handle([this] { mnuResOpen_Click(); });
  });
  connect(cmdAdd, &QPushButton::clicked, this, [this] {
    if (mnuResAdd->isEnabled()) Handle([this] { mnuResAdd_Click(); });
  });
  // Refresh does not depend on the menu and goes straight to the re-list.
  connect(cmdRefresh, &QPushButton::clicked, this, [this] { Handle([this] { mnuResReplace_Click(); }); });
}

void frmShell::ShowStepPictures() {
  // Odd picture n shows step (n + 1) / 2: picture 1 shows step 1 and picture 15 shows step 8.
  for (int n = 1; n <= 15; n += 2) Picture[n]->setPixmap(StepPicture((n + 1) / 2));
}

void frmShell::BuildMenus() {
  // Only items given a handler are connected, and each such handler runs through Handle.
  auto item = [this](QMenu* menu, const char* text, const char* name, std::function<void()> handler = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(name);
    if (handler) connect(a, &QAction::triggered, this, [this, handler] { Handle(handler); });
    return a;
  };
  // A hidden item keeps its object name but gets no handler here.
  auto hidden = [&](QMenu* menu, const char* text, const char* name) {
    QAction* a = item(menu, text, name);
    a->setVisible(false);
    return a;
  };
  auto separator = [](QMenu* menu, const char* name, bool visible = true) {
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    a->setVisible(visible);
    return a;
  };
  auto top = [this](const char* text, const char* name) {
    QMenu* m = menuBar()->addMenu(QString::fromUtf8(text));
    m->setObjectName(name);
    return m;
  };

  mnuTopFile = top("파일(&F)", "mnuTopFile");
  mnuFileNew = item(mnuTopFile, "새로운 프로젝트(&N)…", "mnuFileNew", [this] { mnuFileNew_Click(); });
  mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileOpen = item(mnuTopFile, "프로젝트 열기(&O)…", "mnuFileOpen", [this] { mnuFileOpen_Click(); });
  mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  separator(mnuTopFile, "mnuFile001");
  mnuFileSave = item(mnuTopFile, "프로젝트 덮어쓰기 저장(&S)", "mnuFileSave", [this] { mnuFileSave_Click(); });
  mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuFileSaveAs =
      item(mnuTopFile, "다른 이름으로 프로젝트 저장 (&A)…", "mnuFileSaveAs", [this] { mnuFileSaveAs_Click(); });
  separator(mnuTopFile, "mnuFile002", false);
  hidden(mnuTopFile, "프로젝트 닫기(&C)…", "mnuFileClose");
  separator(mnuTopFile, "mnuFile003", false);
  hidden(mnuTopFile, "배포 모체의 작성(&P)…", "mnuFilePack");
  separator(mnuTopFile, "mnuFile004");
  // The caption is filled in by Form_Load from the designer title. close() goes through
  // closeEvent, so quitting from the menu asks the same questions as the close box.
  mnuFileQuit = item(mnuTopFile, "", "mnuFileQuit", [this] { close(); });
  mnuFileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  mnuTopProject = top("프로젝트(&P)", "mnuTopProject");
  separator(mnuTopProject, "mnuProject001", false);
  // Names of the separators that follow pages 1, 4 and 7. The null entries are never read.
  const char* const groupBreaks[kProjectPageCount] = {nullptr,         "mnuProject002", nullptr, nullptr,
                                                      "mnuProject003", nullptr,         nullptr, "mnuProject004"};
  for (int i = 0; i < kProjectPageCount; ++i) {
    auto page = static_cast<ProjectPage>(i);
    QAction* a = item(mnuTopProject, kPages[i].itemCaption, kPages[i].item, [this, page] { mnuProject_Click(page); });
    a->setCheckable(true);
    pages_[static_cast<std::size_t>(i)].item = a;
    // Separators stand after the player's, the terms' and the publishing items.
    if (i == 1) separator(mnuTopProject, groupBreaks[1]);
    if (i == 4) separator(mnuTopProject, groupBreaks[4]);
    if (i == 7) separator(mnuTopProject, groupBreaks[7]);
  }
  for (int k = 1; k <= kResourceKindCount; ++k) {
    // One checkable item per kind, with no caption and only kind 1 visible until InitializeResType
    // captions and shows all of them.
    QAction* a = item(mnuTopProject, "", QString("mnuResType_%1").arg(k).toUtf8().constData(), [this, k] {
      // The kind button runs the selection.
      optResType[static_cast<std::size_t>(k)]->setChecked(true);
      optResType_Click(k);
    });
    a->setCheckable(true);
    a->setVisible(k == 1);
    mnuResType[static_cast<std::size_t>(k)] = a;
  }

  mnuProjectRes = top("리스트(&R)", "mnuProjectRes");
  separator(mnuProjectRes, "mnuRes001", false);
  mnuResOpen = item(mnuProjectRes, "열기(&O)…", "mnuResOpen", [this] { mnuResOpen_Click(); });
  mnuResSaveAs = item(mnuProjectRes, "이름을 붙여서 저장(&S)…", "mnuResSaveAs", [this] { mnuResSaveAs_Click(); });
  mnuResDelete = item(mnuProjectRes, "삭제(&D)", "mnuResDelete", [this] { mnuResDelete_Click(); });
  mnuResRename = item(mnuProjectRes, "이름 변경(&M)…", "mnuResRename", [this] { mnuResRename_Click(); });
  separator(mnuProjectRes, "mnuRes002");
  mnuResAdd = item(mnuProjectRes, "추가(&A)…", "mnuResAdd", [this] { mnuResAdd_Click(); });
  separator(mnuProjectRes, "mnuRes003");
  mnuResReplace = item(mnuProjectRes, "최신 정보로 갱신(&R)", "mnuResReplace", [this] { mnuResReplace_Click(); });
  mnuResReplace->setShortcut(QKeySequence(Qt::Key_F5));

  mnuTopTool = top("툴(&T)", "mnuTopTool");
  mnuToolEngine = hidden(mnuTopTool, "엔진 가동(&G)", "mnuToolEngine");
  connect(mnuToolEngine, &QAction::triggered, this, [this] { Handle([this] { mnuToolEngine_Click(); }); });
  hidden(mnuTopTool, "애니메이션 툴(&A)", "mnuToolAnime");
  hidden(mnuTopTool, "경사 툴(&Q)", "mnuToolQuarter");
  separator(mnuTopTool, "mnuTool001", false);
  // Four registered-tool items are made hidden and disabled, with no handler.
  for (int i = 1; i <= 4; ++i) {
    std::string text = "&" + std::to_string(i) + " (등록 툴)";
    std::string name = "mnuToolReg_" + std::to_string(i);
    QAction* a = hidden(mnuTopTool, text.c_str(), name.c_str());
    a->setEnabled(false);
  }
  separator(mnuTopTool, "mnuTool002", false);
  hidden(mnuTopTool, "BGM TRACK(&B)", "mnuToolBGM");
  mnuToolGuide = hidden(mnuTopTool, "가이드 표시(&G)", "mnuToolGuide");
  mnuToolGuide->setCheckable(true);
  connect(mnuToolGuide, &QAction::triggered, this, [this] { Handle([this] { mnuToolGuide_Click(); }); });
  separator(mnuTopTool, "mnuTool003", false);
  const char* const modes[3] = {"간이 모드 (&E)", "표준 모드 (&N)", "확장 모드 (&X)"};
  for (int i = 0; i < 3; ++i) {
    std::string name = "mnuToolMode_" + std::to_string(i);
    QAction* a = hidden(mnuTopTool, modes[i], name.c_str());
    a->setCheckable(true);
    // The first mode starts checked, and mnuToolMode_Click keeps exactly one mode checked.
    a->setChecked(i == 0);
    connect(a, &QAction::triggered, this, [this, i] { Handle([this, i] { mnuToolMode_Click(i); }); });
    mnuToolMode[static_cast<std::size_t>(i)] = a;
  }
  separator(mnuTopTool, "mnuTool004", false);
  hidden(mnuTopTool, "확장 스타일의 셀(&S)", "mnuToolStyle");
  separator(mnuTopTool, "mnuTool005", false);
  mnuToolOption = item(mnuTopTool, "옵션(&O)…", "mnuToolOption", [this] {
    frmGorvOption dialog(this);
    dialog.exec();
  });

  mnuTopHelp = top("도움말(&H)", "mnuTopHelp");
  mnuHelpContents =
      item(mnuTopHelp, "Vantorra 디자인의 도움말(&C)", "mnuHelpContents", [this] { mnuHelpContents_Click(); });
  mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
  mnuHelpEngine =
      item(mnuTopHelp, "Vantorra 플레이어의 도움말 (&P)", "mnuHelpEngine", [this] { mnuHelpEngine_Click(); });
  hidden(mnuTopHelp, "Vantorra 유틸리티의 도움말(&U)", "mnuHelpUtility");
  separator(mnuTopHelp, "mnuHelp001");
  // A page or address that cannot be opened is not reported.
  mnuHelpSupport = item(mnuTopHelp, "Vantorra 만들기 오피셜 사이트(&T)", "mnuHelpSupport",
                        [] { ShellOpen(kDesignerSupportAddress); });
  mnuHelpNorva = hidden(mnuTopHelp, "Norva 홈페이지(&S)", "mnuHelpNorva");
  connect(mnuHelpNorva, &QAction::triggered, this, [] { ShellOpen(kNorvaAddress); });
  mnuHelpTalvenmoor =
      item(mnuTopHelp, "Talvenmoor 홈페이지(&H)", "mnuHelpTalvenmoor", [] { ShellOpen(kTalvenmoorAddress); });
  mnuHelpMail = item(mnuTopHelp, "질문 메일(&M)", "mnuHelpMail",
                     [] { ShellOpen(QuestionMailLink("질문[", kDesignerTitle, kDesignerRevision)); });
  separator(mnuTopHelp, "mnuHelp002");
  mnuHelpAbout = item(mnuTopHelp, "버전 정보(&A)…", "mnuHelpAbout", [this] {
    frmAboutGorvDesign about(this);
    about.exec();
  });

  // This menu is hidden by Form_Load, and its audio items get no handler.
  mnuTopdebug = top("%(&D)", "mnuTopdebug");
  item(mnuTopdebug, "Window&&Dialog Count", "mnuDebugForms", [this] { Say(std::to_string(LoadedWindowCount())); });
  QAction* editMusic = item(mnuTopdebug, "EditMusic", "mnuDebugEditMusic");
  editMusic->setEnabled(false);
  item(mnuTopdebug, "ProjectTempFolder", "mnuDebugTempFolder",
       [] { Say("ProjectTempPath: " + TrimFixedString(WorkFolder)); });
  item(mnuTopdebug, "TargetFolder", "mnuDebugProjectFolder",
       [] { Say("CurrentProjectPath: " + TrimFixedString(ProjectFolder)); });
  const char* const cd[3] = {"AudioCD - Stop", "AudioCD - 01", "AudioCD - 02"};
  for (int i = 0; i < 3; ++i) item(mnuTopdebug, cd[i], ("mnuAudioCD_" + std::to_string(i)).c_str());
}

void frmShell::PlaceControls() {
  // The client starts at the full guide width and is fixed there; mnuToolGuide_Click later changes
  // the width as the pane is shown or hidden.
  ResizeFormClient(client, kGuideWidth, kClientHeight, true);
  client->setFixedSize(kGuideWidth, kClientHeight);
  std::size_t panel = 0;
  for (int step = 0; step < 8; ++step) {
    // Four steps per row, 84 pixels apart, in two rows 230 pixels apart. Example: step 5 sits at x
    // = 8 + 1 * 84 = 92 and y = 8 + 230 = 238.
    int x = 8 + (step % 4) * 84;
    int y = 8 + (step / 4) * 230;
    PlaceControl(client, Picture[static_cast<std::size_t>(2 * step + 1)], 80, 126, x, y, true);
    PlaceControl(client, Picture[static_cast<std::size_t>(2 * step + 2)], 80, 222, x + 4, y + 4, true);
    // The buttons start directly under the 126-pixel picture.
    int top = y + 126;
    for (const Cell& c : kColumns[step]) {
      QWidget* w = nullptr;
      int h = 24;
      if (c.what == Cell::Page) {
        w = pages_[static_cast<std::size_t>(c.which)].button;
      } else if (c.what == Cell::Kind) {
        w = optResType[static_cast<std::size_t>(c.which)];
        h = KindButtonHeight(c.which);
      } else {
        w = pnlEmpty[panel++];
        h = c.which;
      }
      PlaceControl(client, w, 80, h, x, top, true);
      // Raised so the buttons stand over the shadow box placed behind them.
      w->raise();
      top += h;
    }
  }
  optResType[0]->setVisible(false);
  PlaceControl(client, lblSelectedType, 160, 16, 348, 8, true);
  PlaceControl(client, flsResource, 160, 404, 348, 26, true);
  PlaceControl(client, cmdOpen, 52, 24, 348, 436, true);
  PlaceControl(client, cmdAdd, 52, 24, 402, 436, true);
  PlaceControl(client, cmdRefresh, 52, 24, 456, 436, true);
  // The guide pane begins exactly at kPlainWidth, so shrinking the client to that width hides only
  // the pane.
  PlaceControl(client, picGuide, 144, 452, kPlainWidth, 8, true);
  PlaceControl(picGuide, lblGuide, 128, 436, 8, 8, true);
}

void frmShell::Form_Load() {
  PlaceSeparatorLines(client, Line1, Line2, 0, 0, true);
  mnuFileQuit->setText(Q(std::string(kDesignerTitle) + "의 종료(&Q)"));
  // The kinds are captioned and the list is pointed at the work folder before kind 1 is selected,
  // and that selection applies kind 1's pattern and refreshes the list.
  InitializeResType();
  ListReplace();
  // setChecked emits toggled but not clicked, so the click handler is called by hand.
  optResType[1]->setChecked(true);
  optResType_Click(1);
  FileUnselected();
  mnuTopdebug->menuAction()->setVisible(false);
  mnuToolGuide->setChecked(true);
  // A page without its window yet has nothing to show.
  for (int i = 0; i < kProjectPageCount; ++i) {
    // A page with no factory keeps its button and menu item disabled for good.
    bool available = FindProjectPage(static_cast<ProjectPage>(i)) != nullptr;
    pages_[static_cast<std::size_t>(i)].button->setEnabled(available);
    pages_[static_cast<std::size_t>(i)].item->setEnabled(available);
  }
  // A freshly loaded window has nothing to save yet.
  mnuFileSave->setEnabled(false);
  setWindowTitle(Q(TitleOf(ProjectInfo()) + " - " + kDesignerTitle));
}

// Every handler of this window passes through here to HandleEvent.
void frmShell::Handle(const std::function<void()>& handler) { HandleEvent(handler); }

// ---- project pages ----

QWidget* frmShell::Page(ProjectPage page) {
  // Builds the page on first use. The result is null when the page has no factory or its factory
  // returned none.
  LoadPage(page);
  return pages_[static_cast<std::size_t>(page)].window;
}

bool frmShell::PageLoaded(ProjectPage page) const { return !pages_[static_cast<std::size_t>(page)].window.isNull(); }

void frmShell::LoadPage(ProjectPage page) {
  PageSlot& slot = pages_[static_cast<std::size_t>(page)];
  // A page that already exists is reused, so each page is built at most once for as long as its
  // window lives.
  if (slot.window) return;
  const PageFactory* factory = FindProjectPage(page);
  if (!factory) return;
  QWidget* w = (*factory)(*this);
  if (!w) return;
  // A window with another parent is moved under this one, so it is deleted along with this window
  // and counted by LoadedWindowCount.
  if (w->parentWidget() != this) w->setParent(this);
  // An owned window: the window manager keeps it in front of the main window.
  w->setWindowFlag(Qt::Dialog, true);
  // A page keeps the size its form has: its controls are laid out for it,
  // so it can be neither maximised nor resized.
  w->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  w->setFixedSize(w->size());
  // A new page starts hidden; only its button's toggle shows it.
  w->hide();
  // A close by the user only hides the page, through its button.
  w->installEventFilter(this);
  slot.window = w;
  if (page == ProjectPage::Property) UpdateCaptions();
}

void frmShell::UnloadPage(ProjectPage page) {
  PageSlot& slot = pages_[static_cast<std::size_t>(page)];
  if (!slot.window) return;
  // Deleting the window empties the QPointer, so PageLoaded turns false and the next LoadPage
  // builds the page again.
  delete slot.window.data();
  // A page that is gone is not shown: its button comes up again.
  QSignalBlocker quiet(slot.button);
  // With signals blocked, unchecking the button does not run chkProject_Click for a page that is
  // already gone.
  slot.button->setChecked(false);
  slot.item->setChecked(false);
}

void frmShell::LoadStartPages(const std::vector<ProjectPage>& pages) {
  // A page filling its controls runs their handlers, which store what the
  // project holds and mark it changed; the start leaves it as it was, so a
  // close that comes meanwhile asks nothing.
  KeepChangedMark([&] {
    for (ProjectPage page : pages) LoadPage(page);
  });
}

void frmShell::SetPageShown(ProjectPage page, bool shown) {
  // Acts through the button, whose toggled signal runs chkProject_Click to show or hide the page.
  pages_[static_cast<std::size_t>(page)].button->setChecked(shown);
}

void frmShell::chkProject_Click(ProjectPage page) {
  PageSlot& slot = pages_[static_cast<std::size_t>(page)];
  // The button's new state decides what happens, and the menu item is set to match it.
  bool shown = slot.button->isChecked();
  slot.item->setChecked(shown);
  auto showOrHide = [&] {
    // Showing builds the page if it does not exist yet. Hiding uses only a page that exists, so a
    // page is never built just to be hidden.
    QWidget* w = shown ? Page(page) : slot.window.data();
    if (!w) return;
    if (shown) {
      // Over the main window the first time, not in a corner of the screen.
      CenterOverOwner(w);
      // Shown as its form is, whatever state a desktop left it in.
      w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
      w->show();
      w->raise();
      // Only the story page moves the focus, into its first scene box, and only if that box is
      // there.
      if (page == ProjectPage::Story)
        if (auto* scene = w->findChild<QWidget*>("txtScene_0")) scene->setFocus();
    } else {
      w->hide();
    }
  };
  // Showing the story never marks the project changed.
  if (page == ProjectPage::Story && shown)
    KeepChangedMark(showOrHide);
  else
    showOrHide();
}

// Puts back both Changed and the Save item's state after the step, so nothing the step marked as
// changed survives it.
void frmShell::KeepChangedMark(const std::function<void()>& step) {
  const bool wasChanged = Changed;
  const bool saveOn = mnuFileSave->isEnabled();
  step();
  Changed = wasChanged;
  mnuFileSave->setEnabled(saveOn);
}

void frmShell::mnuProject_Click(ProjectPage page) {
  // A menu click does what a click on the page button does: flipping the button's state runs
  // chkProject_Click through toggled.
  QPushButton* b = pages_[static_cast<std::size_t>(page)].button;
  b->setChecked(!b->isChecked());
  // The item keeps the button's state, whatever the click made of it.
  pages_[static_cast<std::size_t>(page)].item->setChecked(b->isChecked());
}

// ---- the resource list ----

bool frmShell::InitializeResType() {
  // Each kind gets a tooltip and a numbered menu caption built from its caption and extension, as
  // "&k caption (*.ext)". The function always returns true.
  for (int k = 1; k <= kResourceKindCount; ++k) {
    std::string caption = kKinds[k - 1].caption;
    std::string ext = ResourceExtension(KindOf(k));
    QPushButton* b = optResType[static_cast<std::size_t>(k)];
    b->setToolTip(Q(caption + " (*." + ext + ")"));
    b->setVisible(true);
    b->setEnabled(true);
    QAction* a = mnuResType[static_cast<std::size_t>(k)];
    a->setText(Q("&" + std::to_string(k) + " " + caption + " (*." + ext + ")"));
    a->setVisible(true);
    a->setEnabled(true);
  }
  return true;
}

void frmShell::optResType_Click(int kind) {
  // Any number outside 1 to kResourceKindCount is ignored.
  if (kind < 1 || kind > kResourceKindCount) return;
  flsResource->SetPattern("*." + ResourceExtension(KindOf(kind)));
  lblSelectedType->setText(Q(TrimFixedString(kKinds[kind - 1].caption) + "일람"));
  flsResource->Refresh();
  // Only the chosen kind's menu item is left checked.
  for (int k = 1; k <= kResourceKindCount; ++k) mnuResType[static_cast<std::size_t>(k)]->setChecked(k == kind);
  selectedResType_ = KindOf(kind);
  // Refreshing the list drops any selection, so the commands that need a selection are switched
  // off.
  FileUnselected();
}

void frmShell::ListReplace() {
  // The list always shows the current work folder. This runs after anything that changes the
  // folder's files, or changes the folder itself.
  flsResource->SetPath(TrimFixedString(WorkFolder));
  flsResource->Refresh();
  FileUnselected();
}

void frmShell::mnuResReplace_Click() { ListReplace(); }

bool frmShell::WizardAvailable() const { return FindWizard(selectedResType_) != nullptr; }

void frmShell::SetFileCommands(bool selected) {
  // Opening and adding need the kind's wizard window.
  bool wizard = WizardAvailable();
  mnuResOpen->setEnabled(selected && wizard);
  mnuResDelete->setEnabled(selected);
  mnuResSaveAs->setEnabled(selected);
  mnuResRename->setEnabled(selected);
  cmdOpen->setEnabled(selected && wizard);
  // Add needs no selection, only a wizard and a current list with fewer than kMostListFiles
  // entries.
  bool room = flsResource->ListCount() < kMostListFiles;
  mnuResAdd->setEnabled(room && wizard);
  cmdAdd->setEnabled(room && wizard);
  cmdRefresh->setEnabled(true);
}

void frmShell::FileSelected() { SetFileCommands(true); }

void frmShell::FileUnselected() { SetFileCommands(false); }

// The selected name joined to the work folder. With nothing selected the name part is empty.
std::string frmShell::SelectedFilePath() const { return JoinInFolder(WorkFolder, flsResource->FileName()); }

void frmShell::flsResource_MouseDown() {
  // A press sets the commands from whatever the list has selected at that moment.
  if (!flsResource->FileName().empty()) {
    FileSelected();
  } else {
    FileUnselected();
  }
}

void frmShell::flsResource_MouseMove(Qt::MouseButtons buttons) {
  // A drag starts only while the left button alone is held and the DragDropList setting is "1".
  // The name is stored in the shared DraggedFileName before the drag begins.
  if (buttons != Qt::LeftButton || DragDropList != "1") return;
  std::string name = flsResource->FileName();
  if (name.empty()) return;
  DraggedFileName = name;
  StartListDrag(flsResource, name);
}

void frmShell::flsResource_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
  if (button != Qt::RightButton) return;
  // The resource menu pops up at the click point. Its default action is Open when Open is enabled,
  // and Add otherwise.
  mnuProjectRes->setDefaultAction(mnuResOpen->isEnabled() ? mnuResOpen : mnuResAdd);
  mnuProjectRes->popup(globalPos);
}

void frmShell::flsResource_DblClick() {
  // A double click acts only while Open is enabled, that is, with a file selected and a wizard
  // available for its kind.
  if (mnuResOpen->isEnabled()) mnuResOpen_Click();
}

void frmShell::mnuResOpen_Click() { OpenWizard(false); }

void frmShell::mnuResAdd_Click() { OpenWizard(true); }

int frmShell::LoadedWindowCount() const {
  // Counts this window plus every child that is a window, visible or not, leaving out popups,
  // tooltips and the desktop. That covers loaded pages, wizards and dialogs parented here.
  int count = 1;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (!w->isWindow()) continue;
    Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
    ++count;
  }
  return count;
}

WizardWindow* frmShell::WizardInSlot(int slot) const {
  // Valid slots run from 1 to kWindowSlots; any other number gives null.
  return slot >= 1 && slot <= kWindowSlots ? wizards_[static_cast<std::size_t>(slot)].data() : nullptr;
}

void frmShell::OpenWizard(bool newFile) {
  Hourglass hourglass(this);
  if (LoadedWindowCount() > kMostWindows) {
    Say("동시에 여는 윈도우는 " + std::to_string(4) + "개까지입니다." + "더 이상 윈도우를 열 수 없습니다.");
    return;
  }
  std::string path = SelectedFilePath();
  // Open needs a selected file that still exists on disk. Without one the only response is a beep.
  if (!newFile && (flsResource->FileName().empty() || !FileExists(path))) {
    QApplication::beep();
    return;
  }
  const WizardFactory* factory = FindWizard(selectedResType_);
  if (!factory) return;
  std::int16_t slot = AllocWindowNumber();
  // AllocWindowNumber gives 0 when it has no slot to hand out, and then no wizard is made.
  if (slot == 0) return;
  QPointer<WizardWindow> w;
  try {
    w = (*factory)(*this);
  } catch (...) {
    // A factory that throws has its slot freed before the error goes on up to the caller.
    WindowSlotUsed[slot] = false;
    throw;
  }
  if (!w) {
    WindowSlotUsed[slot] = false;
    return;
  }
  ResourceKind kind = selectedResType_;
  wizards_[static_cast<std::size_t>(slot)] = w;
  // The wizard deletes itself when it closes, and the QPointer w then turns null.
  w->setAttribute(Qt::WA_DeleteOnClose);
  CenterOverOwner(w);
  w->show();
  w->repaint();
  w->WindowNumber = slot;
  // A wizard whose setup failed reports it through the shared WizardSetupFailed. The flag is reset
  // for the next wizard and the slot entry is cleared without waiting.
  if (WizardSetupFailed) {
    WizardSetupFailed = false;
    wizards_[static_cast<std::size_t>(slot)] = nullptr;
    return;
  }
  if (!newFile) {
    w->LoadFile(path);
    // A file the wizard refused has closed it: nothing is left to play.
    if (w && WindowSlotUsed[slot] && (kind == ResourceKind::Music || kind == ResourceKind::Sound)) w->cmdPlay_Click();
  } else {
    w->CreateNewFile();
  }
  Changing();
  unsetCursor();
  // The user works on in every window while this one is open.
  while (WindowSlotUsed[slot]) {
    QEventLoop wait;
    if (w) {
      connect(w, &WizardWindow::SlotFreed, &wait, &QEventLoop::quit);
      connect(w, &QObject::destroyed, &wait, &QEventLoop::quit);
    }
    // Checked after the connections are made, so a slot freed before connecting does not leave the
    // loop waiting for a signal that has already been sent.
    if (!WindowSlotUsed[slot] || !w) break;
    wait.exec();
  }
  // The slot entry is cleared however the wait ended.
  wizards_[static_cast<std::size_t>(slot)] = nullptr;
}

void frmShell::mnuResDelete_Click() {
  std::string path = SelectedFilePath();
  // The question's default button is No.
  int answer = Say(path + " 삭제합니다. 괜찮겠습니까？", mb::YesNo | mb::DefaultButton2, "리소스의 삭제 ");
  // Marked changed whatever the answer, as it always was.
  struct Mark {
    frmShell* s;
    // The destructor runs on every way out of the function, including an exception thrown by the
    // delete.
    ~Mark() { s->Changing(); }
  } mark{this};
  if (answer == mb::Yes) {
    DeleteResourceFile(path);
    ListReplace();
  }
}

std::string frmShell::AskNewName(const std::string& title) const {
  std::string prompt = "새로운 이름( " + std::to_string(32) + "문자까지)을 입력해주세요.";
  // The input box is prefilled with the selected file name. A cancelled box gives empty text,
  // which both callers treat as no new name.
  return Dialogs().InputBox(prompt, title, flsResource->FileName()).value_or(std::string());
}

void frmShell::mnuResRename_Click() {
  std::string oldPath = SelectedFilePath();
  std::string answer = AskNewName("이름의 변경");
  // Any folder part and every extension are dropped.
  std::string name = GetBaseName(answer);
  // A blank name ends the rename without doing anything.
  if (TrimFixedString(name).empty()) return;
  if (!IsValidFileName(name)) {
    Say(name + " 부정확한 파일명입니다.");
    return;
  }
  // The name is cut to 32 ANSI bytes and gets the kind's extension in the work folder.
  name = TrimFixedString(CutAnsiBytes(name, 32));
  std::string newPath = JoinInFolder(WorkFolder, AddFileExtension(name, ResourceExtension(selectedResType_)));
  // An existing target stops the rename with a message, even when the target is the file itself
  // under the same name.
  if (FileExists(newPath)) {
    Say(GetFileName(oldPath) + "의 이름을 변경할 수 없습니다. 지정된 파일명은 이미 존재합니다.",
        mb::OkOnly | mb::Exclamation, "이름의 변경");
    return;
  }
  RenameFile(oldPath, newPath);
  // Companion files 1 to 3 follow the main file to its new name; each one is renamed only if it
  // exists.
  for (int n = 1; n <= 3; ++n)
    if (FileExists(CompanionPath(oldPath, n))) RenameFile(CompanionPath(oldPath, n), CompanionPath(newPath, n));
  ListReplace();
  Changing();
}

void frmShell::mnuResSaveAs_Click() {
  std::string oldPath = SelectedFilePath();
  std::string answer = AskNewName("이름을 붙여서 저장");
  if (TrimFixedString(answer).empty()) return;
  // Unlike rename, the typed answer is checked whole and is not reduced to its base name first.
  if (!IsValidFileName(TrimFixedString(answer))) {
    Say(answer + " 파일은 부정확한 파일명입니다.", mb::OkOnly, "이름을 붙여서 저장");
    return;
  }
  std::string name = TrimFixedString(CutAnsiBytes(answer, 32));
  std::string newPath = JoinInFolder(WorkFolder, AddFileExtension(name, ResourceExtension(selectedResType_)));
  if (FileExists(newPath)) {
    int overwrite = Say(GetFileName(newPath) + " 이미 존재합니다. 덮어씁니까？",
                        mb::YesNo | mb::Exclamation | mb::DefaultButton2, "이름을 붙여서 저장");
    // Any answer other than Yes keeps the existing file and ends Save As.
    if (overwrite != mb::Yes) return;
  }
  // Saving under the file's own name copies nothing, but the list is still refreshed and the
  // project still marked changed.
  if (newPath != oldPath) CopyResourceFile(oldPath, newPath);
  ListReplace();
  Changing();
}

// ---- files ----

void frmShell::Changing() {
  // The one place where an edit turns Save on and sets Changed.
  mnuFileSave->setEnabled(true);
  Changed = true;
}

void frmShell::mnuFileSave_Click() {
  Hourglass hourglass(this);
  // A project with no file name yet is saved through Save As.
  if (TrimFixedString(ProjectFileTitle).empty()) {
    SaveAsProject(false, "");
    return;
  }
  // A save that failed leaves the project marked changed, so nothing is lost unasked.
  if (SaveProjectFiles()) {
    mnuFileSave->setEnabled(false);
    Changed = false;
  }
}

void frmShell::mnuFileSaveAs_Click() { SaveAsProject(false, ""); }

bool frmShell::SaveAsProject(bool useGivenName, const std::string& name) {
  // The three globals are kept so that every refused or failed path can put them back through
  // restore.
  const std::string oldTitle = ProjectFileTitle;
  const std::string oldFolder = ProjectFolder;
  const std::string oldWork = WorkFolder;
  auto restore = [&] {
    ProjectFileTitle = oldTitle;
    ProjectFolder = oldFolder;
    WorkFolder = oldWork;
    unsetCursor();
  };
  try {
    FileDialogRequest request;
    request.filter = "Vantorra 프로젝트 파일 (*.gvp)|*.gvp";
    request.folder = TrimFixedString(ProjectsFolder);
    request.fileName = ProjectFileTitle;
    // The dialog asks nothing itself: Save As asks its one question below,
    // about the chosen file and about another project's files in the folder
    // alike.
    request.confirmOverwrite = false;
    // The old project's folder, ending in a separator, in the same form as to, so SameFolder can
    // compare the two.
    const std::string from = FolderWithSeparator(GetFolderName(TrimFixedString(oldFolder)));
    std::string newTitle, newFolder, to;
    // Repeats until a target is accepted: the old folder passes at once, and any other folder
    // passes when MayReplaceFiles finds nothing to replace or gets a Yes.
    for (;;) {
      std::string chosen;
      if (useGivenName) {
        chosen = TrimFixedString(name);
        // A bare name lies where the dialog would have opened.
        if (chosen.find_first_of("/\\") == std::string::npos) chosen = JoinInFolder(ProjectsFolder, chosen);
      } else {
        // Cancelling the dialog ends Save As with nothing changed and returns false.
        std::optional<std::string> answer = Dialogs().SaveFile(request);
        if (!answer) return false;
        chosen = *answer;
      }
      // A name with no extension gets the project extension: "mygame" becomes "mygame." followed
      // by kProjectExtension.
      if (FileExtension(GetFileName(chosen)).empty()) chosen += std::string(".") + kProjectExtension;
      newTitle = GetFileName(chosen);
      // The folder is everything before the file name, including the separator.
      newFolder = chosen.substr(0, chosen.size() - newTitle.size());
      if (TrimFixedString(newTitle).empty()) return false;
      to = FolderWithSeparator(TrimFixedString(newFolder));
      if (SameFolder(to, from) || MayReplaceFiles(to, newTitle)) break;
      // The answer no keeps the folder's project whole and this one as it
      // was; the dialog comes back where it was left, as it does after the
      // toolkit's own question.
      if (useGivenName) return false;
      request.folder = TrimFixedString(newFolder);
      request.fileName = newTitle;
    }
    ProjectFileTitle = newTitle;
    ProjectFolder = newFolder;
    // Saving into the project's own folder copies nothing. A new title there is refused and the
    // names are put back, while the same title becomes a plain save; both ways return false.
    if (SameFolder(to, from)) {
      if (newTitle != oldTitle) {
        Say("같은 폴더에 프로젝트를 복제할 수는 없습니다.\r\n다른 폴더를 선택해주세요.");
        restore();
      } else {
        mnuFileSave_Click();
      }
      return false;
    }
    setCursor(Qt::WaitCursor);
    repaint();
    // The project as it is goes to the new folder in one step over whatever
    // project is there, the files of its folder with it (a project that has
    // no folder yet brings nothing along); the old folder keeps the project
    // as it was last saved.
    const bool hasFolder = !TrimFixedString(WorkFolder).empty();
    // A project with no work folder brings no files along. If the save fails, the names are put
    // back and false is returned.
    if (!SaveProjectFilesFrom(hasFolder ? WorkFolder : std::string(), oldTitle)) {
      restore();
      return false;
    }
    // Editing goes on in the new folder, unless a work folder of its own
    // holds the project.
    if (DirectEdit || !hasFolder) WorkFolder = newFolder;
    mnuFileSave->setEnabled(false);
    Changed = false;
    unsetCursor();
    return true;
  } catch (const std::exception&) {
    // Changed and the Save item are left as they were, so the project stays marked exactly as it
    // was before Save As.
    restore();
    Say("프로젝트의 저장에 실패했습니다.", mb::OkOnly, "프로젝트의 저장");
    return false;
  }
}

bool frmShell::MayReplaceFiles(const std::string& folder, const std::string& title) {
  // A folder that is no place of its own is refused by the save itself.
  if (!IsAbsolutePath(folder)) return true;
  constexpr int kAsked = mb::YesNo | mb::Exclamation | mb::DefaultButton2;
  // Another project goes whole, its project file with its other files: the
  // question names it as the user knows it.
  const std::vector<ReplacedProject> projects = ProjectsSaveAsReplaces(folder, title);
  if (!projects.empty()) {
    std::string named;
    for (const ReplacedProject& p : projects) {
      if (!named.empty()) named += ", ";
      // Each project is named by its title with its file, or by the file alone when it has no
      // title. Several projects are joined with commas.
      named += p.title.empty() ? p.file : "「" + p.title + "」(" + p.file + ")";
    }
    const std::string question =
        named + " 이미 존재하는 프로젝트입니다.\r\n이 프로젝트를 지우고 저장하는 프로젝트로 바꾸겠습니까？";
    return Say(question, kAsked, "다른 이름으로 저장") == mb::Yes;
  }
  // With no project there, the user is asked only about the one file the save would overwrite. An
  // empty result means nothing would be replaced.
  const std::string file = FileSaveAsReplaces(folder, WorkFolder, title);
  if (file.empty()) return true;
  return Say(OverwriteQuestion(file), kAsked, SaveDialogCaption()) == mb::Yes;
}

bool frmShell::CloseProject() {
  // While any wizard window is open, the project cannot close.
  if (CountOpenWizards() >= 1) {
    Say("모든 윈도우를 닫아주세요.");
    return false;
  }
  if (Changed) {
    int answer = Say(TitleOf(ProjectInfo()) + " 내용이 변경되어 있습니다.\r\n변경된 것을 저장합니까？", mb::YesNoCancel,
                     "프로젝트를 닫기");
    if (answer == mb::Cancel) return false;
    if (answer == mb::Yes) {
      mnuFileSave_Click();
      // If the save did not clear Changed, nothing was saved, so the close stops.
      if (Changed) return false;
    }
  }
  // Only these five pages are unloaded here; Check, Test and Build stay loaded.
  for (ProjectPage p :
       {ProjectPage::Property, ProjectPage::Story, ProjectPage::Resource, ProjectPage::Player, ProjectPage::String})
    UnloadPage(p);
  return true;
}

void frmShell::mnuFileNew_Click() { RestartWithChooser(true); }

void frmShell::mnuFileOpen_Click() { RestartWithChooser(false); }

void frmShell::RestartWithChooser(bool newProject) {
  if (!CloseProject()) return;
  // A new work folder is made before the settings are read, and it is checked only after them. An
  // empty WorkFolder at that point ends the designer.
  std::string made = CreateWorkFolder("xxxxxxxxxxxxx");
  WorkFolder = made;
  ReadDesignerSettings();
  if (TrimFixedString(WorkFolder).empty()) {
    Say("임시 폴더를 작성할 수 없습니다.", mb::OkOnly | mb::Critical);
    // Changed is cleared first, so the close that follows asks nothing.
    Changed = false;
    close();
    return;
  }
  setCursor(Qt::WaitCursor);
  // These three pages are loaded again before the chooser appears.
  for (ProjectPage p : {ProjectPage::Story, ProjectPage::Resource, ProjectPage::String}) LoadPage(p);
  // With DirectEdit the previous work folder is taken up again and the new one removed; otherwise
  // the new folder is passed to ClearWorkFolder.
  if (DirectEdit) {
    WorkFolder = PreviousWorkFolder;
    // The folder just made is not used: it does not stay behind.
    std::error_code ec;
    std::filesystem::remove(made, ec);
  } else {
    ClearWorkFolder();
  }
  // A new project preselects chooser option 0, while opening a project preselects nothing.
  ShowChooser(newProject ? 0 : -1);
}

void frmShell::ShowChooser(int option) {
  bool quit = false;
  {
    // The chooser lives only inside this block. Through chooser_, closeEvent can reach it while
    // exec runs.
    frmOpen chooser(this);
    chooser_ = &chooser;
    if (option >= 0) chooser.SelectOption(option);
    chooser.exec();
    quit = chooser.QuitChosen();
  }
  // Quit closes this window only after the chooser's loop has ended.
  if (quit) close();
}

// A null dialog never matches.
bool frmShell::IsChooser(const QWidget* dialog) const { return dialog && dialog == chooser_.data(); }

void frmShell::ProjectOpened() {
  // A project that has just been read starts out unchanged.
  mnuFileSave->setEnabled(false);
  Changed = false;
  unsetCursor();
}

// ---- tools and help ----

void frmShell::mnuHelpContents_Click() { OpenHelpBook(kDesignerHelpFile); }

void frmShell::mnuHelpEngine_Click() { OpenHelpBook(kEngineHelpFile); }

void frmShell::mnuToolEngine_Click() {
  // Started without arguments; a failure is not reported.
  QString program = Q(FolderWithSeparator(AppPath()) + kEngineProgram);
  QProcess::startDetached(program, {}, Q(AppPath()));
}

void frmShell::mnuToolGuide_Click() {
  // The item was toggled by the click: checked now means shown.
  bool shown = mnuToolGuide->isChecked();
  picGuide->setVisible(shown);
  // Shown gives a client 666 pixels wide; hidden gives 516, the guide pane's left edge.
  GrowFormClient(client, shown ? kGuideWidth : kPlainWidth, kClientHeight);
}

void frmShell::mnuToolMode_Click(int index) {
  for (int i = 0; i < 3; ++i) mnuToolMode[static_cast<std::size_t>(i)]->setChecked(i == index);
  // The mode reaches the property page as a click on its level button with the same index,
  // building the page if need be. A missing page or button is skipped.
  if (QWidget* sheet = Page(ProjectPage::Property))
    if (auto* level = sheet->findChild<QAbstractButton*>(QString("optUserLevel_%1").arg(index))) level->click();
}

// ---- window events ----

bool frmShell::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    for (int i = 0; i < kProjectPageCount; ++i) {
      PageSlot& slot = pages_[static_cast<std::size_t>(i)];
      if (watched == slot.window.data()) {
        // Closing a page window is refused and turned into unchecking its button, so the page is
        // only hidden and keeps its contents.
        event->ignore();
        Handle([this, i] { SetPageShown(static_cast<ProjectPage>(i), false); });
        return true;
      }
    }
  }
  // Hovering over a page or kind button shows its guide text. Either way the event goes on to the
  // base filter.
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    for (int i = 0; i < kProjectPageCount; ++i)
      if (watched == pages_[static_cast<std::size_t>(i)].button)
        lblGuide->setText(Q(PageGuideText(static_cast<ProjectPage>(i))));
    for (int k = 1; k <= kResourceKindCount; ++k)
      if (watched == optResType[static_cast<std::size_t>(k)]) lblGuide->setText(Q(KindGuideText(KindOf(k))));
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmShell::closeEvent(QCloseEvent* event) {
  // When WaitingLoad puts the close off, nothing else here runs.
  if (WaitingLoad::PutOffClose(this, event)) return;
  // The chooser runs over this window in a loop of its own, and goes with
  // it: a close meanwhile is the chooser's quit, and this window closes once
  // that loop has ended.
  if (chooser_ && chooser_->isVisible()) {
    // The chooser's reject acts as its quit; the window closes later, from ShowChooser.
    chooser_->reject();
    event->ignore();
    return;
  }
  // Once Form_Unload has run, any further close is accepted without a question.
  if (unloaded_) {
    event->accept();
    return;
  }
  bool allow = true;
  Handle([&] {
    if (CountOpenWizards() >= 1) {
      Say("모든 윈도우를 닫아주세요.");
      allow = false;
      return;
    }
    if (!Changed) return;
    int answer =
        Say(TitleOf(ProjectInfo()) + " 내용이 변경되어 있습니다.\r\n변경을 저장합니까？", mb::YesNoCancel, "프로젝트를 닫기");
    if (answer == mb::Cancel) {
      allow = false;
    } else if (answer == mb::Yes) {
      mnuFileSave_Click();
      // A save that did not happen keeps the designer open.
      allow = !Changed;
    } else {
      // Answering No drops the changes, so CloseProject in the unload does not ask again.
      Changed = false;
    }
  });
  if (!allow) {
    event->ignore();
    return;
  }
  event->accept();
  // The unload runs through Handle, after the close has been accepted.
  Handle([this] { Form_Unload(); });
}

void frmShell::Form_Unload() {
  // Set first, so a close that arrives during the unload is accepted at once.
  unloaded_ = true;
  // By this point no wizard is open and Changed is clear, so CloseProject only unloads the pages.
  CloseProject();
  SaveHistory();
  // Emitted last, after the pages are unloaded and the history is saved.
  emit UnloadedSignal();
}

}  // namespace gv
