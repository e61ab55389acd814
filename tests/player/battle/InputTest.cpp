// Keys and the mouse on the battle screen: the display and speed keys, the
// arrows over the menu and the view, Enter on a command or a cell, Home,
// and the field's clicks, drags and double clicks.
#include <QKeyEvent>
#include <array>

#include "BattleFixture.h"
#include "battle/FieldPicturesFixture.h"
#include "platform/qt/KeyPosition.h"

namespace gvtest {
namespace {

using gv::BattleInput;
using gv::BattleScreen;

class InputTest : public BattleTest {
 protected:
  void HeroTurn() {
    Running({1});
    GiveTurn(1);
    ASSERT_EQ(Field().FullChargeUnit, 1);
    CellOf(1, hx, hy);
  }
  std::pair<std::int16_t, std::int16_t> Centre() const { return {Field().CenterPosX, Field().CenterPosY}; }
  std::int16_t hx = -1, hy = -1;
};

TEST(BattleKeys, QtKeysBecomeTheVirtualKeysTheScreenKnows) {
  const std::pair<int, int> keys[] = {
      {Qt::Key_O, 'O'},        {Qt::Key_5, '5'},      {Qt::Key_Exclam, '1'},    {Qt::Key_ParenLeft, '9'},
      {Qt::Key_ParenRight, '0'}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},      {Qt::Key_Escape, 27},
      {Qt::Key_Home, 36},      {Qt::Key_Left, 37},    {Qt::Key_Down, 40},       {Qt::Key_Shift, 16},
      {Qt::Key_F5, 255},       {0, 0},
  };
  for (auto [qt, vk] : keys) EXPECT_EQ(BattleInput::VirtualKey(qt), vk) << qt;
}

TEST_F(InputTest, ShiftWithALetterSwitchesALayerAndTwiceSwitchesItBack) {
  HeroTurn();
  gv::clsGorvBattleField& f = Field();
  const std::pair<int, bool gv::clsGorvBattleField::*> layers[] = {
      {Qt::Key_O, &gv::clsGorvBattleField::DrawObject},   {Qt::Key_U, &gv::clsGorvBattleField::DrawUnit},
      {Qt::Key_N, &gv::clsGorvBattleField::DrawNumber},   {Qt::Key_P, &gv::clsGorvBattleField::DrawSubPointer},
      {Qt::Key_S, &gv::clsGorvBattleField::DrawStop},
  };
  for (auto [key, layer] : layers) {
    const bool before = f.*layer;
    Key(key, true);
    EXPECT_EQ(f.*layer, !before) << key;
    Key(key, true);
    EXPECT_EQ(f.*layer, before) << key;
  }
  const bool objects = f.DrawObject;
  Key(Qt::Key_O, true, true);
  Key(Qt::Key_O);
  EXPECT_EQ(f.DrawObject, objects) << "only Shift alone switches";
}

TEST_F(InputTest, ShiftWithADigitSetsTheBattlesSpeed) {
  HeroTurn();
  Key(Qt::Key_Exclam, true);
  EXPECT_EQ(gv::StepInterval, 30);
  Key(Qt::Key_ParenLeft, true);
  EXPECT_EQ(gv::StepInterval, 270);
  EXPECT_EQ(gv::ViewWalkInterval, 90);
  EXPECT_EQ(window->tmrScreen14()->interval(), 270);
  Key(Qt::Key_0, true);
  EXPECT_EQ(gv::StepInterval, 0);
  EXPECT_EQ(gv::ViewWalkInterval, 0);
  EXPECT_EQ(window->tmrScreen14()->interval(), 1);
  Key(Qt::Key_5, true);
  EXPECT_EQ(gv::StepInterval, 150);
  EXPECT_EQ(gv::ViewWalkInterval, 50);
}

// Shift with a key of the digit row as the window system reports it: the
// key's scan code and what the layout prints with Shift.
TEST_F(InputTest, TheSpeedKeysAreTheDigitRowsKeysOnEveryLayout) {
  HeroTurn();
  struct Layout {
    const char* name;
    std::array<int, 10> shifted;  // keys 1, 2, ... 9, 0
  } const layouts[] = {
      {"US",
       {Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum,
        Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft, Qt::Key_ParenRight}},
      {"German",
       {Qt::Key_Exclam, Qt::Key_QuoteDbl, Qt::Key_section, Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_Ampersand,
        Qt::Key_Slash, Qt::Key_ParenLeft, Qt::Key_ParenRight, Qt::Key_Equal}},
      {"French",
       {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9,
        Qt::Key_0}},
  };
  struct System {
    const char* name;
    gv::ScanCodes codes;
    std::uint32_t first;  // the scan code of key 1
  } const systems[] = {{"X11", gv::ScanCodes::X11, 10}, {"Windows", gv::ScanCodes::Windows, 0x02}};
  const gv::ScanCodes before = gv::KeyboardScanCodes();
  auto press = [&](int key, std::uint32_t scanCode) {
    gv::StepInterval = 999;
    QKeyEvent event(QEvent::KeyPress, key, Qt::ShiftModifier, scanCode, 0, 0);
    QApplication::sendEvent(window.get(), &event);
  };
  for (const System& system : systems) {
    gv::SetKeyboardScanCodes(system.codes);
    for (const Layout& layout : layouts)
      for (int i = 0; i < 10; ++i) {
        const int digit = (i + 1) % 10;
        press(layout.shifted[static_cast<std::size_t>(i)], system.first + static_cast<std::uint32_t>(i));
        EXPECT_EQ(gv::StepInterval, 30 * digit) << system.name << " " << layout.name << " Shift+" << digit;
        EXPECT_EQ(window->tmrScreen14()->interval(), digit == 0 ? 1 : 30 * digit);
      }
  }
  // Where the window system gives no scan code, the US symbols still count.
  gv::SetKeyboardScanCodes(gv::ScanCodes::None);
  for (int i = 0; i < 10; ++i) {
    press(layouts[0].shifted[static_cast<std::size_t>(i)], 0);
    EXPECT_EQ(gv::StepInterval, 30 * ((i + 1) % 10)) << "US Shift+" << (i + 1) % 10;
  }
  // The keypad's digits are not the digit row.
  gv::SetKeyboardScanCodes(gv::ScanCodes::X11);
  press(Qt::Key_Home, 79);  // keypad 7 with Shift
  EXPECT_EQ(gv::StepInterval, 999);
  gv::SetKeyboardScanCodes(before);
}

TEST_F(InputTest, ArrowsMoveTheHighlightOverTheVisibleRowsGoingRound) {
  HeroTurn();
  ASSERT_EQ(screen->MenuActiveCommand, 1);
  const int clicks = ClickSounds();
  Key(Qt::Key_Up);
  EXPECT_EQ(screen->MenuActiveCommand, 6) << "rows 7 to 9 are hidden";
  Key(Qt::Key_Down);
  EXPECT_EQ(screen->MenuActiveCommand, 1);
  Key(Qt::Key_Right);
  EXPECT_EQ(screen->MenuActiveCommand, 2);
  EXPECT_EQ(ClickSounds(), clicks + 3);
  EXPECT_EQ(Centre(), std::make_pair(hx, hy)) << "the view stays";
  // Back with no highlight starts below the last command.
  screen->MenuActiveCommand = -1;
  screen->CommandInput().BSCommandBack();
  EXPECT_EQ(screen->MenuActiveCommand, 6);
}

TEST_F(InputTest, EnterChoosesTheHighlightedCommandAtOnce) {
  HeroTurn();
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  ASSERT_EQ(screen->MenuActiveCommand, 3);
  Key(Qt::Key_Return);
  EXPECT_EQ(Field().FullChargeUnit, 0) << "waiting was carried out without waiting for the timer";
}

TEST_F(InputTest, InTheMoveMenuArrowsScrollTheViewAndEnterChoosesTheCentreCell) {
  HeroTurn();
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::MoveMenu);
  // No cell yet: the arrows scroll.
  Key(Qt::Key_Up);
  EXPECT_EQ(Centre(), std::make_pair(hx, static_cast<std::int16_t>(hy - 1)));
  Key(Qt::Key_Right);
  EXPECT_EQ(Centre(), std::make_pair(static_cast<std::int16_t>(hx + 1), static_cast<std::int16_t>(hy - 1)));
  ASSERT_EQ(Field().File().FieldGraphicTopIndex(static_cast<std::int16_t>(hx + 1), static_cast<std::int16_t>(hy - 1)), 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Field().GoX, hx + 1);
  EXPECT_EQ(Field().GoY, hy - 1);
  EXPECT_EQ(Centre(), std::make_pair(hx, hy)) << "the view walks back to the unit";
  EXPECT_TRUE(screen->FieldInfoMenuShown);
  // With a cell chosen the arrows move over the facings; with Shift they scroll.
  Key(Qt::Key_Down);
  EXPECT_EQ(screen->MenuActiveCommand, 2);
  Key(Qt::Key_Down, true);
  EXPECT_EQ(Centre(), std::make_pair(hx, static_cast<std::int16_t>(hy + 1)));
  Key(Qt::Key_Home);
  EXPECT_EQ(Centre(), std::make_pair(hx, hy));
  // Enter records the facing; the timer walks the unit.
  Key(Qt::Key_Return);
  EXPECT_EQ(screen->MenuSelectedCommand, 1);
  Tick();
  std::int16_t x = -1, y = -1;
  CellOf(1, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(static_cast<std::int16_t>(hx + 1), static_cast<std::int16_t>(hy - 1)));
}

