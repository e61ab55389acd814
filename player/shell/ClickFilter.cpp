#include "player/shell/ClickFilter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace gv {

ClickFilter::ClickFilter(QObject* parent) : QObject(parent) {}

void ClickFilter::Watch(QWidget* widget, std::function<void()> onClick) {
  clicks_[widget] = std::move(onClick);
  widget->installEventFilter(this);
  connect(widget, &QObject::destroyed, this, [this](QObject* gone) {
    clicks_.erase(gone);
    if (pressed_ == gone) pressed_ = nullptr;
  });
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
    return QObject::eventFilter(watched, event);
  auto it = clicks_.find(watched);
  if (it == clicks_.end()) return QObject::eventFilter(watched, event);
  const auto* widget = static_cast<QWidget*>(watched);
  // A disabled or hidden widget still sees its events here, before Qt
  // would drop them: it takes no press.
  const bool live = widget->isEnabled() && widget->isVisible();
  if (type == QEvent::MouseButtonPress) {
    pressed_ = live ? watched : nullptr;
    return true;
  }
  if (type == QEvent::MouseButtonDblClick) {
    // The second press of a double click belongs to the first click, which
    // may have changed the screen under it: it starts no click of its own.
    pressed_ = nullptr;
    return true;
  }
  const bool pressedHere = pressed_ == watched;
  pressed_ = nullptr;
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  if (pressedHere && live && widget->rect().contains(at)) {
    // A copy: the click may end the widget and its entry with it.
    const std::function<void()> onClick = it->second;
    onClick();
  }
  return true;
}

}  // namespace gv
