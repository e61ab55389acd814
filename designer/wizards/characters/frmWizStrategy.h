#pragma once
// The strategy wizard: one strategy file (.stg), which keeps no companion.
// One page: for each of three grades a movement type, an action type and a
// target choice, the move-first flag and the description. The name, the
// move amount and the longest move have controls that are never shown: a
// loaded strategy keeps its values. It can be saved once it has a title.
#include <array>
#include <memory>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/ComboField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/TextField.h"
#include "designer/wizards/WizardFrame.h"
#include "resources/clsResStrategy.h"

namespace gv {

class frmWizStrategy : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizStrategy(QWidget* owner);

  const clsResStrategy& Strategy() const { return strategy_; }

 protected:
  clsResBase& Resource() override { return strategy_; }
  void SetUpFields() override;
  void ShowObject() override;

 private:
  clsResStrategy strategy_;
  TextField* name_ = nullptr;
  TextField* about_ = nullptr;
  NumberField* maxMove_ = nullptr;
  // Grades 1 to 3 at indices 0 to 2.
  std::array<std::unique_ptr<ComboField>, 3> moveType_;
  std::array<std::unique_ptr<ComboField>, 3> doType_;
  std::array<std::unique_ptr<ComboField>, 3> target_;
  std::unique_ptr<ComboField> move_;
  std::unique_ptr<CheckField> doFirst_;
};

}  // namespace gv
