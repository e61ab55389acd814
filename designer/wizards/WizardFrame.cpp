/*
 * Runs the shared window of the resource wizards. From a WizardKind it builds the tab pages and
 * their buttons, the file-title and source rows, the picture boxes and the toolbar, and leaves
 * each kind's fields to SetUpFields and Resource. Edits run Changing, which retitles the window
 * and enables saving from SaveAllowed. The title editor asks before renaming or overwriting, a
 * source import reads, checks and takes a file through TakeSource, and saving writes the resource
 * and then copies its companion beside it. NoteState, RestoreState and RestoreChanged keep page
 * switches from marking the window changed.
 */
#include "designer/wizards/WizardFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <new>
#include <tuple>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureBox.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ImageBox.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"

namespace gv {
namespace {

// Toolbar and tab buttons share one row 6 px down, each 24 by 22 px. The sub-page buttons reuse
// that height.
constexpr int kToolTop = 6;
constexpr int kToolLeft = 6;
constexpr int kToolWidth = 24;
constexpr int kToolHeight = 22;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The save button's picture: a small disk.
QIcon SaveIcon() {
  // A 16 by 16 transparent pixmap drawn by hand, so the save button needs no image file.
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QColor(30, 30, 60));
  g.setBrush(QColor(60, 80, 150));
  g.drawRect(1, 1, 13, 13);
  g.fillRect(4, 2, 7, 5, QColor(235, 235, 235));
  g.fillRect(4, 9, 8, 5, QColor(200, 200, 200));
  g.fillRect(9, 3, 1, 3, QColor(60, 80, 150));
  return QIcon(p);
}

QPushButton* ToolButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  // Toolbar buttons take no focus and are never auto-default, so clicking one leaves focus where
  // the user was editing.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

WizardFrame::WizardFrame(QWidget* owner, WizardKind kind) : WizardWindow(owner), kind_(std::move(kind)) {
  setFont(DesignerFont());
  setWindowIcon(DesignerIcon());
  BuildControls();
}

WizardFrame::~WizardFrame() = default;

TrueColorImage WizardFrame::ReadPicture(const std::string& path) { return SourceImport::ReadPicture(path); }

void WizardFrame::BuildControls() {
  // There is at least one page even for a kind with no tabs, so pfrProperty.front() below always
  // exists. An extra page gets an empty tab caption.
  int pages = std::max<int>(1, static_cast<int>(kind_.tabs.size()));
  for (int i = 0; i < pages; ++i) {
    auto* page = new QFrame(this);
    page->setObjectName(QString("pfrProperty_%1").arg(i));
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    // The page background uses the button-face colour, the same colour FieldTextBox gives its
    // boxes.
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    page->setPalette(p);
    // Every page starts hidden, and ShowTab in Form_Load shows the first.
    page->hide();
    pfrProperty.push_back(page);
    auto* tab = new QPushButton(i < static_cast<int>(kind_.tabs.size()) ? Q(kind_.tabs[i]) : QString(), this);
    tab->setObjectName(QString("optProperty_%1").arg(i));
    tab->setCheckable(true);
    tab->setAutoDefault(false);
    tab->setFocusPolicy(Qt::NoFocus);
    connect(tab, &QPushButton::clicked, this, [this, i] { Handle([this, i] { optProperty_Click(i); }); });
    optProperty.push_back(tab);
  }
  MakeExclusiveSet(optProperty);
  QWidget* first = pfrProperty.front();

  // The title and source rows always sit on the first page.
  lblFileTitleTitle = new QLabel(QString::fromUtf8("파일명 :"), first);
  lblFileTitleTitle->setObjectName("lblFileTitleTitle");
  txtFileTitle = new FieldTextBox(first);
  txtFileTitle->setObjectName("txtFileTitle");
  cmdFileTitle = new QPushButton(QString::fromUtf8("…"), first);
  cmdFileTitle->setObjectName("cmdFileTitle");
  cmdFileTitle->setAutoDefault(false);

  lblSourcePathTitle = new QLabel(Q(kind_.sourceLabel), first);
  lblSourcePathTitle->setObjectName("lblSourcePathTitle");
  txtSourcePath = new FieldTextBox(first);
  txtSourcePath->setObjectName("txtSourcePath");
  // Only kinds with a source take file drops on the source box. For the other kinds the source row
  // is hidden a few lines down.
  txtSourcePath->Events()->AcceptFileDrops(HasSource());
  cmdSourcePath = new QPushButton(QString::fromUtf8("…"), first);
  cmdSourcePath->setObjectName("cmdSourcePath");
  cmdSourcePath->setAutoDefault(false);
  lblSourceTempPath = new QLabel(first);
  lblSourceTempPath->setObjectName("lblSourceTempPath");
  lblSourceTempPath->hide();
  imgSource = new ImageBox(first);
  imgSource->setObjectName("imgSource");
  // imgSource's double click and file drops come from this ControlEvents, because ImageBox emits
  // neither itself.
  imgSourceEvents_ = new ControlEvents(imgSource);
  // imgSourceTemp stays hidden. It is given the same picture as imgSource whenever a source is
  // taken or loaded.
  imgSourceTemp = new ImageBox(first);
  imgSourceTemp->setObjectName("imgSourceTemp");
  imgSourceTemp->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{lblSourcePathTitle, txtSourcePath, cmdSourcePath})
    w->setVisible(HasSource());
  // The picture box shows for picture kinds or for kinds that ask for it, and takes drops in the
  // same cases.
  imgSource->setVisible(IsPictureKind() || kind_.pictureBox);
  imgSourceEvents_->AcceptFileDrops(IsPictureKind() || kind_.pictureBox);

