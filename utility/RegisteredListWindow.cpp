#include "utility/RegisteredListWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureBox.h"
#include "common/ui/QuestionMailLink.h"
#include "common/ui/WaitingLoad.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "utility/UtilityArt.h"
#include "utility/modUtility.h"

namespace gv {
namespace {

constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The hourglass for as long as the guard lives.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

RegisteredListWindow::RegisteredListWindow(ListWindowTexts texts, QWidget* parent)
    : QMainWindow(parent), texts_(std::move(texts)) {
  setFont(UtilityFont(texts_.Language));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  chkScenarioType = new QToolButton(client);
  chkScenarioType->setObjectName("chkScenarioType");
  chkScenarioType->setCheckable(true);
  chkScenarioType->setIcon(QIcon(ScenarioTypePicture()));
  chkScenarioType->setIconSize(QSize(13, 13));
  chkScenarioType->setToolTip(Q(texts_.ScenarioTypeTip));
  lblScenarioType = new QLabel(client);
  lblScenarioType->setObjectName("lblScenarioType");
  lblScenarioType->installEventFilter(this);
  lstScenario = new QListWidget(client);
  lstScenario->setObjectName("lstScenario");
  lstScenario->setSelectionMode(QAbstractItemView::SingleSelection);
  lstScenario->viewport()->installEventFilter(this);
  picPackage = new PictureBox(client);
  picPackage->setObjectName("picPackage");
  picPackage->SetBackColor(0);
  picPackage->setToolTip(Q(texts_.PackageTip));
  txtInfo = new QPlainTextEdit(client);
  txtInfo->setObjectName("txtInfo");
  MakeReadOnlyBox(txtInfo, BoxFace::Button);
  txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtInfo->setToolTip(Q(texts_.InfoTip));
  txtPath = new QLineEdit(client);
  txtPath->setObjectName("txtPath");
  MakeReadOnlyBox(txtPath, BoxFace::Button);
  txtPath->setToolTip(Q(texts_.PathTip));
  cmdAdd = new QPushButton(Q(texts_.AddButton), client);
  cmdAdd->setObjectName("cmdAdd");
  cmdRemove = new QPushButton(Q(texts_.RemoveButton), client);
  cmdRemove->setObjectName("cmdRemove");
  linSep_0 = new QFrame(client);
  linSep_0->setObjectName("linSep_0");
  linSep_1 = new QFrame(client);
  linSep_1->setObjectName("linSep_1");
  BuildMenus();

  connect(chkScenarioType, &QToolButton::toggled, this, [this] { Handle([this] { chkScenarioType_Click(); }); });
  connect(lstScenario, &QListWidget::currentRowChanged, this, [this] { Handle([this] { lstScenario_Click(); }); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] {
    if (mnuFileAdd->isEnabled()) Handle([this] { mnuListAdd_Click(); });
  });
  connect(cmdRemove, &QPushButton::clicked, this, [this] {
    if (mnuFileRemove->isEnabled()) Handle([this] { mnuListRemove_Click(); });
  });
  // The caret at the start keeps the author in view; the one at the end the file name.
  connect(txtInfo, &QPlainTextEdit::textChanged, this, [this] {
    QTextCursor c = txtInfo->textCursor();
    c.setPosition(std::min(1, std::max(0, txtInfo->document()->characterCount() - 1)));
    txtInfo->setTextCursor(c);
  });
  connect(txtPath, &QLineEdit::textChanged, this,
          [this] { txtPath->setCursorPosition(static_cast<int>(txtPath->text().size())); });
}

void RegisteredListWindow::BuildMenus() {
  auto item = [this](QMenu* menu, const std::string& text, const char* name, auto handler) {
    QAction* a = menu->addAction(Q(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, handler] { Handle([this, handler] { (this->*handler)(); }); });
    return a;
  };
  auto separator = [](QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
  };

  mnuTopFile = menuBar()->addMenu(Q(texts_.TopFile));
  mnuTopFile->setObjectName("mnuTopFile");
  mnuListScenarioType_0 = mnuTopFile->addAction(Q(texts_.ListScenario));
  mnuListScenarioType_0->setObjectName("mnuListScenarioType_0");
  mnuListScenarioType_1 = mnuTopFile->addAction(Q(texts_.ListProject));
  mnuListScenarioType_1->setObjectName("mnuListScenarioType_1");
  for (int i = 0; i < 2; ++i) {
    QAction* a = i == 0 ? mnuListScenarioType_0 : mnuListScenarioType_1;
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, i] { Handle([this, i] { mnuListScenarioType_Click(i); }); });
  }
  mnuListScenarioType_0->setChecked(true);
  mnuList001 = separator(mnuTopFile, "mnuList001");
  mnuFileAdd = item(mnuTopFile, texts_.FileAdd, "mnuFileAdd", &RegisteredListWindow::mnuListAdd_Click);
  mnuFileAdd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  mnuFileRemove = item(mnuTopFile, texts_.FileRemove, "mnuFileRemove", &RegisteredListWindow::mnuListRemove_Click);
  mnuFileRemove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  separator(mnuTopFile, "mnuFile001");
  mnuFileOption = item(mnuTopFile, texts_.FileOption, "mnuFileOption", &RegisteredListWindow::mnuFileOption_Click);
  separator(mnuTopFile, "mnuFile002");
  mnuFileQuit = mnuTopFile->addAction(Q(texts_.FileQuit));
  mnuFileQuit->setObjectName("mnuFileQuit");
  mnuFileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(mnuFileQuit, &QAction::triggered, this, [this] { close(); });

