#pragma once
// Contact sheets: every generated picture, read back from its file, on one
// labelled image, so a person can judge them at a glance. Index 0 shows as a
// dark checker board.
#include <QImage>
#include <string>
#include <vector>

namespace gv::tools {

// The pictures of `files` (paths) laid out in rows with their names and
// sizes; large pictures are scaled down, small ones up.
QImage ContactSheet(const std::vector<std::string>& files, const QString& heading);
// The system pictures of a default set folder, and the other generated
// pictures (System marks, class sheets, portraits, scene symbols) and the
// sample resources' picture companions, saved as "system-pictures.png",
// "sample-pictures.png" and "resource-pictures.png" in `screensFolder`.
void WriteContactSheets(const std::string& binFolder, const std::string& screensFolder);

}  // namespace gv::tools
