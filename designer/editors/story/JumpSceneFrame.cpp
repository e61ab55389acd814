/*
 * Builds the jump scene's settings controls and wires each one to a story property of the selected
 * scene. Every store reads X() and Y() when it runs, so an edit lands on the scene selected at
 * that moment. Fill only copies the stored values into the controls and triggers no store.
 */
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
  // The list index is later passed straight through as the stored byte, so item 7 stores the value
  // 7.
  for (const char* text : kValueTypes) cmbValue->addItem(QString::fromUtf8(text));
  FieldControls min = MakeFieldLine(this, {"Min"}, "최소치 :", {8, 68}, 58, 70);
  FieldControls max = MakeFieldLine(this, {"Max"}, "최대치 :", {8, 92}, 58, 70);
  FieldControls key = MakeFieldUnderLabel(this, {"KeyItem", -1, true}, "필수 키 아이템 :", {8, 124}, 252);
  FieldControls posX = MakeFieldLine(this, {"PosX"}, "좌표X :", {8, 176}, 58, 70);
  FieldControls posY = MakeFieldLine(this, {"PosY"}, "좌표Y :", {8, 200}, 58, 70);
  txtMin = min.box;
  txtMax = max.box;
  txtKeyItem = key.box;
  txtPosX = posX.box;
  txtPosY = posY.box;

  auto& s = editor_.Story();
  // activated fires only for a user's choice, so Fill's setCurrentIndex never writes back or marks
  // the project changed.
  QObject::connect(cmbValue, &QComboBox::activated, this, [this, &s](int index) {
    editor_.Run([this, &s, index] {
      s.SetGotoValueType(X(), Y(), static_cast<std::uint8_t>(index));
      editor_.Changing();
    });
  });
  // The prompt allows 0 to 9999, which fits the 16-bit minimum and maximum.
  editor_.WireNumberField(min.ask, txtMin, "유효한 최소수치", 0, 9999, 0,
                          [this, &s](std::int32_t v) { s.SetGotoMin(X(), Y(), CheckedInt16(v)); });
  editor_.WireNumberField(max.ask, txtMax, "유효한 최대수치", 0, 9999, 0,
                          [this, &s](std::int32_t v) { s.SetGotoMax(X(), Y(), CheckedInt16(v)); });
  // The coordinate ranges 0 to 31 and 0 to 8 match the columns and rows of the scene grid.
  editor_.WireNumberField(posX.ask, txtPosX, "이동장소의 좌표X", 0, 31, 0,
                          [this, &s](std::int32_t v) { s.SetGotoPositionX(X(), Y(), CheckedByte(v)); });
  editor_.WireNumberField(posY.ask, txtPosY, "이동장소의 좌표Y", 0, 8, 0,
                          [this, &s](std::int32_t v) { s.SetGotoPositionY(X(), Y(), CheckedByte(v)); });
  // One store is shared by the picker, drops and the clear button, so all three write the same
  // property.
  auto storeKeyItem = [this, &s](const std::string& t) { s.SetGotoKeyItem(X(), Y(), t); };
  editor_.WireFileField(key.ask, txtKeyItem, ResourceKind::KeyItem, storeKeyItem);
  editor_.WireClearButton(key.clear, txtKeyItem, storeKeyItem);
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
