/*
 * Turns a widget's double clicks, mouse presses and drops into signals, using one event filter
 * that is a child of the widget. Of reuses that child, so all callers share its three drop flags.
 * Each flag setter updates the widget's acceptDrops. During drag and drop, Takes decides
 * acceptance from the flags and the MIME content.
 */
#include "designer/shell/ControlEvents.h"

#include <QDropEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace gv {
namespace {

// Only local file URLs are kept, so the list can be empty even when URLs were dropped.
std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> out;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) out.push_back(url.toLocalFile().toStdString());
  return out;
}

}  // namespace

// Parented to the control, so it is destroyed together with it.
ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control) {
  control->installEventFilter(this);
}

// Returns the existing filter if there is one, so repeated calls share the same flags.
ControlEvents* ControlEvents::Of(QWidget* control) {
  for (QObject* child : control->children())
    if (auto* found = qobject_cast<ControlEvents*>(child)) return found;
  return new ControlEvents(control);
}

void ControlEvents::AcceptFileDrops(bool on) {
  files_ = on;
  TakeDrops();
}

void ControlEvents::AcceptListDrops(bool on) {
  list_ = on;
  TakeDrops();
}

void ControlEvents::AcceptAnyDrops(bool on) {
  any_ = on;
  TakeDrops();
}

// The widget accepts drops while any flag is on.
void ControlEvents::TakeDrops() { control_->setAcceptDrops(files_ || list_ || any_); }

bool ControlEvents::Takes(const QMimeData* data) const {
  if (!data) return false;
  // files_ takes any data that has URLs; list_ takes text only when there are no URLs; any_ takes
  // everything.
  return any_ || (files_ && data->hasUrls()) || (list_ && data->hasText() && !data->hasUrls());
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      // A double click is consumed only when something is connected to DblClick; otherwise the
      // widget gets it.
      if (!isSignalConnected(QMetaMethod::fromSignal(&ControlEvents::DblClick))) return false;
      emit DblClick();
      return true;
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      // Presses always go on to the widget after the signal.
      emit MouseDown(press->button(), press->globalPosition().toPoint());
      return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      if (!files_ && !list_ && !any_) return false;
      auto* drag = static_cast<QDropEvent*>(event);
      if (Takes(drag->mimeData())) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      // Handled here whether accepted or not, so the widget never sees the drag.
      return true;
    }
    case QEvent::Drop: {
      if (!files_ && !list_ && !any_) return false;
      auto* drop = static_cast<QDropEvent*>(event);
      const QMimeData* data = drop->mimeData();
      if (!Takes(data)) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // With any_ set, even file drops go out as Dropped with the raw data.
      if (!any_ && files_ && data->hasUrls()) {
        emit FilesDropped(LocalFiles(data));
      } else {
        emit Dropped(*data);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace gv
