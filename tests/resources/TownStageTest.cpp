// The town stage: its price level and shop lists, and the memory-only buy
// and sell lists with their totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/ScriptedDialogs.h"
#include "resources/SavedRecord.h"
#include "resources/clsResAdventureStage.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::ErrorOf;
using gvtest::SavedRecord;
using gvtest::TempDir;

namespace {

// Offset, in the record SavedRecord returns, of the byte that holds the stored price level.
constexpr std::size_t kPriceLevel = 1197;
// The bounds to which the buy and sell totals are held when the products overflow.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

// A stored 0 reads back as 100, and every other byte reads as itself, but the saved byte keeps
// what was stored, so the 100 is put in only when the level is read.
TEST(TownStage, PriceLevelReadsOneHundredForAStoredZero) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResAdventureStage t;
  EXPECT_EQ(t.PriceLevel(), 100);
  // Pairs of the byte stored and the value PriceLevel then returns.
  const std::pair<int, int> levels[] = {{0, 100}, {1, 1}, {55, 55}, {100, 100}, {255, 255}};
  for (auto [stored, reads] : levels) {
    t.SetPriceLevel(static_cast<std::uint8_t>(stored));
    EXPECT_EQ(t.PriceLevel(), reads);
    // The record byte is cast to uint8_t because char may be signed, and then a stored 255 would
    // compare as -1.
    EXPECT_EQ(static_cast<std::uint8_t>(SavedRecord(t, dir)[kPriceLevel]), stored);
  }
  // A file whose level byte is 0 reads 100 too, and keeps its 0.
  std::string p = dir.File("zero.sta");
  t.SetPriceLevel(0);
  ASSERT_TRUE(t.OutputFile(p));
  clsResAdventureStage back;
  ASSERT_TRUE(back.InputFile(p));
  EXPECT_EQ(back.PriceLevel(), 100);
  EXPECT_EQ(SavedRecord(back, dir)[kPriceLevel], 0);
}

// Counts written outside 0 to 99 are held to the nearer end, and an index outside a list's range
// raises error 9 rather than being clamped.
TEST(TownStage, CountsAreHeldToZeroTo99AndLinesOutsideRaise9) {
  clsResAdventureStage t;
  const std::pair<int, int> counts[] = {{150, 99}, {-5, 0}, {0, 0}, {42, 42}, {99, 99}, {32767, 99}, {-32768, 0}};
  for (auto [written, held] : counts) {
    t.SetBuyItemCount(3, static_cast<std::int16_t>(written));
    t.SetSellItemCount(100, static_cast<std::int16_t>(written));
    EXPECT_EQ(t.BuyItemCount(3), held) << written;
    EXPECT_EQ(t.SellItemCount(100), held) << written;
  }
  // Each call uses an index one step outside its range: buy and the three shop lists take 1 to 8,
  // sell, equip and price take 1 to 100, and command titles stop at 20.
  const std::vector<std::function<void()>> outside = {
      [&] { t.SetBuyItemCount(0, 1); },
      [&] { t.BuyItemCount(9); },
      [&] { t.SetSellItemCount(101, 1); },
      [&] { t.SellItemCount(0); },
      [&] { t.BuyEnabled(9); },
      [&] { t.SetSellEnabled(0, true); },
      [&] { t.SellEnabled(9); },
      [&] { t.EquipEnabled(101); },
      [&] { t.SetPrice(0, 1); },
      [&] { t.Price(101); },
      [&] { t.CommandTitle(21); },
      [&] { t.ListWeapon(9); },
      [&] { t.SetListCloth(0, "x"); },
      [&] { t.ListUsableItemEnabled(9); },
  };
  // The index is streamed so that a failure names the call that did not raise 9.
  for (std::size_t i = 0; i < outside.size(); ++i) EXPECT_EQ(ErrorOf(outside[i]), 9) << "call " << i;
}

