/*
 * Builds the consumable editor's single page on the item base, binding every control to item_. The
 * page holds the name, description, price and power, a force-type combo filled from
 * ForceTypeItems, range and extent, a hit-judgement combo, two spare flags and three links to
 * effect resources. The link fields are kept in effects_ so that SetUpFields and ShowObject can
 * loop over them. Form_Load runs last.
 */
#include "designer/wizards/items/frmWizUsableItem.h"

#include "designer/wizards/ForceTypes.h"

namespace gv {
frmWizUsableItem::frmWizUsableItem(QWidget* owner)
    : ItemWizardBase(owner, IconKind(ResourceKind::UsableItem, "소모품", 280, clsResUsableItem::MaxResourceSize())) {
  setObjectName("frmWizUsableItem");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.";
  Texts().playTip = "재생";
  Texts().missingSource = " 파일이 없습니다.";
  QWidget* page = Page(0);
  AddNameAndAbout(BindText(item_, &clsResUsableItem::ItemName, &clsResUsableItem::SetItemName),
                  BindText(item_, &clsResUsableItem::ItemAbout, &clsResUsableItem::SetItemAbout));
  AddPrice(BindNumber(item_, &clsResUsableItem::ItemPrice, &clsResUsableItem::SetItemPrice), 4);
  AddNumber({"PowerLevel", "위력 :", 1, 32, 1, "위력",
             BindNumber(item_, &clsResUsableItem::ItemForceLevel, &clsResUsableItem::SetItemForceLevel), 1},
            kRight, 4);

  AddCaption("lblForceTypeTitle", "영향종별 :", kLeft, 5);
  // Names and matching numbers are passed together here, unlike the judgement combo, which gets no
  // numbers.
  ForceTypeList forces = ForceTypeItems(false);
  forceType_ = std::make_unique<ComboField>(
      *this, page, "ForceType", -1, forces.names, forces.numbers,
      BindNumber(item_, &clsResUsableItem::ItemForceType, &clsResUsableItem::SetItemForceType));
  // Placed by hand beside its caption on row 5, 160 wide so that the longer force names fit.
  forceType_->cmb->setGeometry(kLeft + kLabel, Row(5), 160, 20);

  AddNumber({"Range", "사정거리 :", 0, 9, 0, "사정거리",
             BindNumber(item_, &clsResUsableItem::ItemRange, &clsResUsableItem::SetItemRange), 0},
            kLeft, 6);
  AddNumber({"Extent", "영향범위 :", 0, 9, 0, "영향범위",
             BindNumber(item_, &clsResUsableItem::ItemExtent, &clsResUsableItem::SetItemExtent), 0},
            kRight, 6);

  AddCaption("lblDefTypeTitle", "판정종별 :", kLeft, 7);
  defType_ = std::make_unique<ComboField>(
      *this, page, "DefType", -1, std::vector<std::string>{"회피불능", "무기로서 판정 ", "마법으로 판정 "},
      std::vector<std::int32_t>{},
      BindNumber(item_, &clsResUsableItem::ItemDefenseType, &clsResUsableItem::SetItemDefenseType));
  defType_->cmb->setGeometry(kLeft + kLabel, Row(7), 120, 20);

  // Each check box binds to a numeric flag in item_.
  notUs_ =
      std::make_unique<CheckField>(*this, page, "NotUs", "같은편에 영향 없음",
                                   BindNumber(item_, &clsResUsableItem::ItemNotUs, &clsResUsableItem::SetItemNotUs));
  notUs_->chk->setGeometry(kLeft, Row(8), 136, 20);
  notEnemy_ = std::make_unique<CheckField>(
      *this, page, "NotEnemy", "적에게 영향 없음",
      BindNumber(item_, &clsResUsableItem::ItemNotEnemy, &clsResUsableItem::SetItemNotEnemy));
  notEnemy_->chk->setGeometry(kRight, Row(8), 136, 20);

  // Lets one loop build the three effect links from a name, a caption and a text binding.
  struct Link {
    const char* name;
    const char* caption;
    TextAccess access;
  };
  const Link links[] = {
      {"EffectUser",
       "사용 이펙트 :", BindText(item_, &clsResUsableItem::ItemEffectUser, &clsResUsableItem::SetItemEffectUser)},
      {"EffectDisplay",
       "화면 이펙트 :", BindText(item_, &clsResUsableItem::ItemEffectDisplay, &clsResUsableItem::SetItemEffectDisplay)},
      {"EffectTarget",
       "대상 이펙트 :", BindText(item_, &clsResUsableItem::ItemEffectTarget, &clsResUsableItem::SetItemEffectTarget)}};
  // The links take rows 9, 10 and 11, in the order user, screen and target.
  int row = 9;
  for (const Link& l : links) {
    // Each link field refers to Effect resources and is stored so that it can be reset and shown
    // later.
    auto* f = AddField<LinkField>(page, FieldName{l.name, l.caption}, ResourceKind::Effect, true, true, l.access);
    f->Place(kLeft, Row(row++), 80, 140);
    effects_.push_back(f);
  }
  Form_Load();
}

void frmWizUsableItem::SetUpFields() {
  SetUpNameAndNumbers("（유저가 작성한 소모품입니다 ）");
  forceType_->Select(0);
  // Clearing a clear box writes nothing: the flags keep the new object's 0.
  notUs_->chk->setChecked(false);
  notEnemy_->chk->setChecked(false);
  defType_->Select(0);
  // Empties all three effect links.
  for (LinkField* f : effects_) f->SetText("");
}

void frmWizUsableItem::ShowObject() {
  ShowNameAndNumbers();
  forceType_->Show();
  notUs_->Show();
  notEnemy_->Show();
  defType_->Show();
  // Fills each effect link from item_.
  for (LinkField* f : effects_) f->Show();
}

}  // namespace gv
