#pragma once
// What the player's window tests share: a private settings file and a copy
// of the program folder (System and the sample scenario, registered), a
// temporary folder of its own, a fake clock, scripted dialogs, silent sounds
// and media players, and recorders in place of the program's end, the
// programs it starts and the shell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/ScopedSettings.h"
#include "common/clsHistory.h"
#include "common/modCommon.h"
#include "model/clsProjectGorvSTORY.h"
#include "platform/FakeClock.h"
#include "platform/RecordingMediaPlayer.h"
#include "platform/RecordingWavePlayer.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "support/ScopedTempFolder.h"
#include "support/Screens.h"
#include "support/WatchingClock.h"

namespace gvtest {

namespace fs = std::filesystem;

class RecordingOpens : public gv::ShellService {
 public:
  RecordingOpens() : previous_(&gv::Shell()) { gv::SetShell(this); }
  ~RecordingOpens() override { gv::SetShell(previous_); }
  int Open(const std::string& document) override {
    opened.push_back(document);
    return 42;
  }
  std::vector<std::string> opened;

 private:
  gv::ShellService* previous_;
};

// A town or battle screen that only counts what the window asks of it.
class CountingScreen : public gv::StageScreen {
 public:
  explicit CountingScreen(int* opened = nullptr, int* ticks = nullptr) : opened_(opened), ticks_(ticks) {}
  void OpenFirstCommandWindow() override {
    if (opened_) ++*opened_;
  }
  void Tick() override {
    if (ticks_) ++*ticks_;
  }

 private:
  int* opened_;
  int* ticks_;
};

// The player's window over a copy of the program folder, with everything
// around it recorded; a fixture's base, or made within a test that first
// works in another program (the designer) and then plays what it made.
class PlayerBench {
 public:
  PlayerBench() {
    dialogs = std::make_unique<gv::ScriptedDialogs>();
    std::error_code ec;
    fs::create_directories(App() + "/Scenarios", ec);
    fs::copy(std::string(GV_BIN_DIR) + "/System", App() + "/System", fs::copy_options::recursive, ec);
    fs::copy(std::string(GV_BIN_DIR) + "/Scenarios/DawnBlade", ScenarioFolder(), fs::copy_options::recursive, ec);
    Register({Scenario()});
    gv::SetProgramEnd([this] { ++ends; });
    gv::SetProgramStarter([this](const std::string& path) {
      started.push_back(path);
      return true;
    });
    gv::InitProgramValues();
  }
  virtual ~PlayerBench() {
    window.reset();
    gv::SetProgramEnd([] {});
    gv::SetProgramStarter([](const std::string&) { return false; });
    gv::cHistory.reset();
  }

  std::string App() const { return settings.App(); }
  std::string ScenarioFolder() const { return App() + "/Scenarios/DawnBlade"; }
  std::string Scenario() const { return ScenarioFolder() + "/DawnBlade.gvs"; }
  std::string ScenarioFile(const std::string& name) const { return ScenarioFolder() + "/" + name; }

  // The published-scenario list of the program folder holding `paths` in order.
  void Register(const std::vector<std::string>& paths, const std::string& list = "regs.gorv") const {
    gv::clsHistory history;
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) history.AddHistory(*it);
    history.RefreshHistory();
    ASSERT_TRUE(history.OutputFile(App() + "/" + list));
  }

  // Changes the sample's story before a play reads it.
  template <typename F>
  void EditStory(F&& edit) const {
    gv::clsProjectGorvSTORY story;
    ASSERT_TRUE(story.InputFile(ScenarioFile("gorvstry.gpr")));
    edit(story);
    ASSERT_TRUE(story.OutputFile(ScenarioFile("gorvstry.gpr")));
  }

  gv::frmEngineMain& Open() {
    window = std::make_unique<gv::frmEngineMain>();
    return *window;
  }

