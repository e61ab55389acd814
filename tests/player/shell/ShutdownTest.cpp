// The end of the program, the picture stage's page handling, and a close
// asked for while a handler still runs.
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "PlayerFixture.h"
#include "resources/clsResPictureStage.h"

namespace gvtest {
namespace {

// Closing after a new play reached its start screen removes tmpvoice.tmp1 and .tmp64 but not
// .tmp65, removes the .avi and .MPG copies in either letter case, keeps other files, and ends the
// program once.
TEST_F(PlayerTest, ShutdownDeletesTheSlotsVoiceFilesAndTheMovieCopiesOnly) {
  gv::frmEngineMain& w = ToStartScreen();
  const std::string data = ScenarioFolder() + "/data1/";
  for (const char* name : {"tmpvoice.tmp1", "tmpvoice.tmp64", "tmpvoice.tmp65", "clip.avi", "clip.MPG", "keep.txt"})
    settings.dir().Write("app/Scenarios/DawnBlade/data1/" + std::string(name), "x");
  w.close();
  EXPECT_EQ(ends, 1);
  for (const char* gone : {"tmpvoice.tmp1", "tmpvoice.tmp64", "clip.avi", "clip.MPG"})
    EXPECT_FALSE(fs::exists(data + gone)) << gone;
  for (const char* kept : {"tmpvoice.tmp65", "keep.txt"}) EXPECT_TRUE(fs::exists(data + kept)) << kept;
}

// Closed from the logo before any play, the player leaves the voice file in the scenario's data1
// and in the program folder.
TEST_F(PlayerTest, ShutdownBeforeAnyPlayDeletesNoFilesAnywhere) {
  settings.dir().Write("app/Scenarios/DawnBlade/data1/tmpvoice.tmp1", "x");
  settings.dir().Write("app/tmpvoice.tmp1", "x");
  Open().close();
  EXPECT_TRUE(fs::exists(ScenarioFolder() + "/data1/tmpvoice.tmp1"));
  EXPECT_TRUE(fs::exists(App() + "/tmpvoice.tmp1"));
}

// A town screen that closes the window while its set-up is still running.
class ClosingScreen : public gv::StageScreen {
 public:
  explicit ClosingScreen(gv::frmEngineMain* w) : w_(w) {}
  // Called while the town is being set up: closes the window, then records whether the owner and
  // the town stage are still there.
  void OpenFirstCommandWindow() override {
    w_->close();
    stillThere = w_->cOwner != nullptr && w_->cAdventureStage != nullptr;
  }
  void Tick() override {}
  bool stillThere = false;

 private:
  gv::frmEngineMain* w_;
};

// The close asked for inside the town set-up is held until the click handler returns; only once
// the event queue runs does the program end, once, with the owner released.
TEST_F(PlayerTest, ACloseDuringAHandlerWaitsUntilTheHandlerHasEnded) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 2);
    s.SetAdventureStageFile(0, 0, "village");
  });
  ClosingScreen* closing = nullptr;
  gv::frmEngineMain& w = ToStartScreen(0, [&](gv::frmEngineMain& m) {
    auto screen = std::make_unique<ClosingScreen>(&m);
    closing = screen.get();
    m.RegisterTownScreen(std::move(screen));
  });
  w.picScreen_Click(9);
  EXPECT_TRUE(closing->stillThere) << "nothing was released under the running handler";
  EXPECT_EQ(ends, 0);
  QApplication::processEvents();
  EXPECT_EQ(ends, 1) << "the close came once the handler had ended";
  EXPECT_EQ(w.cOwner, nullptr);
}

// Closed as a window manager closes it, within the logo's first second
// (which the window spends shown, waiting) or once the program runs, the
// player ends: its event loop stops by itself.
TEST_F(PlayerTest, ClosedAtAnyMomentAfterItShowsTheProgramEnds) {
  // -1 marks the case where the close is posted after Open returns, from the event loop.
  constexpr int kInTheLoop = -1;
  for (const int closeAt : {100, 500, 900, kInTheLoop}) {
    SCOPED_TRACE(closeAt == kInTheLoop ? std::string("in the event loop") : std::to_string(closeAt) + " ms");
    // Each round resets the program values and installs an end hook that counts the end and leaves
    // the event loop with code 0.
    gv::InitProgramValues();
    ends = 0;
    gv::SetProgramEnd([this] {
      ++ends;
      QCoreApplication::exit(0);
    });
    // The window manager's close comes through the event queue of the
    // window the system holds.
    auto closeAsTheWindowManagerDoes = [](QWidget* w) {
      QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
    };
    std::optional<std::uint32_t> shownAt;
    bool closed = false;
    {
      // Each wake of a wait, at least every 100 ms, looks at the time.
      WatchingClock steps(
          clock.clock(),
          [&](std::uint32_t) {
            gv::frmEngineMain* w = gv::MainWindow();
            // Acts only while the window is visible, only once, and not in the event-loop case;
            // the first visible moment is kept as shownAt.
            if (!w || !w->isVisible() || closed || closeAt == kInTheLoop) return;
            const std::uint32_t now = clock.clock().Now();
            if (!shownAt) shownAt = now;
            // Waits until closeAt ms have passed since the window was first seen visible.
            if (now - *shownAt < static_cast<std::uint32_t>(closeAt)) return;
            closeAsTheWindowManagerDoes(w);
            closed = true;
          },
          100);
      Open();
    }
    ASSERT_TRUE(closed || closeAt == kInTheLoop) << "the window was never shown in its wait";
    if (closeAt == kInTheLoop) closeAsTheWindowManagerDoes(window.get());
    bool hung = false;
    // A 20 s single-shot guard leaves exec with code 1 and marks the run as hung if the end hook
    // never comes.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      hung = true;
      QCoreApplication::exit(1);
    });
    guard.start(20000);
    QApplication::exec();
    ASSERT_FALSE(hung) << "the program never ended";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(window->cOwner, nullptr) << "the window was unloaded";
    EXPECT_FALSE(window->isVisible());
    window.reset();
  }
}

