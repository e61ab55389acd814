#pragma once
// Makes the music, sound, movie stage, scene symbol and effect wizards
// available to the designer's resource list.

namespace gv {

// Registers the five wizards' factories and installs the MIDI sequencer the
// music preview plays through; the program calls it before the main window
// is made.
void RegisterMediaWizards();

}  // namespace gv
