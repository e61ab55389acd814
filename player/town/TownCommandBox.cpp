#include "player/town/TownCommandBox.h"

#include <QMouseEvent>
#include <string>

namespace gv {

TownCommandBox::TownCommandBox(QWidget* parent, int index) : PictureBox(parent), index_(index) {
  setObjectName(QString::fromStdString("picCmd_" + std::to_string(index)));
  // Hovering highlights, so moves count without a button held.
  setMouseTracking(true);
}

void TownCommandBox::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(index_, static_cast<int>(event->button()));
}

void TownCommandBox::mouseMoveEvent(QMouseEvent*) {
  if (onMouseMove) onMouseMove(index_);
}

}  // namespace gv
