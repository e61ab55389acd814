#include "designer/shell/WizardWindow.h"

#include <QCloseEvent>

#include "designer/shell/modEditor.h"

namespace gv {

// Owned by the main window, so it stays in front of it.
WizardWindow::WizardWindow(QWidget* owner) : QWidget(owner, Qt::Dialog) { setAttribute(Qt::WA_DeleteOnClose); }

WizardWindow::~WizardWindow() { FreeSlot(); }

void WizardWindow::Form_QueryUnload(QCloseEvent* event) { event->accept(); }

void WizardWindow::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  Form_QueryUnload(event);
  if (!event->isAccepted()) return;
  unloaded_ = true;
  Form_Unload();
  // Freed now, not when the deferred deletion comes: the main window's wait
  // may run in a loop that deletes nothing.
  FreeSlot();
}

void WizardWindow::FreeSlot() {
  // Once only: the slot may already belong to a newer window.
  if (slotFreed_) return;
  slotFreed_ = true;
  if (WindowNumber >= 1 && WindowNumber <= kWindowSlots) {
    WindowSlotUsed[WindowNumber] = false;
    emit SlotFreed();
  }
}

}  // namespace gv
