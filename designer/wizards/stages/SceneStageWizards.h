#pragma once
// Makes the picture stage and town stage wizards available to the
// designer's resource list.

namespace gv {

// Registers the two wizards' factories; the program calls it before the
// main window is made.
void RegisterSceneStageWizards();

}  // namespace gv
