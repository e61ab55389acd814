#include "designer/shell/modEditor.h"

#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <functional>
#include <set>
#include <vector>

#include "common/FileIO.h"
#include "common/FileSet.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "model/clsProjectGORV.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/HeldMessages.h"
#include "platform/StagedFiles.h"

namespace gv {

std::string ProjectFileTitle;
std::string ProjectFolder;
std::string WorkFolder;
std::string PreviousWorkFolder;
std::string ProjectsFolder;
std::string DefaultSetFolder;
bool DirectEdit = false;
std::array<bool, kWindowSlots + 1> WindowSlotUsed{};
std::string DraggedFileName;

const std::array<const char*, kSystemPictureCount> kSystemPictures = {
    "gorvpk.rg",   "gorvend.rg",   "gorvdt.rg",   "gorvat.rg",   "gorvfk1.rg",  "gorvfk2.rg",  "gorvfk3.rg",
    "gorvpc1.rg",  "gorvpc2.rg",   "gorvtit.rg",  "gorvload.rg", "gorvover.rg", "gorvcgls.rg", "advwdw00.rg",
    "advactun.rg", "advact24.rg",  "advcmdcl.rg", "advcmdnx.rg", "advcmdbk.rg", "advwdw10.rg", "advcmdjb.rg",
    "advsmbls.rg", "blk064064.rg", "bsffin.rg",   "bsfbrk.rg",   "bsflist.rg",  "bslight.rg",  "bsselect.rg",
    "bsmove.rg",   "bsattack.rg",  "bsenable.rg", "bsshadow.rg", "bsinfowd.rg", "bsmesgwd.rg", "bssubptr.rg",
    "bsstop.rg",   "bsnum.rg",     "bscmd20.rg",  "bsacmd20.rg", "bsselpos.rg", "bspois.rg",   "bsslp.rg",
    "bsstone.rg",  "bsconf.rg",    "gorvlose.rg", "advdtbox.rg", "advcmdup.rg", "advcmddw.rg", "bsbase1.rg",
    "bsbase2.rg"};

namespace {

// The seven tables after the project file, in the order of the file set.
const char* const kTables[7] = {kStoryFile,    kStringFile,   kPlayer1File, kPlayer2File,
                                kNameFiles[0], kNameFiles[1], kNameFiles[2]};

// The extensions CopyKindFiles copies, with the progress after each.
struct KindCopy {
  const char* extension;
  int progress;
};
const KindCopy kKindCopies[] = {{"stb", 24}, {"sta", 28}, {"stp", 32}, {"stm", 36}, {"atm", 40}, {"unt", 44},
                                {"job", 48}, {"stg", 52}, {"wpn", 56}, {"clt", 60}, {"ius", 64}, {"iky", 68},
                                {"mus", 72}, {"efc", 76}, {"sde", 80}, {"r1", 85},  {"r2", 90},  {"r3", 95}};

// The header files DeleteKindFiles removes, in its order.
const char* const kKindDeletions[] = {"stb", "sta", "stp", "stm", "atm", "unt", "job", "stg",
                                      "wpn", "clt", "ius", "iky", "mus", "efc", "sde", "ssb"};

// A header file of one of the 16 kinds, by its extension in any letter case.
bool IsKindFile(const std::string& name) {
  const std::string extension = UpperAscii(FileExtension(name));
  for (const char* kind : kKindDeletions)
    if (extension == UpperAscii(kind)) return true;
  return false;
}

// A project file: the project extension in any letter case.
bool IsProjectFile(const std::string& name) {
  return UpperAscii(FileExtension(name)) == UpperAscii(kProjectExtension);
}

// Setting the progress never stops a procedure.
void Progress(QProgressBar* progress, int value) {
  if (progress) progress->setValue(value);
}

std::string Folder(const std::string& folder) { return FolderWithSeparator(TrimFixedString(folder)); }

// The project files, each with its writer and the message of its failure.
struct ProjectFileStep {
  std::string file;
  std::function<bool(frmShell&, const std::string&)> write;
  std::function<bool(frmShell&, const std::string&)> read;
  const char* failure;
};

std::vector<ProjectFileStep> ProjectFileSteps() {
  std::vector<ProjectFileStep> steps = {
      {ProjectFileTitle, [](frmShell& s, const std::string& p) { return s.ProjectInfo().OutputFile(p); },
       [](frmShell& s, const std::string& p) { return s.ProjectInfo().InputFile(p); },
       "프로퍼티 정보의 입력에 실패했습니다."},
      {kStoryFile, [](frmShell& s, const std::string& p) { return s.ProjectStory().OutputFile(p); },
       [](frmShell& s, const std::string& p) { return s.ProjectStory().InputFile(p); },
       "스토리 정보의 입력에 실패했습니다. "},
      {kStringFile, [](frmShell& s, const std::string& p) { return s.ProjectString().OutputFile(p); },
       [](frmShell& s, const std::string& p) { return s.ProjectString().InputFile(p); },
       "용어정보의 입력에 실패했습니다."},
      {kPlayer1File, [](frmShell& s, const std::string& p) { return s.ProjectPlayer1().OutputFile(p); },
       [](frmShell& s, const std::string& p) { return s.ProjectPlayer1().InputFile(p); },
       "플레이어 정보 １의 입력에 실패했습니다."},
      {kPlayer2File, [](frmShell& s, const std::string& p) { return s.ProjectPlayer2().OutputFile(p); },
       [](frmShell& s, const std::string& p) { return s.ProjectPlayer2().InputFile(p); },
       "플레이어 정보 ２의 입력에 실패했습니다."}};
  const char* const nameFailures[3] = {"이름 리스트 [남자］의 입력에 실패했습니다.",
                                       "이름 리스트 ［여자］의 입력에 실패했습니다.",
                                       "이름 리스트 ［성별없음］의 입력에 실패했습니다."};
  for (std::int16_t i = 0; i < 3; ++i)
    steps.push_back({kNameFiles[i], [i](frmShell& s, const std::string& p) { return s.ProjectNames(i).OutputFile(p); },
                     [i](frmShell& s, const std::string& p) { return s.ProjectNames(i).InputFile(p); },
                     nameFailures[i]});
  return steps;
}

const ProjectPage kDataPages[5] = {ProjectPage::Story, ProjectPage::Property, ProjectPage::String,
                                   ProjectPage::Resource, ProjectPage::Player};

bool ProjectNotSaved() {
  MsgBox(
      "프로젝트의 저장은 정상적으로 완료되지 않았습니다.\r\n"
      "디스크의 파손이나 빈용량 부족등의 문제를 해결한 후, 다시 저장을 실행해주세요.",
      mb::OkOnly, kDesignerTitle);
  return false;
}

// Writes the project files of the folder `folder` into its new set `fresh`,
// in their order; the first that fails is named and stops the rest.
bool WriteProjectFiles(frmShell& shell, const std::string& folder, const std::string& fresh) {
  for (const ProjectFileStep& step : ProjectFileSteps()) {
    // A place no file can take fails the step as its writer would there.
    bool ok = false;
    if (const int e = FilePlaceFree(folder + step.file))
      MsgBox(RunError(NumberOfErrno(e)).what(), mb::OkOnly, kDesignerTitle);
    else
      ok = step.write(shell, fresh + step.file);
    if (!ok) {
      MsgBox(step.failure, mb::OkOnly, kDesignerTitle);
      return false;
    }
  }
  return true;
}

}  // namespace

bool SaveProjectFiles() {
  frmShell* shell = frmShell::Instance();
  if (!shell) return false;
  // A project without its folders has nowhere to go: nothing is written
  // beside wherever the designer runs.
  if (!IsAbsolutePath(WorkFolder) || (!DirectEdit && !IsAbsolutePath(ProjectFolder))) return ProjectNotSaved();
  std::string work = Folder(WorkFolder);
  // The project files replace the earlier ones together, and the project
  // folder's files those of the work folder: a save that fails or is cut
  // short, even by a kill, leaves each folder its whole earlier project.
  try {
    const bool written =
        ReplaceFiles(work, [&](const std::string& fresh) { return WriteProjectFiles(*shell, work, fresh); });
    if (!written) return ProjectNotSaved();
    // A project folder that is the work folder by another spelling has
    // nothing to receive, and its resource files must not be deleted.
    if (!DirectEdit && !SameFolder(work, ProjectFolder)) {
      const std::string project = Folder(ProjectFolder);
      if (!FolderExists(project)) MakeFolder(project);
      // Resource files the work folder no longer has go with the earlier set.
      if (!ReplaceFiles(project, [&](const std::string& fresh) { return CopyFolderFiles(work, fresh); }, IsKindFile))
        return ProjectNotSaved();
    }
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::OkOnly, kDesignerTitle);
    return ProjectNotSaved();
  }
  AddToHistory();
  return true;
}

