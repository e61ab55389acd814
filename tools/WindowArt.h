#pragma once
// Window frames and panels. Frames laid over a screen with black transparent
// keep their outside corners transparent; panels copied plainly are opaque.
// Inner areas are left where the screens draw faces, symbols and texts.
#include <QImage>

namespace gv::tools {

enum class MessageFrame { Top, Middle, Bottom };

// 288 x 96 story message window (face at (8, 16), text from x 8 or 72).
QImage DrawMessageFrame(MessageFrame which);
// Town windows: main menu 256 x 144, sub-menu 256 x 120, list 384 x 360.
QImage DrawTownMainWindow();
QImage DrawTownSubWindow();
QImage DrawTownListWindow();
// 280 x 80 save slot plate.
QImage DrawSlotPlate();
// 360 x 104 formation unit panel (face at (8, 32), buttons in the right
// 24-pixel column).
QImage DrawUnitPanel();
// 360 x 104 party window of the battle's information window (face at
// (18, 32)); opaque.
QImage DrawPartyWindow(bool firstParty);
// 400 x 32 action banner.
QImage DrawBanner();
// 480 x 104 information bar; opaque.
QImage DrawInfoBar();

}  // namespace gv::tools
