#pragma once
// Opening the town windows of the main page (0) and the organise branch
// (10 organisation, 11 unit status, 12 item list, 13 class list, 16 class
// status): the common opening and the main page itself.
#include <cstdint>
#include <string>

namespace gv {

class TownWindow;

// Builds the page's window over the town picture and shows it. aSubIndex is
// the member of pages 11 and 13 and the class slot of page 16; aNotFirst is
// not used. An unknown page is reported and shows the window as it stands.
// True.
bool ADVOpenCommandWindow(TownWindow& w, std::int16_t aPage, std::int16_t aSubIndex, bool aNotFirst);

// The amount of money in six places, filled up on the left with dots.
std::string FundsText(std::int64_t amount);

}  // namespace gv
