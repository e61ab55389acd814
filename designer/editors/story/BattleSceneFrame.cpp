/*
 * Builds the editor frame for a battle scene. The controls are the stage file, win bonuses, enemy
 * team, a fixed enemy level, the victory conditions, and an embedded stage-message frame. Each
 * control writes its value into the editor's story at the scene's X() and Y() as soon as it is
 * edited. Fill reads every value back for the scene shown, then applies two rules. One rule
 * enables the level fields only while the level is fixed. The other enables the time options only
 * while a limit exists and no leader is required.
 */
#include "designer/editors/story/BattleSceneFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Arith.h"
#include "common/Functions.h"
#include "designer/editors/story/SceneEditor.h"
#include "designer/editors/story/StageMessageFrame.h"
#include "designer/editors/story/StoryControls.h"

namespace gv {

BattleSceneFrame::BattleSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption)
    : SceneFrame(panel, editor, type, caption) {
  FieldControls stage = MakeFieldUnderLabel(this, {"BattleStage"}, "참조할 스테이지  :", {8, 16}, 138);
  FieldControls money = MakeFieldLine(this, {"BonusMoney"}, "군자금 :", {8, 58}, 48, 66);
  FieldControls exp = MakeFieldLine(this, {"BonusExp"}, "경험치 :", {8, 82}, 48, 66);
  FieldControls team = MakeFieldLine(this, {"EnemyTeam"}, "적팀 :", {8, 106}, 48, 66);
  txtBattleStage = stage.box;
  txtBonusMoney = money.box;
  txtBonusExp = exp.box;
  txtEnemyTeam = team.box;
  chkLevelFixed = MakeCheck(this, "chkLevelFixed", "LV고정", {8, 130, 62, 20});
  txtEnemyLevel = MakeField(this, "txtEnemyLevel", {72, 130, 50, 20});
  cmdEnemyLevel = MakeAskButton(this, "cmdEnemyLevel", {124, 130, 22, 20});

  QGroupBox* fraBattleNeeds = MakeFrame(this, "fraBattleNeeds", "승리조건의 설정", {148, 12, 118, 142});
  chkLeaderDead = MakeCheck(fraBattleNeeds, "chkLeaderDead", "중요 리더 타도", {4, 18, 112, 20});
  FieldControls limit = MakeFieldUnderLabel(fraBattleNeeds, {"LimitTime"}, "제한시간/0=무제한 :", {4, 42}, 110);
  txtLimitTime = limit.box;
  optTime[0] = MakeOption(fraBattleNeeds, "optTime_0", "견디면 된다", {4, 92, 112, 20});
  optTime[1] = MakeOption(fraBattleNeeds, "optTime_1", "시간내 적 타도", {4, 114, 112, 20});

  // The message frame sits below both columns, from y 158, and shares the same scene editor.
  fraStageMessage = new StageMessageFrame(this, editor_);
  fraStageMessage->setGeometry(4, 158, 262, 100);

  // The handlers capture only the story. They read X() and Y() when they run, so one frame serves
  // whichever scene is currently shown.
  auto& s = editor_.Story();
  editor_.WireFileField(stage.ask, txtBattleStage, ResourceKind::BattleStage,
                        [this, &s](const std::string& t) { s.SetBattleStageFile(X(), Y(), t); });
  editor_.WireFileField(team.ask, txtEnemyTeam, ResourceKind::Team,
                        [this, &s](const std::string& t) { s.SetBattleStageEnemyTeam(X(), Y(), t); });
  editor_.OnClick(chkLevelFixed, [this, &s] {
    s.SetBattleStageEnemyLevelFixed(X(), Y(), chkLevelFixed->isChecked() ? 1 : 0);
    // The level box and its button follow the checkbox at once.
    ApplyLevelRule();
    editor_.Changing();
  });
  editor_.WireNumberField(
      cmdEnemyLevel, txtEnemyLevel, "고정 적팀 레벨의 지정 레벨", 1, 99, 1,
      [this, &s](std::int32_t v) { s.SetBattleStageEnemyTeamDesignateLevel(X(), Y(), CheckedByte(v)); });
  editor_.WireNumberField(exp.ask, txtBonusExp, "승리했을 때에 얻는 경험치", 0, 999, 0,
                          [this, &s](std::int32_t v) { s.SetBattleStageBonusExp(X(), Y(), v); });
  editor_.WireNumberField(money.ask, txtBonusMoney, "승리했을 때 얻을 수 있는 군자금", 0, 999999, 0,
                          [this, &s](std::int32_t v) { s.SetBattleStageBonusMoney(X(), Y(), v); });
  editor_.WireNumberField(limit.ask, txtLimitTime, "제한 사이클 （1사이클=10페이즈 ）  ", 0, 99, 0,
                          [this, &s](std::int32_t v) {
                            s.SetBattleStageLimitTime(X(), Y(), CheckedByte(v));
                            ApplyTimeRule();
                          });
  editor_.OnClick(chkLeaderDead, [this, &s] {
    s.SetBattleStageCompleteLeaderDead(X(), Y(), chkLeaderDead->isChecked() ? 1 : 0);
    // Requiring the leader's defeat disables both time options, whatever the limit.
    ApplyTimeRule();
    editor_.Changing();
  });
  for (QRadioButton* option : optTime)
    editor_.OnClick(option, [this, &s] {
      s.SetBattleStageTimeOver(X(), Y(), optTime[0]->isChecked() ? 0 : 1);
      editor_.Changing();
    });
}

void BattleSceneFrame::Fill() {
  const auto& s = editor_.Story();
  txtBattleStage->setText(QString::fromStdString(s.BattleStageFile(X(), Y())));
  txtBonusMoney->setText(QString::number(s.BattleStageBonusMoney(X(), Y())));
  txtBonusExp->setText(QString::number(s.BattleStageBonusExp(X(), Y())));
  txtEnemyTeam->setText(QString::fromStdString(s.BattleStageEnemyTeam(X(), Y())));
  chkLevelFixed->setChecked(s.BattleStageEnemyLevelFixed(X(), Y()) == 1);
  txtEnemyLevel->setText(QString::number(s.BattleStageEnemyTeamDesignateLevel(X(), Y())));
  fraStageMessage->ShowStageMessage(1);
  txtLimitTime->setText(QString::number(s.BattleStageLimitTime(X(), Y())));
  chkLeaderDead->setChecked(s.BattleStageCompleteLeaderDead(X(), Y()) == 1);
  // Any non-zero stored value selects the second option.
  optTime[s.BattleStageTimeOver(X(), Y()) != 0 ? 1 : 0]->setChecked(true);
  // The rules run last, after every box and check reflects the scene.
  ApplyLevelRule();
  ApplyTimeRule();
}

void BattleSceneFrame::ApplyLevelRule() {
  bool fixed = chkLevelFixed->isChecked();
  txtEnemyLevel->setEnabled(fixed);
  cmdEnemyLevel->setEnabled(fixed);
}

void BattleSceneFrame::ApplyTimeRule() {
  // The stored limit: the box shows it only once the number field has stored it.
  bool enabled = editor_.Story().BattleStageLimitTime(X(), Y()) != 0 && !chkLeaderDead->isChecked();
  for (QRadioButton* option : optTime) option->setEnabled(enabled);
}

}  // namespace gv
