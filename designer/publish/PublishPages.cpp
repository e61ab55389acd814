/*
 * Registers one factory per project page (build, check, resource, test) with the main window's
 * page registry; each factory makes its page for the main window it is given.
 */
#include "designer/publish/PublishPages.h"

#include "designer/publish/frmProjectBuild.h"
#include "designer/publish/frmProjectCheck.h"
#include "designer/publish/frmProjectResource.h"
#include "designer/publish/frmProjectTest.h"
#include "designer/shell/WindowFactories.h"
#include "designer/shell/frmShell.h"

namespace gv {

void RegisterPublishPages() {
  // The main window is both the page's owner and its Qt parent.
  RegisterProjectPage(ProjectPage::Build, [](frmShell& shell) { return new frmProjectBuild(shell, &shell); });
  RegisterProjectPage(ProjectPage::Check, [](frmShell& shell) { return new frmProjectCheck(shell, &shell); });
  RegisterProjectPage(ProjectPage::Resource, [](frmShell& shell) { return new frmProjectResource(shell, &shell); });
  RegisterProjectPage(ProjectPage::Test, [](frmShell& shell) { return new frmProjectTest(shell, &shell); });
}

}  // namespace gv
