#pragma once
// Clicks on the player's pictures and buttons. A click is a press and a
// release on the same widget while it is shown and enabled. A click often
// changes the screen, and nothing of it may act on whatever then lies under
// the pointer: neither the release of a press made on a screen since left,
// nor the second press of a double click, which only makes the first click
// a double one.
#include <QObject>
#include <functional>
#include <map>

class QWidget;

namespace gv {

class ClickFilter : public QObject {
  Q_OBJECT

 public:
  explicit ClickFilter(QObject* parent = nullptr);

  // `onClick` runs for each click on `widget`. The filter takes every press
  // and release on it.
  void Watch(QWidget* widget, std::function<void()> onClick);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<QObject*, std::function<void()>> clicks_;
  QObject* pressed_ = nullptr;
};

}  // namespace gv
