#pragma once
// The settings of a party-setting scene (type 8): for each of the hero
// party's 16 members a role change, joining or leaving and a level rise,
// shown one member at a time, and the key item the party acquires.
#include <array>
#include <cstdint>

#include "designer/editors/story/SceneFrame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace gv {

class PartySceneFrame : public SceneFrame {
  Q_OBJECT

 public:
  PartySceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption);

  // Member 1 shown, the list refilled, and the scene's key item.
  void Fill() override;
  // Shows member 1 to 16 of the selected scene.
  void ShowMemberChange(std::int16_t member);

 private:
  std::int16_t Member() const;
  void optRole_Click(int index);
  void chkJoin_Click(bool join);
  // A checked box keeps the other one disabled, unless both are checked
  // (as a damaged file may hold them): then either can be cleared.
  void ApplyJoinInterlock();

  QComboBox* cmbMember;
  std::array<QRadioButton*, 4> optRole{};
  QCheckBox* chkBeJoin;
  QCheckBox* chkBeNotJoin;
  QLineEdit* txtLevelUp;
  QLineEdit* txtTakeKeyItem;
};

}  // namespace gv
