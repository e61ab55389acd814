#pragma once
// The consumable item wizard: one consumable file (.ius) with its 24 x 24
// icon as the companion. One page: name, description, price, what using it
// does (force type, power, range, extent, how its hit is judged, whom it
// spares) and the three effects that show it. The height has no control and
// is kept as the file has it. It can be saved once it has a title and an
// icon.
#include <memory>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/ComboField.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/items/ItemWizardBase.h"
#include "resources/clsResUsableItem.h"

namespace gv {

class frmWizUsableItem : public ItemWizardBase {
  Q_OBJECT

 public:
  explicit frmWizUsableItem(QWidget* owner);

  const clsResUsableItem& Item() const { return item_; }

 protected:
  clsResBase& Resource() override { return item_; }
  void SetUpFields() override;
  void ShowObject() override;

 private:
  clsResUsableItem item_;
  std::unique_ptr<ComboField> forceType_;
  std::unique_ptr<ComboField> defType_;
  std::unique_ptr<CheckField> notUs_;
  std::unique_ptr<CheckField> notEnemy_;
  std::vector<LinkField*> effects_;
};

}  // namespace gv
