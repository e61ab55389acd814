#include "designer/publish/frmProjectBuild.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <exception>

#include "common/FileIO.h"
#include "common/FileSet.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "designer/publish/modPublishCommon.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/FileLookup.h"
#include "resources/UsedFileCollection.h"

namespace gv {
namespace {

constexpr const char* kCaption = "배포시나리오의 작성";
constexpr const char* kFailed = "배포시나리오의 작성에 실패했습니다.";
constexpr const char* kNotSaved =
    "배포시나리오를 작성하지 않았습니다.\r\n"
    "배포시나리오는 저장된 프로젝트로 작성하므로, 변경된 프로젝트를 먼저 저장해야 합니다.";

// Twips of the page's layout to pixels.
constexpr int Px(int twips) { return twips / 15; }

std::string Upper(const std::string& s) { return UpperAscii(s); }

// Every name the published folder receives from the lists.
std::vector<std::string> ListedNames(const clsProjectGORV& project) {
  std::vector<std::string> names;
  for (int k = 0; k < clsUseFileLists::KindCount; ++k)
    for (std::int16_t i = 1; i <= clsUseFileLists::SlotCount; ++i) {
      std::string name = project.UseFiles().File(static_cast<UseFileKind>(k), i);
      if (name.empty()) break;
      names.push_back(name);
    }
  return names;
}

// The listed file names that the work folder lacks.
std::string MissingNames(const clsProjectGORV& project, const std::string& work) {
  std::string lines;
  for (const std::string& name : ListedNames(project))
    if (!FileExists(FolderWithSeparator(work) + name)) lines += "\r\n" + name;
  return lines;
}

// A file the run would write under the same name as another it writes: the
// scenario file or the ReadMe named like a listed file, or the ReadMe named
// like the scenario file or one of its companions.
std::string NameClash(const clsProjectGORV& project, const std::string& scenarioName, const std::string& readmeName) {
  std::vector<std::string> listed;
  for (const std::string& n : ListedNames(project)) listed.push_back(Upper(n));
  auto isListed = [&](const std::string& name) {
    return std::find(listed.begin(), listed.end(), Upper(name)) != listed.end();
  };
  if (isListed(scenarioName)) return scenarioName;
  if (readmeName.empty()) return "";
  if (isListed(readmeName)) return readmeName;
  for (const char* ending : {"", ".r1", ".r2", ".r3"})
    if (Upper(readmeName) == Upper(scenarioName + ending)) return readmeName;
  return "";
}

bool IsNetworkPath(const std::string& path) { return path.rfind("\\\\", 0) == 0 || path.rfind("//", 0) == 0; }

// The designer's setting that keeps the folder published to last.
constexpr const char* kLastFolderValue = "BuildFolder";

// Where the save dialog opens: the folder published to last while it is
// there, else the program folder's Scenarios, where the help has a user
// publish (the program folder itself when that is gone too).
std::string PublishStartFolder() {
  const std::string last = ReadRegString(kEditorSection, kLastFolderValue);
  if (!last.empty() && FolderExists(last)) return last;
  const std::string scenarios = FolderWithSeparator(AppPath()) + "Scenarios";
  return FolderExists(scenarios) ? scenarios : AppPath();
}

}  // namespace

frmProjectBuild::frmProjectBuild(frmShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("frmProjectBuild");
  setFont(DesignerFont());
  fraCheck = new QGroupBox(QString::fromUtf8("검사항목"), this);
  fraCheck->setObjectName("fraCheck");
  chkReadMe = new QCheckBox(QString::fromUtf8("ReadMe파일의 추가(&R)"), fraCheck);
  chkReadMe->setObjectName("chkReadMe");
  Label2 = new QLabel(QString::fromUtf8("체크박스를 켜면 프로젝트로 사용되고 있는 시나리오에 필요한 파일이외에, "
                                        "설명파일 등을 덧붙일 수 있습니다. "),
                      fraCheck);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  chkUnuseFiles = new QCheckBox(QString::fromUtf8("미사용 파일(&U)"), fraCheck);
  chkUnuseFiles->setObjectName("chkUnuseFiles");
  cmdBuild = new QPushButton(QString::fromUtf8("작성(&B)"), this);
  cmdBuild->setObjectName("cmdBuild");
  pgbBuild = new QProgressBar(this);
  pgbBuild->setObjectName("pgbBuild");
  pgbBuild->setRange(0, 100);
  pgbBuild->setValue(0);
  pgbBuild->setTextVisible(false);

  // The unused-files box would reach below its frame's edge; the frame and
  // everything under it move down so that its caption shows whole.
  const int checkHeight = Px(195) + 4;
  const int grow = Px(1530) + checkHeight + 6 - Px(1635);
  ResizeFormClient(this, Px(3435), Px(2505) + grow, false);
  PlaceControl(this, fraCheck, Px(3255), Px(1635) + grow, Px(90), Px(90), true);
  PlaceControl(fraCheck, chkReadMe, Px(2445), checkHeight, Px(90), Px(270), true);
  PlaceControl(fraCheck, Label2, Px(2715), Px(915), Px(360), Px(540), true);
  PlaceControl(fraCheck, chkUnuseFiles, Px(2445), checkHeight, Px(90), Px(1530), true);
  PlaceControl(this, cmdBuild, Px(3255), Px(375), Px(90), Px(1800) + grow, true);
  PlaceControl(this, pgbBuild, Px(3255), Px(180), Px(90), Px(2250) + grow, true);
  chkReadMe->setChecked(false);
  chkUnuseFiles->setChecked(true);

  connect(cmdBuild, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdBuild_Click(); }); });
  Form_Load();
}

