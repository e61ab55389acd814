#include "designer/shell/appEditor.h"

#include <QDir>
#include <QPointer>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modEditor.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/qt/FirstPaint.h"
#include "platform/qt/WindowManagerCloses.h"

namespace gv {

std::string ProjectListFile;
std::string ProjectListPath;
std::string DragDropList;
std::string DragDropScene;
std::unique_ptr<clsResForce> ForceTable;
std::unique_ptr<clsHistory> ProjectHistory;

namespace {

// The pages loaded at start-up, hidden, in this order.
const std::vector<ProjectPage> kStartPages = {ProjectPage::Property, ProjectPage::Story, ProjectPage::Resource,
                                              ProjectPage::String,   ProjectPage::Test,  ProjectPage::Check,
                                              ProjectPage::Build};

}  // namespace

frmShell* Main() {
  frmShell* shell = nullptr;
  try {
    QDir::setCurrent(QString::fromStdString(AppPath()));
    ProjectListFile = RegistListPath(1);
    ReadDesignerSettings();
    ForceTable = std::make_unique<clsResForce>();
    ProjectHistory = std::make_unique<clsHistory>();
    ReadProjectHistory();

    shell = new frmShell();
    shell->setAttribute(Qt::WA_DeleteOnClose);
    // Its close box under the chooser is the chooser's quit (closeEvent);
    // under its other dialogs, the quit question among them, it does
    // nothing, as a blocked window's close does.
    TakeClosesUnderModals(shell, [window = QPointer<frmShell>(shell)](const QWidget* modal) {
      return window && window->IsChooser(modal);
    });
    shell->setCursor(Qt::WaitCursor);
    UpdateCaptions();
    // The hidden pages load once the main window is on the screen, before
    // the user can reach them; each one asked for sooner loads then.
    AfterFirstPaint(shell, [window = QPointer<frmShell>(shell)] {
      if (!window || window->Unloaded()) return;
      window->LoadStartPages(kStartPages);
    });
    shell->show();
    // The chooser opens over the main window once that is on the screen.
    QPointer<frmShell> shown(shell);
    WaitForFirstPaint(shell, 1000);
    if (!shown || shown->Unloaded()) return nullptr;
    shell->ShowChooser(-1);
    return shell->Unloaded() ? nullptr : shell;
  } catch (const std::exception& e) {
    const auto* run = dynamic_cast<const RunError*>(&e);
    int number = run ? run->Number() : 0;
    std::string description = run ? run->Description() : e.what();
    MsgBox(description + " :" + std::to_string(number), mb::OkOnly, kDesignerTitle);
    SaveHistory();
    if (shell && !shell->Unloaded()) {
      shell->Changed = false;
      shell->close();
    }
    return nullptr;
  }
}

void ReadDesignerSettings() {
  ProjectsFolder = FolderWithSeparator(AppPath()) + "Projects";
  DefaultSetFolder = FolderWithSeparator(AppPath()) + "ProjectOriginal";
  ProjectListPath = ProjectListFile;
  DragDropList = ReadRegString(kEditorSection, "ddlist");
  DragDropScene = ReadRegString(kEditorSection, "ddscene");
}

void ReadProjectHistory() {
  if (ProjectHistory && FileExists(ProjectListPath)) ProjectHistory->InputFile(ProjectListPath);
}

void SaveHistory() {
  ProjectListPath = TrimFixedString(ProjectListPath);
  // A failure is reported by the list's writer.
  if (ProjectHistory) ProjectHistory->OutputFile(ProjectListPath);
  ForceTable.reset();
  ProjectHistory.reset();
}

std::string CreateWorkFolder(const std::string& pattern) {
  std::string temp = FolderWithSeparator(TrimFixedString(GetTempFolder()));
  for (int n = 0; n <= 20000; ++n) {
    std::string candidate = temp + pattern + std::to_string(n);
    // A name a file holds is taken too.
    std::error_code ec;
    if (FolderExists(candidate) || std::filesystem::exists(candidate, ec)) continue;
    try {
      MakeFolder(candidate);
    } catch (const std::exception&) {
      return {};
    }
    return candidate;
  }
  return {};
}

}  // namespace gv
