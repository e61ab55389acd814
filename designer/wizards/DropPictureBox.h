#pragma once
// A picture box that also takes part in a wizard's import: it reports a
// double click, the mouse buttons pressed on it (for a pop-up menu) and files
// dropped from the system's file manager.
#include <QPoint>
#include <string>
#include <vector>

#include "common/ui/PictureBox.h"

namespace gv {

class DropPictureBox : public PictureBox {
  Q_OBJECT

 public:
  explicit DropPictureBox(QWidget* parent = nullptr);

 signals:
  void DblClick();
  void MouseDown(Qt::MouseButton button, const QPoint& globalPos);
  void FilesDropped(const std::vector<std::string>& paths);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace gv
