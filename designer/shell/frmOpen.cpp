/*
 * The project chooser: three options (new, existing, recent), the recent list, a template
 * installer button, a tip label and a progress bar. Form_Load fills the list from ProjectHistory
 * and preselects the recent option when the list has entries. optOpen_Click and lstHistory_Click
 * keep OK enabled only when the chosen option has what it needs. cmdOK_Click hands off to MakeNew,
 * OpenExisting or OpenRecent. Each of these sets the project globals, loads the files, rewrites
 * the list file and calls Finish, which accepts and tells the shell. reject marks the chooser as
 * quit.
 */
#include "designer/shell/frmOpen.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <exception>
#include <functional>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WaitingLoad.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmOpenMessage.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const char* const kOptionCaptions[3] = {"새로운 프로젝트(&N)", "기존의 프로젝트(&O)", "최근 사용한 프로젝트(&H)"};
const char* const kOptionTips[3] = {
    ("●새로운 Vantorra 시나리오（프로젝트）를 작성합니다.\r\n"
     "●처음 프로젝트를 작성하는 분은, 「템플레이트를 설치(T)」로 작성할 것을 권장합니다."),
    "●디스크 상에 있는 프로젝트의 제작작업을 계속합니다. ", "●리스트에 있는 프로젝트의 제작작업을 계속합니다. "};
const char* const kHistoryTip =
    "●과거에 작업을 실행했던 프로젝트의 리스트입니다. 임의의 프로젝트가 표시되지 않는 경우는[기존의 프로젝트]로 "
    "프로젝트를 선택한 후 작업을 시작해주세요.";
const char* const kTemplateTip =
    "●처음으로 프로젝트를 작성하는 분에게 권합니다.\r\n"
    "●풍부한 샘플 데이터를 사용한 템플레이트를 기반으로 새로운 프로젝트를 작성합니다.\r\n"
    "●설치된 프로젝트는［기존의 프로젝트］에서 선택하여 사용할 수 있습니다.";
// The filter is a description and a pattern separated by "|".
const char* const kProjectFilter = "Vantorra 프로젝트 파일 (*.gvp)|*.gvp";

// The file title of a chosen path and its folder (with the separator).
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  std::string title = GetFileNamePart(path);
  // The folder is the path with the returned title cut off its end, so it keeps its trailing
  // separator; this works only because the title is the path's tail.
  return {title, path.substr(0, path.size() - title.size())};
}

// A chosen name without an extension takes the project's.
std::string WithProjectExtension(const std::string& path) {
  // A name with any extension, even a different one, is kept as it is; "a" becomes "a." plus
  // kProjectExtension.
  if (!FileExtension(GetFileName(path)).empty()) return path;
  return path + "." + kProjectExtension;
}

// A file dialog the user cancelled.
struct Cancelled {};

}  // namespace

