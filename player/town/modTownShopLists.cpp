/*
 * Draws one page of the shop's buy list or sell list into the town's command window. A first pass
 * resolves each of the eight rows to an item, sets the row's tooltip and stores its unit price on
 * the stage. A second pass decides for each row whether one more piece may be marked, loads the
 * row's command and icon, and prints its name, price and mark count. The page ends with the funds
 * line and the corner commands. The prices stored here are the ones BuyItem and SellItem later
 * charge.
 */
#include "player/town/modTownShopLists.h"

#include <optional>
#include <string>

#include "common/Functions.h"
#include "model/clsProjectGorvString.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/shell/modSceneFlow.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownCommandDrawing.h"
#include "player/town/modTownItems.h"
#include "player/town/modTownMainPage.h"
#include "player/town/modTownShop.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

// Rows on a page. The rows array and the listed vector are indexed 1 to 8, and slot 0 is never
// used.
constexpr int kRows = 8;

// The facts of one row for this opening. A row whose item stays empty is drawn as a blank command
// that cannot take a piece.
struct ListRow {
  std::optional<ItemFacts> item;
  std::int16_t entry = 0;  // the price line: the row on the buy list, the carried entry on the sell list
  std::int32_t held = 0;   // carried count
  // The mark count the stage holds for the row's line.
  std::int16_t marked = 0;
};

// An amount in six places; one that needs more shows as the most six hold.
std::string AmountText(std::int64_t amount) { return FundsText(amount > kMostFunds ? kMostFunds : amount); }

// Right-aligns the count to two places, so 7 becomes " 7". A count of three digits is left as it
// is.
std::string CountText(std::int32_t count) {
  std::string digits = std::to_string(count);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), ' ');
  return digits;
}

}  // namespace

