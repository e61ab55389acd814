/*
 * Keeps the latest movie frame and paints it over the whole widget: unscaled when sizes match,
 * stretched otherwise, black without one.
 */
#include "platform/qt/VideoHost.h"

#include <QPainter>

namespace gv {

VideoHost::VideoHost(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted: nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoHost::ShowFrame(const QImage& frame, qint64 startUs) {
  frame_ = frame;
  update();
  // update() only schedules the paint, so the signal reaches listeners before the frame is drawn.
  emit frameShown(frame_, startUs);
}

void VideoHost::ClearFrame() {
  if (frame_.isNull()) return;
  frame_ = QImage();
  update();
}

void VideoHost::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (frame_.isNull()) {
    painter.fillRect(rect(), Qt::black);
  } else if (frame_.size() == size()) {
    painter.drawImage(0, 0, frame_);
  } else {
    painter.drawImage(rect(), frame_);
  }
}

}  // namespace gv
