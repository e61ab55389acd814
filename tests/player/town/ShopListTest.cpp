// The shop on the town screen: the shop menu, the kinds, the buy and sell
// lists with their marks, limits and pages, and paying. The village offers
// five weapons, four armours and four consumables at price level 100; the
// sample party's stock names them all and holds a spear, a buckler, five
// herbs, two ethers and ten fire arrows, and the party has 500 in funds.
#include "TownFixture.h"
#include "resources/clsResUsableItem.h"

namespace gvtest {
namespace {

using gv::clsProjectGorvPlayer;

// Helpers that walk the town menus by command number. A walk starts from the main page, so a test
// returns to page 0 before walking again, as the loops below do.
class ShopTest : public TownTest {
 protected:
  // Main page, shop, buy or sell, the kind.
  void ToBuyList(int kind) { Road({2, 1, kind}); }
  // Buy lists open on page 41 and sell lists on page 42. Kind 3 is the consumables.
  void ToSellList(int kind) { Road({2, 2, kind}); }
  // The shown rows among commands 1 to 8, which are the eight list rows of a page.
  std::vector<int> ShownRows() const { return ShownOf(1, 8); }
};

// Pages seen here: 0 is the main page, 1 the shop menu, 2 the buy kinds, 3 the sell kinds, 41 the
// buy list and 42 the sell list. On the kind pages command 4 goes back, and on the shop menu
// command 3 closes.
TEST_F(ShopTest, TheShopMenusLeadToTheListsAndBack) {
  ToTown();
  Choose(2);
  ASSERT_EQ(Page(), 1);
  EXPECT_EQ(CmdWnd()->geometry(), QRect(112, 210, 256, 120));
  EXPECT_EQ(Cmd(3)->geometry(), QRect(224, 8, 24, 24)) << "the close command";
  EXPECT_EQ(Stage().CommandTitle(1), "구입");
  EXPECT_EQ(Stage().ActiveCommand, 1);
  Settle();
  SaveScreen(window->picScreen(13), "town_shop");
  Choose(1);
  ASSERT_EQ(Page(), 2);
  EXPECT_EQ(Stage().CommandTitle(3), "소모품");
  Settle();
  SaveScreen(window->picScreen(13), "town_buy_type");
  Choose(4);
  EXPECT_EQ(Page(), 1) << "back from the kinds";
  Choose(2);
  ASSERT_EQ(Page(), 3);
  EXPECT_EQ(Stage().CommandTitle(1), "무기") << "the sell kinds are the buy kinds";
  EXPECT_EQ(Cmd(4)->geometry(), QRect(224, 8, 24, 24));
  Settle();
  SaveScreen(window->picScreen(13), "town_sell_type");
  Choose(3);
  ASSERT_EQ(Page(), 42);
  EXPECT_EQ(Stage().SelectedItemType, 3);
  // On the sell list command 12 cancels and command 11 pays, as the later sell tests show.
  Choose(12);
  EXPECT_EQ(Page(), 3) << "cancel goes back to the kinds";
  // Back from the sell kinds to the shop menu, then close it to reach the main page.
  Road({4, 3});
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Refusals(), 0);
}

TEST_F(ShopTest, TheVillageOffersEveryWareTheSampleStockNames) {
  ToTown();
  // Kind 1 is the weapons with five rows. Kinds 2 and 3 are the armour and the consumables, with
  // four rows each.
  const std::pair<int, std::vector<int>> kinds[] = {{1, {1, 2, 3, 4, 5}}, {2, {1, 2, 3, 4}}, {3, {1, 2, 3, 4}}};
  for (const auto& [kind, rows] : kinds) {
    ToBuyList(kind);
    ASSERT_EQ(Page(), 41);
    EXPECT_EQ(ShownRows(), rows) << kind;
    // Cancel the list, go back from the kinds and close the shop, so that the next ToBuyList
    // starts again from page 0.
    Road({10, 4, 3});
  }
}

TEST_F(ShopTest, TheBuyListOffersOnlyWhatThePartyHasAnEntryFor) {
  ToTown();
  clsProjectGorvPlayer& party = window->cP1();
  // Removing four weapon entries leaves only the spear named. Setting its count to 0 keeps that
  // entry, so its row is still listed.
  for (const char* title : {"sword", "mace", "longbow", "oakstaff"})
    ASSERT_TRUE(party.TakeItemRemove(kWeapon, party.TakeItemIndex(kWeapon, title))) << title;
  party.SetTeamTakeWeaponCount(party.TakeItemIndex(kWeapon, "spear"), 0);
  ToBuyList(1);
  ASSERT_EQ(Page(), 41);
  EXPECT_EQ(CmdWnd()->geometry(), QRect(48, 0, 384, 360));
  // Sword, spear, mace, longbow, staff: only the spear is named, even at 0.
  EXPECT_EQ(ShownRows(), std::vector<int>{2});
  EXPECT_EQ(Stage().ActiveCommand, 2);
  EXPECT_EQ(Cmd(2)->geometry(), QRect(32, 56, 24, 24));
  // The tooltip ends with the carried count, which here is 0.
  EXPECT_EQ(Cmd(2)->toolTip().toStdString(), "길어서 조금 떨어진 적도 찌른다.／소지수=0");
  // Commands 9 and 10 are the buy list's pay and cancel.
  EXPECT_TRUE(Shown(9) && Shown(10));
  EXPECT_EQ(Cmd(10)->geometry(), QRect(352, 8, 24, 24));
  // At price level 100 the spear's buying price is 160, the figure the price-level test scales.
  EXPECT_EQ(Stage().Price(2), 160);
}

TEST_F(ShopTest, ARowAnotherListLeftChoosableCannotBeChosenWhereNothingIsListed) {
  ToTown();
  clsProjectGorvPlayer& party = window->cP1();
  // Only the robe is removed, so the armour list loses its row 2 while the weapon list's row 2,
  // the spear, stays choosable.
  ASSERT_TRUE(party.TakeItemRemove(kCloth, party.TakeItemIndex(kCloth, "robe")));
  ToBuyList(1);
  ASSERT_TRUE(Stage().BuyEnabled(2));
  Road({10, 2});  // the armour: leather, buckler and amulet; no robe in row 2
  ASSERT_EQ(Page(), 41);
  EXPECT_EQ(ShownRows(), (std::vector<int>{1, 3, 4}));
  EXPECT_FALSE(Stage().BuyEnabled(2));
  // A direct press on the hidden row with button 1, rather than the right press 2, must not select
  // it.
  Town().picCmd_MouseDown(2, 1);
  EXPECT_EQ(Stage().SelectedCommand, -1) << "a hidden row takes no press";
}

TEST_F(ShopTest, MarkingPiecesStopsWhereTheFundsEndAndPayingBuysThem) {
  ToTown();
  ToBuyList(1);
  const int refusals = Refusals();
  // Three spears at 160 take 480 of the 500 funds.
  for (int i = 0; i < 3; ++i) Choose(2);
  EXPECT_EQ(Stage().BuyItemCount(2), 3);
  EXPECT_EQ(Page(), 41) << "the list opens again after each mark";
  EXPECT_FALSE(Stage().BuyEnabled(2)) << "20 left is less than 160";
  Settle();
  SaveScreen(window->picScreen(13), "town_buy_list");
  // A fourth mark is refused and counted as a refusal, so the marks stay at 3.
  Choose(2);
  EXPECT_EQ(Stage().BuyItemCount(2), 3);
  EXPECT_EQ(Refusals(), refusals + 1);
  Choose(2, 2);
  EXPECT_EQ(Stage().BuyItemCount(2), 2) << "a right press takes one back";
  // Paying for the two remaining marks charges 2 × 160 = 320 and adds them to the one spear
  // already carried.
  Choose(9);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(window->cP1().TeamWarFunds(), 500 - 320);
  EXPECT_EQ(Held(kWeapon, "spear"), 3);
}

TEST_F(ShopTest, CancellingKeepsTheFundsAndTheNextVisitStartsWithoutMarks) {
  ToTown();
  ToBuyList(1);
  Choose(2);
  // Cancelling drops the mark without charging anything.
  Choose(10);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(window->cP1().TeamWarFunds(), 500);
  // Entering the weapons list again from the kinds page starts with no marks.
  Choose(1);
  EXPECT_EQ(Stage().BuyItemCount(2), 0);
  Choose(2, 2);
  EXPECT_EQ(Stage().BuyItemCount(2), 0) << "no piece to take back: refused";
  EXPECT_EQ(Refusals(), 1);
  Choose(9);
  EXPECT_EQ(window->cP1().TeamWarFunds(), 500);
  EXPECT_EQ(Held(kWeapon, "spear"), 1);
}

TEST_F(ShopTest, ARowTakesOneMorePieceOnlyWhileFundsAndTheCarriedLimitAllow) {
  const struct {
    std::int32_t funds;
    int held;
    int marks;
    bool enabled;
  } cases[] = {
      {160, 1, 0, true},       // the funds exactly cover one piece
      {159, 1, 0, false},      // a unit short
      {320, 1, 1, true},       // the marked piece and one more
      {999999, 97, 1, true},   // 98 carried with the mark
      {999999, 97, 2, false},  // 99: a purchase never passes 99
  };
  // Each case sets the funds and the spear count, then marks c.marks pieces. The row stays enabled
  // only while the funds left cover one more 160 and held plus marks stays below 99.
  for (const auto& c : cases) {
    ToTown();
    clsProjectGorvPlayer& party = window->cP1();
    party.SetTeamWarFunds(c.funds);
    party.SetTeamTakeWeaponCount(party.TakeItemIndex(kWeapon, "spear"), c.held);
    ToBuyList(1);
    for (int i = 0; i < c.marks; ++i) Choose(2);
    ASSERT_EQ(Stage().BuyItemCount(2), c.marks) << c.funds << " " << c.held;
    EXPECT_EQ(Stage().BuyEnabled(2), c.enabled) << c.funds << " " << c.held << " " << c.marks;
  }
}

TEST_F(ShopTest, ThePriceLevelSetsTheBuyingAndSellingPrices) {
  // The buying price scales 160 by level / 100, so 255 gives 408, and the selling price is half of
  // it. Level 0 gives the same prices as 100.
  const std::pair<std::uint8_t, std::pair<int, int>> cases[] = {
      {100, {160, 80}}, {50, {80, 40}}, {255, {408, 204}}, {0, {160, 80}}};
  for (const auto& [level, prices] : cases) {
    // level = level copies the structured binding, which a C++17 lambda cannot capture directly.
    EditTown([&, level = level](gv::clsResAdventureStage& s) { s.SetPriceLevel(level); });
    ToTown();
    ToBuyList(1);
    EXPECT_EQ(Stage().Price(2), prices.first) << int(level);
    // Cancel, back, sell, weapons: row 1 of the weapon sell list is expected to sell at half the
    // buying price.
    Road({10, 4, 2, 1});
    ASSERT_EQ(Page(), 42);
    EXPECT_EQ(Stage().Price(1), prices.second) << int(level);
  }
}

TEST_F(ShopTest, BuyIsRefusedInAShopWithNothingToSellButSellStillOpens) {
  EditTown([](gv::clsResAdventureStage& s) {
    // Emptying all eight entries of the three lists leaves the shop nothing to offer.
    for (std::int16_t i = 1; i <= 8; ++i) {
      s.SetListWeapon(i, "");
      s.SetListCloth(i, "");
      s.SetListUsableItem(i, "");
    }
  });
  ToTown();
  // Choosing buy is refused, and the shop menu stays with no command selected.
  Road({2, 1});
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(Stage().SelectedCommand, -1);
  // Sell still opens, since it lists the party's stock rather than the shop's.
  Choose(2);
  EXPECT_EQ(Page(), 3);
}

TEST_F(ShopTest, SellingMarksCarriedPiecesAndPayingAddsTheirPrice) {
  ToTown();
  ToSellList(3);
  ASSERT_EQ(Page(), 42);
  // Herbs (5, sold at 10), ethers (2, at 30), fire arrows (10, at 5).
  EXPECT_EQ((std::vector<int>{1, 2, 3}), ShownRows());
  EXPECT_EQ(Stage().Price(1), 10);
  EXPECT_EQ(Stage().Price(2), 30);
  // Marks the herb twice and the ether once, with the list opening again after each mark.
  Road({1, 1, 2});
  EXPECT_EQ(Stage().SellItemCount(1), 2);
  EXPECT_EQ(Stage().SellItemCount(2), 1);
  Settle();
  SaveScreen(window->picScreen(13), "town_sell_list");
  // The second ether mark uses up both carried ethers.
  Road({2});
  EXPECT_EQ(Stage().SellItemCount(2), 2);
  EXPECT_FALSE(Stage().SellEnabled(2)) << "both ethers are marked";
  Choose(2);
  EXPECT_EQ(Stage().SellItemCount(2), 2);
  EXPECT_EQ(Refusals(), 1);
  // Paying adds 2 × 10 + 2 × 30 = 80 and takes the marked pieces away.
  Choose(11);
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(window->cP1().TeamWarFunds(), 500 + 20 + 60);
  EXPECT_EQ(Held(kUsable, "herb"), 3);
  EXPECT_EQ(Held(kUsable, "ether"), 0);
  // Entering the consumables again: the ether entry, now at 0, is hidden.
  Choose(3);
  EXPECT_EQ(ShownRows(), (std::vector<int>{1, 3})) << "an entry with nothing left is not listed";
}

TEST_F(ShopTest, TheSellListTurnsRoundItsTwelvePagesAndKeepsTheMarks) {
  ToTown();
  clsProjectGorvPlayer& party = window->cP1();
  // Antidotes at entries 9, 89 and 97 reach the second page, the last page and a place past the
  // last page.
  party.SetTeamTakeUsableItemFile(9, "antidote");
  party.SetTeamTakeUsableItemCount(9, 3);
  party.SetTeamTakeUsableItemFile(89, "antidote");
  party.SetTeamTakeUsableItemCount(89, 1);
  party.SetTeamTakeUsableItemFile(97, "antidote");
  party.SetTeamTakeUsableItemCount(97, 1);
  ToSellList(3);
  // Marks one herb at entry 1 before turning pages.
  Choose(1);
  ASSERT_EQ(Stage().SellItemCount(1), 1);
  // Command 9 steps back a page, wrapping from 1 to 12. Command 10 steps forward, wrapping from 12
  // to 1.
  Choose(9);
  EXPECT_EQ(Stage().SelectedPageNumber, 12);
  EXPECT_EQ(Page(), 42);
  EXPECT_EQ(ShownRows(), std::vector<int>{1}) << "page 12 shows entries 89 to 96";
  Choose(9);
  EXPECT_EQ(ShownRows(), std::vector<int>{});
  EXPECT_EQ(Stage().ActiveCommand, 12) << "with no row the cancel command is highlighted";
  Choose(10);
  EXPECT_EQ(Stage().SelectedPageNumber, 12);
  Choose(10);
  EXPECT_EQ(Stage().SelectedPageNumber, 1);
  Choose(10);
  EXPECT_EQ(Stage().SelectedPageNumber, 2);
  EXPECT_EQ(ShownRows(), std::vector<int>{1});
  // Entry 9 has no mark of its own, whatever entry 1 on page 1 has.
  Choose(1, 2);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(Stage().SellItemCount(1), 1);
  // Row 1 of page 2 is entry 9, since each page holds eight entries.
  Choose(1);
  EXPECT_EQ(Stage().SellItemCount(9), 1);
  // Paying sells one herb and one antidote, so the herb mark survived the page turns.
  Choose(11);
  EXPECT_EQ(Held(kUsable, "herb"), 4);
  EXPECT_EQ(party.TeamTakeUsableItemCount(9), 2);
  EXPECT_EQ(party.TeamTakeUsableItemCount(97), 1) << "entries past 96 are never listed";
}

TEST_F(ShopTest, ASaleWorthNothingOrPastWhatThePurseHoldsIsNotOffered) {
  gv::clsResUsableItem herb;
  ASSERT_TRUE(herb.InputFile(ScenarioFile("herb.ius")));
  // At level 100 a price of 1 sells for 0, as the price tests show.
  herb.SetItemPrice(1);
  ASSERT_TRUE(herb.OutputFile(ScenarioFile("herb.ius")));
  ToTown();
  // 24 below the purse's limit of 999999.
  window->cP1().SetTeamWarFunds(999975);
  ToSellList(3);
  EXPECT_TRUE(Shown(1)) << "listed all the same";
  EXPECT_EQ(Stage().Price(1), 0);
  EXPECT_FALSE(Stage().SellEnabled(1));
  // Ethers sell at 30: 999975 + 30 is past the purse's 999999.
  EXPECT_FALSE(Stage().SellEnabled(2));
  // Fire arrows at 5: four fit, the fifth would not.
  for (int i = 0; i < 5; ++i) Choose(3);
  EXPECT_EQ(Stage().SellItemCount(3), 4);
  Choose(11);
  // Four arrows at 5 add 20.
  EXPECT_EQ(window->cP1().TeamWarFunds(), 999995);
  EXPECT_EQ(Held(kUsable, "firearrow"), 6);
}

}  // namespace
}  // namespace gvtest
