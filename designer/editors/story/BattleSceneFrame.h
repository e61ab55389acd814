#pragma once
// The settings of a battle scene (type 1): the battle stage and the enemy
// team it plays, the enemy level, the victory's experience and war funds,
// the victory condition, and the pre-battle message pages.
#include <array>

#include "designer/editors/story/SceneFrame.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gv {

class StageMessageFrame;

class BattleSceneFrame : public SceneFrame {
  Q_OBJECT

 public:
  BattleSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption);

  // The settings and message page 1 of the selected scene.
  void Fill() override;
  StageMessageFrame& Messages() { return *fraStageMessage; }

 private:
  // The level field is enabled only while the level is fixed.
  void ApplyLevelRule();
  // The time options are enabled only with a time limit and without the
  // leader condition; the stored option stays as it is.
  void ApplyTimeRule();

  QLineEdit* txtBattleStage;
  QLineEdit* txtEnemyTeam;
  QLineEdit* txtBonusMoney;
  QLineEdit* txtBonusExp;
  QCheckBox* chkLevelFixed;
  QLineEdit* txtEnemyLevel;
  QPushButton* cmdEnemyLevel;
  QCheckBox* chkLeaderDead;
  QLineEdit* txtLimitTime;
  std::array<QRadioButton*, 2> optTime{};
  StageMessageFrame* fraStageMessage;
};

}  // namespace gv