// A total adds count times price over lines with a nonzero count, and is held to the 32-bit range.
// "Just fits" is 99 × 21691754 = 2147483646, plus 1 × 1, which gives exactly kMax. "Below the
// range" is 99 × kMin, held to kMin.
TEST(TownStage, TotalsAddTheMarkedLinesAndAreHeldToThe32BitRange) {
  struct Line {
    std::int16_t index, count;
    std::int32_t price;
  };
  struct Case {
    const char* what;
    bool sell;
    std::vector<Line> lines;
    std::int32_t total;
  };
  std::vector<Line> fullSale;
  // Every sell line gives 99 × 300000, and 100 of them make 2970000000, which is over kMax and so
  // held to it.
  for (std::int16_t i = 1; i <= 100; ++i) fullSale.push_back({i, 99, 300000});
  std::vector<Line> dearBuy;
  // A single line of 99 × kMax already overflows, so the buy total is held to kMax.
  for (std::int16_t i = 1; i <= 8; ++i) dearBuy.push_back({i, 99, kMax});
  const Case cases[] = {
      {"two lines, one unmarked", false, {{1, 2, 500}, {2, 0, 900}}, 1000},
      {"an unmarked line at any price", false, {{1, 1, 7}, {8, 0, kMax}}, 7},
      {"a line past the buy list", false, {{1, 1, 10}, {9, 5, 10}}, 10},
      {"just fits", true, {{1, 99, 21691754}, {100, 1, 1}}, kMax},
      {"100 lines of 99 at 300,000", true, fullSale, kMax},
      {"every product too large", false, dearBuy, kMax},
      {"below the range", true, {{50, 99, kMin}}, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clsResAdventureStage t;
    for (const Line& l : c.lines) {
      // Prices are shared by index between buying and selling, so a sell-only line still has the
      // price it was given.
      t.SetPrice(l.index, l.price);
      if (c.sell) {
        t.SetSellItemCount(l.index, l.count);
      } else if (l.index <= 8) {
        t.SetBuyItemCount(l.index, l.count);
      } else {
        t.SetSellItemCount(l.index, l.count);  // marked for sale, not for purchase
      }
    }
    EXPECT_EQ(c.sell ? t.SellItemTotalPrice() : t.BuyItemTotalPrice(), c.total);
    // The clears reset only the counts, so both totals drop to 0 while prices remain.
    t.BuyItemCountClear();
    t.SellItemCountClear();
    EXPECT_EQ(t.BuyItemTotalPrice(), 0);
    EXPECT_EQ(t.SellItemTotalPrice(), 0);
    EXPECT_EQ(t.Price(c.lines[0].index), c.lines[0].price);  // prices stay
  }
}

// A list counts its non-blank names, whatever the gaps between them.
TEST(TownStage, ShopListsCountTheirFilledEntriesWhereverTheyStand) {
  struct Kind {
    const char* name;
    std::function<void(clsResAdventureStage&, std::int16_t, const std::string&)> set;
    std::function<bool(const clsResAdventureStage&, std::int16_t)> enabled;
    std::function<std::int16_t(const clsResAdventureStage&)> count;
  };
  const Kind kinds[] = {
      {"weapons", &clsResAdventureStage::SetListWeapon, &clsResAdventureStage::ListWeaponEnabled,
       &clsResAdventureStage::ListWeapons},
      {"armour", &clsResAdventureStage::SetListCloth, &clsResAdventureStage::ListClothEnabled,
       &clsResAdventureStage::ListCloths},
      {"consumables", &clsResAdventureStage::SetListUsableItem, &clsResAdventureStage::ListUsableItemEnabled,
       &clsResAdventureStage::ListUsableItems},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    clsResAdventureStage t;
    EXPECT_EQ(k.count(t), 0);
    k.set(t, 1, "sword");
    k.set(t, 3, "롱소드");
    // A name of spaces only counts as empty, but " axe " with spaces around a word counts as
    // filled.
    k.set(t, 4, "    ");  // blanks only: empty
    k.set(t, 8, " axe ");
    EXPECT_EQ(k.count(t), 3);
    const bool filled[] = {true, false, true, false, false, false, false, true};
    // filled is 0-based and list indices are 1-based, so entry i is filled[i - 1]. Entries 1, 3
    // and 8 give the count of 3.
    for (std::int16_t i = 1; i <= 8; ++i) EXPECT_EQ(k.enabled(t, i), filled[i - 1]) << i;
  }
}

// InputFile replaces only what the file holds: the shop flag and branch name come from the file,
// while page, selections, counts, flags, prices and tooltips set in memory survive.
TEST(TownStage, ScreenStateAndShopListsInMemoryOutliveARead) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResAdventureStage t;
  t.CurrentPage = 3;
  t.SelectedEquipType = 100000;
  t.SelectedItemType = 2;
  t.SelectedItemNumber = 7;
  t.SetBuyItemCount(8, 5);
  t.SetSellItemCount(77, 6);
  t.SetBuyEnabled(8, true);
  t.SetSellEnabled(1, true);
  t.SetEquipEnabled(100, true);
  t.SetPrice(100, -1);
  t.SetCommandToolTip(3, " 팔기 ");

  // A separate object writes the file, so nothing t set in memory can reach the file.
  clsResAdventureStage made;
  made.SetShop1Enabled(1);
  made.SetGoto1CommandNameBranch2("동쪽으로");
  ASSERT_TRUE(made.OutputFile(dir.File("t.sta")));
  ASSERT_TRUE(t.InputFile(dir.File("t.sta")));
  EXPECT_EQ(t.Shop1Enabled(), 1);
  EXPECT_EQ(t.Goto1CommandNameBranch2(), "동쪽으로");
  EXPECT_EQ(t.CurrentPage, 3);
  EXPECT_EQ(t.SelectedEquipType, 100000);
  EXPECT_EQ(t.SelectedItemType, 2);
  EXPECT_EQ(t.SelectedItemNumber, 7);
  EXPECT_EQ(t.BuyItemCount(8), 5);
  EXPECT_EQ(t.SellItemCount(77), 6);
  EXPECT_TRUE(t.BuyEnabled(8));
  EXPECT_FALSE(t.BuyEnabled(1));
  EXPECT_TRUE(t.SellEnabled(1));
  EXPECT_TRUE(t.EquipEnabled(100));
  EXPECT_EQ(t.Price(100), -1);
  // The tooltip was set with spaces around it and reads back without them.
  EXPECT_EQ(t.CommandToolTip(3), "팔기");
}
