/*
 * Filters the watched control's events. A double click is swallowed and reported, and a press is
 * reported and passed on. Drags are accepted or refused by Takes, which checks the two drop
 * switches against the dragged data. An accepted drop is then reported either as files or as a
 * list drop.
 */
#include "designer/wizards/ControlEvents.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace gv {
namespace {

std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> out;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) out.push_back(url.toLocalFile().toStdString());
  return out;
}

}  // namespace

ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control) {
  control->installEventFilter(this);
  // Drops stay off until a switch is set; either switch turns them on for the control.
  control->setAcceptDrops(false);
}

void ControlEvents::AcceptFileDrops(bool on) {
  files_ = on;
  control_->setAcceptDrops(files_ || list_);
}

void ControlEvents::AcceptListDrops(bool on) {
  list_ = on;
  control_->setAcceptDrops(files_ || list_);
}

bool ControlEvents::Takes(const QMimeData* data) const {
  if (!data) return false;
  // Text that also carries URLs counts only as files, so a drop is never taken as both kinds.
  return (files_ && data->hasUrls()) || (list_ && data->hasText() && !data->hasUrls());
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
  // Events of other objects pass through untouched.
  if (watched != control_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      emit DblClick();
      // True keeps the control from handling the double click itself.
      return true;
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      emit MouseDown(press->button(), press->globalPosition().toPoint());
      // False lets the control still receive the press.
      return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (Takes(drag->mimeData())) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      // Handled here whether taken or not, so the control's own drag handling never runs.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QMimeData* data = drop->mimeData();
      if (!Takes(data)) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // Files win over a list drop; URLs that are not local are left out, so the list can be
      // empty.
      if (files_ && data->hasUrls()) {
        emit FilesDropped(LocalFiles(data));
      } else {
        emit ListDropped();
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace gv
