#pragma once
// The shop's sums: the unit prices the lists charge and pay, and paying for
// the marks of a buy or sell list. The marks live on the town's stage; the
// party's carried counts and war funds change only here.
#include <cstdint>

namespace gv {

class clsProjectGorvPlayer;
class clsResAdventureStage;

// An item's standard price at the town's price level: price x level \ 100
// to buy, \ 200 to sell. Worked out in 64 bits and held to 0 to the largest
// 32-bit value, so no price is negative and none wraps.
std::int32_t BuyingPrice(std::int32_t itemPrice, std::uint8_t priceLevel);
std::int32_t SellingPrice(std::int32_t itemPrice, std::uint8_t priceLevel);

// The buy list's marks of kind aType: each marked shop entry's pieces join
// the party's entry of that title, and what they cost (at the prices the
// list set) leaves the war funds. Only what is delivered is paid for: an
// entry the party does not list, or pieces beyond a carried count of 99,
// are neither given nor charged.
void BuyItem(clsResAdventureStage& stage, clsProjectGorvPlayer& party, std::int32_t aType);
// The sell list's marks of kind aType: each marked carried entry gives up its
// pieces (never more than it holds) and their price joins the war funds.
void SellItem(clsResAdventureStage& stage, clsProjectGorvPlayer& party, std::int32_t aType);

}  // namespace gv
