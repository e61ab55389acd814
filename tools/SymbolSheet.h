#pragma once
// The symbol sheet: 24 x 24 symbols in eight columns and five rows, found by
// the screens at fixed cells (sex, level, values, town commands, empty
// equipment slots). Each symbol stands on index 0, copied with black
// transparent.
#include <QImage>

namespace gv::tools {

// 192 x 120.
QImage DrawSymbolSheet();

}  // namespace gv::tools
