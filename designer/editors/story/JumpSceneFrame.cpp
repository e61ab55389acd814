#include "designer/editors/story/JumpSceneFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Arith.h"
#include "designer/editors/story/SceneEditor.h"
#include "designer/editors/story/StoryControls.h"

namespace gv {
namespace {

// In the order of the stored value types.
const char* const kValueTypes[] = {"(참조없음)",       "파티의 평균 레벨", "파티의 종합 레벨",
                                   "파티의 최대 레벨", "파티의 최소 레벨", "파티의 군자금 ",
                                   "파티의 생존자수 ", "리더의 레벨",      "램덤（0∼99）"};

}  // namespace

JumpSceneFrame::JumpSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption)
    : SceneFrame(panel, editor, type, caption) {
  MakeLabel(this, "lblValue", "참조할 요소  :", {8, 20, 250, 16});
  cmbValue = MakeList(this, "cmbValue", {8, 38, 170, 20});
  for (const char* text : kValueTypes) cmbValue->addItem(QString::fromUtf8(text));
  MakeLabel(this, "lblMin", "최소치 :", {8, 70, 56, 16});
  txtMin = MakeField(this, "txtMin", {66, 68, 70, 20});
  QPushButton* cmdMin = MakeAskButton(this, "cmdMin", {138, 68, 22, 20});
  MakeLabel(this, "lblMax", "최대치 :", {8, 94, 56, 16});
  txtMax = MakeField(this, "txtMax", {66, 92, 70, 20});
  QPushButton* cmdMax = MakeAskButton(this, "cmdMax", {138, 92, 22, 20});
  MakeLabel(this, "lblKeyItem", "필수 키 아이템 :", {8, 124, 250, 16});
  txtKeyItem = MakeField(this, "txtKeyItem", {8, 142, 204, 20});
  QPushButton* delKeyItem = MakeClearButton(this, "delKeyItem", {214, 142, 22, 20});
  QPushButton* cmdKeyItem = MakeAskButton(this, "cmdKeyItem", {238, 142, 22, 20});
  MakeLabel(this, "lblPosX", "좌표X :", {8, 178, 56, 16});
  txtPosX = MakeField(this, "txtPosX", {66, 176, 70, 20});
  QPushButton* cmdPosX = MakeAskButton(this, "cmdPosX", {138, 176, 22, 20});
  MakeLabel(this, "lblPosY", "좌표Y :", {8, 202, 56, 16});
  txtPosY = MakeField(this, "txtPosY", {66, 200, 70, 20});
  QPushButton* cmdPosY = MakeAskButton(this, "cmdPosY", {138, 200, 22, 20});

  auto& s = editor_.Story();
  QObject::connect(cmbValue, &QComboBox::activated, this, [this, &s](int index) {
    editor_.Run([this, &s, index] {
      s.SetGotoValueType(X(), Y(), static_cast<std::uint8_t>(index));
      editor_.Changing();
    });
  });
  editor_.WireNumberField(cmdMin, txtMin, "유효한 최소수치", 0, 9999, 0,
                          [this, &s](std::int32_t v) { s.SetGotoMin(X(), Y(), CheckedInt16(v)); });
  editor_.WireNumberField(cmdMax, txtMax, "유효한 최대수치", 0, 9999, 0,
                          [this, &s](std::int32_t v) { s.SetGotoMax(X(), Y(), CheckedInt16(v)); });
  editor_.WireNumberField(cmdPosX, txtPosX, "이동장소의 좌표X", 0, 31, 0,
                          [this, &s](std::int32_t v) { s.SetGotoPositionX(X(), Y(), CheckedByte(v)); });
  editor_.WireNumberField(cmdPosY, txtPosY, "이동장소의 좌표Y", 0, 8, 0,
                          [this, &s](std::int32_t v) { s.SetGotoPositionY(X(), Y(), CheckedByte(v)); });
  auto storeKeyItem = [this, &s](const std::string& t) { s.SetGotoKeyItem(X(), Y(), t); };
  editor_.WireFileField(cmdKeyItem, txtKeyItem, ResourceKind::KeyItem, storeKeyItem);
  editor_.WireClearButton(delKeyItem, txtKeyItem, storeKeyItem);
}

void JumpSceneFrame::Fill() {
  const auto& s = editor_.Story();
  cmbValue->setCurrentIndex(s.GotoValueType(X(), Y()));
  txtMin->setText(QString::number(s.GotoMin(X(), Y())));
  txtMax->setText(QString::number(s.GotoMax(X(), Y())));
  txtKeyItem->setText(QString::fromStdString(s.GotoKeyItem(X(), Y())));
  txtPosX->setText(QString::number(s.GotoPositionX(X(), Y())));
  txtPosY->setText(QString::number(s.GotoPositionY(X(), Y())));
}

}  // namespace gv
