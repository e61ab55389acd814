#pragma once
// The stage screens the player's shell plays its town and battle scenes
// on, given to its main window. The program's start and the tests of the
// whole player install the same screens through this one procedure.
#include "player/battle/BattleScreen.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/TownScreen.h"

namespace gv {

inline BattleScreen& InstallStageScreens(frmEngineMain& window) {
  BattleScreen& battle = InstallBattleScreen(window);
  InstallTownScreen(window);
  return battle;
}

}  // namespace gv