  cmdSave = ToolButton(this, "cmdSave", QString());
  cmdSave->setIcon(SaveIcon());
  cmdPlay = ToolButton(this, "cmdPlay", ">");
  cmdStop = ToolButton(this, "cmdStop", "[]");

  // Every text change in these boxes runs Changing, including the setText calls made while loading
  // and importing.
  connect(txtFileTitle, &QLineEdit::textChanged, this, [this] { Handle([this] { Changing(); }); });
  connect(txtSourcePath, &QLineEdit::textChanged, this, [this] { Handle([this] { Changing(); }); });
  connect(txtFileTitle->Events(), &ControlEvents::DblClick, this, [this] { Handle([this] { cmdFileTitle_Click(); }); });
  connect(cmdFileTitle, &QPushButton::clicked, this, [this] { Handle([this] { cmdFileTitle_Click(); }); });
  connect(txtSourcePath->Events(), &ControlEvents::DblClick, this,
          [this] { Handle([this] { cmdSourcePath_Click(); }); });
  connect(cmdSourcePath, &QPushButton::clicked, this, [this] { Handle([this] { cmdSourcePath_Click(); }); });
  connect(txtSourcePath->Events(), &ControlEvents::FilesDropped, this,
          [this](const std::vector<std::string>& files) { Handle([&] { txtSourcePath_DragDrop(files); }); });
  connect(imgSourceEvents_, &ControlEvents::DblClick, this, [this] { Handle([this] { imgSource_DblClick(); }); });
  connect(imgSourceEvents_, &ControlEvents::FilesDropped, this,
          [this](const std::vector<std::string>& files) { Handle([&] { imgSource_DragDrop(files); }); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Handle([this] { cmdSave_Click(); }); });
  connect(cmdPlay, &QPushButton::clicked, this, [this] { Handle([this] { cmdPlay_Click(); }); });
  connect(cmdStop, &QPushButton::clicked, this, [this] { Handle([this] { cmdStop_Click(); }); });
  PlaceTitleRow(8, 8, 64, 180);
  PlaceSourceRow(8, 32, 64, 180);
}

void WizardFrame::PlaceTitleRow(int x, int y, int labelWidth, int boxWidth) {
  lblFileTitleTitle->setGeometry(x, y + 3, labelWidth, 14);
  txtFileTitle->setGeometry(x + labelWidth, y, boxWidth, 20);
  cmdFileTitle->setGeometry(x + labelWidth + boxWidth + 2, y, 20, 20);
}

