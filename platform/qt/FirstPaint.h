#pragma once
// Work that waits for a window to be on the screen: `then` runs once, from
// the event loop, right after the first paint of `window` (or of any widget
// when `window` is null) has finished. Call before the window is shown.
#include <functional>

class QWidget;

namespace gv {

void AfterFirstPaint(QWidget* window, std::function<void()> then);

// Runs the events until `window`, shown just before, has been painted, or
// for `timeoutMs` at the most (a window the system never exposes).
void WaitForFirstPaint(QWidget* window, int timeoutMs);

}  // namespace gv
