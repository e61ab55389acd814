#pragma once
// The picture of a wizard (imgSource): shows the imported picture at its
// own size from the top left, or stretched over the whole box, and reports
// a double click and files dropped from the system's file manager.
#include <QImage>
#include <QLabel>
#include <string>
#include <vector>

#include "platform/TrueColorImage.h"

namespace gv {

class DropImage : public QLabel {
  Q_OBJECT

 public:
  explicit DropImage(QWidget* parent = nullptr);

  void SetStretch(bool on);
  bool Stretch() const { return stretch_; }
  // Shows the picture; an empty one clears the box.
  void SetPicture(const QImage& picture);
  void SetPicture(const TrueColorImage& picture);
  const QImage& Picture() const { return picture_; }

 signals:
  void DblClick();
  void FilesDropped(const std::vector<std::string>& paths);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};

}  // namespace gv