void WizardFrame::PlaceSourceRow(int x, int y, int labelWidth, int boxWidth) {
  lblSourcePathTitle->setGeometry(x, y + 3, labelWidth, 14);
  txtSourcePath->setGeometry(x + labelWidth, y, boxWidth, 20);
  cmdSourcePath->setGeometry(x + labelWidth + boxWidth + 2, y, 20, 20);
}

void WizardFrame::PlaceToolbar() {
  int x = kToolLeft;
  // Save always shows, while play and stop show per kind. x advances only past a shown button, so
  // hidden ones leave no gap.
  for (auto [button, shown, tip] :
       {std::tuple{cmdSave, true, &texts_.saveTip}, std::tuple{cmdPlay, kind_.showPlay, &texts_.playTip},
        std::tuple{cmdStop, kind_.showStop, &texts_.stopTip}}) {
    button->setToolTip(Q(*tip));
    button->setGeometry(x, kToolTop, kToolWidth, kToolHeight);
    button->setVisible(shown);
    if (shown) x += kToolWidth;
  }
  int tabs = static_cast<int>(optProperty.size());
  int left = x + 8;
  // A tab takes kind_.tabWidth when that is set. Otherwise the tabs share what is left of the page
  // after an 8 px gap and a 6 px margin, never less than 24 px each. Example: pageWidth 400 with
  // all three tool buttons gives left 86 and a width of (400 - 86 - 6) / 3 = 102.
  int width = kind_.tabWidth > 0 ? kind_.tabWidth : std::max(24, (kind_.pageWidth - left - 6) / tabs);
  for (int i = 0; i < tabs; ++i) {
    optProperty[static_cast<std::size_t>(i)]->setGeometry(left + i * width, kToolTop, width, kToolHeight);
    optProperty[static_cast<std::size_t>(i)]->setVisible(true);
  }
}

void WizardFrame::Form_Load() {
  try {
    // Pages sit under the toolbar at kPageTop at the kind's size before the fields are built on
    // them.
    for (QFrame* page : pfrProperty) page->setGeometry(0, kPageTop, kind_.pageWidth, kind_.pageHeight);
    txtFileTitle->clear();
    txtSourcePath->clear();
    SetUpFields();
    PlaceToolbar();
    // The client area is sized to the page and then fixed, so the window cannot be resized.
    ResizeFormClient(this, kind_.pageWidth, kPageTop + kind_.pageHeight, false);
    setFixedSize(size());
    ShowTab(0);
    // The lone tab of a one-page kind is hidden after PlaceToolbar, which makes every tab visible.
    if (optProperty.size() == 1) optProperty.front()->hide();
    // Sets the caption and save button for the still-empty title. It may mark the window changed,
    // which CreateNewFile and LoadFile later reset.
    Changing();
  } catch (const RunError& e) {
    SetupFailed(e.Number(), e.Description());
  } catch (const std::bad_alloc&) {
    SetupFailed(err::OutOfMemory, RunError::DescriptionOf(err::OutOfMemory));
  } catch (const std::exception& e) {
    SetupFailed(err::InvalidCall, e.what());
  }
}

void WizardFrame::SetupFailed(int number, const std::string& description) {
  if (frmShell* shell = frmShell::Instance()) shell->WizardSetupFailed = true;
  // The message is ToFullWidth(description) followed by the number in brackets. Error 7 adds
  // texts_.outOfMemory on a new line.
  std::string text = ToFullWidth(description) + "(" + std::to_string(number) + ")";
  if (number == 7) text += "\r\n" + texts_.outOfMemory;
  MsgBox(text, mb::OkOnly, AppTitle());
}

void WizardFrame::Handle(const std::function<void()>& handler) { HandleEvent(handler); }

void WizardFrame::Unload() {
  // closing_ lets Form_QueryUnload accept the close without asking about unsaved edits.
  closing_ = true;
  close();
}

std::string WizardFrame::Title() const { return TrimFixedString(txtFileTitle->text().toStdString()); }

std::string WizardFrame::SourceText() const { return TrimFixedString(txtSourcePath->text().toStdString()); }

std::string WizardFrame::TargetPath() const {
  // The work folder with its separator, then the title with the kind's extension added by
  // AddFileExtension.
  return FolderWithSeparator(TrimFixedString(WorkFolder)) + AddFileExtension(Title(), ResourceExtension(kind_.kind));
}

