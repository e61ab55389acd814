#pragma once
// Opening the town's other windows: the small menus of the shop (1), the
// buy and sell kinds (2, 3), the data page (5) and the departure (7), and
// the frame of the buy list (41), the sell list (42) and the save page (61).
#include <cstdint>

namespace gv {

class TownWindow;

// Builds the page's window anew over the town picture and shows it; only
// aPage is read. An unknown page is reported and shows the window as it
// stands. True.
bool ADVOpenCommandWindow2(TownWindow& w, std::int16_t aPage, std::int16_t aSubIndex, bool aNotFirst);

}  // namespace gv
