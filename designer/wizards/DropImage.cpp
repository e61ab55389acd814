/*
 * A picture label that keeps its own copy of what it shows, reports double clicks and reports the
 * files of a drop it accepts.
 */
#include "designer/wizards/DropImage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPixmap>

#include "designer/wizards/FieldTextBox.h"

namespace gv {

DropImage::DropImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAcceptDrops(true);
}

void DropImage::SetStretch(bool on) {
  stretch_ = on;
  setScaledContents(on);
  // Sets the kept picture again so that it is shown under the new scaling.
  SetPicture(picture_);
}

void DropImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  // A null picture clears the label instead of showing an empty pixmap.
  if (picture.isNull()) {
    clear();
  } else {
    setPixmap(QPixmap::fromImage(picture));
  }
}

void DropImage::SetPicture(const TrueColorImage& picture) {
  if (picture.IsEmpty()) {
    SetPicture(QImage());
    return;
  }
  // A copy: the picture's own pixels are not the label's to keep.
  QImage view(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
              picture.BytesPerLine(), QImage::Format_RGB32);
  SetPicture(view.copy());
}

void DropImage::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit DblClick();
}

// Enter and move both run the same check, so the cursor shows the same acceptance that the drop
// will get.
void DropImage::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void DropImage::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(event); }

void DropImage::dropEvent(QDropEvent* event) {
  // Files are reported only when AcceptFileDrag accepts the drop.
  if (AcceptFileDrag(event)) emit FilesDropped(DroppedFiles(event->mimeData()));
}

}  // namespace gv
