#pragma once
// Reports what the designer's windows take from a control that has no signal
// for it: a double click, a mouse button pressed, files dropped from the
// system's file manager and names dragged out of the designer's resource list
// (which sends them as text). It watches its control and is owned by it;
// drops are taken only of the kinds it is set to take, and a control set to
// take none keeps its own handling of drags, as one whose double click
// nobody listens to keeps its own double click.
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <string>
#include <vector>

class QWidget;

namespace gv {

class ControlEvents : public QObject {
  Q_OBJECT

 public:
  explicit ControlEvents(QWidget* control);

  // The control's watcher, made on first use.
  static ControlEvents* Of(QWidget* control);

  void AcceptFileDrops(bool on);
  void AcceptListDrops(bool on);
  // Every drop, whatever it carries, comes as Dropped.
  void AcceptAnyDrops(bool on);

 signals:
  void DblClick();
  void MouseDown(Qt::MouseButton button, const QPoint& globalPos);
  // Local paths, in the order dropped.
  void FilesDropped(const std::vector<std::string>& paths);
  // A drop taken as a name from the resource list, or as anything.
  void Dropped(const QMimeData& data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Takes(const QMimeData* data) const;
  void TakeDrops();

  QWidget* control_;
  bool files_ = false;
  bool list_ = false;
  bool any_ = false;
};

}  // namespace gv
