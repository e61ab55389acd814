#pragma once
// The enemy team wizard: one enemy team file (.atm) with the picture of its
// information window, 360 x 104, as the companion. Two tabs: general (the
// description and the picture) and members (six of the eight members, one
// at a time: the unit, its chance to join, its danger threshold, its three
// strategies and whether it gets a random name). Members 7 and 8 and the
// hidden properties keep the values of a new team or of the loaded file.
// The team can be saved once it has a title, a picture and a unit for
// member 1.
#include <cstdint>
#include <memory>
#include <vector>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/TextField.h"
#include "designer/wizards/WizardFrame.h"
#include "resources/clsResTeam.h"

namespace gv {

class frmWizTeam : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizTeam(QWidget* owner);

  const clsResTeam& Team() const { return team_; }

 protected:
  clsResBase& Resource() override { return team_; }
  void SetUpFields() override;
  void ShowObject() override;
  bool SaveAllowed() override;
  // Member CurrentSubPage + 1.
  void ShowSubPage() override;

 private:
  void BuildMemberPage();
  std::int16_t Member() const { return static_cast<std::int16_t>(CurrentSubPage + 1); }

  clsResTeam team_;
  TextField* name_ = nullptr;
  TextField* about_ = nullptr;
  LinkField* unit_ = nullptr;
  NumberField* joinPercent_ = nullptr;
  std::vector<WizardField*> memberFields_;
  std::unique_ptr<CheckField> randomName_;
  std::unique_ptr<CheckField> notJoin_;
};

}  // namespace gv
