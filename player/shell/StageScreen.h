#pragma once
// A screen that runs a stage of its own inside the main window: the town
// (screen 13) and the battle (screen 14). The main window owns the screen
// area, the stage objects and the 50 ms timer; it sets the screen up (the
// background faded in, the stage's command state reset, the town's window
// pictures loaded) and then hands over:
//   1. OpenFirstCommandWindow() once per showing, at the end of the set-up
//      (the town's main page, the battle's formation page);
//   2. Tick() on every tick of the screen's timer, after the main window has
//      advanced its animation phases. A tick is never started inside a
//      running one.
// The screen leaves through frmEngineMain::ShowScreen: 9 when the stage is
// done (the scene flow moves on), 12 after a lost battle, 1 after the town's
// end command. Exceptions must not leave Tick or KeyDown; the main window
// catches and reports any that do.
#include <cstdint>

namespace gv {

class StageScreen {
 public:
  virtual ~StageScreen() = default;
  virtual void OpenFirstCommandWindow() = 0;
  virtual void Tick() = 0;
  // A key pressed while the screen is shown; Qt's key code and whether
  // Shift, Ctrl or Alt were held.
  virtual void KeyDown(int /*key*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) {}
  // The main window is closing: let go of what the screen holds.
  virtual void Closing() {}
};

}  // namespace gv