  mnuTopList = menuBar()->addMenu(Q(texts_.TopList));
  mnuTopList->setObjectName("mnuTopList");
  mnuListAdd = item(mnuTopList, texts_.ListAdd, "mnuListAdd", &RegisteredListWindow::mnuListAdd_Click);
  mnuListRemove = item(mnuTopList, texts_.ListRemove, "mnuListRemove", &RegisteredListWindow::mnuListRemove_Click);

  mnuTopHelp = menuBar()->addMenu(Q(texts_.TopHelp));
  mnuTopHelp->setObjectName("mnuTopHelp");
  mnuHelpContents = mnuTopHelp->addAction(Q(texts_.HelpContents));
  mnuHelpContents->setObjectName("mnuHelpContents");
  separator(mnuTopHelp, "mnuHelp001");
  mnuHelpVantorra = mnuTopHelp->addAction(Q(texts_.HelpVantorra));
  mnuHelpVantorra->setObjectName("mnuHelpVantorra");
  mnuHelpNorva = mnuTopHelp->addAction(Q(texts_.HelpNorva));
  mnuHelpNorva->setObjectName("mnuHelpNorva");
  mnuHelpNorva->setEnabled(false);
  mnuHelpSupport = mnuTopHelp->addAction(Q(texts_.HelpSupport));
  mnuHelpSupport->setObjectName("mnuHelpSupport");
  mnuHelpMail = mnuTopHelp->addAction(Q(texts_.HelpMail));
  mnuHelpMail->setObjectName("mnuHelpMail");
  separator(mnuTopHelp, "mnuHelp002");
  mnuHelpAbout = mnuTopHelp->addAction(Q(texts_.HelpAbout));
  mnuHelpAbout->setObjectName("mnuHelpAbout");
  connect(mnuHelpAbout, &QAction::triggered, this, [this] { Handle([this] { mnuHelpAbout_Click(); }); });

  connect(mnuHelpContents, &QAction::triggered, this, [this] { Handle([] { OpenHelpBook(kPlayerHelpFile); }); });
  const std::pair<QAction*, std::function<std::string()>> documents[] = {
      {mnuHelpVantorra, [] { return std::string(kVantorraSupportAddress); }},
      {mnuHelpNorva, [] { return std::string(kNorvaAddress); }},
      {mnuHelpSupport, [] { return std::string(kTalvenmoorAddress); }},
      {mnuHelpMail, [this] { return QuestionMailLink(texts_.MailSubjectHead, texts_.ProgramTitle, texts_.Revision); }},
  };
  for (const auto& [action, document] : documents)
    connect(action, &QAction::triggered, this, [this, open = document] { Handle([&] { ShellOpenQuietly(open()); }); });
}

void RegisteredListWindow::Handle(const std::function<void()>& handler) {
  // Every command here reads or changes what a load under way is reading
  // (the lists, the series' slots): refused till it ends.
  if (WaitingLoad::Running()) return;
  Run(handler);
}

void RegisteredListWindow::Run(const std::function<void()>& handler) {
  ++handlerDepth_;
  try {
    handler();
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::OkOnly, texts_.ProgramTitle);
  } catch (...) {
    MsgBox("?", mb::OkOnly, texts_.ProgramTitle);
  }
  if (--handlerDepth_ == 0 && closePending_) {
    closePending_ = false;
    QTimer::singleShot(0, this, [this] { close(); });
  }
}

void RegisteredListWindow::SetUpCaptions() {
  setWindowTitle(Q(texts_.ProgramTitle));
  mnuFileQuit->setText(Q(texts_.ProgramTitle + texts_.QuitSuffix));
  mnuTopList->menuAction()->setVisible(false);
}

void RegisteredListWindow::CreateRecords() {
  for (auto& record : cProject) record = std::make_unique<clsProjectGORV>();
}

