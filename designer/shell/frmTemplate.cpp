/*
 * Installs a template project: it copies the sample project folder named by kTemplateSource, under
 * the Projects folder, into a new folder that the user names. Form_Load proposes a free folder
 * name, and every edit of that name refreshes the read-only project-file path through
 * TemplateProjectFile. cmdInstall_Click passes the trimmed name to InstallTemplate, which checks
 * it with NameFault, builds the copy in a hidden staging folder, retitles its project file,
 * renames the folder into place and registers the project. The dialog closes with accept only when
 * a project file path comes back; otherwise focus returns to the name box.
 */
#include "designer/shell/frmTemplate.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/FileIO.h"
#include "common/RunError.h"
#include "common/Functions.h"
#include "common/clsHistory.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/Ansi.h"
#include "platform/DialogService.h"
#include "model/clsProjectGORV.h"
#include "platform/FileLookup.h"
#include "platform/HeldMessages.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Every path in this file is built on this: the trimmed Projects folder with a separator appended.
std::string ProjectsPath() { return FolderWithSeparator(TrimFixedString(ProjectsFolder)); }

// Every message carries the template title; by default the style is OK with an exclamation icon.
void Say(const std::string& text, int style = mb::OkOnly | mb::Exclamation) { MsgBox(text, style, kTemplateTitle); }

// Why a folder name cannot be taken, or empty text when it can.
std::string NameFault(const std::string& name) {
  // The checks run in order, and the text of the first one that fails is returned.
  if (name.empty()) return "설치할 폴더의 이름을 입력해주세요.";
  if (!IsValidFileName(name))
    return "「" + name + "」는 폴더의 이름으로 사용할 수 없습니다.\r\n다음 문자는 사용할 수 없습니다:  / \\ * ? < > | : \"";
  if (!AnsiCanHold(name))
    return "「" + name + "」에는 한국어 코드 페이지로 저장할 수 없는 문자가 들어 있습니다.\r\n다른 이름을 입력해주세요.";
  const std::string file = frmTemplate::TemplateProjectFile(name);
  // The registered-project list keeps a path in a field of fixed width.
  if (ToAnsi(file).size() > clsHistory::kEntryBytes)
    return "설치 장소의 경로가 너무 깁니다.\r\n" + file + "\r\n더 짧은 이름을 입력해주세요.";
  // The match ignores letter case, so a folder that exists under any casing blocks the name, even
  // if it is empty.
  if (FindNoCase(ProjectsPath() + name))
    return ProjectsPath() + name +
           " 는 이미 존재합니다.\r\n템플레이트는 이미 있는 폴더에는 설치하지 않습니다. 다른 이름을 입력해주세요.";
  return {};
}

// A new empty folder of the installer's own under Projects/, hidden.
std::string StagingFolder() {
  // Tries .template-0 through .template-999. When the folder already exists, create_directory
  // returns false with no error and the next number is tried. Any other error stops the loop and
  // ends in PathFileAccess.
  for (int n = 0; n < 1000; ++n) {
    const std::string folder = ProjectsPath() + ".template-" + std::to_string(n);
    std::error_code ec;
    if (fs::create_directory(folder, ec)) return folder;
    if (ec) break;
  }
  throw RunError(err::PathFileAccess);
}

void Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  // Failures become RunError so that InstallTemplate's catch removes the staging folder.
  if (ec) throw RunError(err::PathFileAccess);
}

// Gives the copied project file the template's own title. The record's
// message, if it has one, becomes the installer's reason.
void Retitle(const std::string& projectFile) {
  // Messages raised while the file is read or written are held. When there are any, they become
  // the error's text; otherwise the file path does.
  HeldMessages held;
  clsProjectGORV project;
  bool done = project.InputFile(projectFile);
  if (done) {
    project.SetScenarioTitle(kTemplateScenarioTitle);
    done = project.OutputFile(projectFile);
  }
  if (!done) throw RunError(err::PathFileAccess, held.Texts().empty() ? projectFile : held.Texts());
}

// Registers the project; false, reported by the list, when it could not be.
bool Register(const std::string& projectFile) {
  OpenRegistHistory(1);
  // Short-circuits when OpenRegistHistory left cHistory null, or when adding fails, so nothing is
  // written in those cases.
  return cHistory && cHistory->AddHistory(projectFile) && cHistory->OutputFile(HistoryPath);
}

}  // namespace

