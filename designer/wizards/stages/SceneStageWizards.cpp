/*
 * Registers two factories, each making its wizard with the shell window as owner. The picture
 * stage kind gets frmWizPictureStage, and the town stage kind gets frmWizAdventureStage.
 */
#include "designer/wizards/stages/SceneStageWizards.h"

#include "designer/shell/WindowFactories.h"
#include "designer/shell/frmShell.h"
#include "designer/wizards/stages/frmWizAdventureStage.h"
#include "designer/wizards/stages/frmWizPictureStage.h"

namespace gv {

void RegisterSceneStageWizards() {
  RegisterWizard(ResourceKind::PictureStage, [](frmShell& owner) { return new frmWizPictureStage(&owner); });
  RegisterWizard(ResourceKind::TownStage, [](frmShell& owner) { return new frmWizAdventureStage(&owner); });
}

}  // namespace gv
