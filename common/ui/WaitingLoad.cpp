#include "common/ui/WaitingLoad.h"

#include <QApplication>

namespace gv {
namespace {

// The window thread's alone, as every load is.
bool g_running = false;

}  // namespace

WaitingLoad::WaitingLoad() : begun_(!g_running) {
  if (!begun_) return;
  g_running = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitingLoad::~WaitingLoad() {
  if (!begun_) return;
  g_running = false;
  QApplication::restoreOverrideCursor();
}

bool WaitingLoad::Running() { return g_running; }

}  // namespace gv
