/*
 * Keeps the last picture in picture_ so that a change of stretch can show it again, and hands the
 * label a pixmap made from it.
 */
#include "designer/wizards/ImageBox.h"

#include <QPixmap>

namespace gv {

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void ImageBox::SetStretch(bool on) {
  stretch_ = on;
  // Scaled contents stretch the pixmap over the label. Showing the kept picture again applies the
  // new mode.
  setScaledContents(on);
  SetPicture(picture_);
}

void ImageBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  if (picture.isNull()) {
    clear();
  } else {
    setPixmap(QPixmap::fromImage(picture));
  }
}

void ImageBox::SetPicture(const TrueColorImage& picture) {
  // An empty image clears the label through the QImage overload.
  if (picture.IsEmpty()) {
    SetPicture(QImage());
    return;
  }
  // A copy: the picture's own pixels are not the label's to keep.
  QImage view(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(), picture.BytesPerLine(),
              QImage::Format_RGB32);
  SetPicture(view.copy());
}

}  // namespace gv