bool SaveProjectFilesFrom(const std::string& from, const std::string& oldTitle) {
  frmShell* shell = frmShell::Instance();
  if (!shell) return false;
  const bool bringsFiles = !TrimFixedString(from).empty();
  const std::string source = bringsFiles ? Folder(from) : std::string();
  const std::string project = Folder(ProjectFolder);
  if ((bringsFiles && !IsAbsolutePath(source)) || !IsAbsolutePath(project)) throw RunError(err::PathNotFound);
  if (!FolderExists(project)) MakeFolder(project);
  // The project files come from memory; the earlier project file of another
  // name stays behind, in the source folder and out of the target.
  std::vector<std::string> written;
  for (const ProjectFileStep& step : ProjectFileSteps()) written.push_back(UpperAscii(step.file));
  const std::string old = UpperAscii(TrimFixedString(oldTitle));
  const bool renamed = !old.empty() && old != UpperAscii(TrimFixedString(ProjectFileTitle));
  auto leftOut = [&](const std::string& name) {
    return std::find(written.begin(), written.end(), UpperAscii(name)) != written.end() || UpperAscii(name) == old;
  };
  // One step: the target keeps its whole earlier project until the whole
  // new one takes its place; its resource files that the project lacks go,
  // and so do its other project files, kept with the earlier files until
  // then: none of them opens the new tables as a mix.
  const bool saved = ReplaceFiles(
      project,
      [&](const std::string& fresh) {
        return (!bringsFiles || CopyFolderFiles(source, fresh, leftOut)) && WriteProjectFiles(*shell, project, fresh);
      },
      [&](const std::string& name) {
        return IsKindFile(name) || IsProjectFile(name) || (renamed && UpperAscii(name) == old);
      });
  if (!saved) return ProjectNotSaved();
  AddToHistory();
  return true;
}

