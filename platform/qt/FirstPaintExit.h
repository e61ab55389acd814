#pragma once
// For timing a program's start from outside: when the environment variable
// GV_EXIT_AFTER_FIRST_PAINT is set (to anything but empty), the program ends
// at once, with status 0 and nothing written, once its first window has
// been painted. Without it nothing changes. Call after the QApplication
// exists and before the first window is shown.

namespace gv {

void ExitAfterFirstPaintWhenAsked();

}  // namespace gv
