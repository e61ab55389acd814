#pragma once
// The shop's two lists: what the shop offers of one kind (page 41, the buy
// list) and what the party carries of one kind, eight entries a page over
// twelve pages (page 42, the sell list). Each opening works out the unit
// prices, which rows may take one more piece, and the funds before and
// after paying, from the marks of that moment.
#include <cstdint>
#include <string>

namespace gv {

class TownWindow;

// The party's purse holds no more than this.
constexpr std::int32_t kMostFunds = 999999;

void OpenShopList(TownWindow& w, std::int16_t page);

}  // namespace gv