// ---- public members ----

void WizardFrame::DefaultFileTitle(const std::string& title) { txtFileTitle->setText(Q(title)); }

void WizardFrame::CreateNewFile() {
  // The title prompt opens at once. A window left without a title closes, and one given a title
  // starts unchanged even though Changing ran.
  Handle([this] {
    cmdFileTitle_Click();
    if (Title().empty()) {
      Unload();
      return;
    }
    changed_ = false;
  });
}

void WizardFrame::LoadFile(const std::string& path) {
  Handle([&] {
    Hourglass wait(this);
    // The reader has shown why; a file it cannot read is not edited, so it
    // is never overwritten with a new resource's values.
    if (!Resource().InputFile(path)) {
      Unload();
      return;
    }
    // A fixed resource is refused, and the window closes instead of editing it.
    if (Resource().Fixed()) {
      MsgBox(texts_.fixedRefusal, mb::OkOnly, texts_.fixedCaption);
      Unload();
      return;
    }
    // Setting the title runs Changing through textChanged. That is why changed_ and the save
    // button are reset at the end.
    txtFileTitle->setText(Q(GetFileName(path)));
    // Only kinds with a source look for a companion, at the resource's TempFilePath.
    if (HasSource()) ShowCompanion(Resource().TempFilePath());
    ShowObject();
    changed_ = false;
    cmdSave->setEnabled(false);
  });
}

void WizardFrame::ShowCompanion(const std::string& companion) {
  TrueColorImage picture;
  bool readable = FileExists(companion);
  // For picture kinds the companion must also decode to a non-empty picture to count as readable.
  // Other kinds need only the file to exist.
  if (readable && IsPictureKind()) {
    picture = ReadPicture(companion);
    readable = !picture.IsEmpty();
  }
  if (!readable) {
    CompanionUnreadable(companion);
    // An unreadable companion clears the temp path, the source box and the picture, so SaveAllowed
    // stays false for a source kind until a new import.
    lblSourceTempPath->clear();
    txtSourcePath->clear();
    imgSource->SetPicture(QImage());
    return;
  }
  // The real path goes to the hidden label, which SaveCompanions copies from. The box shows only
  // texts_.sourceMarker, which is enough for SourceText to be non-empty.
  lblSourceTempPath->setText(Q(companion));
  txtSourcePath->setText(Q(texts_.sourceMarker));
  if (IsPictureKind()) {
    imgSourceTemp->SetPicture(picture);
    imgSource->SetPicture(picture);
    PictureChanged(picture);
  }
}

// Without its source data the resource cannot be saved until one is imported.
void WizardFrame::CompanionUnreadable(const std::string& companion) {
  MsgBox(companion + " 파일을 불러올 수 없습니다.\r\n소스를 다시 설정해주세요.", mb::OkOnly | mb::Exclamation, "파일 불러오기");
}

// Saving needs a title, and for kinds with a source also a non-empty source box.
bool WizardFrame::SaveAllowed() { return !Title().empty() && (!HasSource() || !SourceText().empty()); }

void WizardFrame::Changing() {
  std::string title = Title();
  // An empty title shows "(UNTITLED) - " followed by kind_.word.
  setWindowTitle(Q((title.empty() ? std::string("(UNTITLED)") : title) + " - " + kind_.word));
  bool can = SaveAllowed();
  cmdSave->setEnabled(can);
  // Some kinds tie play to the save button. With changedOnlyWhenSavable, an edit that leaves the
  // resource unsavable does not mark it changed.
  if (kind_.playFollowsSave) cmdPlay->setEnabled(can);
  if (can || !kind_.changedOnlyWhenSavable) changed_ = true;
}

void WizardFrame::Saving() {
  cmdSave->setEnabled(false);
  changed_ = false;
  if (frmShell* shell = frmShell::Instance()) shell->mnuResReplace_Click();
}

// Pairs with RestoreState around work that runs Changing as a side effect.
WizardFrame::FrameState WizardFrame::NoteState() const { return {changed_, cmdSave->isEnabled()}; }

void WizardFrame::RestoreState(const FrameState& state) {
  changed_ = state.changed;
  cmdSave->setEnabled(state.saveEnabled);
}

