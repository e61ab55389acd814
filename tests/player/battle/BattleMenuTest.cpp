// The acting unit's menus as a player meets them: the reach of a chosen
// ability or item shown at once, Esc as Home in every menu, the chosen
// cell's pointer mark gone once the move or action is done, clicks made
// while the view walks left out, and a bow's shot at a marked target, near
// or as far as the bow carries, showing its result.
#include <QCoreApplication>
#include <QMouseEvent>

#include "BattleFixture.h"
#include "battle/ActionResults.h"

namespace gvtest {
namespace {

using gv::BattleScreen;

class BattleMenuTest : public BattleTest {
 protected:
  // The turn of field unit `n` in a running battle of the hero and the ranger.
  void TurnOf(std::int16_t n) {
    Running({1, kRanger});
    GiveTurn(n);
    ASSERT_EQ(Field().FullChargeUnit, n);
    ASSERT_EQ(screen->MenuPage, BattleScreen::UnitCommands);
  }
  std::vector<std::uint32_t> FieldPicture() const {
    const gv::TrueColorImage& image = window->picField()->Image();
    return {image.Bits(), image.Bits() + image.Width() * image.Height()};
  }
  // Posts a press (and its release) of `button` at a pixel of the field.
  void PostFieldClick(Qt::MouseButton button, float x, float y) {
    QWidget* field = window->picField();
    const QPointF at(x, y);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(field, new QMouseEvent(type, at, field->mapToGlobal(at), button,
                                                         type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                                                         Qt::NoModifier));
  }
  static constexpr std::int16_t kRanger = 3;  // the archer of the sample party
};

TEST_F(BattleMenuTest, TheReachOfAChosenAbilityOrItemShowsInTheNextFrame) {
  struct Case {
    const char* name;
    std::int16_t command;  // act or item
    std::int16_t menu, target;
  } const cases[] = {
      {"ability", 2, BattleScreen::DoingMenu, BattleScreen::DoingTarget},
      {"item", 4, BattleScreen::ItemMenu, BattleScreen::ItemTarget},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnOf(1);
    Command(c.command);
    ASSERT_EQ(screen->MenuPage, c.menu);
    // The choice is carried out on a tick whose own frame would leave the
    // reach out (it shows in the first two of the four step frames).
    window->AnimPhase4 = 1;
    window->AnimPhase4Time = clock.clock().Now();
    screen->CommandInput().picBattleCommand_MouseDown(screen->MenuActiveCommand, 1, 0, 0, 0);
    Tick(200);
    ASSERT_EQ(screen->MenuPage, c.target);
    ASSERT_EQ(window->AnimPhase4, 2);
    ASSERT_FALSE(Marked(2).empty());
    const auto shown = FieldPicture();
    Field().FrameCount = 0;
    Field().ReDrawField(false, false, 0, 0, 0, 0);
    EXPECT_TRUE(shown == FieldPicture()) << "the field shows the frame with the reach";
    SaveScreen(window->picField(), std::string("battle_reach_") + c.name);
    window.reset();
  }
}

TEST_F(BattleMenuTest, EscIsHomeInEveryMenu) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> commands;  // from the unit commands
    std::int16_t menu;
  } const cases[] = {
      {"unit commands", {}, BattleScreen::UnitCommands},
      {"move", {1}, BattleScreen::MoveMenu},
      {"act", {2}, BattleScreen::DoingMenu},
      {"ability target", {2, 1}, BattleScreen::DoingTarget},
      {"item", {4}, BattleScreen::ItemMenu},
      {"item target", {4, 1}, BattleScreen::ItemTarget},
  };
  // What a key leaves: the menu, the view, what the window shows and the marks.
  struct State {
    std::int16_t menuPage, centreX, centreY, openPage;
    bool menuShown, hidden;
    std::size_t walk, reach, area;
    bool operator==(const State&) const = default;
  };
  auto state = [&] {
    return State{screen->MenuPage,        Field().CenterPosX,         Field().CenterPosY,
                 screen->OpenCommandPage, screen->FieldInfoMenuShown, screen->picBattleWindow().isHidden(),
                 Marked(1).size(),        Marked(2).size(),           Marked(4).size()};
  };
  for (const Case& c : cases)
    for (bool scrolled : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (scrolled ? ", the view scrolled away" : ""));
      // The same turn twice: once with Home, once with Esc.
      std::vector<State> after;
      for (int key : {Qt::Key_Home, Qt::Key_Escape}) {
        TurnOf(1);
        for (std::int16_t n : c.commands) Command(n);
        ASSERT_EQ(screen->MenuPage, c.menu);
        const std::size_t marks = Marked(1).size() + Marked(2).size() + Marked(4).size();
        if (scrolled) {
          // With Shift the arrows scroll the view in every menu; the view's cell shows its status.
          for (int i = 0; i < 3; ++i) Key(Qt::Key_Right, true);
          ASSERT_FALSE(screen->FieldInfoMenuShown);
        }
        const int clicks = ClickSounds();
        Key(key);
        after.push_back(state());
        // The view is back on the unit and its menu stays what it was.
        std::int16_t x = -1, y = -1;
        CellOf(1, x, y);
        EXPECT_EQ(std::make_pair(Field().CenterPosX, Field().CenterPosY), std::make_pair(x, y));
        EXPECT_EQ(screen->MenuPage, c.menu);
        EXPECT_EQ(Field().FullChargeUnit, 1);
        EXPECT_EQ(ClickSounds(), clicks + 1);
        EXPECT_EQ(Marked(1).size() + Marked(2).size() + Marked(4).size(), marks) << "the menu's marks stay";
        // Shown on the unit, the menu gives way to its status; away, the menu opens again.
        EXPECT_EQ(screen->FieldInfoMenuShown, scrolled);
        EXPECT_EQ(screen->OpenCommandPage, scrolled ? c.menu : 0);
        Key(key);
        EXPECT_EQ(screen->FieldInfoMenuShown, !scrolled) << "a second press shows the other";
        window.reset();
      }
      EXPECT_TRUE(after[0] == after[1]) << "Esc leaves what Home leaves";
    }
}

