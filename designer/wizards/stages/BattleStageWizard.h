#pragma once
// Makes the battle stage wizard, with its map editor, available to the
// designer's resource list.

namespace gv {

// Registers the battle stage wizard's factory; the program calls it before
// the main window is made.
void RegisterBattleStageWizard();

}  // namespace gv