void frmProjectBuild::Form_Load() { setWindowTitle(QString::fromUtf8(kCaption)); }

void frmProjectBuild::SetBar(int value) { pgbBuild->setValue(value); }

std::string frmProjectBuild::CheckUseFiles(const std::string& folder, QProgressBar* bar) {
  return CollectUsedFiles(shell_.ProjectInfo(), shell_.ProjectStory(), shell_.ProjectPlayer1(), folder,
                          [bar](std::int16_t v) {
                            if (bar) bar->setValue(v);
                          });
}

void frmProjectBuild::cmdBuild_Click() {
  cmdBuild->setEnabled(false);
  // Whatever way the run ends: the bar empties, clicks made meanwhile are
  // spent on the disabled button, and the button comes back.
  struct End {
    frmProjectBuild* page;
    ~End() {
      page->SetBar(0);
      PumpEvents();
      page->cmdBuild->setEnabled(true);
      page->unsetCursor();
    }
  } end{this};
  Publish();
}

void frmProjectBuild::Publish() {
  auto say = [](const std::string& text) { Say(text, mb::OkOnly, kCaption); };
  const std::string work = TrimFixedString(WorkFolder);
  clsProjectGORV& project = shell_.ProjectInfo();
  if (!IsAbsolutePath(work)) {
    // Without a work folder the names would be looked for in the current folder.
    say(std::string(kFailed) + "\r\n프로젝트가 열려 있지 않습니다.");
    return;
  }
  // The tables and resource files are copied as last saved while the used
  // files are collected from the objects in memory: an unsaved project
  // would be published half old, half new, naming files it lacks.
  if (shell_.Changed) {
    // Declined, failed or cancelled: the project stays unsaved, and the user
    // is told why nothing was published rather than left wondering.
    if (Say("프로젝트가 변경되어 있습니다.\r\n배포시나리오를 작성하기 전에 프로젝트를 저장합니까？",
            mb::YesNo | mb::Question, kCaption) == mb::Yes)
      shell_.mnuFileSave_Click();
    if (shell_.Changed) {
      say(kNotSaved);
      return;
    }
  }

  std::string report;
  {
    Hourglass hourglass(this);
    report = CheckUseFiles(work, pgbBuild);
    SetBar(20);
  }
  if (!report.empty()) {
    say(std::string(kFailed) + "\r\n" + report);
    return;
  }

  std::string readme;
  if (chkReadMe->isChecked())
    readme = SelectFileOpen("txt", "ReadMe파일 (*.txt,*.htm,*.html,*.*)|*.txt;*.htm;*.html;*.*");
  std::string out =
      SelectFileSave("gvs", "Vantorra 시나리오 (*.gvs)|*.gvs", AddFileExtension(GetBaseName(ProjectFileTitle), "gvs"));
  if (IsNetworkPath(out)) {
    say("폴더의 지정이 부정확합니다. (" + out + ")\r\n" +
        "네트워크상의 폴더를 지정할 때는, 미리 네트워크 드라이브를 할당해 둘 필요가 있습니다.");
    out.clear();
  } else if (!out.empty() && !IsAbsolutePath(out)) {
    // A name without its folder would be published beside wherever the designer runs.
    say("폴더의 지정이 부정확합니다. (" + out + ")");
    out.clear();
  }
  if (out.empty()) return;

  Hourglass hourglass(this);
  SetBar(30);
  const std::string outFolder = GetFolderName(out);
  // The next run's dialog opens where this one was pointed, even when the
  // run stops on the way (to publish there again once the cause is mended).
  WriteRegString(kEditorSection, kLastFolderValue, outFolder);
  if (std::string clash = NameClash(project, GetFileNamePart(out), readme.empty() ? "" : GetFileNamePart(readme));
      !clash.empty()) {
    say(std::string(kFailed) + "\r\n" + clash + " 은 시나리오가 사용하는 파일과 같은 이름입니다.");
    return;
  }

  // A folder renamed or removed since it was chosen has no free space to
  // ask about: it is said to be missing, not full.
  if (!FolderExists(outFolder)) {
    say(std::string(kFailed) + "\r\n" + outFolder + " : " + RunError::DescriptionOf(err::PathNotFound));
    return;
  }
  const std::string projectFile = FolderWithSeparator(work) + ProjectFileTitle;
  // The work folder is listed once for the measuring, the check and the
  // copy that follow one another here.
  const FolderListing sources(work);
  std::int64_t free = DiskFreeBytes(outFolder);
  std::int64_t needed = project.UseFiles().Size(sources);
  if (!readme.empty() && FileExists(readme)) needed += std::max<std::int64_t>(FileLength(readme), 0);
  needed += std::max<std::int64_t>(FileLength(projectFile), 0);
  if (needed >= free) {
    std::string drive = VolumeName(outFolder);
    say("드라이브 " + drive + "의 빈 용량이 부족합니다.\r\n" + "드라이브" + drive + "에" + std::to_string(needed) +
        "바이트 이상의 빈용량을 확보해주세요.");
    return;
  }

  auto bar = [this](std::int16_t v) { SetBar(v); };
  if (!project.UseFiles().Exists(sources, bar, 30)) {
    say(std::string("배포시나리오를 작성할 수 없습니다.") + "필요한 파일이 없습니다." + MissingNames(project, work));
    return;
  }
  SetBar(50);
  // The run's files, forced to disk together, replace the earlier ones in
  // one step: a run that fails or is cut short, even by a kill, leaves the
  // folder as it was, and a first one leaves no scenario file. A failure of
  // the scenario file, the ReadMe or that step is reported as a failed run.
  // A published folder is only ever written whole: a fresh one may take its
  // place, unless it is the folder the project is edited in.
  const SetCommit commit = SameFolder(outFolder, work) ? SetCommit::InsideTheFolder : SetCommit::FolderMovedIntoPlace;
  try {
    const bool copied = ReplaceFiles(outFolder, [&](const std::string& fresh) {
      if (!project.UseFiles().Copy(sources, fresh, bar, 50)) {
        say(kFailed);
        return false;
      }
      if (!CopyResourceFile(projectFile, fresh + GetFileNamePart(out))) throw RunError(err::FileNotFound);
      if (!readme.empty() && FileExists(readme) && !SameFolder(GetFolderName(readme), outFolder))
        CopyFileReplace(readme, fresh + GetFileNamePart(readme));
      return true;
    }, nullptr, commit);
    if (!copied) return;
  } catch (const std::exception& e) {
    say(std::string(kFailed) + "\r\n" + e.what());
    return;
  }
  SetBar(100);
  say("배포시나리오의 작성이 완성되었습니다.");
}

