#pragma once
// The picture of a scene symbol: a 64 x 48 bitmap in a file of the work
// folder with the extension "ssb".
#include <QPixmap>
#include <string>

namespace gv {

inline constexpr int kSceneSymbolWidth = 64;
inline constexpr int kSceneSymbolHeight = 48;

// The symbol file `title` (the extension added) of the folder as a picture.
// An empty title, a title that is not a plain file name, a missing file and
// a file that is not a bitmap all give an empty picture, quietly.
QPixmap ReadSceneSymbol(const std::string& folder, const std::string& title);

}  // namespace gv
