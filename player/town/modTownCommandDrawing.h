#pragma once
// Drawing one command of the open town window, plain or highlighted: the
// frame under the command, the animated cursor, the command's picture (its
// own icon, a walking class picture, a fixed icon or a save slot's plate)
// and its caption.
#include <cstdint>

namespace gv {

class TownWindow;

// The pages of the town screen.
bool IsTownPage(std::int16_t aPage);

// Draws command aCommandNumber of page aPage into its box; the highlight's
// animation follows the main window's two phases. Any failure leaves the
// command drawn as far as it got. aSubIndex is not used.
void ADVDrawCommand(TownWindow& w, std::int16_t aPage, std::int16_t aCommandNumber, bool aActive,
                    std::int32_t aSubIndex);

}  // namespace gv
