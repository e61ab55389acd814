/*
 * Paints the held picture scaled to the widget's whole rectangle, accepts every drag and turns a
 * drop into the list of its local file paths.
 */
#include "designer/publish/StretchImage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace gv {

StretchImage::StretchImage(QWidget* parent) : QWidget(parent) { setAcceptDrops(true); }

void StretchImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void StretchImage::ClearPicture() {
  picture_ = QImage();
  update();
}

void StretchImage::paintEvent(QPaintEvent*) {
  // With no picture the paint handler draws nothing.
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(rect(), picture_);
}

// Every drag is accepted, even one that carries no files, so such a drop still emits an empty
// list.
void StretchImage::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void StretchImage::dropEvent(QDropEvent* event) {
  QStringList files;
  if (event->mimeData()->hasUrls())
    for (const QUrl& url : event->mimeData()->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
  event->acceptProposedAction();
  emit FilesDropped(files);
}

void StretchImage::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

}  // namespace gv
