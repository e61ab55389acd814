// The field information window: a unit's status page (with an enemy's
// values hidden or shown), the acting unit's menu pages with their rows,
// highlights and tooltips, and the toggling between the two.
#include <fstream>

#include "BattleFixture.h"
#include "common/Functions.h"
#include "player/battle/UnitStatusPage.h"
#include "player/battle/UnitValueItems.h"

namespace gvtest {
namespace {

using gv::BattleScreen;
using gv::UnitCommandMenu;

// Helpers on top of BattleTest; most tests here begin with HeroTurn, so the acting unit's menu is
// already open before any page is looked at.
class FieldInfoTest : public BattleTest {
 protected:
  // Runs unit 1 alone and hands it the turn; the assertion fails the test if the full charge lands
  // anywhere else, since every later check assumes the hero acts.
  void HeroTurn() {
    Running({1});
    GiveTurn(1);
    ASSERT_EQ(Field().FullChargeUnit, 1);
  }
  // The rows a page shows, by command number.
  std::vector<int> VisibleRows() const {
    // Rows are tried from 1 to 9 in order, so the result is sorted by command number, for example
    // {1, 2, 5, 6, 9} on the move page.
    std::vector<int> rows;
    for (int r = 1; r <= 9; ++r)
      if (screen->RowVisible(r)) rows.push_back(r);
    return rows;
  }
  // The row widget's position, compared with the fixed layout that BattleMenuLayout checks.
  QPoint RowAt(int r) const { return screen->CommandRow(r)->pos(); }
  // Reopens the acting unit's menu on `page`.
  void OpenMenu(std::int16_t page) {
    // Closing first makes FieldInfoView start from a closed window rather than from a shown menu,
    // which it would toggle away to the status page.
    screen->FieldInfo().BSCloseFieldInfo();
    screen->MenuPage = page;
    screen->FieldInfo().FieldInfoView(false);
  }
  // The class is reached through the hero's selected job, so edits made to it change what the
  // ability page offers.
  gv::clsResJob& HeroClass() {
    gv::clsResUnit& hero = window->cP1().ResUnit(1);
    return hero.ResJob(hero.UnitSelectedJOB());
  }
};

TEST_F(FieldInfoTest, AStatusPageShowsAnEnemysValuesOnlyWhenTheProjectAllows) {
  HeroTurn();
  gv::FieldInfoWindow& info = screen->FieldInfo();
  gv::PictureBox& win = screen->picBattleWindow();
  // With the setting at 1, enemy unit 9 shows its values; page 0 is the status page, so no command
  // page, no last command, no active command (-1) and no rows.
  window->cScena().PROPERTY().SetBalanceViewEnemyInfo(1);
  info.BSOpenFieldInfo(0, 9);
  EXPECT_FALSE(win.isHidden());
  EXPECT_EQ(win.geometry(), QRect(120, 256, 360, 104));
  EXPECT_EQ(screen->OpenCommandPage, 0);
  EXPECT_EQ(screen->MenuLastCommand, 0);
  EXPECT_EQ(screen->MenuActiveCommand, -1);
  EXPECT_TRUE(VisibleRows().empty());
  // The picture with the enemy's values shown is kept to compare with the hidden drawing.
  const QImage shown = win.grab().toImage();
  SaveScreen(window->picScreen(14), "battle_unit_status");

  // With the setting at 0, the same enemy must be drawn differently.
  window->cScena().PROPERTY().SetBalanceViewEnemyInfo(0);
  info.BSOpenFieldInfo(0, 9);
  EXPECT_NE(win.grab().toImage(), shown);
  // The party's own units always show every value.
  info.BSOpenFieldInfo(0, 1);
  // The hero is drawn with the setting at 0, then at 1; equal pictures show that the setting
  // touches only enemies.
  const QImage hero = win.grab().toImage();
  window->cScena().PROPERTY().SetBalanceViewEnemyInfo(1);
  info.BSOpenFieldInfo(0, 1);
  EXPECT_EQ(win.grab().toImage(), hero);
}

// The status page passes over a face it cannot read without a word: the
// values are still shown. The same file given to a holder that says its
// refusals is said, so the page's silence is its own.
TEST_F(FieldInfoTest, AFaceThatCannotBeReadIsPassedOverUnsaid) {
  HeroTurn();
  gv::PictureBox& win = screen->picBattleWindow();
  screen->FieldInfo().BSOpenFieldInfo(0, 1);
  const QImage whole = win.grab().toImage();
  // The face is read from the hero's temporary file, which must exist before it can be spoiled.
  const std::string face = window->cP1().ResUnit(1).TempFilePath();
  ASSERT_TRUE(gv::FileExists(face));
  {
    // The text begins like a bitmap header but holds no picture, so reading it fails.
    std::ofstream out(face, std::ios::binary | std::ios::trunc);
    out << "BM no face at all";
  }
  // Earlier dialogs are cleared, so any message seen now comes from this reopening.
  dialogs->Clear();
  screen->FieldInfo().BSOpenFieldInfo(0, 1);
  // gtest evaluates the streamed front() only when the check fails, which is when the list is not
  // empty.
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
  EXPECT_FALSE(win.isHidden());
  const QImage faceless = win.grab().toImage();
  EXPECT_NE(faceless, whole);
  // Only the face's place differs: the values are drawn as before.
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x)
      if (x < 18 || x >= 18 + 56 || y < 32 || y >= 32 + 64) {
        // Every pixel outside the 56 by 64 face box at 18,32 must match; ASSERT stops at the first
        // differing pixel instead of reporting thousands.
        ASSERT_EQ(faceless.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
      }
  // Read by anyone else, the same file is said.
  gv::TrueColorImage read;
  // An Ok answer is queued so that the message box ReadPicture raises is answered.
  dialogs->AnswerMsgBox(gv::mb::Ok);
  // Read directly, the same file fails and its path is reported in a message, which shows that the
  // status page's silence comes from the page itself.
  EXPECT_FALSE(gv::PictureBox::ReadPicture(face, read));
  EXPECT_EQ(dialogs->Messages(),
            std::vector<std::string>{"\"" + face + "\"는, 바른 비트맵 파일이 아닙니다.\n그림이 잘못되었습니다."});
}

TEST_F(FieldInfoTest, HiddenValuesReadAsQuestionMarksButNamesAndClassStay) {
  HeroTurn();
  const gv::clsResUnit& enemy = screen->UnitOf(9);
  // The same enemy is built open and hidden; both lists hold 18 items, so their indexes line up.
  const std::vector<gv::UnitValueItem> open = gv::UnitStatusPage::Items(enemy, false);
  const std::vector<gv::UnitValueItem> hidden = gv::UnitStatusPage::Items(enemy, true);
  ASSERT_EQ(open.size(), 18U);
  ASSERT_EQ(hidden.size(), 18U);
  // Items 0 and 2 keep their text when hidden, matching the names and class in the test's title.
  EXPECT_EQ(hidden[0].text(), open[0].text());
  EXPECT_EQ(hidden[2].text(), open[2].text());
  // HP at index 4 hides both halves with three full-width question marks each; the eight entries
  // checked below get two.
  EXPECT_EQ(hidden[4].text(), "？？？/？？？");
  EXPECT_EQ(open[4].text(), gv::PointsText(enemy.UnitNowHP(), enemy.UnitMaxHP()));
  for (std::size_t i : {1, 3, 6, 7, 8, 9, 10, 17}) EXPECT_EQ(hidden[i].text(), "？？") << i;
  EXPECT_EQ(open[1].text(), gv::PaddedValue(enemy.UnitLevel(), 2));
  // Every text stands 26 pixels right of its symbol and 5 below it.
  for (const gv::UnitValueItem& item : open)
    if (item.symbol) {
      // For example, a symbol at 10,40 puts its text at 36,45.
      EXPECT_EQ(item.x, item.symbolX + 26);
      EXPECT_EQ(item.y, item.symbolY + 5);
    }
}

TEST_F(FieldInfoTest, NumbersThatNameNoUnitHideTheWindow) {
  HeroTurn();
  // Zero, a negative and numbers beyond the sixteen members each name no unit.
  for (std::int16_t n : {0, -1, 17, 100}) {
    // The hero is reopened on every pass, so a hidden window can only come from n.
    screen->FieldInfo().BSOpenFieldInfo(0, 1);
    ASSERT_FALSE(screen->picBattleWindow().isHidden());
    screen->FieldInfo().BSOpenFieldInfo(0, n);
    EXPECT_TRUE(screen->picBattleWindow().isHidden()) << n;
    EXPECT_EQ(screen->OpenCommandPage, 0);
  }
}

TEST_F(FieldInfoTest, ViewingTheActingUnitAgainTogglesBetweenMenuAndStatus) {
  HeroTurn();
  gv::FieldInfoWindow& info = screen->FieldInfo();
  ASSERT_TRUE(screen->FieldInfoMenuShown);
  ASSERT_EQ(screen->OpenCommandPage, BattleScreen::UnitCommands);
  // With the menu shown, viewing the acting unit switches to status; a second call switches back
  // to the menu page.
  info.FieldInfoView(false);
  EXPECT_FALSE(screen->FieldInfoMenuShown);
  EXPECT_EQ(screen->OpenCommandPage, 0);
  info.FieldInfoView(false);
  EXPECT_TRUE(screen->FieldInfoMenuShown);
  EXPECT_EQ(screen->OpenCommandPage, BattleScreen::UnitCommands);
  // A guest's turn shows its status, never its menu.
  info.BSCloseFieldInfo();
  info.FieldInfoView(true);
  EXPECT_FALSE(screen->FieldInfoMenuShown);
  EXPECT_EQ(screen->OpenCommandPage, 0);
  // A view centre off the map changes nothing.
  info.FieldInfoView(false);
  // The call above shows the menu again; with the centre at -1 the next call would otherwise
  // toggle to status, so a menu still shown proves the call did nothing.
  Field().CenterPosX = -1;
  info.FieldInfoView(false);
  EXPECT_TRUE(screen->FieldInfoMenuShown);
}

TEST_F(FieldInfoTest, ClosingHidesEveryRowAndAnUnknownPageOnlyResetsTheMenu) {
  HeroTurn();
  OpenMenu(BattleScreen::MoveMenu);
  ASSERT_TRUE(screen->RowVisible(9));
  // Page 5 is none of the menu pages, so opening it only resets the menu values: row 9 and the
  // window stay as they were.
  screen->FieldInfo().BSOpenFieldInfo(5, 1);
  EXPECT_TRUE(screen->RowVisible(9)) << "the frame leaves the close button";
  EXPECT_FALSE(screen->RowVisible(1));
  EXPECT_EQ(screen->OpenCommandPage, 5);
  EXPECT_EQ(screen->MenuLastCommand, 0);
  EXPECT_FALSE(screen->picBattleWindow().isHidden()) << "and the window as it was";
  // Closing hides all rows, the close button included, hides the window and clears the active
  // command to -1.
  screen->FieldInfo().BSCloseFieldInfo();
  EXPECT_FALSE(screen->RowVisible(9));
  EXPECT_TRUE(screen->picBattleWindow().isHidden());
  EXPECT_EQ(screen->MenuActiveCommand, -1);
}

TEST_F(FieldInfoTest, EachMenuPageShowsItsRowsInTheirPlaces) {
  HeroTurn();
  // The commands page shows six rows in two columns; the last command is the close button 9 and
  // the first row is active.
  EXPECT_EQ(VisibleRows(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  SaveScreen(window->picScreen(14), "battle_unit_commands");
  EXPECT_EQ(RowAt(1), QPoint(6, 20));
  EXPECT_EQ(RowAt(4), QPoint(6, 80));
  EXPECT_EQ(RowAt(5), QPoint(160, 20));
  EXPECT_EQ(screen->MenuLastCommand, 9);
  EXPECT_EQ(screen->MenuActiveCommand, 1);
  EXPECT_EQ(screen->CommandRow(1)->toolTip().toStdString(), "유닛을 이동시킵니다.");
  EXPECT_EQ(Field().CommandTitle(5), "표시전환");

  // The move page shows rows 1, 2, 5 and 6, plus close button 9 in the corner at 336,0.
  OpenMenu(BattleScreen::MoveMenu);
  EXPECT_EQ(VisibleRows(), (std::vector<int>{1, 2, 5, 6, 9}));
  EXPECT_EQ(RowAt(9), QPoint(336, 0));
  EXPECT_EQ(Field().CommandTitle(6), "동쪽을 향한다");
  EXPECT_EQ(screen->MenuActiveCommand, 1);
  SaveScreen(window->picScreen(14), "battle_move_menu");

  // Both target pages share one layout: confirm on row 1 and close on row 2, placed where the move
  // page puts row 9.
  for (std::int16_t page : {BattleScreen::DoingTarget, BattleScreen::ItemTarget}) {
    OpenMenu(page);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{1, 2})) << page;
    SaveScreen(window->picScreen(14), page == BattleScreen::DoingTarget ? "battle_doing_target" : "battle_item_target");
    EXPECT_EQ(RowAt(2), QPoint(336, 0));
    EXPECT_EQ(Field().CommandTitle(1), "확정");
    EXPECT_EQ(screen->MenuActiveCommand, 1);
  }
  // Checked after the loop, so this is the item target page's tooltip, matched as a substring.
  EXPECT_NE(screen->CommandRow(1)->toolTip().toStdString().find("사용할 대상을 확정합니다."), std::string::npos);
}

TEST_F(FieldInfoTest, TheAbilityPageShowsTheUsableAbilitiesInTheirOwnRows) {
  HeroTurn();
  // The sample hero's own abilities with his sword.
  OpenMenu(BattleScreen::DoingMenu);
  EXPECT_TRUE(screen->RowVisible(1));
  EXPECT_EQ(Field().CommandTitle(1), "베기");
  SaveScreen(window->picScreen(14), "battle_doing_menu");

  gv::clsResJob& job = HeroClass();
  // Level 10 is above the hero's reach here, as the expected rows show; lowering 3 and 6 to 1
  // leaves just those two usable.
  for (std::int16_t a = 1; a <= 8; ++a) job.SetAbilityNeedLevel(a, 10);
  job.SetAbilityNeedLevel(3, 1);
  job.SetAbilityName(6, "섬광");
  job.SetAbilityAbout(6, "빛을 쏜다.");
  job.SetAbilityForceType(6, 21);
  job.SetAbilityNeedLevel(6, 1);
  // The costs reach the tooltip through CostText, appended to the about text.
  job.SetAbilityCostHP(6, 5);
  job.SetAbilityCostMP(6, 12);
  OpenMenu(BattleScreen::DoingMenu);
  // Rows keep their ability numbers: 3 takes the left column's third place (6,60), 6 the right
  // column's second (160,40), and the first visible row becomes active.
  EXPECT_EQ(VisibleRows(), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(RowAt(3), QPoint(6, 60));
  EXPECT_EQ(RowAt(6), QPoint(160, 40));
  EXPECT_EQ(screen->MenuActiveCommand, 3);
  EXPECT_EQ(Field().CommandTitle(6), "섬광");
  EXPECT_EQ(screen->CommandRow(6)->toolTip().toStdString(), "빛을 쏜다. [HP 5] [MP 12]");

  // Nothing usable: the close button alone, highlighted.
  job.SetAbilityNeedLevel(3, 10);
  job.SetAbilityNeedLevel(6, 10);
  OpenMenu(BattleScreen::DoingMenu);
  // With no usable ability, only close button 9 shows and it becomes the active row.
  EXPECT_EQ(VisibleRows(), (std::vector<int>{9}));
  EXPECT_EQ(screen->MenuActiveCommand, 9);
}

TEST_F(FieldInfoTest, TheItemPageShowsTheCarriedItemsInTheirSlots) {
  HeroTurn();
  gv::clsResUnit& hero = window->cP1().ResUnit(1);
  // The first carried item is moved to slots 2 and 4, leaving slot 1 empty; RefreshEquipment
  // reloads them, so rows follow the slot numbers: {2, 4, 9}, with 2 active.
  const std::string herb = hero.EquipUseItem1();
  hero.SetEquipUseItem1("");
  hero.SetEquipUseItem2(herb);
  hero.SetEquipUseItem4(herb);
  hero.RefreshEquipment(1, 1, gv::ScenarioFolder, gv::DataFolder);
  OpenMenu(BattleScreen::ItemMenu);
  EXPECT_EQ(VisibleRows(), (std::vector<int>{2, 4, 9}));
  EXPECT_EQ(screen->MenuActiveCommand, 2);
  EXPECT_EQ(Field().CommandTitle(2), hero.ResEquipItem(2).ItemName());
  SaveScreen(window->picScreen(14), "battle_item_menu");
}

TEST_F(FieldInfoTest, TheActiveRowAnimatesAndOtherPagesOnlyRefresh) {
  HeroTurn();
  gv::UnitCommandMenu& menu = screen->Menu();
  gv::PictureBox& row = *screen->CommandRow(2);
  // Drawn inactive first, then active at phase 1, so the two pictures differ only by the marker.
  menu.BSDrawFieldInfoCommand(BattleScreen::UnitCommands, 2, false, 0);
  const QImage normal = row.grab().toImage();
  window->AnimPhase8 = 1;
  window->AnimPhase4 = 1;
  menu.BSDrawFieldInfoCommand(BattleScreen::UnitCommands, 2, true, 0);
  const QImage active = row.grab().toImage();
  EXPECT_NE(active, normal);
  // Only AnimPhase8 changes between the two active drawings, so the difference comes from that
  // phase.
  window->AnimPhase8 = 2;
  menu.BSDrawFieldInfoCommand(BattleScreen::UnitCommands, 2, true, 0);
  const QImage next = row.grab().toImage();
  EXPECT_NE(next, active) << "the marker's frame follows the 100 ms phase";
  // Pages 0 and 7 are not menu pages, so these draws leave the row's picture as it was.
  menu.BSDrawFieldInfoCommand(0, 2, false, 0);
  menu.BSDrawFieldInfoCommand(7, 2, false, 0);
  EXPECT_EQ(row.grab().toImage(), next) << "on no menu page the row is only refreshed";
  // Row 12 lies beyond the nine rows, so drawing it returns false.
  EXPECT_FALSE(menu.BSDrawFieldInfoCommand(BattleScreen::UnitCommands, 12, false, 0));
}

TEST(BattleMenuLayout, RowsAndCosts) {
  // Rows 1 to 4 sit at x 6 and rows 5 to 8 at x 160, 20 pixels apart from y 20; for example, row 7
  // is at 160,60.
  const std::pair<int, int> places[] = {{6, 20}, {6, 40}, {6, 60}, {6, 80}, {160, 20}, {160, 40}, {160, 60}, {160, 80}};
  for (std::int16_t n = 1; n <= 8; ++n) {
    EXPECT_EQ(UnitCommandMenu::RowLeft(n), places[n - 1].first);
    EXPECT_EQ(UnitCommandMenu::RowTop(n), places[n - 1].second);
  }
  // Zero costs are left out, so a free ability's tooltip is its about text alone.
  EXPECT_EQ(UnitCommandMenu::CostText(5, 12), " [HP 5] [MP 12]");
  EXPECT_EQ(UnitCommandMenu::CostText(5, 0), " [HP 5]");
  EXPECT_EQ(UnitCommandMenu::CostText(0, 7), " [MP 7]");
  EXPECT_EQ(UnitCommandMenu::CostText(0, 0), "");
}

}  // namespace
}  // namespace gvtest
