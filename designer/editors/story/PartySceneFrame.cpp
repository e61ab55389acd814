/*
 * Edits one party member at a time. The member list picks which of the 16 members ShowMemberChange
 * loads into the role options, join boxes and level field. Each edit writes for the member that
 * Member() returns at that moment. The key item belongs to the scene, not to a member. Showing
 * values never writes: only user clicks and prompts store values and mark the project changed.
 */
#include "designer/editors/story/PartySceneFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Arith.h"
#include "designer/editors/story/SceneEditor.h"
#include "designer/editors/story/StoryControls.h"

namespace gv {
namespace {

constexpr int kMembers = 16;
const char* const kRoles[] = {"변경 없음", "노멀", "절대 참가", "게스트"};

}  // namespace

PartySceneFrame::PartySceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption)
    : SceneFrame(panel, editor, type, caption) {
  MakeLabel(this, "lblMember", "주인공 파티 소속 멤버의 변경 :", {8, 20, 250, 16});
  cmbMember = MakeList(this, "cmbMember", {8, 38, 130, 20});
  // The options form two columns of two: for example, i = 3 gives x 134 and y 90.
  for (int i = 0; i < 4; ++i)
    optRole[static_cast<std::size_t>(i)] =
        MakeOption(this, Indexed("optRole", i), kRoles[i], {8 + (i % 2) * 126, 68 + (i / 2) * 22, 122, 20});
  chkBeJoin = MakeCheck(this, "chkBeJoin", "파티에 참가", {8, 116, 122, 20});
  chkBeNotJoin = MakeCheck(this, "chkBeNotJoin", "파티를 이탈", {134, 116, 122, 20});
  FieldControls level = MakeFieldLine(this, {"LevelUp"}, "LV상승 :", {8, 148}, 58, 70);
  FieldControls key = MakeFieldUnderLabel(this, {"TakeKeyItem", -1, true}, "취득 키 아이템 :", {8, 184}, 252);
  txtLevelUp = level.box;
  txtTakeKeyItem = key.box;

  // Choosing whom to show is no edit: the project is not marked changed.
  QObject::connect(cmbMember, &QComboBox::activated, this, [this](int index) {
    // The list index is zero-based and members are one-based, so index 0 shows member 1.
    editor_.Run([this, index] { ShowMemberChange(static_cast<std::int16_t>(index + 1)); });
  });
  for (int i = 0; i < 4; ++i) editor_.OnClick(optRole[static_cast<std::size_t>(i)], [this, i] { optRole_Click(i); });
  editor_.OnClick(chkBeJoin, [this] { chkJoin_Click(true); });
  editor_.OnClick(chkBeNotJoin, [this] { chkJoin_Click(false); });
  auto& s = editor_.Story();
  editor_.WireNumberField(level.ask, txtLevelUp, "상승하는 레벨 ", 0, 99, 0,
                          [this, &s](std::int32_t v) { s.SetMemberLevelUp(X(), Y(), Member(), CheckedByte(v)); });
  auto storeKeyItem = [this, &s](const std::string& t) { s.SetTakeKeyItem(X(), Y(), t); };
  editor_.WireFileField(key.ask, txtTakeKeyItem, ResourceKind::KeyItem, storeKeyItem);
  editor_.WireClearButton(key.clear, txtTakeKeyItem, storeKeyItem);
}

std::int16_t PartySceneFrame::Member() const {
  int index = cmbMember->currentIndex();
  // An empty list, with index -1, falls back to member 1.
  return static_cast<std::int16_t>(index < 0 ? 1 : index + 1);
}

void PartySceneFrame::Fill() {
  // The list is rebuilt on every call and reset to member 1, so the shown member always matches
  // the list.
  cmbMember->clear();
  for (int m = 1; m <= kMembers; ++m) cmbMember->addItem(QString::fromUtf8("멤버No.") + QString::number(m));
  cmbMember->setCurrentIndex(0);
  ShowMemberChange(1);
  txtTakeKeyItem->setText(QString::fromStdString(editor_.Story().TakeKeyItem(X(), Y())));
}

void PartySceneFrame::ShowMemberChange(std::int16_t member) {
  const auto& s = editor_.Story();
  txtLevelUp->setText(QString::number(s.MemberLevelUp(X(), Y(), member)));
  chkBeJoin->setChecked(s.MemberBeJoin(X(), Y(), member) == 1);
  chkBeNotJoin->setChecked(s.MemberBeNotJoin(X(), Y(), member) == 1);
  ApplyJoinInterlock();
  // Tested in this order, a later match wins.
  int role = 0;
  // For example, normal and guest both stored as 1 shows the guest option; when none is set, the
  // no-change option is shown.
  if (s.MemberBeNormal(X(), Y(), member) == 1) role = 1;
  if (s.MemberBeMustJoin(X(), Y(), member) == 1) role = 2;
  if (s.MemberBeGuest(X(), Y(), member) == 1) role = 3;
  optRole[static_cast<std::size_t>(role)]->setChecked(true);
}

void PartySceneFrame::optRole_Click(int index) {
  auto& s = editor_.Story();
  std::int16_t m = Member();
  // All three flags are written, so at most one stays set; choosing no change (index 0) clears all
  // three.
  s.SetMemberBeNormal(X(), Y(), m, index == 1 ? 1 : 0);
  s.SetMemberBeMustJoin(X(), Y(), m, index == 2 ? 1 : 0);
  s.SetMemberBeGuest(X(), Y(), m, index == 3 ? 1 : 0);
  editor_.Changing();
}

void PartySceneFrame::chkJoin_Click(bool join) {
  auto& s = editor_.Story();
  if (join) {
    // The box already shows its new state when clicked fires, so isChecked gives the value to
    // store.
    s.SetMemberBeJoin(X(), Y(), Member(), chkBeJoin->isChecked() ? 1 : 0);
  } else {
    s.SetMemberBeNotJoin(X(), Y(), Member(), chkBeNotJoin->isChecked() ? 1 : 0);
  }
  ApplyJoinInterlock();
  editor_.Changing();
}

void PartySceneFrame::ApplyJoinInterlock() {
  bool join = chkBeJoin->isChecked();
  bool leave = chkBeNotJoin->isChecked();
  // Join alone disables leave and leave alone disables join; with both or neither checked, both
  // stay enabled.
  chkBeNotJoin->setEnabled(!join || leave);
  chkBeJoin->setEnabled(!leave || join);
}

}  // namespace gv