void RegisteredListWindow::RestorePosition() {
  const std::optional<std::int32_t> left = LongValue(ReadRegString(texts_.Section, texts_.LeftValue));
  const std::optional<std::int32_t> top = LongValue(ReadRegString(texts_.Section, texts_.TopValue));
  if (left && top) {
    // The place is the client area's, as saved: a window manager adds its
    // frame around it, so a frame position restored as a client one would
    // creep up by the title bar at every start.
    setGeometry(*left / kTwipsPerPixel, *top / kTwipsPerPixel, width(), height());
  } else {
    CenterForm(this);
  }
}

void RegisteredListWindow::HideListSwitch() {
  chkScenarioType->setVisible(false);
  mnuListScenarioType_0->setVisible(false);
  mnuListScenarioType_1->setVisible(false);
  mnuList001->setVisible(false);
}

void RegisteredListWindow::PlaceSeparator() { PlaceSeparatorLines(client, linSep_0, linSep_1, 0, 6, true); }

void RegisteredListWindow::chkScenarioType_Click() {
  WaitCursor hourglass;
  if (chkScenarioType->isChecked()) {
    lblScenarioType->setText(Q(texts_.ProjectLabel));
    lstScenario->setToolTip(Q(texts_.ProjectListTip));
    mnuListScenarioType_0->setChecked(false);
    mnuListScenarioType_1->setChecked(true);
    OpenRegistHistory(1);
  } else {
    lblScenarioType->setText(Q(texts_.PublishedLabel));
    lstScenario->setToolTip(Q(texts_.PublishedListTip));
    mnuListScenarioType_0->setChecked(true);
    mnuListScenarioType_1->setChecked(false);
    OpenRegistHistory(0);
  }
  ReplaceHistory();
}

void RegisteredListWindow::mnuListScenarioType_Click(int index) {
  mnuListScenarioType_0->setChecked(index == 0);
  mnuListScenarioType_1->setChecked(index == 1);
  // A change of the switch reopens the list through its own handler.
  chkScenarioType->setChecked(index == 1);
}

void RegisteredListWindow::ReplaceHistory() {
  txtPath->clear();
  txtInfo->clear();
  picPackage->ClearPicture();
  lstScenario->clear();
  ListEntries.clear();
  if (cHistory) {
    // Entries whose file has gone leave the list before any row is made, so
    // every row names the slot its entry really stands in.
    for (int s = kSlots - 1; s >= 0; --s) {
      std::string p = TrimFixedString(cHistory->History(s));
      if (!p.empty() && !FileExists(p)) cHistory->RemoveHistory(s);
    }
    for (int s = kSlots - 1; s >= 0; --s) {
      std::string p = TrimFixedString(cHistory->History(s));
      if (p.empty()) continue;
      // A fresh record, so a file that cannot be read shows no other entry's title.
      auto record = std::make_unique<clsProjectGORV>();
      record->InputFile(p);
      cProject[s] = std::move(record);
      ListEntry entry{cProject[s]->ScenarioTitle(), p, static_cast<std::int16_t>(s)};
      ListEntries.push_back(entry);
      lstScenario->addItem(Q(entry.Title));
    }
  }
  if (lstScenario->count() > 0) lstScenario->setCurrentRow(0);
  // The commands follow the rows, whatever the panel beside them meets:
  // adding left on at a full list would push its first entry out.
  try {
    ListFilled();
  } catch (...) {
    MenuEnableCheck();
    throw;
  }
  MenuEnableCheck();
}

void RegisteredListWindow::lstScenario_Click() {
  int row = lstScenario->currentRow();
  if (row < 0 || row >= static_cast<int>(ListEntries.size())) return;
  const ListEntry& e = ListEntries[row];
  const clsProjectGORV* record = cProject[e.HistoryIndex].get();
  txtPath->setText(Q(e.Path));
  std::string author = record ? TrimFixedString(record->ScenarioAuthor()) : std::string();
  std::string about = record ? TrimFixedString(record->ScenarioAbout()) : std::string();
  txtInfo->setPlainText(Q(texts_.AuthorLabel + author + "\n" + texts_.AboutLabel + about));
  ShowPackage(e.Path);
}

void RegisteredListWindow::ShowPackage(const std::string& entryPath) {
  // A missing package picture leaves the box black; a damaged one too, once
  // the picture holder has said so. The picture may have any depth the
  // designer's graphics page takes, not only 8 bits.
  picPackage->ClearPicture();
  auto file = SafeJoin(FolderOfPath(entryPath), "gorvpk.rg");
  if (!file || !FileExists(*file)) return;
  TrueColorImage picture;
  if (PictureBox::ReadPicture(ResolveNoCase(*file), picture)) picPackage->SetPicture(picture);
}