std::string frmProjectBuild::SelectFileOpen(const std::string& /*extension*/, const std::string& filter) {
  try {
    FileDialogRequest request;
    request.title = "ReadMe파일의 선택";
    request.filter = filter;
    std::optional<std::string> chosen = Dialogs().OpenFile(request);
    unsetCursor();
    if (!chosen) return "";
    if (!FileExists(*chosen)) {
      Say(*chosen + " 없습니다.");
      return "";
    }
    return *chosen;
  } catch (const std::exception& e) {
    unsetCursor();
    Say(e.what(), mb::OkOnly, "파일을 연다");
    return "";
  }
}

std::string frmProjectBuild::SelectFileSave(const std::string& extension, const std::string& filter,
                                            const std::string& initial) {
  try {
    FileDialogRequest request;
    request.title = "배포시나리오의 저장";
    request.filter = filter;
    request.folder = PublishStartFolder();
    request.fileName = initial;
    request.confirmOverwrite = false;
    std::optional<std::string> chosen = Dialogs().SaveFile(request);
    unsetCursor();
    if (!chosen || chosen->empty()) return "";
    // The dialog's default extension for a name typed without one.
    if (GetFileNamePart(*chosen).find('.') == std::string::npos) return *chosen + "." + extension;
    return *chosen;
  } catch (const std::exception& e) {
    unsetCursor();
    Say(e.what(), mb::OkOnly, "파일의 저장");
    return "";
  }
}

}  // namespace gv
