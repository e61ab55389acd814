#pragma once
// The events of the story page's controls that Qt gives no signal for:
// double clicks, focus, mouse presses and moves, drops, and the guide
// texts shown when the mouse moves over a control. Each handler runs
// through the page's guard, so nothing it throws leaves the event.
#include <QEvent>
#include <QObject>
#include <functional>
#include <map>
#include <utility>

class QLabel;
class QMimeData;
class QWidget;

namespace gv {

class FieldEvents : public QObject {
  Q_OBJECT

 public:
  // `guard` runs every handler.
  using Guard = std::function<void(const std::function<void()>&)>;
  explicit FieldEvents(Guard guard, QObject* parent = nullptr);

  // The handler takes the event; it answers true when the event is done with.
  void On(QWidget* widget, QEvent::Type type, std::function<bool(QEvent*)> handler);
  void OnDoubleClick(QWidget* widget, std::function<void()> handler);
  // Every drag over the widget is let in, through the designer's one drop
  // watcher; the handler gets what was dropped.
  void OnDrop(QWidget* widget, std::function<void(const QMimeData*)> handler);
  // Every control under `root` that has a guide text puts it into `guide`
  // when the mouse enters or moves over it.
  void ShowGuides(QWidget* root, QLabel* guide);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Guard guard_;
  std::map<std::pair<QObject*, int>, std::function<bool(QEvent*)>> handlers_;
  std::map<QObject*, QLabel*> guides_;
};

}  // namespace gv