  // From the logo through the title and the list to the sample's play-data
  // list; `ready` runs on the window first (a screen to register).
  gv::frmEngineMain& ToPlayDataList(const std::function<void(gv::frmEngineMain&)>& ready = {}) {
    gv::frmEngineMain& w = Open();
    if (ready) ready(w);
    w.picScreen_Click(0);
    w.TitleMenuCommand(0);
    w.pbtScreen2List_Click(0);
    w.ScenarioListCommand(0);
    return w;
  }
  // On to the start screen of the play in `slot` (0 to 3).
  gv::frmEngineMain& ToStartScreen(int slot = 0, const std::function<void(gv::frmEngineMain&)>& ready = {}) {
    gv::frmEngineMain& w = ToPlayDataList(ready);
    w.pbtScreen6List_Click(static_cast<std::int16_t>(slot));
    w.pbtScreen6Menu_Click(0);
    return w;
  }

  // The sample's story with one scene at (0, 0), set up by `scene`.
  template <typename F>
  void OneScene(F&& scene) const {
    EditStory([&](gv::clsProjectGorvSTORY& s) {
      for (std::int16_t y = 0; y < gv::clsProjectGorvSTORY::Rows; ++y)
        for (std::int16_t x = 0; x < gv::clsProjectGorvSTORY::Columns; ++x) s.SetSceneType(x, y, 0);
      s.SetStartUpPositionX(0);
      s.SetStartUpPositionY(0);
      scene(s);
    });
  }

  // A play whose first scene is the movie stage "opening" and whose next is
  // a game over, started: the window at the movie.
  gv::frmEngineMain& ToMovieStage() {
    OneScene([](gv::clsProjectGorvSTORY& s) {
      s.SetSceneType(0, 0, 4);
      s.SetMovieStageFile(0, 0, "opening");
      s.SetSceneType(1, 0, 5);
    });
    gv::frmEngineMain& w = ToStartScreen();
    w.picScreen_Click(9);
    return w;
  }

  // Clicks through a picture stage until it hands back; false when it never does.
  bool PlayPictureStage(gv::frmEngineMain& w, int* pages = nullptr) {
    for (int i = 0; i < 400 && w.CurrentScreen() == 11; ++i) {
      clock.clock().Advance(5);
      w.tmrScreen11_Timer();
      if (pages && w.cPictureStage) *pages = w.cPictureStage->CurrentPage;
      if (w.CurrentScreen() == 11 && w.cPictureStage && !w.cPictureStage->NextPage) w.picMessage_Click();
    }
    return w.CurrentScreen() != 11;
  }

  gv::RecordingMediaPlayer* MoviePlayer() const {
    for (auto* p : media.players)
      if (p->Video()) return p;
    return nullptr;
  }
  gv::RecordingMediaPlayer* MusicPlayer() const {
    for (auto* p : media.players)
      if (!p->Video()) return p;
    return nullptr;
  }
  std::string Caption() const { return window->windowTitle().toStdString(); }
  // Queues a left click (a press and a release) in the middle of `target`,
  // for the next pass of the event loop.
  static void PostClick(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(
          target, new QMouseEvent(type, at, global, Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
  }
  int SoundsOf(const std::string& file) const {
    int n = 0;
    for (const auto& c : waves.calls())
      if (c.path.size() >= file.size() && c.path.compare(c.path.size() - file.size(), file.size(), file) == 0) ++n;
    return n;
  }

  ScopedSettings settings;
  // Where the player would look for what it left in the temporary folder.
  ScopedTempFolder temp{settings.dir().File("tmp")};
  gv::ScopedFakeClock clock{1000};
  std::unique_ptr<gv::ScriptedDialogs> dialogs;
  gv::RecordingWavePlayer waves;
  gv::RecordingMediaPlayers media;
  RecordingOpens opens;
  std::vector<std::string> started;
  int ends = 0;
  std::unique_ptr<gv::frmEngineMain> window;
};

class PlayerTest : public ::testing::Test, public PlayerBench {};

}  // namespace gvtest
