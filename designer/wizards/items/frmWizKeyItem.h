#pragma once
// The key item wizard: one key item file (.iky), with no icon and no
// companion. One page: name and description; the price has no field and is
// kept as the file has it. It can be saved as soon as it has a title, even
// before the first edit.
#include "designer/wizards/items/ItemWizardBase.h"
#include "resources/clsResKeyItem.h"

namespace gv {

class frmWizKeyItem : public ItemWizardBase {
  Q_OBJECT

 public:
  explicit frmWizKeyItem(QWidget* owner);

  const clsResKeyItem& KeyItem() const { return key_; }

 protected:
  clsResBase& Resource() override { return key_; }
  void SetUpFields() override;
  void ShowObject() override;

 private:
  clsResKeyItem key_;
};

}  // namespace gv