void RegisteredListWindow::MenuEnableCheck() {
  bool selected = lstScenario->currentRow() >= 0;
  mnuFileRemove->setEnabled(selected);
  mnuListRemove->setEnabled(selected);
  cmdRemove->setEnabled(selected);
  bool room = lstScenario->count() <= kSlots - 1;
  mnuFileAdd->setEnabled(room);
  mnuListAdd->setEnabled(room);
  cmdAdd->setEnabled(room);
}

bool RegisteredListWindow::AddHistory(const std::string& aPath) {
  return cHistory ? cHistory->AddHistory(aPath) : false;
}

void RegisteredListWindow::lblScenarioType_DblClick() { mnuListAdd_Click(); }

void RegisteredListWindow::mnuListAdd_Click() {
  try {
    FileDialogRequest request;
    request.filter = chkScenarioType->isChecked() ? texts_.ProjectFilter : texts_.ScenarioFilter;
    std::optional<std::string> chosen = Dialogs().OpenFile(request);
    if (!chosen) return;  // cancelled: nothing changes, no message
    // Only a file that reads as a scenario is registered; the reader says why not.
    clsProjectGORV probe;
    if (!probe.InputFile(*chosen)) return;
    if (!cHistory) OpenRegistHistory(chkScenarioType->isChecked() ? 1 : 0);
    cHistory->AddHistory(*chosen);
    cHistory->OutputFile(HistoryPath);
    ReplaceHistory();
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::OkOnly, texts_.ProgramTitle);
  }
}

void RegisteredListWindow::mnuListRemove_Click() {
  int row = lstScenario->currentRow();
  if (row < 0 || row >= static_cast<int>(ListEntries.size()) || !cHistory) return;
  const ListEntry entry = ListEntries[row];
  int answer = MsgBox("\"" + entry.Title + "\"" + texts_.RemoveQuestion,
                      mb::YesNo | mb::Exclamation | mb::DefaultButton2, texts_.RemoveCaption);
  if (answer != mb::Yes) return;
  cHistory->RemoveHistory(entry.HistoryIndex);
  cHistory->OutputFile(HistoryPath);
  ReplaceHistory();
}

void RegisteredListWindow::mnuFileOption_Click() {
  frmOption dialog(texts_.Language, this);
  dialog.exec();
}

void RegisteredListWindow::ShellOpenQuietly(const std::string& document) {
  // The shell's answer is not looked at: a page or mail link that does not
  // open is not reported (the help book is, by OpenHelpBook).
  ShellOpen(document);
}

void RegisteredListWindow::Form_Unload() {
  hide();
  for (auto& record : cProject) record.reset();
  SaveWindowSettings();
}

void RegisteredListWindow::SaveWindowSettings() {
  cHistory.reset();
  WriteRegString(texts_.Section, texts_.LeftValue, std::to_string(geometry().x() * kTwipsPerPixel));
  WriteRegString(texts_.Section, texts_.TopValue, std::to_string(geometry().y() * kTwipsPerPixel));
  // The program file as it lies in the program folder (programs have no extension here).
  WriteRegString(texts_.Section, "Path", FolderWithSeparator(AppPath()) + texts_.ProgramName);
}

void RegisteredListWindow::closeEvent(QCloseEvent* event) {
  // A close that comes while a load is under way or a handler runs (a
  // load's put-off close, carried out in the event loop of the handler's
  // message) waits for them: the window does not go from under a load or
  // its own message, and it closes in the program's event loop, which then
  // ends. It is kept here as well as by the load, so the outermost handler
  // carries it out whatever turn a look taken meanwhile holds (the re-check
  // of another program's save), and a handler can tell it came.
  if (WaitingLoad::PutOffClose(this, event) || handlerDepth_ > 0) {
    closePending_ = true;
    event->ignore();
    return;
  }
  closePending_ = false;
  // Run, not Handle: the refusal is for commands, and an unload refused
  // would leave the window gone with what it holds.
  if (!unloaded_) {
    unloaded_ = true;
    Run([this] { Form_Unload(); });
  }
  event->accept();
}

bool RegisteredListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblScenarioType && event->type() == QEvent::MouseButtonDblClick) {
    Handle([this] { lblScenarioType_DblClick(); });
    return true;
  }
  if (watched == lstScenario->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    Handle([this] { MenuEnableCheck(); });
    if (mouse->button() == Qt::RightButton) {
      // The pop-up works on the selected row; the row under the pointer is not selected.
      Handle([this, mouse] { mnuTopList->popup(mouse->globalPosition().toPoint()); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace gv
