#pragma once
// Saves what a widget shows as a PNG under the build's screens folder, so
// anyone can look at the screens the tests drove.
#include <string>

class QWidget;

namespace gvtest {

// Returns the saved file's path ("" when it could not be written).
std::string SaveScreen(QWidget* widget, const std::string& name);
std::string ScreensDir();

}  // namespace gvtest
