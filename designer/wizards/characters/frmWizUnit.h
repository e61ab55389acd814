#pragma once
// The unit wizard: one unit file (.unt) with its 56 x 64 picture as the
// companion. Four tabs: general (name, description, sex, base values, the
// picture), ability details (weapon and magic rates, elements,
// resistances), equipment (weapons, armour, consumables by file title) and
// classes (eight class slots shown one at a time, the initial class, the
// fixed graphic). The unit can be saved once it has a title, a picture and
// a class in slot 1 and in its initial slot.
#include <QRadioButton>
#include <cstdint>
#include <utility>
#include <vector>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/ComboField.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/TextField.h"
#include "designer/wizards/WizardFrame.h"
#include "resources/clsResUnit.h"

class QLabel;

namespace gv {

class frmWizUnit : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizUnit(QWidget* owner);

  // Makes the shown slot (CurrentSubPage + 1) the initial class.
  void optSelectedJob_Click();

  const clsResUnit& Unit() const { return unit_; }

  QRadioButton* optSelectedJob;

 protected:
  clsResBase& Resource() override { return unit_; }
  void SetUpFields() override;
  void ShowObject() override;
  bool SaveAllowed() override;
  // Class slot CurrentSubPage + 1.
  void ShowSubPage() override;

 private:
  void BuildGeneralPage();
  void BuildAbilityPage();
  void BuildEquipmentPage();
  void BuildClassPage();
  // Sets the button as the window does: being set runs its click.
  void SetSelectedJobButton(bool on);
  std::int16_t Slot() const { return static_cast<std::int16_t>(CurrentSubPage + 1); }

  clsResUnit unit_;
  TextField* name_ = nullptr;
  TextField* about_ = nullptr;
  NumberField* level_ = nullptr;
  LinkField* defaultAI_ = nullptr;
  std::vector<LinkField*> equipment_;
  LinkField* job_ = nullptr;
  NumberField* needLevel_ = nullptr;
  std::unique_ptr<ComboField> sex_;
  std::unique_ptr<CheckField> graphicFixed_;
  QLabel* lblSex = nullptr;
};

}  // namespace gv
