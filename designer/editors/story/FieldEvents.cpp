/*
 * Routes the events Qt gives no signal for to handlers kept per widget and event type, all through
 * one event filter. On and ShowGuides install the filter, and eventFilter first updates the guide
 * label when the pointer is over a guided control itself. It then looks up the handler for the
 * widget and event type and runs it through the guard. Drops take another path: they arrive as
 * signals from the widget's ControlEvents and reach the handler through the guard too.
 */
#include "designer/editors/story/FieldEvents.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include "designer/editors/story/StoryGuideTexts.h"
#include "designer/shell/ControlEvents.h"

namespace gv {
namespace {

// The pointer is over the widget and not over one of its children: a move
// over a child belongs to the child alone, as a frame's own guide text
// belongs to its bare area.
bool PointerOnItself(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  // Only Enter and MouseMove events reach this function, which is why the cast is chosen by those
  // two types; both positions are local to the widget, as childAt expects.
  QPointF at = event->type() == QEvent::Enter ? static_cast<QEnterEvent*>(event)->position()
                                              : static_cast<QMouseEvent*>(event)->position();
  return widget->childAt(at.toPoint()) == nullptr;
}

}  // namespace

FieldEvents::FieldEvents(Guard guard, QObject* parent) : QObject(parent), guard_(std::move(guard)) {}

void FieldEvents::On(QWidget* widget, QEvent::Type type, std::function<bool(QEvent*)> handler) {
  widget->installEventFilter(this);
  // Each widget and event type keeps one handler: registering the same pair again replaces the
  // earlier handler.
  handlers_[{widget, static_cast<int>(type)}] = std::move(handler);
}

void FieldEvents::OnDoubleClick(QWidget* widget, std::function<void()> handler) {
  On(widget, QEvent::MouseButtonDblClick, [handler = std::move(handler)](QEvent*) {
    handler();
    // A double click is always reported as done, so the widget itself never receives it.
    return true;
  });
}

void FieldEvents::OnDrop(QWidget* widget, std::function<void(const QMimeData*)> handler) {
  ControlEvents* events = ControlEvents::Of(widget);
  events->AcceptAnyDrops(true);
  connect(events, &ControlEvents::Dropped, this,
          [this, handler = std::move(handler)](const QMimeData& data) { guard_([&] { handler(&data); }); });
}

void FieldEvents::ShowGuides(QWidget* root, QLabel* guide) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!StoryGuideText(w->objectName().toStdString())) continue;
    w->setMouseTracking(true);
    w->installEventFilter(this);
    guides_[w] = guide;
  }
}

bool FieldEvents::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    auto guide = guides_.find(watched);
    if (guide != guides_.end() && PointerOnItself(guide->first, event))
      if (auto text = StoryGuideText(watched->objectName().toStdString()))
        guide->second->setText(QString::fromStdString(*text));
  }
  auto found = handlers_.find({watched, static_cast<int>(event->type())});
  if (found == handlers_.end()) return QObject::eventFilter(watched, event);
  // Stays false if the guard stops the handler before it answers, so the event then goes on to the
  // widget.
  bool done = false;
  const auto& handler = found->second;
  guard_([&] { done = handler(event); });
  return done;
}

}  // namespace gv
