#pragma once
// What the designer's tests share: a private settings file, program folder
// and temporary folder, scripted dialogs, a recording shell, a fake clock,
// the designer's state reset, window factories forgotten afterwards, and
// projects made by copying the default file set the build lays out.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/ScopedSettings.h"
#include "common/clsHistory.h"
#include "designer/shell/WindowFactories.h"
#include "designer/shell/WizardWindow.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modEditor.h"
#include "platform/AppInfo.h"
#include "platform/FakeClock.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScopedTempFolder.h"
#include "support/TempDir.h"
#include "support/WindowTesting.h"

namespace gvtest {

namespace fs = std::filesystem;

// The last word of a project save that did not finish.
inline const std::string kProjectNotSaved =
    "프로젝트의 저장은 정상적으로 완료되지 않았습니다.\r\n"
    "디스크의 파손이나 빈용량 부족등의 문제를 해결한 후, 다시 저장을 실행해주세요.";

// The question Save As asks before it replaces the projects of a folder,
// `named` as it names them ("「title」(file.gvp)", or the file alone when
// its title cannot be read, ", " between two), and its caption.
inline std::string ProjectsReplacedQuestion(const std::string& named) {
  return named + " 이미 존재하는 프로젝트입니다.\r\n이 프로젝트를 지우고 저장하는 프로젝트로 바꾸겠습니까？";
}
inline const std::string kSaveAsCaption = "다른 이름으로 저장";

// The designer's state as a fresh start leaves it before any project.
inline void ResetDesignerState(const std::string& app) {
  gv::ProjectFileTitle.clear();
  gv::ProjectFolder.clear();
  gv::WorkFolder.clear();
  gv::PreviousWorkFolder.clear();
  gv::ProjectsFolder = app + "/Projects";
  gv::DefaultSetFolder = std::string(GV_BIN_DIR) + "/ProjectOriginal";
  gv::DirectEdit = false;
  gv::WindowSlotUsed.fill(false);
  gv::DraggedFileName.clear();
  gv::ProjectListFile = app + "/regp.gorv";
  gv::ProjectListPath = gv::ProjectListFile;
  gv::DragDropList.clear();
  gv::DragDropScene.clear();
  gv::ForceTable = std::make_unique<gv::clsResForce>();
  gv::ProjectHistory = std::make_unique<gv::clsHistory>();
}

// A wizard window that records what the main window asked of it.
class FakeWizard : public gv::WizardWindow {
 public:
  explicit FakeWizard(QWidget* owner) : WizardWindow(owner) {
    setObjectName("FakeWizard");
    // A window a test forgets would keep the main window waiting for ever.
    QTimer::singleShot(5000, this, [this] {
      ADD_FAILURE() << "a wizard window was left open";
      close();
    });
  }
  void LoadFile(const std::string& path) override { loaded = path; }
  void CreateNewFile() override { created = true; }
  void cmdPlay_Click() override { ++played; }
  std::string loaded;
  bool created = false;
  int played = 0;
};

// The designer's surroundings for as long as it lives: a fixture's base,
// or made within a test that works in other programs as well.
class DesignerBench {
 public:
  DesignerBench() : temp(settings.dir().File("tmp")) {
    gv::SetAppTitle(gv::kDesignerTitle);
    gv::ClearWindowFactories();
    ResetDesignerState(App());
    fs::create_directories(App() + "/Projects");
  }
  virtual ~DesignerBench() {
    gv::ClearWindowFactories();
    ResetDesignerState(App());
    gv::SetAppTitle("");
  }

  ScopedSettings settings;
  ScopedTempFolder temp;
  gv::ScriptedDialogs dialogs;
  RecordingShell shellService;
  gv::ScopedFakeClock clock;

  std::string App() const { return settings.App(); }
  std::string Dir() const { return settings.dir().path(); }
  static std::string DefaultSet() { return std::string(GV_BIN_DIR) + "/ProjectOriginal"; }

  // A copy of a folder of the program folder the build laid out (such as
  // the default file set), under `relative` in the test's folder.
  std::string CopyFolder(const std::string& from, const std::string& relative) const {
    std::string to = settings.dir().File(relative);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
      if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(to) / e.path().filename());
    return to;
  }
  // A project folder made from the default file set, with its project file
  // named `title`; the project file's path.
  std::string MakeProject(const std::string& relative, const std::string& title) const {
    std::string folder = CopyFolder(DefaultSet(), relative);
    fs::rename(folder + "/Original.gvp", folder + "/" + title);
    return folder + "/" + title;
  }
  // The project opened in the main window as the chooser opens one.
  void OpenProject(gv::frmShell&, const std::string& projectFile) const {
    std::string title = fs::path(projectFile).filename().string();
    gv::ProjectFileTitle = title;
    gv::ProjectFolder = projectFile.substr(0, projectFile.size() - title.size());
    gv::PreviousWorkFolder = gv::WorkFolder;
    gv::WorkFolder = gv::ProjectFolder;
    gv::DirectEdit = true;
    const gv::WaitTurn turn;
    gv::LoadProjectFiles(turn);
    if (gv::frmShell* s = gv::frmShell::Instance()) {
      s->ListReplace();
      s->ProjectOpened();
    }
  }
  // The entries of the list file, slot 0 first, without the empty ones.
  static std::vector<std::string> ListEntries(const std::string& file) {
    gv::clsHistory list;
    EXPECT_TRUE(list.InputFile(file));
    return Entries(list);
  }
  static std::vector<std::string> Entries(const gv::clsHistory& list) {
    std::vector<std::string> out;
    for (int s = 0; s < gv::clsHistory::kEntries; ++s)
      if (list.HistoryUse(s)) out.push_back(list.History(s));
    return out;
  }
  static std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Every file of the folder with its bytes.
  static std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) out[e.path().filename().string()] = TempDir::Read(e.path().string());
    return out;
  }
  // The entries of the folder whose names start as what a save cut short leaves.
  static std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().rfind(".~", 0) == 0) out.push_back(e.path().filename().string());
    return out;
  }
  static QAction* Action(QObject* w, const char* name) { return Control<QAction>(w, name); }
  static QAbstractButton* Button(QObject* w, const QString& name) { return Control<QAbstractButton>(w, name); }
};

class DesignerTest : public ::testing::Test, public DesignerBench {};

// A test that runs the designer's own start: afterwards its main window, if
// still there, is closed unasked, and the current folder the start changed
// is put back.
class DesignerStartTest : public DesignerTest {
 protected:
  // Clears what the start sets itself, for a test that looks at it.
  static void ClearWhatTheStartSets() {
    gv::ProjectsFolder.clear();
    gv::DefaultSetFolder.clear();
    gv::ProjectListFile.clear();
    gv::ProjectListPath.clear();
    gv::ForceTable.reset();
    gv::ProjectHistory.reset();
  }
  ~DesignerStartTest() override {
    if (gv::frmShell* s = gv::frmShell::Instance()) {
      s->Changed = false;
      s->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::error_code ec;
    fs::current_path(cwd_, ec);
  }

 private:
  fs::path cwd_ = fs::current_path();
};

}  // namespace gvtest
