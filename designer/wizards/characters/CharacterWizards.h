#pragma once
// Makes the unit, class, strategy and enemy team wizards available to the
// designer's resource list.

namespace gv {

// Registers the four wizards' factories; the program calls it before the
// main window is made.
void RegisterCharacterWizards();

}  // namespace gv
