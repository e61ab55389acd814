#pragma once
// The picture of a wizard (imgSource): shows the imported picture at its
// own size from the top left, or stretched over the whole box.
#include <QImage>
#include <QLabel>

#include "platform/TrueColorImage.h"

namespace gv {

class ImageBox : public QLabel {
  Q_OBJECT

 public:
  explicit ImageBox(QWidget* parent = nullptr);

  void SetStretch(bool on);
  bool Stretch() const { return stretch_; }
  // Shows the picture; an empty one clears the box.
  void SetPicture(const QImage& picture);
  void SetPicture(const TrueColorImage& picture);
  const QImage& Picture() const { return picture_; }

 private:
  QImage picture_;
  bool stretch_ = false;
};

}  // namespace gv