// forest.stp is rewritten with no fades and all 17 pages blank but 1, 2 and 4, page 2 given a
// voice named novoice; pages with text wait for input, while a page with a missing voice and a
// blank page pass by themselves.
TEST_F(PlayerTest, PicturePagesWaitForAClickOrAKeyAndPassWhenTheyNeedNone) {
  gv::clsResPictureStage stage;
  ASSERT_TRUE(stage.InputFile(ScenarioFile("forest.stp")));
  for (std::int16_t p = 1; p <= 17; ++p) {
    stage.SetPageText(p, "");
    stage.SetPageVoice(p, "");
  }
  stage.SetPageText(1, "첫 쪽");
  stage.SetPageText(2, "목소리가 없는 쪽");
  stage.SetPageVoice(2, "novoice");
  stage.SetPageText(4, "마지막");
  stage.SetStageFadeIn(0);
  stage.SetStageFadeOut(0);
  ASSERT_TRUE(stage.OutputFile(ScenarioFile("forest.stp")));
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 3);
    s.SetPictureStageFile(0, 0, "forest");
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 11);
  ASSERT_TRUE(w.picBG().Exists(1));
  ASSERT_TRUE(w.picBG().Exists(2));
  EXPECT_EQ(w.picMessage()->size(), QSize(288, 96)) << "the frame picture's size";
  gv::clsResPictureStage& s = *w.cPictureStage;
  w.tmrScreen11_Timer();
  EXPECT_EQ(s.CurrentPage, 1);
  EXPECT_FALSE(s.NextPage) << "a page with text waits";
  w.tmrScreen11_Timer();
  EXPECT_EQ(s.CurrentPage, 1);
  // A key and then a click on the same page set NextPage once; only the next timer call turns the
  // page.
  w.Form_KeyDown(Qt::Key_Space, false, false, false);
  w.picMessage_Click();
  EXPECT_TRUE(s.NextPage) << "a second click before the tick changes nothing more";
  w.tmrScreen11_Timer();
  EXPECT_EQ(s.CurrentPage, 2);
  EXPECT_TRUE(s.NextPage) << "a missing voice passes the page by itself";
  w.tmrScreen11_Timer();
  EXPECT_EQ(s.CurrentPage, 3);
  EXPECT_TRUE(s.NextPage) << "an empty page passes at once";
  w.tmrScreen11_Timer();
  EXPECT_EQ(s.CurrentPage, 4);
  w.picMessage_Click();
  // From page 4, thirteen timer calls turn one page each, reaching the last page, 17.
  for (int i = 0; i < 13; ++i) w.tmrScreen11_Timer();
  EXPECT_EQ(s.CurrentPage, 17);
  const std::uint32_t before = clock.clock().Now();
  w.tmrScreen11_Timer();
  EXPECT_GE(clock.clock().Now() - before, 200u) << "black and a pause before the start screen";
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_FALSE(w.cPictureStage);
  EXPECT_FALSE(w.picBG().Exists(1));
  EXPECT_FALSE(w.picBG().Exists(2));
  EXPECT_FALSE(w.tmrScreen11()->isActive());
}

// With the frame picture gorvfk3.rg and the stage's background removed, the picture stage still
// starts on a black screen, names the missing frame in the caption, and can be played to its end.
TEST_F(PlayerTest, APictureStageWithoutItsFrameOrBackgroundStillStarts) {
  fs::remove(ScenarioFile("gorvfk3.rg"));
  fs::remove(ScenarioFile("forest.stp.r1"));
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 3);
    s.SetPictureStageFile(0, 0, "forest");
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 11);
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - 필요한 gorvfk3.rg파일이 없습니다.");
  EXPECT_EQ(w.picScreen(11)->Image().Pixel(240, 180), 0u) << "a black screen";
  EXPECT_TRUE(w.tmrScreen11()->isActive());
  EXPECT_TRUE(PlayPictureStage(w));
}

}  // namespace
}  // namespace gvtest
