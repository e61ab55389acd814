/*
 * Builds the enemy team wizard: a general tab with the description and the information-window
 * picture, and a member tab that edits one member at a time. Every member field binds through
 * Member(), which is CurrentSubPage + 1 at the moment of each call, so the same controls read and
 * write whichever member's sub-page button is selected, and ShowSubPage refreshes them on each
 * change. SaveAllowed requires a title, a picture source and a unit for member 1.
 */
#include "designer/wizards/characters/frmWizTeam.h"

#include <QCheckBox>
#include <QPushButton>

#include "common/Functions.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ImageBox.h"

namespace gv {
namespace {

constexpr int kPageWidth = 292;
// Of the eight members the wizard edits the first six.
constexpr int kShownMembers = 6;

WizardKind TeamKind() {
  WizardKind k = WizardKind::Of(ResourceKind::Team, "적 팀", {"전반", "멤버"}, kPageWidth, 224);
  // The information-window picture is 360 x 104; the size limit comes from
  // clsResTeam::MaxResourceSize.
  k.UseBitmap(360, 104, clsResTeam::MaxResourceSize(), "정보윈도우의 그래픽 :");
  // Tab 1 is the member tab, the one whose sub-pages step through the members.
  k.subPageTab = 1;
  k.changedOnlyWhenSavable = true;
  return k;
}

}  // namespace

frmWizTeam::frmWizTeam(QWidget* owner) : WizardFrame(owner, TeamKind()) {
  setObjectName("frmWizTeam");
  Texts().fixedRefusal = "이 파일은 고칠수 없습니다   ";
  Texts().sourceMarker = "(설명마침)";
  Texts().saveTip = "갱신";
  Texts().playTip = "재생";
  Texts().missingSource = " 파일이 없습니다.";
  Texts().tooLargeCaption = "파일 선택 ";
  Texts().importFailedCaption = "파일 선택 ";

  QWidget* page = Page(0);
  PlaceTitleRow(8, 8, 56, 190);
  about_ = AddField<TextField>(page, FieldName{"About", "설명 :"}, true, TextSpec{TextLimit::Bytes, 64, "적 팀의 설명"},
                               BindText(team_, &clsResTeam::TeamAbout, &clsResTeam::SetTeamAbout));
  about_->Place(8, 32, 56, 168);
  lblSourcePathTitle->setGeometry(8, 60, 200, 14);
  txtSourcePath->setGeometry(8, 76, 244, 20);
  cmdSourcePath->setGeometry(254, 76, 20, 20);
  // With stretching on, the 360 x 104 picture is scaled into this 244 x 74 box.
  imgSource->setGeometry(8, 104, 244, 74);
  imgSource->SetStretch(true);
  // Never shown: this wizard leaves the team's name as it is.
  name_ = AddField<TextField>(page, FieldName{"Name", "호칭 :"}, false, TextSpec{TextLimit::Chars, 8, "적 팀의 호칭"},
                              BindText(team_, &clsResTeam::TeamName, &clsResTeam::SetTeamName));
  name_->SetVisible(false);
  BuildMemberPage();
  Form_Load();
}

void frmWizTeam::BuildMemberPage() {
  QWidget* page = Page(1);
  // Six buttons, each (292 - 12) / 6 = 46 pixels wide.
  MakeSubPageButtons(8, kShownMembers, (kPageWidth - 12) / kShownMembers);
  // Member() is read on every get and set, not when the field is bound, so switching the sub-page
  // redirects every member binding at once.
  auto member = [this] { return Member(); };

  unit_ = AddField<LinkField>(page, FieldName{"Unit", "유닛 :"}, ResourceKind::Unit, true, true,
                              BindText(team_, &clsResTeam::MemberUnit, &clsResTeam::SetMemberUnit, member));
  unit_->Place(8, 36, 110, 120);
  joinPercent_ = AddField<NumberField>(
      page, FieldName{"JoinPercent", "참가확률 :"}, NumberSpec{NumberCheck::Integer, 0, 100, 50, "참가확률"},
      BindNumber(team_, &clsResTeam::MemberJoinPercent, &clsResTeam::SetMemberJoinPercent, member));
  joinPercent_->Place(8, 60, 110, 40);
  auto* danger = AddField<NumberField>(
      page, FieldName{"DangerHPPercent", "위기 HP% :"},
      NumberSpec{NumberCheck::Integer, 1, 99, 33, "위기라고 판단하는 HP의 확률"},
      BindNumber(team_, &clsResTeam::MemberDangerHPPercent, &clsResTeam::SetMemberDangerHPPercent, member));
  danger->Place(8, 84, 110, 40);
  struct Link {
    const char* name;
    const char* caption;
    TextAccess access;
  };
  const Link strategies[] = {
      {"DefaultStrategy", "통상의 전략 :",
       BindText(team_, &clsResTeam::MemberStrategyDefault, &clsResTeam::SetMemberStrategyDefault, member)},
      {"SelfDangerStrategy", "자신이 위기시 전략 :",
       BindText(team_, &clsResTeam::MemberStrategySelfDanger, &clsResTeam::SetMemberStrategySelfDanger, member)},
      {"FriendDangerStrategy", "우군이 위기시 전략 :",
       BindText(team_, &clsResTeam::MemberStrategyFriendDanger, &clsResTeam::SetMemberStrategyFriendDanger, member)}};
  // The three strategy links land at y 108, 132 and 156, and the random-name box at 180 + 2 = 182.
  int y = 108;
  // Every field ShowSubPage must refresh for the newly selected member goes in this list, the
  // hidden level and last message included; randomName_ and notJoin_ are owned apart and refreshed
  // by their own calls.
  memberFields_ = {unit_, joinPercent_, danger};
  for (const Link& l : strategies) {
    auto* f = AddField<LinkField>(page, FieldName{l.name, l.caption}, ResourceKind::Strategy, true, true, l.access);
    f->Place(8, y, 110, 120);
    memberFields_.push_back(f);
    y += 24;
  }
  randomName_ = std::make_unique<CheckField>(
      *this, page, "RandomName", "호칭 랜덤 결정",
      BindNumber(team_, &clsResTeam::MemberRandomName, &clsResTeam::SetMemberRandomName, member));
  randomName_->chk->setGeometry(8, y + 2, 200, 20);

  // Never shown: the member's level, last words and staying out keep their values.
  auto* fixedLevel = AddField<NumberField>(
      page, FieldName{"FixedLevel", "등장시의 레벨  :"}, NumberSpec{NumberCheck::Integer, 0, 99, 0, "등장시의 레벨"},
      BindNumber(team_, &clsResTeam::MemberFixedLevel, &clsResTeam::SetMemberFixedLevel, member));
  fixedLevel->SetVisible(false);
  auto* lostMessage = AddField<TextField>(
      page, FieldName{"LostMessage", "사망시의 메시지 :"}, true, TextSpec{TextLimit::Bytes, 48, "사망시의 메시지"},
      BindText(team_, &clsResTeam::MemberLastMessage, &clsResTeam::SetMemberLastMessage, member));
  lostMessage->SetVisible(false);
  memberFields_.push_back(fixedLevel);
  memberFields_.push_back(lostMessage);
  notJoin_ = std::make_unique<CheckField>(
      *this, page, "NotJoin", "팀에 미참가",
      BindNumber(team_, &clsResTeam::MemberNotJoin, &clsResTeam::SetMemberNotJoin, member));
  // Hidden, yet ShowSubPage still calls Show on it, so it follows each selected member.
  notJoin_->chk->hide();
}

void frmWizTeam::SetUpFields() {
  name_->Set("Untitled");
  // A new team starts with a placeholder description built around the resource caption given in
  // TeamKind.
  about_->Set(std::string("（유저가 작성한 ") + "적 팀" + "입니다）");
}

void frmWizTeam::ShowObject() {
  // The members reach the member tab when it is opened.
  name_->Show();
  about_->Show();
}

bool frmWizTeam::SaveAllowed() {
  // Member 1's unit is trimmed first, so a value that trims to nothing counts as no unit and
  // blocks saving.
  return !Title().empty() && !SourceText().empty() && !TrimFixedString(team_.MemberUnit(1)).empty();
}

void frmWizTeam::ShowSubPage() {
  // Each Show goes through the Member()-bound accessors, so the fields show the member whose
  // button is now selected.
  for (WizardField* f : memberFields_) f->Show();
  // Member 1 keeps its join percentage, and its unit can be replaced but not removed.
  unit_->del->setEnabled(Member() > 1);
  // The join chance of member 1 stays as it is, while members 2 to 6 can change theirs.
  joinPercent_->SetEnabled(Member() > 1);
  randomName_->Show();
  notJoin_->Show();
}

}  // namespace gv
