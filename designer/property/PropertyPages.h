#pragma once
// The project pages of the property library, registered with the main window.

namespace gv {

// Makes the property sheet the main window's property page.
void RegisterPropertyPages();

}  // namespace gv
