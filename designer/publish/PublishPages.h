#pragma once
// Makes the publishing, check, system graphics and test pages available to
// the main window. The program calls it once, before the main window is made.
namespace gv {

void RegisterPublishPages();

}  // namespace gv