std::string FileSaveAsReplaces(const std::string& folder, const std::string& source, const std::string& title) {
  const std::string chosen = UpperAscii(TrimFixedString(title));
  std::set<std::string> written = {chosen};
  for (const char* table : kTables) written.insert(UpperAscii(table));
  if (!TrimFixedString(source).empty() && !SameFolder(source, folder))
    for (const std::string& name : FileNamesOf(source, "*")) written.insert(UpperAscii(name));
  std::string projectFile, first;
  for (const std::string& name : FileNamesOf(folder, "*")) {
    const std::string upper = UpperAscii(name);
    if (upper == chosen) return name;
    // Another project file reads whatever tables the save leaves there.
    const bool isProject = IsProjectFile(name);
    if (isProject && projectFile.empty()) projectFile = name;
    if (first.empty() && (isProject || IsKindFile(name) || written.count(upper))) first = name;
  }
  return projectFile.empty() ? first : projectFile;
}

std::vector<ReplacedProject> ProjectsSaveAsReplaces(const std::string& folder, const std::string& title) {
  const std::string chosen = UpperAscii(TrimFixedString(title));
  std::vector<ReplacedProject> projects;
  // The titles are read without a word: a file that cannot be read is
  // named by its file name alone.
  HeldMessages quiet;
  for (const std::string& name : FileNamesOf(folder, "*")) {
    if (!IsProjectFile(name) && UpperAscii(name) != chosen) continue;
    clsProjectGORV info;
    const bool read = info.InputFile(Folder(folder) + name);
    projects.push_back({name, read ? TrimFixedString(info.ScenarioTitle()) : std::string()});
  }
  return projects;
}

bool LoadProjectFiles(const WaitTurn& turn, QProgressBar* progress) {
  frmShell* shell = frmShell::Instance();
  if (!shell) return false;
  std::string work = Folder(WorkFolder);
  // A save cut short by a kill is finished or undone, and one being put in
  // place waited for, before anything is read.
  if (IsAbsolutePath(work)) {
    try {
      RecoverFileSet(work, turn);
    } catch (const RunError& e) {
      MsgBox(e.what(), mb::OkOnly, kDesignerTitle);
      return false;
    }
  }
  for (ProjectPage page : kDataPages) shell->UnloadPage(page);
  Progress(progress, 5);
  // A file that cannot be read leaves its object new, never holding the
  // previous project's data to be saved into this one.
  shell->ResetProjectObjects();
  for (const ProjectFileStep& step : ProjectFileSteps()) {
    // A reader that fails has said so; reading goes on with the next file.
    try {
      step.read(*shell, work + step.file);
    } catch (const std::exception& e) {
      MsgBox(e.what(), mb::OkOnly, kDesignerTitle);
    }
  }
  Progress(progress, 10);
  Progress(progress, 15);
  for (ProjectPage page : kDataPages) shell->LoadPage(page);
  AddToHistory();
  UpdateCaptions();
  return true;
}

