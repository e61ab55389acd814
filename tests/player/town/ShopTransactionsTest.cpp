// Paying for the marks of the shop's lists: what the party gets or gives up
// and what it pays or earns, without a window.
#include <gtest/gtest.h>

#include "player/town/modTownItems.h"
#include "player/town/modTownShop.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gvtest {
namespace {

using gv::clsProjectGorvPlayer;
using gv::clsResAdventureStage;

// The weapon kind, used for both the stage lists and the party's stock.
constexpr std::int32_t kWeapon = clsProjectGorvPlayer::ItemWeapon;

// A shop of five weapons "w1" to "w5" and a party carrying w1 to w4.
struct Shop {
  // Funds start at 1000. The later tests address w1, w2 and w17 by party entries 1, 2 and 17.
  Shop() {
    for (std::int16_t i = 1; i <= 5; ++i) stage.SetListWeapon(i, "w" + std::to_string(i));
    for (std::int16_t i = 1; i <= 4; ++i) party.TakeItemAdd(kWeapon, "w" + std::to_string(i), i);
    party.SetTeamWarFunds(1000);
  }
  // Sets a buy mark and the price of a stage entry, as the shop list would before paying.
  void Mark(std::int16_t entry, std::int16_t count, std::int32_t price) {
    stage.SetBuyItemCount(entry, count);
    stage.SetPrice(entry, price);
  }
  // The carried count of the party entry with this title.
  std::uint8_t Held(const std::string& title) const {
    return party.TakeItemCount(kWeapon, party.TakeItemIndex(kWeapon, title));
  }
  clsResAdventureStage stage;
  clsProjectGorvPlayer party;
};

TEST(ShopTransactions, BuyingGivesTheMarkedPiecesAndChargesTheirPrice) {
  Shop s;
  s.Mark(2, 3, 120);
  s.Mark(5, 1, 50);  // w5 is not carried: neither given nor charged
  s.Mark(4, 1, 50);
  // Buying works directly on the stage's marks and the party.
  gv::BuyItem(s.stage, s.party, kWeapon);
  // 3 × 120 for w2 plus 50 for w4. w5 costs nothing, since it is not carried.
  EXPECT_EQ(s.party.TeamWarFunds(), 1000 - 360 - 50);
  EXPECT_EQ(s.Held("w2"), 3);
  EXPECT_EQ(s.Held("w4"), 1);
  EXPECT_EQ(s.party.TakeItemIndex(kWeapon, "w5"), -1);
  EXPECT_EQ(s.stage.BuyItemCount(2), 3) << "the marks stay until the list is entered again";
}

TEST(ShopTransactions, PiecesBeyondACarriedCountOf99AreNeitherGivenNorCharged) {
  const struct {
    int held, marked, expectHeld, expectPaid;
  } cases[] = {{97, 2, 99, 200}, {98, 3, 99, 100}, {99, 1, 99, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    Shop s;
    s.party.SetTakeItemCount(kWeapon, 1, c.held);
    s.Mark(1, static_cast<std::int16_t>(c.marked), 100);
    gv::BuyItem(s.stage, s.party, kWeapon);
    EXPECT_EQ(s.Held("w1"), c.expectHeld) << c.held << "+" << c.marked;
    EXPECT_EQ(s.party.TeamWarFunds(), 1000 - c.expectPaid) << c.held << "+" << c.marked;
  }
}

TEST(ShopTransactions, SellingGivesUpTheMarkedPiecesForTheirPrice) {
  Shop s;
  s.party.TakeItemAdd(kWeapon, "w17", 17);
  s.party.SetTakeItemCount(kWeapon, 17, 4);
  s.stage.SetSellItemCount(17, 4);
  s.stage.SetPrice(17, 30);
  gv::SellItem(s.stage, s.party, kWeapon);
  // Four pieces at 30 add 120. The count drops to 0, but the entry is not removed.
  EXPECT_EQ(s.party.TeamTakeWeaponCount(17), 0);
  EXPECT_EQ(s.party.TeamTakeWeaponFile(17), "w17") << "the entry keeps its title";
  EXPECT_EQ(s.party.TeamWarFunds(), 1120);
}

TEST(ShopTransactions, ASaleNeverTakesMoreThanIsCarriedNorPaysForIt) {
  Shop s;
  s.party.SetTakeItemCount(kWeapon, 2, 3);
  s.stage.SetSellItemCount(2, 5);
  s.stage.SetPrice(2, 10);
  // Only the three carried pieces are sold, paying 3 × 10.
  gv::SellItem(s.stage, s.party, kWeapon);
  EXPECT_EQ(s.Held("w2"), 0);
  EXPECT_EQ(s.party.TeamWarFunds(), 1030);
}

TEST(ShopTransactions, ThePurseHoldsNoMoreThan999999) {
  Shop s;
  s.party.SetTeamWarFunds(999990);
  s.party.SetTakeItemCount(kWeapon, 1, 1);
  s.stage.SetSellItemCount(1, 1);
  s.stage.SetPrice(1, 50);
  gv::SellItem(s.stage, s.party, kWeapon);
  // 999990 + 50 is capped at 999999.
  EXPECT_EQ(s.party.TeamWarFunds(), 999999);
}

TEST(ShopTransactions, NoMarksOrAnUnknownKindChangeNothing) {
  for (std::int32_t kind : {kWeapon, 0, 4}) {
    Shop s;
    s.party.SetTakeItemCount(kWeapon, 1, 5);
    // The weapon kind runs with no marks. Kinds 0 and 4 run with marks that must be ignored.
    if (kind != kWeapon) {
      s.Mark(1, 2, 100);
      s.stage.SetSellItemCount(1, 2);
    }
    gv::BuyItem(s.stage, s.party, kind);
    gv::SellItem(s.stage, s.party, kind);
    EXPECT_EQ(s.party.TeamWarFunds(), 1000) << kind;
    EXPECT_EQ(s.Held("w1"), 5) << kind;
  }
}

TEST(ShopTransactions, PricesFollowThePriceLevelAndNeverGoNegativeOrWrap) {
  const struct {
    std::int32_t price;
    std::uint8_t level;
    std::int32_t buy, sell;
  } cases[] = {
      {160, 100, 160, 80}, {160, 50, 80, 40}, {160, 255, 408, 204},
      {1, 100, 1, 0},      {-20, 100, 0, 0},  {2000000000, 255, 2147483647, 2147483647},
  };
  // Buying is price × level / 100, and selling is half of that, rounded down, so 1 sells for 0.
  // Negative prices give 0, and results past the int32 range stop at its maximum.
  for (const auto& c : cases) {
    EXPECT_EQ(gv::BuyingPrice(c.price, c.level), c.buy) << c.price << " at " << int(c.level);
    EXPECT_EQ(gv::SellingPrice(c.price, c.level), c.sell) << c.price << " at " << int(c.level);
  }
}

}  // namespace
}  // namespace gvtest
