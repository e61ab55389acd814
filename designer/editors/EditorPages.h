#pragma once
// The project pages of the editors library, registered with the main window.

namespace gv {

// Makes the party page and the term page the main window's pages.
void RegisterEditorPages();

}  // namespace gv
