#include "player/shell/ClickFilter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace gv {
namespace {

// The last press and the last release that any watched widget took, with
// their times (the window system's clock): the second press of a double
// click comes to whatever lies under the pointer by then, without a press
// of its own, and only these tell what it followed.
struct LastClick {
  QPointer<QObject> pressed;
  quint64 pressTime = 0;
  quint64 releaseTime = 0;
  bool released = false;
};

LastClick& Last() {
  static LastClick last;
  return last;
}

// Sooner than this after the release of a click, a press is the rest of a
// double click made with it: nobody sees what that click brought on the
// screen and presses on it so fast.
constexpr quint64 kAimingMs = 200;

bool Within(quint64 earlier, quint64 later, quint64 span) { return later >= earlier && later - earlier < span; }

}  // namespace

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
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const quint64 time = mouse->timestamp();
  LastClick& last = Last();
  // A disabled or hidden widget still sees its events here, before Qt
  // would drop them: it takes no press.
  const bool live = widget->isEnabled() && widget->isVisible();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    bool starts = live;
    if (type == QEvent::MouseButtonDblClick) {
      // The second press of a double click on this same widget belongs to
      // the click it made before. One that follows a click on another
      // widget (a screen since left) is a click of its own once the pointer
      // had time to be aimed at what now lies under it.
      const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
      const bool again = last.pressed == watched && Within(last.pressTime, time, static_cast<quint64>(interval));
      const bool hurried = last.released && Within(last.releaseTime, time, kAimingMs);
      if (again || hurried) starts = false;
    }
    last.pressed = watched;
    last.pressTime = time;
    last.released = false;
    pressed_ = starts ? watched : nullptr;
    return true;
  }
  last.releaseTime = time;
  last.released = true;
  const bool pressedHere = pressed_ == watched;
  pressed_ = nullptr;
  const QPoint at = mouse->position().toPoint();
  if (pressedHere && live && widget->rect().contains(at)) {
    // A copy: the click may end the widget and its entry with it.
    const std::function<void()> onClick = it->second;
    onClick();
  }
  return true;
}

}  // namespace gv
