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
  MakeLabel(this, "lblBattleStage", "참조할 스테이지  :", {8, 18, 136, 16});
  txtBattleStage = MakeField(this, "txtBattleStage", {8, 34, 114, 20});
  QPushButton* cmdBattleStage = MakeAskButton(this, "cmdBattleStage", {124, 34, 20, 20});
  MakeLabel(this, "lblBonusMoney", "군자금 :", {8, 60, 48, 16});
  txtBonusMoney = MakeField(this, "txtBonusMoney", {56, 58, 66, 20});
  QPushButton* cmdBonusMoney = MakeAskButton(this, "cmdBonusMoney", {124, 58, 20, 20});
  MakeLabel(this, "lblBonusExp", "경험치 :", {8, 84, 48, 16});
  txtBonusExp = MakeField(this, "txtBonusExp", {56, 82, 66, 20});
  QPushButton* cmdBonusExp = MakeAskButton(this, "cmdBonusExp", {124, 82, 20, 20});
  MakeLabel(this, "lblEnemyTeam", "적팀 :", {8, 108, 48, 16});
  txtEnemyTeam = MakeField(this, "txtEnemyTeam", {56, 106, 66, 20});
  QPushButton* cmdEnemyTeam = MakeAskButton(this, "cmdEnemyTeam", {124, 106, 20, 20});
  chkLevelFixed = MakeCheck(this, "chkLevelFixed", "LV고정", {8, 130, 62, 20});
  txtEnemyLevel = MakeField(this, "txtEnemyLevel", {72, 130, 50, 20});
  cmdEnemyLevel = MakeAskButton(this, "cmdEnemyLevel", {124, 130, 20, 20});

  QGroupBox* fraBattleNeeds = MakeFrame(this, "fraBattleNeeds", "승리조건의 설정", {148, 12, 118, 142});
  chkLeaderDead = MakeCheck(fraBattleNeeds, "chkLeaderDead", "중요 리더 타도", {4, 18, 112, 20});
  MakeLabel(fraBattleNeeds, "lblLimitTime", "제한시간/0=무제한 :", {4, 42, 114, 16});
  txtLimitTime = MakeField(fraBattleNeeds, "txtLimitTime", {4, 60, 84, 20});
  QPushButton* cmdLimitTime = MakeAskButton(fraBattleNeeds, "cmdLimitTime", {90, 60, 20, 20});
  optTime[0] = MakeOption(fraBattleNeeds, "optTime_0", "견디면 된다", {4, 92, 112, 20});
  optTime[1] = MakeOption(fraBattleNeeds, "optTime_1", "시간내 적 타도", {4, 114, 112, 20});

  fraStageMessage = new StageMessageFrame(this, editor_);
  fraStageMessage->setGeometry(4, 158, 262, 100);

  auto& s = editor_.Story();
  editor_.WireFileField(cmdBattleStage, txtBattleStage, ResourceKind::BattleStage,
                        [this, &s](const std::string& t) { s.SetBattleStageFile(X(), Y(), t); });
  editor_.WireFileField(cmdEnemyTeam, txtEnemyTeam, ResourceKind::Team,
                        [this, &s](const std::string& t) { s.SetBattleStageEnemyTeam(X(), Y(), t); });
  editor_.OnClick(chkLevelFixed, [this, &s] {
    s.SetBattleStageEnemyLevelFixed(X(), Y(), chkLevelFixed->isChecked() ? 1 : 0);
    ApplyLevelRule();
    editor_.Changing();
  });
  editor_.WireNumberField(
      cmdEnemyLevel, txtEnemyLevel, "고정 적팀 레벨의 지정 레벨", 1, 99, 1,
      [this, &s](std::int32_t v) { s.SetBattleStageEnemyTeamDesignateLevel(X(), Y(), CheckedByte(v)); });
  editor_.WireNumberField(cmdBonusExp, txtBonusExp, "승리했을 때에 얻는 경험치", 0, 999, 0,
                          [this, &s](std::int32_t v) { s.SetBattleStageBonusExp(X(), Y(), v); });
  editor_.WireNumberField(cmdBonusMoney, txtBonusMoney, "승리했을 때 얻을 수 있는 군자금", 0, 999999, 0,
                          [this, &s](std::int32_t v) { s.SetBattleStageBonusMoney(X(), Y(), v); });
  editor_.WireNumberField(cmdLimitTime, txtLimitTime, "제한 사이클 （1사이클=10페이즈 ）  ", 0, 99, 0,
                          [this, &s](std::int32_t v) {
                            s.SetBattleStageLimitTime(X(), Y(), CheckedByte(v));
                            ApplyTimeRule();
                          });
  editor_.OnClick(chkLeaderDead, [this, &s] {
    s.SetBattleStageCompleteLeaderDead(X(), Y(), chkLeaderDead->isChecked() ? 1 : 0);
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
  optTime[s.BattleStageTimeOver(X(), Y()) != 0 ? 1 : 0]->setChecked(true);
  ApplyLevelRule();
  ApplyTimeRule();
}

void BattleSceneFrame::ApplyLevelRule() {
  bool fixed = chkLevelFixed->isChecked();
  txtEnemyLevel->setEnabled(fixed);
  cmdEnemyLevel->setEnabled(fixed);
}

void BattleSceneFrame::ApplyTimeRule() {
  bool enabled = TrimFixedString(txtLimitTime->text().toStdString()) != "0" && !chkLeaderDead->isChecked();
  for (QRadioButton* option : optTime) option->setEnabled(enabled);
}

}  // namespace gv
