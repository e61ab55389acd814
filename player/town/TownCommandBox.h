#pragma once
// One command of a town window: a picture box on the command window that
// the command drawing paints, and that reports presses (with the button:
// 1 left, 2 right, 4 middle) and pointer moves by its command number.
#include <functional>

#include "common/ui/PictureBox.h"

class QMouseEvent;

namespace gv {

class TownCommandBox : public PictureBox {
 public:
  TownCommandBox(QWidget* parent, int index);

  int Index() const { return index_; }

  std::function<void(int index, int button)> onMouseDown;
  std::function<void(int index)> onMouseMove;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int index_;
};

}  // namespace gv
