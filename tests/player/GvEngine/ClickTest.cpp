// Clicks on the player as the window system delivers them: presses and
// releases at a point of the window, routed to whatever lies there. Every
// click that changes the screen acts once, on the screen it was pressed on:
// neither the release of a press made on a screen since left nor the second
// half of a double click acts on the screen now shown.
#include <QTest>
#include <functional>

#include "player/GvEngine/PlayerScreens.h"
#include "player/shell/PlayerFixture.h"

namespace gvtest {
namespace {

class ClickTest : public PlayerTest {
 protected:
  ~ClickTest() override {
    window.reset();
    std::error_code ec;
    fs::current_path(cwd_, ec);
  }

  // The program's start (which moves into the program folder) and its screens.
  gv::frmEngineMain& Start() {
    window = gv::EngineMain();
    gv::InstallStageScreens(*window);
    return *window;
  }
  void Press(QPoint at) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }
  void Release(QPoint at) { QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }

 private:
  fs::path cwd_ = fs::current_path();
};

TEST_F(ClickTest, APressOnTheLogoReleasedOnTheTitleMenuLeavesTheMenuShown) {
  gv::frmEngineMain& w = Start();
  ASSERT_EQ(w.CurrentScreen(), 0);
  // Where the title's test-play button comes.
  const QPoint test = w.picScreen(0)->mapTo(&w, QPoint(240, 174));
  Press(test);
  w.tmrScreen_Timer(0);  // the logo's ten seconds run out while the button is held
  ASSERT_EQ(w.CurrentScreen(), 1);
  Release(test);
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_FALSE(w.cOwner->IsTest());
}

// Each screen change a click makes, from the state that offers it.
TEST_F(ClickTest, EveryScreenChangeByClickActsOnceOnThePressedScreen) {
  using Reach = std::function<void(gv::frmEngineMain&)>;
  const Reach logo = [](gv::frmEngineMain&) {};
  const Reach title = [](gv::frmEngineMain& w) { w.picScreen_Click(0); };
  const Reach list = [&](gv::frmEngineMain& w) {
    title(w);
    w.TitleMenuCommand(0);
  };
  const Reach listChosen = [&](gv::frmEngineMain& w) {
    list(w);
    w.pbtScreen2List_Click(0);
  };
  const Reach playData = [&](gv::frmEngineMain& w) {
    listChosen(w);
    w.ScenarioListCommand(0);
  };
  const Reach playDataChosen = [&](gv::frmEngineMain& w) {
    playData(w);
    w.pbtScreen6List_Click(0);
  };
  const Reach titlePicture = [&](gv::frmEngineMain& w) {
    playDataChosen(w);
    w.pbtScreen6Menu_Click(0);
  };
  const Reach played = [&](gv::frmEngineMain& w) {
    titlePicture(w);
    w.picScreen_Click(9);
  };
  // Points of the 480 x 360 screen: the middles of the title's buttons
  // (tops 132, 162, ...), of the list menus' buttons (tops 204, 234, ...)
  // and of the screen.
  auto titleButton = [](int k) { return QPoint(240, 144 + 30 * k); };
  auto menuButton = [](int k) { return QPoint(240, 216 + 30 * k); };
  const QPoint middle(240, 180);
  struct Case {
    const char* name;
    std::uint8_t scene;  // the one scene of the story
    Reach reach;
    std::int16_t from;
    QPoint at;
    std::int16_t to;
  } const cases[] = {
      {"logo", 0, logo, 0, titleButton(1), 1},
      {"title: play", 0, title, 1, titleButton(0), 2},
      {"title: test", 0, title, 1, titleButton(1), 2},
      {"list: cancel", 0, list, 2, menuButton(3), 1},
      {"list: select", 0, listChosen, 2, menuButton(0), 6},
      {"play data: back", 0, playData, 6, menuButton(1), 1},
      {"play data: start", 3, playDataChosen, 6, menuButton(0), 9},
      {"title picture", 3, titlePicture, 9, middle, 11},
      {"game over", 5, played, 12, middle, 1},
      {"staff roll", 6, played, 15, middle, 1},
  };
  // Test play is offered beside the designer.
  settings.dir().Write("app/GvDesign", "");
  Register({App() + "/Projects/none.gvp"}, "regp.gorv");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneScene([&](gv::clsProjectGorvSTORY& s) {
      s.SetSceneType(0, 0, c.scene);
      s.SetPictureStageFile(0, 0, "prologue");
    });
    gv::frmEngineMain& w = Start();
    c.reach(w);
    ASSERT_EQ(w.CurrentScreen(), c.from) << Caption();
    const QPoint at = w.picScreen(c.from)->mapTo(&w, c.at);
    Press(at);
    EXPECT_EQ(w.CurrentScreen(), c.from) << "a press alone changes nothing";
    Release(at);
    EXPECT_EQ(w.CurrentScreen(), c.to) << Caption();
    window.reset();

    // Clicked twice in a row, as a person often does: the click the second
    // press makes with the first is no click on the screen the first made.
    Start();
    c.reach(*window);
    const std::size_t sounds = waves.calls().size();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(window->CurrentScreen(), c.to) << Caption();
    EXPECT_LE(waves.calls().size(), sounds + 1) << "one click sound at most";
    window.reset();
  }
}

}  // namespace
}  // namespace gvtest
