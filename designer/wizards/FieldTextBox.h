#pragma once
// The read-only text box of a wizard field: drawn in the button-face colour,
// never typed into. It reports a double click, files dropped from the
// system's file manager and names dragged out of the designer's resource
// list, each only when the box is set to take them.
#include <QLineEdit>
#include <string>
#include <vector>

class QDropEvent;
class QMimeData;

namespace gv {

class FieldTextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit FieldTextBox(QWidget* parent = nullptr);

  // Files dropped from outside the designer (local paths).
  void AcceptFileDrops(bool on);
  // A name dragged from the resource list (the list sends it as text).
  void AcceptListDrops(bool on);

 signals:
  void DblClick();
  void FilesDropped(const std::vector<std::string>& paths);
  void ListDropped();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool Takes(const QMimeData* data) const;

  bool files_ = false;
  bool list_ = false;
};

// The local files of a drop, in the order dropped.
std::vector<std::string> DroppedFiles(const QMimeData* data);
// Accepts a drag or drop that carries files, ignores any other; true when accepted.
bool AcceptFileDrag(QDropEvent* event);

}  // namespace gv
