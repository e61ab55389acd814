#pragma once
// The running program's folder and title (what message boxes carry).
#include <string>

namespace gv {

// The program folder, without a trailing separator. Defaults to the folder of
// the executable; tests and the folder-layout tool set it.
std::string AppPath();
void SetAppPath(const std::string& folder);

// The program's title, shown as the caption of message boxes.
std::string AppTitle();
void SetAppTitle(const std::string& title);

}  // namespace gv