bool CopyOriginalFiles(const std::string& title, bool noResources, bool noSymbols) {
  try {
    if (!DirectEdit) ClearWorkFolder();
    std::string source = Folder(DefaultSetFolder);
    std::string work = Folder(WorkFolder);
    for (const char* table : kTables) CopyFileReplace(source + table, work + table);
    if (!noSymbols) CopySceneSymbols(source, work);
    if (!noResources) CopyKindFiles(source, work);
    for (const char* picture : kSystemPictures) CopyFileReplace(source + picture, work + picture);
    CopyFileReplace(source + kOriginalProjectFile, work + title);
    return true;
  } catch (const RunError& e) {
    std::string description = TrimFixedString(e.Description());
    if (e.Number() == err::FileNotFound) {
      MsgBox(description, mb::OkOnly, kDesignerTitle);
    } else {
      MsgBox(description + " (" + std::to_string(e.Number()) + ")", mb::OkOnly, kDesignerTitle);
    }
    return false;
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::OkOnly, kDesignerTitle);
    return false;
  }
}

void CopySceneSymbols(const std::string& source, const std::string& target, QProgressBar* progress) {
  CopyFilesChecked(source, target, "ssb");
  Progress(progress, 20);
}

void CopyKindFiles(const std::string& source, const std::string& target, QProgressBar* progress) {
  for (const KindCopy& kind : kKindCopies) {
    CopyFilesChecked(source, target, kind.extension);
    Progress(progress, kind.progress);
  }
}

bool DeleteKindFiles(const std::string& folder) {
  // An empty folder text would name the root: nothing is deleted there.
  if (TrimFixedString(folder).empty()) return true;
  for (const char* extension : kKindDeletions) {
    std::string f = Folder(folder);
    std::string e = extension;
    DeleteFolderFiles(f, e, false);
  }
  return true;
}

void ClearWorkFolder() {
  if (TrimFixedString(WorkFolder).empty()) return;
  std::string f = Folder(WorkFolder);
  std::string e;
  DeleteFolderFiles(f, e, false);
}

void AddToHistory() {
  if (ProjectHistory) ProjectHistory->AddHistory(Folder(ProjectFolder) + ProjectFileTitle);
}

void UpdateCaptions() {
  frmShell* shell = frmShell::Instance();
  if (!shell) return;
  std::string title = TrimFixedString(shell->ProjectInfo().ScenarioTitle());
  shell->setWindowTitle(QString::fromStdString(title + " - " + kDesignerTitle));
  // A sheet not loaded yet takes its title when it loads.
  if (shell->PageLoaded(ProjectPage::Property))
    shell->Page(ProjectPage::Property)->setWindowTitle(QString::fromStdString(title + " 기본사양"));
  if (auto* item = shell->findChild<QAction*>("mnuProjectProperty"))
    item->setText(QString::fromStdString(title + " 기본사양(&P)"));
  if (auto* button = shell->findChild<QPushButton*>("chkProjectProperty")) {
    button->setText(QString::fromUtf8("기본사양"));
    button->setToolTip(QString::fromStdString(title + " 기본사양"));
  }
}

std::int16_t CountOpenWizards() {
  std::int16_t n = 0;
  for (int slot = 1; slot <= kWindowSlots; ++slot)
    if (WindowSlotUsed[static_cast<std::size_t>(slot)]) ++n;
  return n;
}

std::int16_t AllocWindowNumber() {
  for (int slot = 1; slot <= kWindowSlots; ++slot) {
    if (!WindowSlotUsed[static_cast<std::size_t>(slot)]) {
      WindowSlotUsed[static_cast<std::size_t>(slot)] = true;
      return static_cast<std::int16_t>(slot);
    }
  }
  return 0;
}

}  // namespace gv
