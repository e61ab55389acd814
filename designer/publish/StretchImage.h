#pragma once
// An image control that stretches its picture to its own size, takes files
// dropped on it from the system shell and reports a double click.
#include <QImage>
#include <QStringList>
#include <QWidget>

namespace gv {

class StretchImage : public QWidget {
  Q_OBJECT

 public:
  explicit StretchImage(QWidget* parent = nullptr);

  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  void ClearPicture();

 signals:
  // The local files of a drop, in the drop's order; empty when the drop
  // carried no files (dragged text, for example).
  void FilesDropped(const QStringList& files);
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace gv