TEST_F(BattleMenuTest, ThePointersMarkOnTheChosenCellGoesWhenTheMoveOrActionIsDone) {
  TurnOf(1);
  std::int16_t hx = -1, hy = -1;
  CellOf(1, hx, hy);
  auto pointAt = [&](std::int16_t x, std::int16_t y) {
    float px = 0, py = 0;
    EXPECT_TRUE(PointAt(x, y, px, py));
    screen->Input().picField_MouseMove(0, 0, px, py);
    screen->Input().picField_MouseMove(0, 0, px, py);  // the first move after a press belongs to it
    EXPECT_EQ(Field().CursorPosX, x);
    EXPECT_EQ(Field().CursorPosY, y);
    screen->Input().picField_MouseDown(1, 0, px, py);
  };
  // A move: the chosen cell is pointed at and clicked, then a facing.
  Command(1);
  std::pair<std::int16_t, std::int16_t> to{-1, -1};
  for (auto cell : Marked(1))
    if (Field().File().FieldUnitIndex(cell.first, cell.second) == 0) to = cell;
  ASSERT_GE(to.first, 0);
  pointAt(to.first, to.second);
  ASSERT_EQ(Field().GoX, to.first);
  Command(1);
  ASSERT_TRUE(screen->UnitMoved);
  EXPECT_EQ(Field().CursorPosX, -1);
  EXPECT_EQ(Field().CursorPosY, -1);
  EXPECT_EQ(Field().GoX, -1);

  // An action on the unit's own cell (the herb).
  Command(4);
  Command(1);
  CellOf(1, hx, hy);
  pointAt(hx, hy);
  ASSERT_EQ(Field().DoX, hx);
  Command(1);
  EXPECT_EQ(Field().CursorPosX, -1);
  EXPECT_EQ(Field().CursorPosY, -1);
  EXPECT_EQ(Field().DoX, -1);
  SaveScreen(window->picField(), "battle_after_action");
}