TEST_F(InputTest, EnterOnACellOutsideTheRangeIsRefused) {
  HeroTurn();
  Command(1);
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Up);
  const int errors = ErrorSounds();
  Key(Qt::Key_Return);
  EXPECT_EQ(ErrorSounds(), errors + 1);
  EXPECT_EQ(Field().GoX, -1);
  EXPECT_EQ(Field().GoY, -1);
}

TEST_F(InputTest, TheViewStopsAtTheFieldsEdges) {
  HeroTurn();
  Command(1);
  for (int i = 0; i < 20; ++i) Key(Qt::Key_Left);
  EXPECT_EQ(Field().CenterPosX, 0);
  for (int i = 0; i < 20; ++i) Key(Qt::Key_Right);
  EXPECT_EQ(Field().CenterPosX, Field().File().FieldCellsX() - 1);
  for (int i = 0; i < 20; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(Field().CenterPosY, Field().File().FieldCellsY() - 1);
}

TEST_F(InputTest, KeysForAUnitDoNothingWhenNoUnitHasItsTurn) {
  Running({1});
  ASSERT_EQ(Field().FullChargeUnit, 0);
  const auto centre = Centre();
  const int clicks = ClickSounds();
  Key(Qt::Key_Home);
  screen->Input().picField_DblClick();
  EXPECT_EQ(Centre(), centre);
  EXPECT_EQ(ClickSounds(), clicks);
}

TEST_F(InputTest, TheFieldTakesPressesMovesDragsAndDoubleClicks) {
  HeroTurn();
  gv::BattleInput& input = screen->Input();
  // A press far outside the cells is taken as the nearest cell on the edge.
  input.picField_MouseDown(2, 0, -4000, -4000);
  const auto edge = Centre();
  EXPECT_TRUE(edge.first == 0 || edge.second == 0) << edge.first << "," << edge.second;
  EXPECT_EQ(screen->OpenCommandPage, 0) << "the view left the acting unit: its status shows";
  // The move after a press belongs to it; the next one sets the cursor cell,
  // outside the field too.
  input.picField_MouseMove(0, 0, -4000, -4000);
  const std::int16_t cursorX = Field().CursorPosX;
  input.picField_MouseMove(0, 0, -4000, -4000);
  EXPECT_NE(Field().CursorPosX, cursorX);
  EXPECT_TRUE(Field().CursorPosX < 0 || Field().CursorPosY < 0);
  // A double click walks the view back to the acting unit.
  input.picField_DblClick();
  EXPECT_EQ(Centre(), std::make_pair(hx, hy));
  EXPECT_EQ(screen->OpenCommandPage, BattleScreen::UnitCommands);
  // Dragging with the right button walks the view on every second move.
  float px = 0, py = 0;
  ASSERT_TRUE(PointAt(static_cast<std::int16_t>(hx + 1), hy, px, py));
  input.picField_MouseMove(2, 0, px, py);
  EXPECT_EQ(Centre(), std::make_pair(static_cast<std::int16_t>(hx + 1), hy));
  ASSERT_TRUE(PointAt(static_cast<std::int16_t>(hx + 1), hy, px, py));
  input.picField_MouseMove(2, 0, px, py);
  EXPECT_EQ(Centre(), std::make_pair(static_cast<std::int16_t>(hx + 1), hy)) << "the move after the walk's press";
}

TEST_F(InputTest, AClickOnATargetMarksTheArea) {
  HeroTurn();
  Field().SetUnitPosition(2, 1, static_cast<std::uint8_t>(hx), static_cast<std::uint8_t>(hy - 1));
  Command(2);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
  const int errors = ErrorSounds();
  ClickCell(static_cast<std::int16_t>(hx + 2), hy);  // beyond the blade's reach
  EXPECT_EQ(Field().DoX, -1);
  EXPECT_EQ(ErrorSounds(), errors + 1);
  EXPECT_EQ(Marked(4).size(), 0U);
  ClickCell(hx, static_cast<std::int16_t>(hy - 1));
  EXPECT_EQ(Field().DoX, hx);
  EXPECT_EQ(Field().DoY, hy - 1);
  EXPECT_EQ(Field().File().FieldGraphicTopIndex(hx, static_cast<std::int16_t>(hy - 1)), 4);
  // Enter with a target chosen and the menu's highlight on confirm: the action runs.
  Key(Qt::Key_Return);
  EXPECT_TRUE(screen->UnitActed);
}

TEST_F(InputTest, AClickOnARaisedTargetWhereverItsTopIsDrawnPicksIt) {
  HeroTurn();
  // An enemy on the meadow in front of the hero, a level up like every cell there.
  const std::int16_t ex = static_cast<std::int16_t>(hx + 1), ey = hy;
  Field().SetUnitPosition(2, 1, static_cast<std::uint8_t>(ex), static_cast<std::uint8_t>(ey));
  const gv::clsResBattleField& map = Field().File();
  const int height = map.CellHeight(map.FieldGraphicSideIndex(ex, ey));
  ASSERT_GT(height, 0);
  Command(2);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
  ASSERT_EQ(map.FieldGraphicTopIndex(ex, ey), 2);
  // The frame draws the view centre's flat diamond around (240, 160); +x
  // lies 32 right and 16 down, +y 32 left and 16 down; a level lifts 16.
  const int dx = ex - Field().CenterPosX, dy = ey - Field().CenterPosY;
  const float left = 208.0f + 32 * (dx - dy), top = 144.0f + 16 * (dx + dy) - 16 * height;
  const struct {
    const char* part;
    float x, y;
  } points[] = {{"drawn middle", left + 32, top + 16},
                {"upper half", left + 32, top + 4},
                {"left corner", left + 3, top + 16},
                {"right corner", left + 60, top + 16}};
  gv::BattleInput& input = screen->Input();
  for (const auto& p : points) {
    SCOPED_TRACE(p.part);
    input.picField_MouseMove(0, 0, p.x, p.y);
    input.picField_MouseMove(0, 0, p.x, p.y);  // the first move after a press belongs to it
    EXPECT_EQ(std::make_pair(Field().CursorPosX, Field().CursorPosY), std::make_pair(ex, ey));
    input.picField_MouseDown(1, 0, p.x, p.y);
    EXPECT_EQ(std::make_pair(Field().DoX, Field().DoY), std::make_pair(ex, ey));
  }
}

// A tree two rows in front of an enemy in reach hides most of it: a click
// on the leaves picks the tree's cell, never the enemy no one sees there.
// With the objects blinking (Shift+O) the same click reaches the enemy.
TEST_F(InputTest, AClickOnATreeInFrontOfAnEnemyPicksTheTreesCell) {
  HeroTurn();
  const std::int16_t ex = hx, ey = static_cast<std::int16_t>(hy - 1), tx = static_cast<std::int16_t>(hx + 1),
                     ty = hy;
  constexpr std::int16_t kTree = 25;
  Field().SetUnitPosition(2, 1, static_cast<std::uint8_t>(ex), static_cast<std::uint8_t>(ey));
  Field().File().SetFieldGraphicObjectIndex(tx, ty, kTree);
  Command(2);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
  ASSERT_EQ(Field().File().FieldGraphicTopIndex(ex, ey), 2) << "the enemy is in reach";

  // A pixel where the frame drew the tree over the enemy's picture.
  gv::FieldPictures& pictures = *Field().Pictures();
  const std::pair<int, int> at =
      PixelDrawnOver(DrawsOfARedraw(Field(), false), {pictures.Set(gv::FieldSet::Sides), kTree, kTree},
                     {pictures.Set(gv::FieldSet::EnemySprites), 0, gv::kSpriteFrames - 1});
  ASSERT_GE(at.first, 0);
  const auto px = static_cast<float>(at.first), py = static_cast<float>(at.second);

  gv::BattleInput& input = screen->Input();
  auto click = [&] {
    input.picField_MouseMove(0, 0, px, py);
    input.picField_MouseMove(0, 0, px, py);  // the first move after a press belongs to it
    input.picField_MouseDown(1, 0, px, py);
  };
  click();
  EXPECT_EQ(std::make_pair(Field().CursorPosX, Field().CursorPosY), std::make_pair(tx, ty));
  EXPECT_NE(std::make_pair(Field().DoX, Field().DoY), std::make_pair(ex, ey));

  Key(Qt::Key_O, true);
  ASSERT_FALSE(Field().DrawObject);
  click();
  EXPECT_EQ(std::make_pair(Field().CursorPosX, Field().CursorPosY), std::make_pair(ex, ey));
  EXPECT_EQ(std::make_pair(Field().DoX, Field().DoY), std::make_pair(ex, ey));
}

// The way the key help gives out of a target page with nothing in reach:
// the unit's own cell, Esc to the menu, down to its close command, Enter.
TEST_F(InputTest, AKeyboardLeavesATargetPageWithNoTargetInReachByTheUnitsOwnCell) {
  HeroTurn();
  Command(2);
  Command(1);
  ASSERT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
  ASSERT_EQ(Field().File().FieldGraphicTopIndex(hx, hy), 2) << "the own cell is in range";
  for (auto [x, y] : Marked(2)) ASSERT_FALSE(LivingEnemyOn(x, y)) << "no enemy in reach";
  const int errors = ErrorSounds();
  // Before a target the arrows move the view, not the highlight; Esc walks it back.
  Key(Qt::Key_Down);
  EXPECT_NE(Centre(), std::make_pair(hx, hy));
  Key(Qt::Key_Escape);
  EXPECT_EQ(Centre(), std::make_pair(hx, hy));
  // Esc on the unit swaps its status page and the menu.
  const std::int16_t shown = screen->OpenCommandPage;
  Key(Qt::Key_Escape);
  EXPECT_NE(screen->OpenCommandPage, shown);
  Key(Qt::Key_Escape);
  EXPECT_EQ(screen->OpenCommandPage, shown);

  Key(Qt::Key_Return);
  EXPECT_EQ(std::make_pair(Field().DoX, Field().DoY), std::make_pair(hx, hy));
  if (screen->OpenCommandPage != BattleScreen::DoingTarget) Key(Qt::Key_Escape);
  ASSERT_EQ(screen->OpenCommandPage, BattleScreen::DoingTarget);
  EXPECT_EQ(screen->MenuActiveCommand, 1) << "the confirm command";
  Key(Qt::Key_Down);
  EXPECT_EQ(screen->MenuActiveCommand, 2) << "the close command";
  Key(Qt::Key_Return);
  EXPECT_EQ(screen->MenuPage, BattleScreen::DoingMenu);
  EXPECT_EQ(Field().DoX, -1);
  EXPECT_FALSE(screen->UnitActed);
  EXPECT_EQ(ErrorSounds(), errors);
}

TEST_F(InputTest, BeforeTheBattleAnyKeyShowsTheNextMessage) {
  BattleStory();
  ToFormation();
  FormationCommand(7);
  Tick();
  Tick();
  ASSERT_EQ(Page(), 2);
  ASSERT_EQ(Field().CurrentMessage, 1);
  const bool objects = Field().DrawObject;
  Key(Qt::Key_O, true);
  EXPECT_TRUE(Field().NextMessage);
  EXPECT_EQ(Field().DrawObject, !objects) << "and Shift+O still switches the objects";
  Tick();
  EXPECT_EQ(Field().CurrentMessage, 2);
  // A press on the field is not taken before the battle.
  screen->Input().picField_MouseDown(1, 0, 100, 100);
  EXPECT_FALSE(screen->FieldMousePressed);
}

}  // namespace
}  // namespace gvtest