void WizardFrame::RestoreChanged(bool changed) {
  changed_ = changed;
  // A resource that has lost what saving needs stays unsavable.
  cmdSave->setEnabled(changed && SaveAllowed());
}

// ---- title ----

void WizardFrame::cmdFileTitle_Click() {
  // The box text before asking is kept so it can be put back when the new title is refused or
  // declined.
  QString old = txtFileTitle->text();
  std::string oldTitle = TrimFixedString(old.toStdString());
  AskText(txtFileTitle, "파일명의 입력", 32);
  std::string shown = txtFileTitle->text().toStdString();
  std::string title = TrimFixedString(shown);
  // An empty answer keeps whatever AskText left in the box and only refreshes through Changing.
  if (title.empty()) {
    Changing();
    return;
  }
  // Putting the old text back goes through setText, which fires textChanged and so runs Changing
  // through the connection made in BuildControls.
  if (!IsValidFileName(title)) {
    MsgBox(shown + texts_.invalidTitleEnd, mb::OkOnly, "파일명의 입력");
    txtFileTitle->setText(old);
    return;
  }
  // Renaming an already titled resource is confirmed, with No as the default button. An untitled
  // one skips this question.
  if (!oldTitle.empty() && oldTitle != title) {
    int answer = MsgBox(texts_.retitleQuestionLead + title + texts_.retitleQuestionEnd,
                        mb::YesNo | mb::Exclamation | mb::DefaultButton2, "저장할 파일명 변경의 확인 ");
    if (answer == mb::No) {
      txtFileTitle->setText(old);
      Changing();
      return;
    }
  }
  // AskOverwrite also runs for a first title, so a new resource cannot take an existing file's
  // name unasked.
  if (!AskOverwrite(title, oldTitle)) {
    txtFileTitle->setText(old);
    Changing();
    return;
  }
  Changing();
}

// A title that names another file of the kind already in the work folder
// would overwrite it at the next save: asked first.
bool WizardFrame::AskOverwrite(const std::string& title, const std::string& oldTitle) {
  std::string ext = ResourceExtension(kind_.kind);
  std::string name = AddFileExtension(title, ext);
  // A title that differs from the old one only in ASCII letter case names the same file, for
  // example hero and HERO, and needs no question.
  if (!oldTitle.empty() && UpperAscii(AddFileExtension(oldTitle, ext)) == UpperAscii(name)) return true;
  // With no work folder there is nothing to look in.
  if (TrimFixedString(WorkFolder).empty()) return true;
  if (!FileExists(FolderWithSeparator(TrimFixedString(WorkFolder)) + name)) return true;
  int answer = MsgBox(name + " 파일은 이미 있습니다. 저장할 때는 그 파일을 덮어씁니다. 괜찮겠습니까 ？",
                      mb::YesNo | mb::Exclamation | mb::DefaultButton2, "파일명의 입력");
  return answer == mb::Yes;
}

// ---- save ----

bool WizardFrame::cmdSave_Click() {
  std::string title = Title();
  // A relative or unset work folder, or a missing or invalid title, stops the save before anything
  // is written.
  if (!IsAbsolutePath(WorkFolder) || title.empty() || !IsValidFileName(title)) {
    MsgBox(texts_.saveFailedText, mb::OkOnly, texts_.saveFailedCaption);
    return false;
  }
  std::string target = TargetPath();
  // A failed write keeps the window changed, so the edits are not lost
  // without a question.
  if (!WriteResource(target)) {
    MsgBox(texts_.saveFailedText, mb::OkOnly, texts_.saveFailedCaption);
    return false;
  }
  // The companion is copied only after the resource is written. If that copy fails, false is
  // returned without Saving, so the window stays changed.
  if (!SaveCompanions(target)) return false;
  Saving();
  return true;
}

bool WizardFrame::WriteResource(const std::string& target) {
  // Every save stamps the head word and clears the fixed flag before writing, so a saved file is
  // written as not fixed.
  Resource().SetHeadWord("GORV");
  Resource().SetFixed(false);
  return Resource().OutputFile(target);
}

