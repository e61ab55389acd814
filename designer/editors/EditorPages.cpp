/*
 * Hands the main window two page factories, keyed by ProjectPage. Each factory builds its page
 * with the given shell as owner, at the moment the shell asks for it.
 */
#include "designer/editors/EditorPages.h"

#include "designer/editors/frmProjectPlayer.h"
#include "designer/editors/frmProjectString.h"
#include "designer/shell/WindowFactories.h"

namespace gv {

void RegisterEditorPages() {
  RegisterProjectPage(ProjectPage::Player, [](frmShell& owner) { return new frmProjectPlayer(owner); });
  RegisterProjectPage(ProjectPage::String, [](frmShell& owner) { return new frmProjectString(owner); });
}

}  // namespace gv
