/*
 * Maps each of the four item resource kinds to a lambda. Given the shell, the lambda creates that
 * kind's wizard with the shell as its owner widget.
 */
#include "designer/wizards/items/ItemWizards.h"

#include "designer/shell/WindowFactories.h"
#include "designer/shell/frmShell.h"
#include "designer/wizards/items/frmWizCloth.h"
#include "designer/wizards/items/frmWizKeyItem.h"
#include "designer/wizards/items/frmWizUsableItem.h"
#include "designer/wizards/items/frmWizWeapon.h"

namespace gv {

void RegisterItemWizards() {
  RegisterWizard(ResourceKind::Weapon, [](frmShell& owner) { return new frmWizWeapon(&owner); });
  RegisterWizard(ResourceKind::Cloth, [](frmShell& owner) { return new frmWizCloth(&owner); });
  RegisterWizard(ResourceKind::UsableItem, [](frmShell& owner) { return new frmWizUsableItem(&owner); });
  RegisterWizard(ResourceKind::KeyItem, [](frmShell& owner) { return new frmWizKeyItem(&owner); });
}

}  // namespace gv