bool WizardFrame::SaveCompanions(const std::string& target) {
  if (!HasSource()) return true;
  // The companion goes beside the target under the target's name plus .r1, copied from the path
  // kept in lblSourceTempPath.
  return CopyCompanion(lblSourceTempPath->text().toStdString(), target + ".r1");
}

bool WizardFrame::CopyCompanion(const std::string& from, const std::string& to) {
  if (from == to) return true;
  try {
    // An empty source path is reported as a file-not-found error, with the same message a failed
    // copy gives.
    if (TrimFixedString(from).empty()) throw RunError(err::FileNotFound);
    CopyFileReplace(from, to);
  } catch (const RunError& e) {
    MsgBox(to + " 파일을 작성할 수 없습니다.\r\n" + from + " : " + e.Description(), mb::OkOnly | mb::Exclamation,
           texts_.saveFailedCaption);
    return false;
  }
  return true;
}

// ---- source ----

void WizardFrame::cmdSourcePath_Click() {
  // The editor button stops any preview and opens the chooser with no dropped file and no given
  // path.
  StopPreview();
  SetSource(false, "");
}

void WizardFrame::txtSourcePath_DragDrop(const std::vector<std::string>& files) {
  // Only the first dropped file is looked at. Its extension is compared in upper-case ASCII with
  // the kind's source extension and its extra ones, so A.BMP matches bmp.
  if (!HasSource() || files.empty()) return;
  const std::string& first = files.front();
  std::string extension = UpperAscii(FileExtension(first));
  bool taken = extension == UpperAscii(kind_.sourceExtension);
  for (const std::string& more : kind_.moreSourceExtensions) taken = taken || extension == UpperAscii(more);
  if (taken) {
    SetSource(true, first);
  } else {
    WizardBeep();
  }
}

void WizardFrame::SetSource(bool dropped, const std::string& given) {
  if (!HasSource()) return;
  Hourglass wait(this);
  try {
    // No path back ends the import and leaves the current source as it was.
    std::optional<std::string> path = ChooseSourceFile(dropped, given, kind_.sourceFilter, kind_.sourceLimit,
                                                       kind_.keepSourceName ? &lastSourceName_ : nullptr);
    if (!path) return;
    TrueColorImage picture;
    if (IsPictureKind()) {
      picture = ReadPicture(*path);
      // A picture must decode, pass the size check against the kind's width and height, and for
      // field pictures also pass the field check. Each refusal returns before TakeSource, so the
      // old source stays.
      if (picture.IsEmpty()) {
        PictureUnreadable(*path);
        return;
      }
      if (!SourceImport(texts_).CheckSize(*path, picture, kind_.pictureWidth, kind_.pictureHeight)) return;
      if (kind_.fieldPicture && !SourceImport(texts_).CheckFieldPicture(*path)) return;
    }
    TakeSource(*path, picture);
  } catch (...) {
    ImportFailed();
  }
}

std::optional<std::string> WizardFrame::ChooseSourceFile(bool dropped, const std::string& given,
                                                         const std::string& filter, std::int32_t limit,
                                                         std::string* lastName) {
  return SourceImport(texts_).ChooseFile(dropped, given, filter, limit, lastName);
}

void WizardFrame::TakeSource(const std::string& path, const TrueColorImage& picture) {
  // The path goes to the resource, the visible box and the hidden temp label. Setting the box runs
  // Changing through textChanged.
  Resource().SetSourcePath(path);
  txtSourcePath->setText(Q(path));
  lblSourceTempPath->setText(Q(path));
  if (IsPictureKind()) {
    imgSourceTemp->SetPicture(picture);
    imgSource->SetPicture(picture);
    PictureChanged(picture);
  }
  SourceAccepted();
}

void WizardFrame::PictureUnreadable(const std::string& path) { SourceImport(texts_).PictureUnreadable(path); }

// A refused import leaves the source the window had, companion included.
void WizardFrame::ImportFailed() { SourceImport(texts_).Failed(); }

// ---- tabs and preview ----

