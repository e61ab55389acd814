#pragma once
// The hourglass mouse pointer over a window for as long as the object lives;
// the window is repainted at once so the pointer shows before the work.
#include <QWidget>

namespace gv {

class Hourglass {
 public:
  explicit Hourglass(QWidget* window) : window_(window) {
    window_->setCursor(Qt::WaitCursor);
    window_->repaint();
  }
  ~Hourglass() { window_->unsetCursor(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  QWidget* window_;
};

}  // namespace gv
