/*
 * Prices and settles the town shop's buy and sell lists. BuyingPrice and SellingPrice scale an
 * item's standard price by the town's price level. BuyItem and SellItem walk the marked lines on
 * the stage and move pieces into or out of the party's carried entries. Each totals what changed
 * hands in 64 bits and then writes the war funds once. Both charge the per-line prices that
 * OpenShopList stores on the stage with SetPrice, so a list must be opened before it is paid.
 */
#include "player/town/modTownShop.h"

#include <algorithm>
#include <limits>

#include "player/town/modTownItems.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

constexpr std::int32_t kMaxHeld = 99;

// Clamps to 0 through the largest 32-bit value. A negative product, from a negative item price,
// becomes 0; a product too big for 32 bits stops at the top instead of wrapping.
std::int32_t Held32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

// Funds after a change, kept in 32 bits (the party holds them to 999,999).
std::int32_t Funds(std::int64_t v) {
  // Only the two 32-bit ends are clamped, so a negative result is kept: funds of 100 after paying
  // 250 give -150. SetTeamWarFunds caps only the top.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t BuyingPrice(std::int32_t itemPrice, std::uint8_t priceLevel) {
  // Integer division truncates. A price of 250 at level 120 gives 250 * 120 / 100 = 300, and a
  // price of 7 at level 10 gives 0.
  return Held32(static_cast<std::int64_t>(itemPrice) * priceLevel / 100);
}

std::int32_t SellingPrice(std::int32_t itemPrice, std::uint8_t priceLevel) {
  // This is half the buying rate. A price of 250 at level 120 sells for 30000 / 200 = 150.
  return Held32(static_cast<std::int64_t>(itemPrice) * priceLevel / 200);
}

void BuyItem(clsResAdventureStage& stage, clsProjectGorvPlayer& party, std::int32_t aType) {
  if (!IsShopKind(aType)) return;
  std::int64_t paid = 0;
  for (std::int16_t i = 1; i <= clsResAdventureStage::BuyLines; ++i) {
    const std::int32_t marked = stage.BuyItemCount(i);
    if (marked <= 0) continue;
    // The buy line is matched to the party's entry by its title. A title the party has no entry
    // for, which gives an index of -1, is skipped: nothing is given and nothing is charged.
    const std::int16_t at = party.TakeItemIndex(aType, ShopTitle(stage, aType, i));
    if (at < 1) continue;
    const std::int32_t held = party.TakeItemCount(aType, at);
    // The carried count stops at 99. With 95 held and 10 marked, 4 are delivered. With a held
    // count of 99 or more, the inner max gives 0, so nothing is delivered and the count never goes
    // down.
    const std::int32_t delivered = std::min(marked, std::max(0, kMaxHeld - held));
    party.SetTakeItemCount(aType, at, held + delivered);
    // Only delivered pieces are charged, at the line's stored price. A negative stored price
    // counts as 0.
    paid += static_cast<std::int64_t>(delivered) * std::max(0, stage.Price(i));
  }
  party.SetTeamWarFunds(Funds(party.TeamWarFunds() - paid));
}

void SellItem(clsResAdventureStage& stage, clsProjectGorvPlayer& party, std::int32_t aType) {
  if (!IsShopKind(aType)) return;
  std::int64_t earned = 0;
  for (std::int16_t i = 1; i <= clsResAdventureStage::SellLines; ++i) {
    const std::int32_t marked = stage.SellItemCount(i);
    if (marked <= 0) continue;
    // On the sell list, line i is the party's carried entry i itself, so no title lookup is
    // needed.
    const std::int32_t held = party.TakeItemCount(aType, i);
    // A sale never takes more than is held. With 3 held and 5 marked, 3 are sold.
    const std::int32_t sold = std::min(marked, held);
    party.SetTakeItemCount(aType, i, held - sold);
    earned += static_cast<std::int64_t>(sold) * std::max(0, stage.Price(i));
  }
  // Earnings join the funds in one write. SetTeamWarFunds caps the result at 999,999, so anything
  // earned past that is lost.
  party.SetTeamWarFunds(Funds(party.TeamWarFunds() + earned));
}

}  // namespace gv
