#pragma once
// The hourglass pointer over a window while a long step runs: set and shown
// at once, and the default pointer back when the step ends by any way.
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
