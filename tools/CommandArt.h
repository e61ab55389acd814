#pragma once
// Command icons and cursors. Each is a strip of four frames side by side:
// frame 0 is the command at rest, frames 1 to 3 its motion while the pointer
// is on it (the screens pick the frame by their animation counters).
#include <QImage>

namespace gv::tools {

enum class CommandIcon { Close, Forward, Back, Up, Down, Done, ClassChange };

// Four 24 x 24 frames.
QImage DrawCommandIcon(CommandIcon icon);
// The 24 x 24 cursor drawn under a highlighted icon, four frames.
QImage DrawSmallCursor();
// The 80 x 80 cursor round a unit or class cell, four frames.
QImage DrawLargeCursor();
// The battle menu row icon, four 20 x 20 frames.
QImage DrawRowIcon();
// The battle menu's active-row marker under the icon, four 20 x 20 frames.
QImage DrawRowMarker();

}  // namespace gv::tools
