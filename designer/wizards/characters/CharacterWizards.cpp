/*
 * Registers one factory per character wizard (the Team, Unit, Job and Strategy kinds) under its
 * resource kind. Each factory makes that wizard as a window owned by the main window it is given.
 */
#include "designer/wizards/characters/CharacterWizards.h"

#include "designer/shell/WindowFactories.h"
#include "designer/shell/frmShell.h"
#include "designer/wizards/characters/frmWizJob.h"
#include "designer/wizards/characters/frmWizStrategy.h"
#include "designer/wizards/characters/frmWizTeam.h"
#include "designer/wizards/characters/frmWizUnit.h"

namespace gv {

void RegisterCharacterWizards() {
  RegisterWizard(ResourceKind::Team, [](frmShell& owner) { return new frmWizTeam(&owner); });
  RegisterWizard(ResourceKind::Unit, [](frmShell& owner) { return new frmWizUnit(&owner); });
  RegisterWizard(ResourceKind::Job, [](frmShell& owner) { return new frmWizJob(&owner); });
  RegisterWizard(ResourceKind::Strategy, [](frmShell& owner) { return new frmWizStrategy(&owner); });
}

}  // namespace gv
