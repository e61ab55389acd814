#include "common/ui/WaitingLoad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace gv {
namespace {

// Windows whose close came during the load under way.
std::vector<QPointer<QWidget>>& PutOffCloses() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

}  // namespace

WaitingLoad::WaitingLoad() {
  if (Begun()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitingLoad::~WaitingLoad() {
  if (!Begun()) return;
  QApplication::restoreOverrideCursor();
  // Asked again from the event loop: the handler that made the load still
  // has its own objects to finish with.
  for (const QPointer<QWidget>& window : std::exchange(PutOffCloses(), {}))
    if (window) QTimer::singleShot(0, window, [window] {
        if (window) window->close();
      });
}

bool WaitingLoad::Running() { return WaitTurn::Taken(); }

bool WaitingLoad::PutOffClose(QWidget* window, QCloseEvent* event) {
  if (!Running()) return false;
  event->ignore();
  std::vector<QPointer<QWidget>>& windows = PutOffCloses();
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.emplace_back(window);
  return true;
}

}  // namespace gv
