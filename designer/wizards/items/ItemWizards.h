#pragma once
// Makes the weapon, armour, consumable and key item wizards available to the
// designer's resource list.

namespace gv {

// Registers the four wizards' factories; the program calls it before the
// main window is made.
void RegisterItemWizards();

}  // namespace gv
