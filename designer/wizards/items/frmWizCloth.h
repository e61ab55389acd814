#pragma once
// The armour wizard: one armour file (.clt) with its 24 x 24 icon as the
// companion. One page: name, description, price, the slot that may hold it,
// the movement, weight, evasion and defence modifiers, four elements and
// four resistances. It can be saved once it has a title and an icon.
#include <memory>

#include "designer/wizards/ComboField.h"
#include "designer/wizards/items/ItemWizardBase.h"
#include "resources/clsResCloth.h"

namespace gv {

class frmWizCloth : public ItemWizardBase {
  Q_OBJECT

 public:
  explicit frmWizCloth(QWidget* owner);

  const clsResCloth& Cloth() const { return cloth_; }

 protected:
  clsResBase& Resource() override { return cloth_; }
  void SetUpFields() override;
  void ShowObject() override;

 private:
  clsResCloth cloth_;
  std::unique_ptr<ComboField> equipType_;
};

}  // namespace gv
