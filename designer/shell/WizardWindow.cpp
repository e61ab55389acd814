#include "designer/shell/WizardWindow.h"

#include "designer/shell/modEditor.h"

namespace gv {

WizardWindow::WizardWindow(QWidget* owner) : QWidget(owner, Qt::Window) { setAttribute(Qt::WA_DeleteOnClose); }

WizardWindow::~WizardWindow() {
  if (WindowNumber >= 1 && WindowNumber <= kWindowSlots) WindowSlotUsed[WindowNumber] = false;
}

}  // namespace gv