frmOpen::frmOpen(frmShell* owner) : QDialog(owner), shell_(owner) {
  setObjectName("frmOpen");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(DesignerFont());
  picOpen = new QLabel(this);
  picOpen->setObjectName("picOpen");
  picOpen->setPixmap(ChooserPicture());
  lblTip = new QLabel(picOpen);
  lblTip->setObjectName("lblTip");
  lblTip->setWordWrap(true);
  lblTip->setTextFormat(Qt::PlainText);
  lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTip->setStyleSheet("color: rgb(255, 250, 230);");
  pgbOpen = new QProgressBar(this);
  pgbOpen->setObjectName("pgbOpen");
  pgbOpen->setRange(0, 100);
  pgbOpen->setValue(0);
  pgbOpen->setTextVisible(false);
  for (int i = 0; i < 3; ++i) {
    optOpen[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(kOptionCaptions[i]), this);
    optOpen[static_cast<std::size_t>(i)]->setObjectName(QString("optOpen_%1").arg(i));
    // The filter lets hovering over an option swap the tip text (see eventFilter).
    optOpen[static_cast<std::size_t>(i)]->installEventFilter(this);
    connect(optOpen[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { optOpen_Click(i); });
  }
  cmdTemplate = new QPushButton(QString::fromUtf8("템플레이트를 설치(&T)…"), this);
  cmdTemplate->setObjectName("cmdTemplate");
  cmdTemplate->installEventFilter(this);
  txtSelectedHistory = new QLineEdit(this);
  txtSelectedHistory->setObjectName("txtSelectedHistory");
  lstHistory = new QListWidget(this);
  lstHistory->setObjectName("lstHistory");
  // The filter goes on both the list and its viewport, because mouse movement over the items
  // reaches the viewport.
  lstHistory->viewport()->installEventFilter(this);
  lstHistory->installEventFilter(this);
  chkNoFileCopy = new QCheckBox(QString::fromUtf8("임시 파일을 작성하지 않는다"), this);
  chkNoFileCopy->setObjectName("chkNoFileCopy");
  chkResource = new QCheckBox(QString::fromUtf8("샘플데이터를 복사한다(&R)"), this);
  chkResource->setObjectName("chkResource");
  chkSymbol = new QCheckBox(QString::fromUtf8("장면 심벌을 복사한다(&S)"), this);
  chkSymbol->setObjectName("chkSymbol");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton(QString::fromUtf8("종료(&Q)"), this);
  cmdCancel->setObjectName("cmdCancel");
  Line1 = new QFrame(this);
  Line1->setObjectName("Line1");
  Line2 = new QFrame(this);
  Line2->setObjectName("Line2");

  ResizeFormClient(this, 543, 311, false);
  PlaceControl(this, picOpen, 325, 277, 6, 6, true);
  PlaceControl(picOpen, lblTip, 277, 67, 24, 198, true);
  PlaceControl(this, pgbOpen, 324, 12, 6, 292, true);
  PlaceControl(this, optOpen[0], 195, 18, 342, 6, true);
  PlaceControl(this, optOpen[1], 195, 18, 342, 60, true);
  PlaceControl(this, cmdTemplate, 178, 22, 360, 78, true);
  PlaceControl(this, optOpen[2], 195, 18, 342, 114, true);
  PlaceControl(this, txtSelectedHistory, 178, 18, 360, 132, true);
  PlaceControl(this, lstHistory, 178, 135, 360, 150, true);
  // The three boxes are never shown: the project folder is always edited
  // directly, and a new project always receives the samples and the symbols.
  PlaceControl(this, chkNoFileCopy, 178, 18, 360, 30, false);
  PlaceControl(this, chkResource, 178, 18, 360, 24, false);
  PlaceControl(this, chkSymbol, 178, 18, 360, 42, false);
  PlaceControl(this, cmdOK, 96, 19, 342, 288, true);
  PlaceControl(this, cmdCancel, 96, 19, 442, 288, true);
  PlaceSeparatorLines(this, Line1, Line2, 0, 0, true);
  chkNoFileCopy->setChecked(true);
  chkResource->setChecked(true);
  chkSymbol->setChecked(true);
  // The list and OK start disabled until an option is chosen, in Form_Load or by the user.
  lstHistory->setEnabled(false);
  cmdOK->setEnabled(false);
  cmdOK->setDefault(true);
  setFixedSize(size());

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdTemplate, &QPushButton::clicked, this, [this] { cmdTemplate_Click(); });
  connect(lstHistory, &QListWidget::currentRowChanged, this, [this] { lstHistory_Click(); });
  connect(lstHistory, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
  // Keeps the cursor at the end, so the tail of a long path stays visible.
  connect(txtSelectedHistory, &QLineEdit::textChanged, this,
          [this] { txtSelectedHistory->setCursorPosition(static_cast<int>(txtSelectedHistory->text().size())); });
  Form_Load();
}

void frmOpen::Form_Load() {
  setWindowTitle(QString::fromUtf8("프로젝트의 선택"));
  CenterForm(this);
  FillHistory();
  if (lstHistory->count() > 0) {
    // The recent option is chosen before row 0 is set, so the row change fills the text box and
    // enables OK.
    SelectOption(2);
    lstHistory->setCurrentRow(0);
    lblTip->setText(
        QString::fromUtf8("●지난번에 이어 작업을 계속 실행할 경우는,  [최근 사용한 오브젝트]를 선택해주세요."));
  } else {
    lblTip->clear();
  }
}

void frmOpen::FillHistory() {
  lstHistory->clear();
  txtSelectedHistory->clear();
  if (!ProjectHistory) return;
  // Walks from the last index down, so entry kEntries-1 becomes row 0. Empty entries are skipped,
  // and entries whose file is gone are removed from the history.
  for (int i = clsHistory::kEntries - 1; i >= 0; --i) {
    std::string path = TrimFixedString(ProjectHistory->History(i));
    if (path.empty()) continue;
    if (FileExists(path)) {
      lstHistory->addItem(Q(path));
    } else {
      // The list file learns of it at its next write.
      ProjectHistory->RemoveHistory(i);
    }
  }
}

void frmOpen::SelectOption(int index) {
  // An index outside 0 to 2 is ignored and nothing changes.
  if (index < 0 || index > 2) return;
  optOpen[static_cast<std::size_t>(index)]->setChecked(true);
  optOpen_Click(index);
}

int frmOpen::SelectedOption() const {
  for (int i = 0; i < 3; ++i)
    if (optOpen[static_cast<std::size_t>(i)]->isChecked()) return i;
  // With no option checked, the answer is 0, which cmdOK_Click treats as a new project.
  return 0;
}

void frmOpen::optOpen_Click(int index) {
  cmdOK->setEnabled(true);
  chkResource->setEnabled(index == 0);
  chkSymbol->setEnabled(index == 0);
  lstHistory->setEnabled(index == 2);
  txtSelectedHistory->setEnabled(index == 2);
  // OK is enabled for every option except recent with no row selected. The sample boxes are
  // enabled only for new; the list and the text box only for recent.
  if (index == 2 && lstHistory->currentRow() < 0) cmdOK->setEnabled(false);
}

void frmOpen::lstHistory_Click() {
  QListWidgetItem* item = lstHistory->currentItem();
  if (item) {
    txtSelectedHistory->setText(item->text());
    cmdOK->setEnabled(true);
  } else {
    txtSelectedHistory->clear();
    cmdOK->setEnabled(false);
  }
}

void frmOpen::cmdTemplate_Click() {
  std::string program = FolderWithSeparator(AppPath()) + kTemplateProgram;
  // The installer registers what it installs in the list file: the file gets
  // this designer's list first, and the list is read back afterwards, so the
  // chooser offers the new project and the designer's own write at its end
  // keeps it.
  WriteHistory();
  const QString chosen = txtSelectedHistory->text();
  // The chosen text and the rows before the install are kept, so the new entry can be found
  // afterwards.
  QStringList before;
  for (int i = 0; i < lstHistory->count(); ++i) before << lstHistory->item(i)->text();
  try {
    RunAndWait(program);
  } catch (const std::exception& e) {
    // The installer is a program of its own: without it nothing is installed.
    MsgBox(program + " 를 실행할 수 없습니다.\r\n" + e.what(), mb::OkOnly | mb::Exclamation, "템플레이트의 설치");
    // When the installer cannot run, the list is not read back and the chooser is left as it was.
    return;
  }
  ReadProjectHistory();
  FillHistory();
  // The project installed is chosen in the list, else the one chosen before.
  int row = -1;
  // The first row that was not there before wins; failing that, the row matching the earlier
  // choice; failing both, -1 leaves no row selected.
  for (int i = 0; i < lstHistory->count() && row < 0; ++i)
    if (!before.contains(lstHistory->item(i)->text())) row = i;
  for (int i = 0; i < lstHistory->count() && row < 0; ++i)
    if (lstHistory->item(i)->text() == chosen) row = i;
  lstHistory->setCurrentRow(row);
  // Ends on the existing-project option, which the closing message points to; the row stays set
  // but the list is disabled.
  SelectOption(1);
  MsgBox(
      "템플레이트의 설치가 종료되었습니다.?\r\n설치된 프로젝트는［기존의 프로젝트］에서 선택하여 사용할 수 있습니다.",
      mb::OkOnly, "템플레이트의 설치");
}

void frmOpen::cmdOK_Click() {
  // A project's load may wait for another designer's save with the window
  // taking input: the choice is not made again meanwhile.
  const WaitingLoad load;
  // While another load is in progress, a second OK or a double-click does nothing.
  if (!load.Begun()) return;
  setCursor(Qt::WaitCursor);
  repaint();
  // Comes from the hidden box, which the constructor checks.
  DirectEdit = chkNoFileCopy->isChecked();
  switch (SelectedOption()) {
    case 2:
      OpenRecent(load.Turn());
      break;
    case 1:
      // OpenExisting is wrapped whole, so a cancelled file dialog ends silently. OpenRecent wraps
      // only its OpenProject call, and MakeNew wraps its own steps.
      Trapped([&] { OpenExisting(load.Turn()); });
      break;
    default:
      MakeNew(load.Turn());
      break;
  }
  unsetCursor();
}

// A cancelled dialog ends quietly. A RunError shows its description, and any other exception its
// what() text, after the cursor is restored. In every case the chooser stays open.
void frmOpen::Trapped(const std::function<void()>& step) {
  try {
    step();
  } catch (const Cancelled&) {
  } catch (const RunError& e) {
    unsetCursor();
    MsgBox(e.Description(), mb::OkOnly, kDesignerTitle);
  } catch (const std::exception& e) {
    unsetCursor();
    MsgBox(e.what(), mb::OkOnly, kDesignerTitle);
  }
}

void frmOpen::OpenRecent(const WaitTurn& turn) {
  std::string path = txtSelectedHistory->text().toStdString();
  // An entry whose file has vanished since the list was filled is reported, and the chooser stays
  // open.
  if (!FileExists(path)) {
    MsgBox("지정 프로젝트 " + path + " 는, 없습니다.", mb::OkOnly, kDesignerTitle);
    return;
  }
  const auto [title, folder] = SplitPath(path);
  // The structured bindings are captured by explicit references, because before C++20 a lambda
  // cannot capture them by name.
  Trapped([&, &title = title, &folder = folder] { OpenProject(title, folder, turn); });
}

void frmOpen::OpenExisting(const WaitTurn& turn) {
  FileDialogRequest request;
  request.filter = kProjectFilter;
  request.folder = TrimFixedString(ProjectsFolder);
  request.fileName = ProjectFileTitle;
  std::optional<std::string> chosen = Dialogs().OpenFile(request);
  // Thrown for Trapped to catch, so cancelling the dialog shows nothing.
  if (!chosen) throw Cancelled{};
  auto [title, folder] = SplitPath(*chosen);
  OpenProject(title, folder, turn);
}

void frmOpen::OpenProject(const std::string& title, const std::string& folder, const WaitTurn& turn) {
  ProjectFileTitle = title;
  ProjectFolder = folder;
  // The old WorkFolder is saved in PreviousWorkFolder before the project folder replaces it.
  PreviousWorkFolder = WorkFolder;
  WorkFolder = folder;
  // On a failed load, the globals already name the new project, but the shell's list and the list
  // file are left untouched and the chooser stays open.
  if (!LoadProjectFiles(turn, pgbOpen)) return;
  shell_->ListReplace();
  WriteHistory();
  Finish();
}

void frmOpen::MakeNew(const WaitTurn& turn) {
  // The caution is shown unless the setting "nomsg" is exactly "1".
  if (ReadRegString(kEditorSection, "nomsg") != "1") {
    frmOpenMessage caution(this);
    caution.exec();
  }
  Trapped([&] {
    FileDialogRequest request;
    request.filter = kProjectFilter;
    request.folder = TrimFixedString(ProjectsFolder);
    request.fileName = kNewProjectName;
    // The chooser asks about an existing project itself.
    request.confirmOverwrite = false;
    std::optional<std::string> chosen = Dialogs().SaveFile(request);
    if (!chosen) throw Cancelled{};
    std::string path = WithProjectExtension(*chosen);
    if (FileExists(path)) {
      int answer = MsgBox(path + " 이미 존재하는 프로젝트입니다.\r\n이 프로젝트를 신규 프로젝트로 바꾸겠습니까？",
                          mb::YesNo | mb::Exclamation | mb::DefaultButton2, kDesignerTitle);
      // Any answer but Yes returns from the lambda only, leaving the chooser open.
      if (answer != mb::Yes) return;
    }
    setCursor(Qt::WaitCursor);
    repaint();
    auto [title, folder] = SplitPath(path);
    ProjectFolder = folder;
    PreviousWorkFolder = WorkFolder;
    WorkFolder = folder;
    ProjectFileTitle = title;
    // Either step that fails has said why; the chooser stays, and the main
    // window never shows the previous project's objects as the new one.
    if (!CopyOriginalFiles(title, !chkResource->isChecked(), !chkSymbol->isChecked())) return;
    if (!LoadProjectFiles(turn, pgbOpen)) return;
    shell_->ListReplace();
    WriteHistory();
    Finish();
  });
}

// The same write as SaveHistory, but the global objects are kept alive.
void frmOpen::WriteHistory() {
  ProjectListPath = TrimFixedString(ProjectListPath);
  if (ProjectHistory) ProjectHistory->OutputFile(ProjectListPath);
}

// Shows a full bar for half a second, then accepts before calling ProjectOpened, so the shell sees
// the chooser already closed.
void frmOpen::Finish() {
  unsetCursor();
  repaint();
  pgbOpen->setValue(100);
  WaitMilliseconds(500);
  accept();
  shell_->ProjectOpened();
}

void frmOpen::reject() {
  // Quit, Esc and the close box end the designer.
  shell_->Changed = false;
  quit_ = true;
  QDialog::reject();
}

bool frmOpen::eventFilter(QObject* watched, QEvent* event) {
  // Entering or moving over a watched widget only swaps the tip; the event is always passed on,
  // never consumed.
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    for (int i = 0; i < 3; ++i)
      if (watched == optOpen[static_cast<std::size_t>(i)]) lblTip->setText(QString::fromUtf8(kOptionTips[i]));
    if (watched == lstHistory || watched == lstHistory->viewport()) lblTip->setText(QString::fromUtf8(kHistoryTip));
    if (watched == cmdTemplate) lblTip->setText(QString::fromUtf8(kTemplateTip));
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace gv
