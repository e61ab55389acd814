#pragma once
// Makes the story editor page available to the designer's main window.

namespace gv {

// Registers the story page's window factory; the program calls it before
// the main window is made.
void RegisterStoryPage();

}  // namespace gv
