/*
 * Holds the player's shared program values and its start and end steps. EngineMain sets the
 * current folder, resets the values through InitProgramValues and makes the main window. The
 * window registers itself with SetMainWindow so the sounds and music can reach it. ShutdownPlayer
 * marks the end, clears temporary files and calls the end hook, which, like the program starter,
 * lives in a function-local variable that callers may replace.
 */
#include "player/shell/appGorvEngine.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <filesystem>

#include "BuildNumber.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/modCommon.h"
#include "platform/AppInfo.h"
#include "platform/FileLookup.h"
#include "platform/MediaPlayer.h"
#include "player/shell/frmEngineMain.h"

namespace gv {

std::string OptionScreen, OptionCd, OptionFastDraw, OptionNoAround;
std::string SystemFolder;
std::int16_t StepInterval = 150;
std::int16_t ViewWalkInterval = 50;
std::string ScenarioPath, ScenarioFolder, DataFolder;
std::int16_t SelectedScenarioRow = -1;
std::int16_t SelectedDataRow = -1;
std::int16_t ScenarioListPage = 1;
bool PlayStarted = false;

// A revision has four digits: the count starts again after 9999.
std::int16_t BuildRevision() { return static_cast<std::int16_t>(GV_BUILD_NUMBER % 10000); }

namespace {

frmEngineMain* g_main = nullptr;
bool g_shutdown = false;

std::function<void()>& EndHook() {
  // This is a function-local static, so the default exists on first use. SetProgramEnd may replace
  // it, even with an empty function, which ShutdownPlayer then skips.
  static std::function<void()> end = [] { QCoreApplication::exit(0); };
  return end;
}

std::function<bool(const std::string&)>& StarterHook() {
  static std::function<bool(const std::string&)> starter = [](const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(path), {}, QString::fromStdString(AppPath()));
  };
  return starter;
}

}  // namespace

std::string ScenarioFile(const std::string& name) {
  return ResolveNoCase(FolderWithSeparator(ScenarioFolder) + name);
}

void InitProgramValues() {
  OptionScreen = ReadRegString(kPlayerKey, "screen");
  OptionCd = ReadRegString(kPlayerKey, "cd");
  OptionFastDraw = ReadRegString(kPlayerKey, "fastdraw");
  OptionNoAround = ReadRegString(kPlayerKey, "noaround");
  SystemFolder = FolderWithSeparator(AppPath()) + "System/";
  StepInterval = 150;
  ViewWalkInterval = 50;
  ScenarioPath.clear();
  ScenarioFolder.clear();
  DataFolder.clear();
  SelectedScenarioRow = -1;
  SelectedDataRow = -1;
  ScenarioListPage = 1;
  PlayStarted = false;
  g_shutdown = false;
}

std::unique_ptr<frmEngineMain> EngineMain() {
  std::error_code ec;
  // A failure to change folder is caught in `ec` and ignored, and start-up goes on.
  std::filesystem::current_path(AppPath(), ec);
  InitProgramValues();
  return std::make_unique<frmEngineMain>();
}

frmEngineMain* MainWindow() { return g_main; }
void SetMainWindow(frmEngineMain* window) { g_main = window; }

void PlayClickSound() { PlayWave(SystemFolder + "gorvegck.rs", false, false); }

void PlayErrorSound() { PlayWave(SystemFolder + "gorveger.rs", false, false); }

void PlayBackgroundMusic(const std::string& aFile) {
  // Until the window registers itself, the call does nothing.
  if (g_main) OpenMediaFile(g_main->amvBackground(), aFile);
}

void ShutdownPlayer() {
  // Set first, so ShutdownStarted is already true while the files are removed.
  g_shutdown = true;
  if (!DataFolder.empty()) {
    // Removes the voice files tmpvoice.tmp1 to tmpvoice.tmp64. Each removal is guarded, so a
    // missing file does not stop the others.
    for (int n = 1; n <= 64; ++n)
      Quietly([&] { RemoveFile(FolderWithSeparator(DataFolder) + "tmpvoice.tmp" + std::to_string(n)); });
  }
  cHistory.reset();
  if (EndHook()) EndHook()();
}

bool ShutdownStarted() { return g_shutdown; }

void SetProgramEnd(std::function<void()> end) { EndHook() = std::move(end); }

// Also false when the starter was set to an empty function.
bool StartProgram(const std::string& path) { return StarterHook() && StarterHook()(path); }

void SetProgramStarter(std::function<bool(const std::string&)> starter) { StarterHook() = std::move(starter); }

}  // namespace gv
