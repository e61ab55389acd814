#pragma once
// The hourglass over a window for as long as the object lives; the window
// repaints at once so the user sees it.
#include <QWidget>

namespace gv {

class WaitCursor {
 public:
  explicit WaitCursor(QWidget* window) : window_(window) {
    window_->setCursor(Qt::WaitCursor);
    window_->repaint();
  }
  ~WaitCursor() { window_->unsetCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  QWidget* window_;
};

}  // namespace gv
