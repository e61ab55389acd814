#pragma once
// Reports what the wizards take from a control that has no signal for it:
// a double click, a mouse button pressed, files dropped from the system's
// file manager and names dragged out of the designer's resource list (which
// sends them as text). It watches its control and is owned by it; drops are
// taken only of the kinds it is set to take.
#include <QObject>
#include <QPoint>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace gv {

class ControlEvents : public QObject {
  Q_OBJECT

 public:
  explicit ControlEvents(QWidget* control);

  void AcceptFileDrops(bool on);
  void AcceptListDrops(bool on);

 signals:
  void DblClick();
  void MouseDown(Qt::MouseButton button, const QPoint& globalPos);
  // Local paths, in the order dropped.
  void FilesDropped(const std::vector<std::string>& paths);
  void ListDropped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Takes(const QMimeData* data) const;

  QWidget* control_;
  bool files_ = false;
  bool list_ = false;
};

}  // namespace gv
