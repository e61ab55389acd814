/*
 * Registers a factory with the main window so that the project's property page is built as a
 * property sheet owned by the given shell.
 */
#include "designer/property/PropertyPages.h"

#include "designer/property/frmProjectProperty.h"
#include "designer/shell/WindowFactories.h"

namespace gv {

void RegisterPropertyPages() {
  RegisterProjectPage(ProjectPage::Property, [](frmShell& owner) { return new frmProjectProperty(owner); });
}

}  // namespace gv
