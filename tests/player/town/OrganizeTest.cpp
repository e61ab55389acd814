// The organise branch: the members, a member's status and equipment, the
// item list that fills a slot, the class list and a class's status. The
// sample's hero (member 1) carries a sword, leather armour and a buckler;
// the party's stock names every ware of the village and holds a spear and a
// buckler among them (the other wares at none).
#include <QRect>
#include <functional>

#include "common/ui/PictureBox.h"
#include "model/clsProjectGORV.h"

#include "TownFixture.h"

namespace gvtest {
namespace {

using gv::clsProjectGorvPlayer;

class OrganizeTest : public TownTest {
 protected:
  gv::clsResUnit& Hero() const { return window->cP1().ResUnit(1); }
};

TEST_F(OrganizeTest, TheOrganisationPageShowsTheMembersInThePartyAsAGrid) {
  ToTown();
  Choose(1);
  ASSERT_EQ(Page(), 10);
  EXPECT_EQ(CmdWnd()->geometry(), QRect(48, 0, 384, 360));
  // The ranger and the sage have not joined yet.
  EXPECT_EQ(ShownOf(1, 17), (std::vector<int>{1, 2, 17}));
  EXPECT_EQ(Cmd(1)->geometry(), QRect(32, 16, 80, 80));
  EXPECT_EQ(Cmd(2)->geometry(), QRect(112, 16, 80, 80));
  EXPECT_EQ(Cmd(17)->geometry(), QRect(352, 8, 24, 24));
  EXPECT_EQ(Cmd(1)->toolTip().toStdString(), Hero().UnitAbout());
  EXPECT_EQ(Stage().ActiveCommand, 1);
  Settle();
  SaveScreen(window->picScreen(13), "town_organisation");
  Choose(17);
  EXPECT_EQ(Page(), 0);
}

TEST_F(OrganizeTest, OnlyMembersWithAUnitInThePartyAreListed) {
  const struct {
    std::vector<std::int16_t> joined;
    std::vector<int> shown;
    int active;
  } cases[] = {
      {{3, 7}, {3, 7, 17}, 3},
      {{}, {17}, 17},
  };
  for (const auto& c : cases) {
    ToTown();
    clsProjectGorvPlayer& party = window->cP1();
    party.SetMemberUnit(7, "ranger");
    party.SetMemberUnit(8, "");  // no unit: never listed
    for (std::int16_t m = 1; m <= 16; ++m) party.SetMemberNotJoin(m, 1);
    party.SetMemberNotJoin(8, 0);
    for (std::int16_t m : c.joined) party.SetMemberNotJoin(m, 0);
    Choose(1);
    EXPECT_EQ(ShownOf(1, 17), c.shown);
    EXPECT_EQ(Stage().ActiveCommand, c.active);
    if (c.shown.size() > 1) {
      EXPECT_EQ(Cmd(3)->pos(), QPoint(192, 16));
      EXPECT_EQ(Cmd(7)->pos(), QPoint(192, 96));
    }
  }
}

TEST_F(OrganizeTest, AMembersStatusShowsTheClassCommandAndTheEightSlots) {
  ToTown();
  Road({1, 1});
  ASSERT_EQ(Page(), 11);
  EXPECT_EQ(Stage().SelectedUnitNumber, 1);
  EXPECT_EQ(ShownOf(1, 10).size(), 10u);
  EXPECT_EQ(Stage().ActiveCommand, 1);
  EXPECT_EQ(Cmd(1)->geometry(), QRect(100, 72, 24, 24));
  EXPECT_EQ(Cmd(1)->toolTip().toStdString(), "직업");
  EXPECT_EQ(Cmd(2)->pos(), QPoint(40, 228));
  EXPECT_EQ(Cmd(5)->pos(), QPoint(40, 300));
  EXPECT_EQ(Cmd(6)->pos(), QPoint(208, 228));
  EXPECT_EQ(Cmd(9)->pos(), QPoint(208, 300));
  EXPECT_EQ(Cmd(2)->toolTip().toStdString(), "가볍고 다루기 쉬운 한손검.") << "the sword in the right hand";
  EXPECT_EQ(Cmd(3)->toolTip().toStdString(), "") << "an empty left hand";
  EXPECT_TRUE(Hero().EnabledWeaponR);
  Settle();
  SaveScreen(window->picScreen(13), "town_unit_status");
  Choose(10);
  EXPECT_EQ(Page(), 10);
}

TEST_F(OrganizeTest, TakingOffAnItemReturnsItToTheStockAndTheListPutsAnotherOn) {
  ToTown();
  Road({1, 1});
  // The accessory slot: the buckler goes back to the stock's entry of it.
  Choose(5);
  ASSERT_EQ(Page(), 12);
  EXPECT_EQ(Hero().EquipClothETC(), "");
  EXPECT_EQ(Held(kCloth, "buckler"), 2);
  EXPECT_EQ(Stage().SelectedItemType, kCloth);
  EXPECT_EQ(Stage().SelectedEquipNumber, 4);
  EXPECT_EQ(Stage().SelectedPageNumber, 1);
  EXPECT_EQ(ShownOf(1, 23), (std::vector<int>{1, 21, 22, 23}));
  EXPECT_EQ(Cmd(1)->geometry(), QRect(16, 32, 24, 24));
  EXPECT_EQ(Cmd(21)->pos(), QPoint(304, 8));
  EXPECT_EQ(Stage().CommandTitle(1), "버클러");
  EXPECT_TRUE(Stage().EquipEnabled(1));
  Choose(1);
  EXPECT_EQ(Page(), 11);
  EXPECT_EQ(Hero().EquipClothETC(), "buckler");
  EXPECT_EQ(Held(kCloth, "buckler"), 1);
}

TEST_F(OrganizeTest, AnItemHeldAtNoneGoesBackToItsEntryAndArmourFitsOnlyItsSlot) {
  ToTown();
  Road({1, 1});
  // The stock names the leather armour with none held: the shop sells it.
  ASSERT_EQ(Held(kCloth, "leather"), 0);
  const std::int16_t entry = window->cP1().TakeItemIndex(kCloth, "leather");
  Choose(4);  // the body: leather armour
  ASSERT_EQ(Page(), 12);
  EXPECT_EQ(Hero().EquipClothBody(), "");
  EXPECT_EQ(window->cP1().TakeItemIndex(kCloth, "leather"), entry);
  EXPECT_EQ(Held(kCloth, "leather"), 1);
  // Buckler, leather, robe, amulet: the rows with nothing held are not shown.
  const std::int16_t buckler = window->cP1().TakeItemIndex(kCloth, "buckler");
  EXPECT_EQ(ShownOf(1, 20), (std::vector<int>{buckler, entry}));
  EXPECT_FALSE(Stage().EquipEnabled(buckler)) << "a buckler is no body armour";
  EXPECT_TRUE(Stage().EquipEnabled(entry));
  Settle();
  SaveScreen(window->picScreen(13), "town_item_list");
  const int refusals = Refusals();
  Choose(buckler);
  EXPECT_EQ(Refusals(), refusals + 1);
  EXPECT_EQ(Page(), 12);
  Choose(entry);
  EXPECT_EQ(Page(), 11);
  EXPECT_EQ(Hero().EquipClothBody(), "leather");
  EXPECT_EQ(Held(kCloth, "leather"), 0);
}

TEST_F(OrganizeTest, TakingOffAnItemTheStockDoesNotNameLeavesTheBuyListAsItWas) {
  ToTown();
  clsProjectGorvPlayer& party = window->cP1();
  ASSERT_TRUE(party.TakeItemRemove(kWeapon, party.TakeItemIndex(kWeapon, "sword")));
  Road({2, 1, 1});  // the shop's weapons
  ASSERT_EQ(Page(), 41);
  const std::vector<int> offered = ShownOf(1, 8);
  EXPECT_EQ(offered, (std::vector<int>{2, 3, 4, 5})) << "sword, spear, mace, longbow, staff: no sword";
  Road({10, 4, 3, 1, 1});  // back to the hero's status
  ASSERT_EQ(Page(), 11);
  const int refusals = Refusals();
  Choose(2);  // the right hand's sword
  EXPECT_EQ(Refusals(), refusals + 1);
  EXPECT_EQ(Hero().EquipWeaponR(), "sword");
  EXPECT_EQ(party.TakeItemIndex(kWeapon, "sword"), -1);
  Road({10, 17, 2, 1, 1});
  ASSERT_EQ(Page(), 41);
  EXPECT_EQ(ShownOf(1, 8), offered);
}

TEST_F(OrganizeTest, ClosingTheItemListLeavesTheSlotEmptyAndAnEmptySlotGivesNothingBack) {
  ToTown();
  Road({1, 1, 2});  // the right hand's sword
  ASSERT_EQ(Page(), 12);
  EXPECT_EQ(Held(kWeapon, "sword"), 1);
  Choose(23);
  EXPECT_EQ(Page(), 11);
  EXPECT_EQ(Hero().EquipWeaponR(), "");
  EXPECT_EQ(Held(kWeapon, "sword"), 1);
  const clsProjectGorvPlayer before = window->cP1();
  Choose(3);  // the empty left hand
  EXPECT_EQ(Page(), 12);
  EXPECT_EQ(window->cP1().Record().Bytes(), before.Record().Bytes()) << "no entry's count moved";
}

TEST_F(OrganizeTest, AnItemTheStockCannotTakeBackStaysOn) {
  const struct {
    const char* what;
    int command;
    std::function<void(clsProjectGorvPlayer&)> fill;
  } cases[] = {
      {"99 bucklers held", 5,
       [](clsProjectGorvPlayer& p) { p.SetTeamTakeClothCount(p.TakeItemIndex(kCloth, "buckler"), 99); }},
      {"a stock that does not name the sword", 2,
       [](clsProjectGorvPlayer& p) { p.TakeItemRemove(kWeapon, p.TakeItemIndex(kWeapon, "sword")); }},
      {"a stock of a hundred other weapons", 2,
       [](clsProjectGorvPlayer& p) {
         for (std::int16_t i = 1; i <= 100; ++i) p.SetTeamTakeWeaponFile(i, "w" + std::to_string(i));
       }},
  };
  for (const auto& c : cases) {
    ToTown();
    c.fill(window->cP1());
    const clsProjectGorvPlayer before = window->cP1();
    const std::string right = Hero().EquipWeaponR(), other = Hero().EquipClothETC();
    Road({1, 1});
    const int clicks = Clicks(), refusals = Refusals();
    Choose(c.command);
    EXPECT_EQ(Page(), 11) << c.what;
    EXPECT_EQ(Clicks(), clicks + 1) << c.what;
    EXPECT_EQ(Refusals(), refusals + 1) << c.what;
    EXPECT_EQ(Hero().EquipWeaponR(), right) << c.what;
    EXPECT_EQ(Hero().EquipClothETC(), other) << c.what;
    EXPECT_EQ(window->cP1().Record().Bytes(), before.Record().Bytes()) << c.what;
  }
}

TEST_F(OrganizeTest, TheItemListTurnsRoundFivePagesAndARightPressDoesNothing) {
  ToTown();
  Road({1, 1, 6});  // the first item slot: the herb goes back
  ASSERT_EQ(Page(), 12);
  Choose(1, 2);
  EXPECT_EQ(Page(), 12);
  EXPECT_EQ(Stage().SelectedCommand, 1) << "kept, and nothing done";
  Choose(21);
  EXPECT_EQ(Stage().SelectedPageNumber, 5);
  EXPECT_EQ(ShownOf(1, 20), std::vector<int>{});
  EXPECT_EQ(Stage().ActiveCommand, 23);
  Choose(22);
  EXPECT_EQ(Stage().SelectedPageNumber, 1);
  Choose(22);
  EXPECT_EQ(Stage().SelectedPageNumber, 2);
  Choose(23);
  EXPECT_EQ(Page(), 11);
}

TEST_F(OrganizeTest, TheClassListOffersTheClassesTheLevelReachesAndChangesTheClass) {
  ToTown();
  Road({1, 1, 1});
  ASSERT_EQ(Page(), 13);
  // Fighter from level 1, priest from level 5; the hero is level 2.
  EXPECT_EQ(Hero().UnitLevel(), 2);
  EXPECT_EQ(ShownOf(1, 9), (std::vector<int>{1, 9}));
  EXPECT_EQ(Cmd(1)->geometry(), QRect(48, 16, 80, 80));
  EXPECT_EQ(Stage().CommandTitle(1), "전사");
  EXPECT_EQ(Stage().ActiveCommand, 1);

  Hero().SetUnitExp(500);
  Road({9, 1});
  ASSERT_EQ(Page(), 13);
  EXPECT_EQ(ShownOf(1, 9), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(Cmd(2)->pos(), QPoint(208, 16));
  Settle();
  SaveScreen(window->picScreen(13), "town_class_list");
  Choose(2);
  EXPECT_EQ(Page(), 11);
  EXPECT_EQ(Hero().UnitSelectedJOB(), 2);
}

// The first row of the rectangle that holds a pixel of the packed colour, or -1.
int FirstRowOf(const gv::TrueColorImage& image, const QRect& r, std::uint32_t packed) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((image.Pixel(x, y) & 0xFFFFFF) == (packed & 0xFFFFFF)) return y;
  return -1;
}

TEST_F(OrganizeTest, AClassCellsDigitsStandSixRowsBelowTheirSymbolsAsTheStatusPagesRunsDo) {
  ToTown();
  Road({1, 1, 1});
  ASSERT_EQ(Page(), 13);
  auto* surface = window->findChild<gv::PictureBox*>("picCmdWnd");
  ASSERT_NE(surface, nullptr);
  const std::uint32_t ink = window->cScena().PROPERTY().ColorASStatusNormalForeRGB();
  // Cell 1 at (48, 16): the level's run from (154, 29), the experience's from (154, 53).
  const int level = FirstRowOf(surface->Image(), QRect(154, 20, 24, 24), ink);
  const int experience = FirstRowOf(surface->Image(), QRect(154, 44, 24, 24), ink);
  ASSERT_GE(level, 0);
  ASSERT_GE(experience, 0);
  Choose(1, 2);
  ASSERT_EQ(Page(), 16);
  // The status page's level run starts at (150, 41).
  const int status = FirstRowOf(surface->Image(), QRect(150, 32, 24, 24), ink);
  ASSERT_GE(status, 0);
  EXPECT_EQ(level - 29, status - 41);
  EXPECT_EQ(experience - 53, status - 41);
}

TEST_F(OrganizeTest, ARightPressOnAClassShowsItsStatusInsteadOfChangingIt) {
  ToTown();
  Road({1, 1, 1});
  Choose(1, 2);
  ASSERT_EQ(Page(), 16);
  EXPECT_EQ(Stage().SelectedJobNumber, 1);
  EXPECT_EQ(Hero().UnitSelectedJOB(), 1);
  EXPECT_EQ(ShownOf(1, 9).size(), 9u);
  EXPECT_EQ(Stage().ActiveCommand, 1);
  // Slash needs the sword in the right hand; ability 5 has no name.
  EXPECT_EQ(Cmd(1)->toolTip().toStdString(), "오른손의 검으로 벤다.");
  EXPECT_EQ(Cmd(5)->toolTip().toStdString(), "");
  EXPECT_EQ(Cmd(5)->pos(), QPoint(208, 228));
  Settle();
  SaveScreen(window->picScreen(13), "town_class_status");
  Choose(9);
  EXPECT_EQ(Page(), 13);
  Choose(9);
  EXPECT_EQ(Page(), 11);
}

}  // namespace
}  // namespace gvtest