void WizardFrame::optProperty_Click(int index) {
  // changed_ is kept before the page switch. Kinds with a sub-page tab restore it at the end, and
  // other kinds return before that.
  bool changed = changed_;
  for (QFrame* page : pfrProperty) page->hide();
  if (index >= 0 && index < static_cast<int>(pfrProperty.size())) Page(index)->show();
  if (kind_.subPageTab < 0) return;
  // Coming back to the sub-page tab redraws the current sub page and checks its button without
  // running that button's click.
  if (index == kind_.subPageTab && !optSubPage.empty()) {
    optSubPage_Click(CurrentSubPage);
    CheckQuietly(optSubPage.at(static_cast<std::size_t>(CurrentSubPage)));
  }
  RestoreChanged(changed);
}

void WizardFrame::optSubPage_Click(int index) {
  // Filling check boxes and lists writes their values back and runs Changing.
  FrameState kept = NoteState();
  CurrentSubPage = static_cast<std::int16_t>(index);
  ShowSubPage();
  RestoreState(kept);
}

void WizardFrame::ShowTab(int index) {
  // CheckQuietly marks the tab without its click, and the page is then shown directly.
  CheckQuietly(optProperty.at(static_cast<std::size_t>(index)));
  optProperty_Click(index);
}

void WizardFrame::CheckQuietly(QPushButton* button) {
  // Blocking the button's signals sets its check without running its handler.
  QSignalBlocker quiet(button);
  button->setChecked(true);
}

QLabel* WizardFrame::AddLabel(QWidget* page, const QString& name, const std::string& text, int x, int y, int width) {
  auto* l = new QLabel(Q(text), page);
  l->setObjectName(name);
  l->setGeometry(x, y, width, 14);
  return l;
}

void WizardFrame::MakeSubPageButtons(int count, int shown, int width) {
  QWidget* page = Page(kind_.subPageTab);
  // Sub-page buttons are numbered from 1 in a row on the sub-page tab's page. Only the first
  // `shown` are visible, and the rest are made but hidden.
  for (int i = 0; i < count; ++i) {
    auto* b = new QPushButton(QString::number(i + 1), page);
    b->setObjectName(QString("optSubPage_%1").arg(i));
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(6 + width * i, 6, width, kToolHeight);
    b->setVisible(i < shown);
    connect(b, &QPushButton::clicked, this, [this, i] { Handle([this, i] { optSubPage_Click(i); }); });
    optSubPage.push_back(b);
  }
  MakeExclusiveSet(optSubPage);
}

NumberField* WizardFrame::AddNumberRow(QWidget* page, NumberRow row, NumberCheck check) {
  auto* f = AddField<NumberField>(page, FieldName{row.name, row.caption, row.index},
                                  NumberSpec{check, row.min, row.max, row.fallback, row.title}, std::move(row.access));
  // The start value stays with the field for SetUpNumbers, which writes it to both box and
  // property.
  numbers_.emplace_back(f, row.start);
  return f;
}

void WizardFrame::SetUpNumbers() {
  for (auto [field, start] : numbers_) field->Set(start);
}

// Unlike SetUpNumbers, this reads each property back into its box and ignores the start value.
void WizardFrame::ShowNumbers() {
  for (auto [field, start] : numbers_) field->Show();
}

void WizardFrame::cmdStop_Click() {
  cmdStop->setEnabled(false);
  cmdPlay->setEnabled(true);
}

// ---- closing ----

void WizardFrame::Form_QueryUnload(QCloseEvent* event) {
  // There is no question when Unload started the close, nothing changed, or saving is not
  // possible; the window simply closes.
  if (closing_ || !changed_ || !cmdSave->isEnabled()) {
    event->accept();
    return;
  }
  // Whatever goes wrong while asking keeps the window and its edits.
  bool close = false;
  Handle([&] {
    std::string title = txtFileTitle->text().toStdString();
    int answer = MsgBox(title + texts_.closeQuestionLead + "\r\n" + texts_.closeQuestionEnd,
                        mb::YesNoCancel | mb::Exclamation, title);
    // What could not be saved is not thrown away by closing.
    close = answer == mb::No || (answer == mb::Yes && cmdSave_Click());
  });
  event->setAccepted(close);
}

void WizardFrame::Form_Unload() {
  // Any running preview is stopped as the window goes, through Handle so that a failure is
  // reported.
  Handle([this] { StopPreview(); });
}

}  // namespace gv