TEST_F(BattleMenuTest, AClickMadeWhileTheViewWalksIsLeftOutAndTheFirstAfterItIsTaken) {
  TurnOf(1);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::MoveMenu);
  std::int16_t hx = -1, hy = -1;
  CellOf(1, hx, hy);
  // A marked cell beside the unit, where the player aims while the view walks.
  std::pair<std::int16_t, std::int16_t> aim{-1, -1};
  for (auto cell : Marked(1))
    if (std::abs(cell.first - hx) + std::abs(cell.second - hy) == 1) aim = cell;
  ASSERT_GE(aim.first, 0);
  float ax = 0, ay = 0;
  ASSERT_TRUE(PointAt(aim.first, aim.second, ax, ay));
  const int errors = ErrorSounds(), clicks = ClickSounds();
  {
    bool posted = false;
    WatchingClock watch(clock.clock(), [&](std::uint32_t) {
      if (posted) return;
      posted = true;
      PostFieldClick(Qt::LeftButton, ax, ay);
    });
    // A right click far off walks the view there, step by step.
    PostFieldClick(Qt::RightButton, 460, 20);
    QCoreApplication::processEvents();
    ASSERT_TRUE(posted) << "the view walked";
  }
  QCoreApplication::processEvents();
  ASSERT_NE(std::make_pair(Field().CenterPosX, Field().CenterPosY), std::make_pair(hx, hy));
  EXPECT_EQ(Field().GoX, -1) << "the click aimed at the view before is not taken on the view after";
  EXPECT_EQ(ErrorSounds(), errors);
  EXPECT_EQ(ClickSounds(), clicks);
  // The first click after the walk is taken.
  std::pair<std::int16_t, std::int16_t> to{-1, -1};
  for (auto cell : Marked(1)) {
    float px = 0, py = 0;
    if (PointAt(cell.first, cell.second, px, py)) to = cell;
  }
  ASSERT_GE(to.first, 0) << "a marked cell stays in sight";
  float px = 0, py = 0;
  ASSERT_TRUE(PointAt(to.first, to.second, px, py));
  PostFieldClick(Qt::LeftButton, px, py);
  QCoreApplication::processEvents();
  EXPECT_EQ(Field().GoX, to.first);
  EXPECT_EQ(Field().GoY, to.second);
}

// The ranger's shot (the bow adds two cells to the ability's four) at an
// enemy on a marked cell of its reach, near and far.
TEST_F(BattleMenuTest, ABowShotAtAMarkedTargetShowsItsResult) {
  for (std::int16_t distance : {2, 4, 5, 6}) {
    SCOPED_TRACE(distance);
    TurnOf(2);
    std::int16_t rx = -1, ry = -1;
    CellOf(2, rx, ry);
    Command(2);
    ASSERT_EQ(screen->MenuPage, BattleScreen::DoingMenu);
    Command(screen->MenuActiveCommand);
    ASSERT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
    // An empty marked cell at that distance, the enemy leader put on it.
    std::pair<std::int16_t, std::int16_t> at{-1, -1};
    for (auto [x, y] : Marked(2))
      if (std::abs(x - rx) + std::abs(y - ry) == distance && Field().File().FieldUnitIndex(x, y) == 0) at = {x, y};
    ASSERT_GE(at.first, 0);
    Field().SetUnitPosition(2, 1, static_cast<std::uint8_t>(at.first), static_cast<std::uint8_t>(at.second));
    ClickCell(at.first, at.second);
    ASSERT_EQ(Field().DoX, at.first);
    int shown = 0;
    {
      WatchingClock watch(clock.clock(), [&](std::uint32_t ms) { shown += ms == gv::ActionResults::kHold ? 1 : 0; });
      Command(1);
    }
    EXPECT_TRUE(screen->UnitActed || Page() != 10);
    EXPECT_EQ(shown, 1) << "a result or a miss is shown on the target";
    window.reset();
  }
}

}  // namespace
}  // namespace gvtest
