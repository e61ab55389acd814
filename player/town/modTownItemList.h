#pragma once
// The organise branch's item list (page 12): the party's stock of the kind
// that the chosen equipment slot takes, twenty entries a page over five
// pages, each row marked whether it fits the slot.
#include <cstdint>

namespace gv {

class TownWindow;

// The slot being filled (1 right hand, 2 left hand, 3 body, 4 accessory, 5
// to 8 items) and its kind come from the stage, as does the page shown.
void OpenItemListPage(TownWindow& w);

}  // namespace gv