void OpenShopList(TownWindow& w, std::int16_t page) {
  clsResAdventureStage& stage = w.Stage();
  const clsProjectGorvPlayer& party = w.Party();
  // Page 41 is the buy list, and any other page is treated as the sell list. The last command
  // starts on the list's Cancel corner: command 10 when buying, 12 when selling.
  const bool buying = page == 41;
  w.MenuLastCommand = buying ? 10 : 12;
  const std::int32_t kind = stage.SelectedItemType;
  // The carried-entry offset of the current sell page. Page 3 starts at 16, so it shows entries 17
  // to 24.
  const int first = (stage.SelectedPageNumber - 1) * kRows;
  w.PlaceWideWindow();

  // First the rows and all their prices, so every row's test sees the totals
  // of this opening.
  ListRow rows[kRows + 1];
  for (std::int16_t r = 1; r <= kRows; ++r) {
    ListRow& row = rows[r];
    // For a kind the shop does not deal in, every row stays empty.
    if (!IsShopKind(kind)) continue;
    if (buying) {
      // Buy row r is the shop's r-th title. It is shown only when the party already has an entry
      // of that title, because a purchase adds to an existing entry.
      const std::string title = ShopTitle(stage, kind, r);
      const std::int16_t at = party.TakeItemIndex(kind, title);
      if (at < 1) continue;
      row.item = ReadItem(kind, ScenarioFolder, title);
      row.entry = r;
      row.held = party.TakeItemCount(kind, at);
      row.marked = stage.BuyItemCount(r);
    } else {
      const int n = first + r;
      // Entries past the end of the party's list leave the row blank.
      if (n < 1 || n > clsProjectGorvPlayer::ItemEntries) continue;
      row.entry = static_cast<std::int16_t>(n);
      row.held = party.TakeItemCount(kind, row.entry);
      // A carried entry with a count below 1 is not offered for sale.
      if (row.held < 1) continue;
      row.item = ReadItem(kind, ScenarioFolder, party.TakeItemFile(kind, row.entry));
      row.marked = stage.SellItemCount(row.entry);
    }
    // When the item's facts could not be read, the row stays blank and its tooltip and price are
    // left as they were.
    if (!row.item) continue;
    stage.SetCommandToolTip(r, row.item->about + "／소지수=" + std::to_string(row.held));
    // The price is stored under row.entry: buy line r, or carried entry n on the sell list. This
    // is why BuyItem and SellItem index Price differently.
    stage.SetPrice(row.entry, buying ? BuyingPrice(row.item->price, stage.PriceLevel())
                                     : SellingPrice(row.item->price, stage.PriceLevel()));
  }

  const std::int64_t funds = party.TeamWarFunds();
  PictureBox& window = w.picCmdWnd();
  for (std::int16_t r = 1; r <= kRows; ++r) {
    const ListRow& row = rows[r];
    const std::int32_t top = 32 + (r - 1) * 24;
    // An empty row still loads its command, with an empty tooltip.
    w.LoadCommand(r, 24, 24, 32, top, row.item ? stage.CommandToolTip(r) : "");
    PictureBox& icon = w.LoadGraphic(r, 24, 24);
    // A row not listed can never take a piece, whatever a former list left.
    bool more = false;
    if (row.item) {
      icon.Image().Copy(TownWindow::ReadPicture(row.item->picture), 0, 0, 24, 24, 0, 0);
      const std::int64_t price = stage.Price(row.entry);
      if (buying)
        more = funds >= std::int64_t{stage.BuyItemTotalPrice()} + price && row.held + row.marked < 99;
      else
        // A sale that the purse could not hold in full is not offered.
        more = row.held - row.marked >= 1 && price > 0 && funds + stage.SellItemTotalPrice() + price <= kMostFunds;
    }
    if (buying)
      stage.SetBuyEnabled(r, more);
    else
      stage.SetSellEnabled(r, more);
    if (!row.item) continue;
    // A row that may take no more pieces is still printed, in the disabled colors.
    const TextColors colors = more ? w.UnitNormal() : w.UnitDisable();
    const std::int32_t y = top + 5;
    auto run = [&](const std::string& text, double x0, double pitch, int limit) {
      PrintCharacters(window, text, {x0, y, pitch, limit, colors, TextStyle::Outline});
    };
    run(row.item->name, 58, kNormalPitch, 16);
    run("$", 186, kNormalPitch, 1);
    // The unit price is printed through AmountText, so anything above 999,999 shows as 999,999.
    run(AmountText(stage.Price(row.entry)), 188 + kNarrowPitch, kNarrowPitch, 8);
    run("×", 314, kNormalPitch, 1);
    run(CountText(row.marked), 316 + kNarrowPitch, kNarrowPitch, 2);
  }

  const clsProjectGorvString& terms = w.Terms();
  const std::string fundsWord = terms.ASGlobalWordNameWarFunds(), moneyWord = terms.GlobalWordNameMoney();
  // The funds the purse would hold once the current marks are paid: the buy total is taken away,
  // or the sell total is added.
  const std::int64_t after = buying ? funds - stage.BuyItemTotalPrice() : funds + stage.SellItemTotalPrice();
  constexpr std::int32_t bottom = 321;
  PrintCharacters(window, fundsWord, {32, bottom, kNormalPitch, 4, w.StatusActive()});
  PrintCharacters(window, FundsText(funds),
            {32.0 + 13 * CharacterCount(fundsWord), bottom, kNarrowPitch, 8, w.StatusNormal()});
  PrintCharacters(window, moneyWord, {188, bottom, kNormalPitch, 4, w.StatusActive()});
  // This figure is capped at 999,999 for display; the funds printed before it use FundsText
  // directly.
  PrintCharacters(window, AmountText(after),
            {188.0 + 13 * CharacterCount(moneyWord), bottom, kNarrowPitch, 8, w.StatusNormal()});

  struct Corner {
    std::int16_t command;
    int left;
    std::string toolTip;
  };
  // Buying has only Pay and Cancel. The sell list adds Back and Next for paging, which moves its
  // Pay and Cancel to commands 11 and 12.
  const std::vector<Corner> corners =
      buying ? std::vector<Corner>{{9, 328, terms.ASShop2CommandNamePay()}, {10, 352, terms.ASShop2CommandNameCancel()}}
             : std::vector<Corner>{{9, 280, terms.ASShop2CommandNameBack()},
                                   {10, 304, terms.ASShop2CommandNameNext()},
                                   {11, 328, terms.ASShop2CommandNamePay()},
                                   {12, 352, terms.ASShop2CommandNameCancel()}};
  for (const Corner& c : corners) w.LoadCommand(c.command, 24, 24, c.left, 8, c.toolTip);
  // Marks the rows that hold an item, indexed 1 to 8 like the rows.
  std::vector<bool> listed(kRows + 1);
  for (int r = 1; r <= kRows; ++r) listed[static_cast<std::size_t>(r)] = rows[r].item.has_value();
  w.DrawCommands(page, listed, w.MenuLastCommand, w.MenuLastCommand);
}

}  // namespace gv
