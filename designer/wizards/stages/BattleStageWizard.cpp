/*
 * Registers a factory that makes a frmWizBattleStage, owned by the shell window, for battle stage
 * resources.
 */
#include "designer/wizards/stages/BattleStageWizard.h"

#include "designer/shell/WindowFactories.h"
#include "designer/shell/frmShell.h"
#include "designer/wizards/stages/frmWizBattleStage.h"

namespace gv {

void RegisterBattleStageWizard() {
  RegisterWizard(ResourceKind::BattleStage, [](frmShell& owner) { return new frmWizBattleStage(&owner); });
}

}  // namespace gv
