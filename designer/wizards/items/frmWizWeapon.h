#pragma once
// The weapon wizard: one weapon file (.wpn) with its 24 x 24 icon as the
// companion. One page: name, description, price, attack method, the weapon
// and magic modifiers, the speed modifier and the four elements. The range
// and height modifiers, the initial charge time, the two-handed flag and the
// ammunition have controls that are never shown: a new weapon gets its
// values, a loaded one keeps its own. It can be saved once it has a title
// and an icon.
#include <memory>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/ComboField.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/items/ItemWizardBase.h"
#include "resources/clsResWeapon.h"

namespace gv {

class frmWizWeapon : public ItemWizardBase {
  Q_OBJECT

 public:
  explicit frmWizWeapon(QWidget* owner);

  const clsResWeapon& Weapon() const { return weapon_; }

 protected:
  clsResBase& Resource() override { return weapon_; }
  void SetUpFields() override;
  void ShowObject() override;

 private:
  clsResWeapon weapon_;
  std::unique_ptr<ComboField> effectType_;
  std::unique_ptr<CheckField> equipType_;
  LinkField* bullet_ = nullptr;
};

}  // namespace gv
