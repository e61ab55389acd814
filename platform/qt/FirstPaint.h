#pragma once
// Work that waits for a window to be on the screen: `then` runs once, from
// the event loop, right after the first paint of `window` (or of any widget
// when `window` is null) has finished. Call before the window is shown.
#include <functional>

class QWidget;

namespace gv {

void AfterFirstPaint(QWidget* window, std::function<void()> then);

}  // namespace gv