frmTemplate::frmTemplate(QWidget* owner) : QDialog(owner) {
  setObjectName("frmTemplate");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(DesignerFont());
  setWindowIcon(DesignerIcon());
  picTemplate = new QWidget(this);
  picTemplate->setObjectName("picTemplate");
  picTemplate->setAutoFillBackground(true);
  QPalette p = picTemplate->palette();
  p.setColor(QPalette::Window, Qt::white);
  picTemplate->setPalette(p);
  imgIcon = new QLabel(picTemplate);
  imgIcon->setObjectName("imgIcon");
  imgIcon->setPixmap(FolderPicture());
  lblMessage = new QLabel(picTemplate);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage->setTextFormat(Qt::PlainText);
  lblFolder = new QLabel(QString::fromUtf8("설치할 폴더의 이름(&N)"), this);
  lblFolder->setObjectName("lblFolder");
  txtFolder = new QLineEdit(this);
  txtFolder->setObjectName("txtFolder");
  lblFolder->setBuddy(txtFolder);
  lblPath = new QLabel(QString::fromUtf8("프로젝트 파일"), this);
  lblPath->setObjectName("lblPath");
  txtPath = new QLineEdit(this);
  txtPath->setObjectName("txtPath");
  txtPath->setReadOnly(true);
  txtPath->setFocusPolicy(Qt::NoFocus);
  Line1 = new QFrame(this);
  Line1->setObjectName("Line1");
  Line2 = new QFrame(this);
  Line2->setObjectName("Line2");
  cmdInstall = new QPushButton(QString::fromUtf8("설치(&I)"), this);
  cmdInstall->setObjectName("cmdInstall");
  cmdInstall->setDefault(true);
  cmdCancel = new QPushButton(QString::fromUtf8("종료(&Q)"), this);
  cmdCancel->setObjectName("cmdCancel");

  // Positions are in a 440 by 210 client area. setFixedSize then freezes the resulting size.
  ResizeFormClient(this, 440, 210, false);
  PlaceControl(this, picTemplate, 440, 104, 0, 0, true);
  PlaceControl(picTemplate, imgIcon, 32, 32, 12, 12, true);
  PlaceControl(picTemplate, lblMessage, 376, 84, 56, 12, true);
  PlaceControl(this, lblFolder, 140, 20, 12, 116, true);
  PlaceControl(this, txtFolder, 276, 20, 152, 116, true);
  PlaceControl(this, lblPath, 140, 20, 12, 142, true);
  PlaceControl(this, txtPath, 276, 20, 152, 142, true);
  PlaceSeparatorLines(this, Line1, Line2, 170, 0, true);
  PlaceControl(this, cmdInstall, 88, 24, 244, 178, true);
  PlaceControl(this, cmdCancel, 88, 24, 340, 178, true);
  setFixedSize(size());

  connect(txtFolder, &QLineEdit::textChanged, this, [this] { txtFolder_Change(); });
  connect(cmdInstall, &QPushButton::clicked, this, [this] { cmdInstall_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  // Runs after the connections are made, so setting the proposed name also triggers
  // txtFolder_Change.
  Form_Load();
}

void frmTemplate::Form_Load() {
  setWindowTitle(QString::fromUtf8(kTemplateTitle));
  std::string text;
  text += "●풍부한 샘플 데이터를 사용한 템플레이트를 기반으로 새로운 프로젝트를 작성합니다.\r\n\r\n";
  text += "　템플레이트는 Projects 폴더 안에 새로 만드는 폴더에 설치되며, 이미 있는 폴더에는 설치하지 않습니다. ";
  text += "설치된 프로젝트는 프로젝트 리스트에 등록됩니다.";
  lblMessage->setText(Q(text));
  txtFolder->setText(Q(FreeFolderName()));
  txtFolder->selectAll();
  txtFolder_Change();
  CenterForm(this);
}

void frmTemplate::txtFolder_Change() {
  // The path follows whatever is typed, even an invalid name; validity is checked only at install
  // time.
  txtPath->setText(Q(TemplateProjectFile(TrimFixedString(txtFolder->text().toStdString()))));
  txtPath->setCursorPosition(0);
}

void frmTemplate::cmdInstall_Click() {
  setCursor(Qt::WaitCursor);
  const std::string installed = InstallTemplate(TrimFixedString(txtFolder->text().toStdString()));
  unsetCursor();
  // An empty result means InstallTemplate has already shown why it failed.
  if (installed.empty()) {
    txtFolder->setFocus();
    txtFolder->selectAll();
    return;
  }
  accept();
}

std::string frmTemplate::TemplateProjectFile(const std::string& name) {
  // For example, name "abc" gives Projects/abc/abc. followed by the project extension.
  return ProjectsPath() + name + "/" + name + "." + kProjectExtension;
}

std::string frmTemplate::FreeFolderName() {
  std::string name = kTemplateDefaultName;
  // When the default name is taken, it tries the default name followed by 2, then 3, and so on. At
  // n = 10000 it stops and returns the last candidate, suffix 9999, even if that is taken;
  // NameFault rejects it later.
  for (int n = 2; FindNoCase(ProjectsPath() + name) && n < 10000; ++n) name = kTemplateDefaultName + std::to_string(n);
  return name;
}

std::string frmTemplate::InstallTemplate(const std::string& name) {
  // The fault text is shown and an empty string is returned, which the caller treats as failure.
  if (const std::string fault = NameFault(name); !fault.empty()) {
    Say(fault);
    return {};
  }
  const std::string source = ProjectsPath() + kTemplateSource;
  const std::string sourceFile = FolderWithSeparator(source) + kTemplateSource + "." + kProjectExtension;
  if (!FileExists(sourceFile)) {
    Say("템플레이트의 원본인 샘플 프로젝트 " + sourceFile + " 를 찾을 수 없습니다.\r\n템플레이트를 설치할 수 없습니다.");
    return {};
  }
  const std::string target = ProjectsPath() + name;
  const std::string projectFile = TemplateProjectFile(name);
  // Made whole in a hidden folder of its own beside the target, then renamed
  // into place: no half project is ever found under its name, and a failure
  // leaves nothing behind.
  std::string work;
  try {
    // Ensures the Projects folder exists before the staging folder is created inside it.
    MakeFolder(ProjectsPath());
    work = StagingFolder();
    {
      DeferredSync copied;
      copied.Watch(work);
      CopyFolderFiles(source, work);
      copied.Sync();
    }
    // The copied project file is located whatever its letter case, then renamed after the new
    // folder's name.
    Rename(ResolveNoCase(FolderWithSeparator(work) + kTemplateSource + "." + kProjectExtension),
           FolderWithSeparator(work) + GetFileName(projectFile));
    // Runs after the rename, so the title is written into the final file.
    Retitle(FolderWithSeparator(work) + GetFileName(projectFile));
    // Taken meanwhile: still never written into.
    if (FindNoCase(target)) throw RunError(err::PathFileAccess, target + " 는 이미 존재합니다.");
    // Moves the whole finished folder to its visible name in one step.
    Rename(work, target);
  } catch (const std::exception& e) {
    std::error_code ec;
    // Uses the error-code overload so a failed cleanup cannot throw out of the handler. work stays
    // empty when StagingFolder itself threw.
    if (!work.empty()) fs::remove_all(work, ec);
    Say("템플레이트를 설치할 수 없습니다.\r\n" + std::string(e.what()));
    return {};
  }
  std::string report = "템플레이트를 설치했습니다.\r\n\r\n" + projectFile + "\r\n\r\n";
  // A failed registration does not undo the install; only the report's wording changes.
  if (Register(projectFile)) {
    report += "프로젝트 리스트에 등록했습니다. Vantorra 만들기의［최근 사용한 프로젝트］나［기존의 프로젝트］에서 "
              "선택하여 사용할 수 있습니다.";
  } else {
    report += "프로젝트 리스트에는 등록하지 못했습니다. Vantorra 만들기의［기존의 프로젝트］에서 선택하여 사용할 수 있습니다.";
  }
  Say(report, mb::OkOnly | mb::Information);
  // The returned path is non-empty, which tells cmdInstall_Click the install succeeded.
  return projectFile;
}

}  // namespace gv
