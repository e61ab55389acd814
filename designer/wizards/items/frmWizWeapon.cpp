/*
 * Builds the weapon wizard's single page and binds every control to a getter and setter of
 * weapon_, so each field reads from and writes to that one resource. The constructor lays out the
 * name and description, the price, the attack-method combo, two columns of modifier rows, the four
 * element rows and then the hidden controls. Form_Load runs last, once every field exists.
 * SetUpFields gives a new weapon its starting values. ShowObject copies a loaded weapon's values
 * into the controls, the hidden ones included, so a loaded weapon keeps its own values for those.
 */
#include "designer/wizards/items/frmWizWeapon.h"

namespace gv {
namespace {

// The attack-method captions in combo order; SetUpFields selects the first one for a new weapon.
const std::vector<std::string> kAttackMethods = {"베기", "치기", "찌르기", "때리기", "쏘기", "방패"};

}  // namespace

frmWizWeapon::frmWizWeapon(QWidget* owner)
    : ItemWizardBase(owner, IconKind(ResourceKind::Weapon, "무기", 284, clsResWeapon::MaxResourceSize())) {
  setObjectName("frmWizWeapon");
  // These replace the base wizard's message texts for this window; they must be set before
  // Form_Load runs.
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.";
  Texts().playTip = "재생";
  Texts().missingSource = " 파일이 없습니다.";
  Texts().badSizeTail = "도트에 한합니다.";
  QWidget* page = Page(0);
  // Both text fields write straight into weapon_ through the bound setters; no separate copy is
  // kept.
  AddNameAndAbout(BindText(weapon_, &clsResWeapon::WeaponName, &clsResWeapon::SetWeaponName),
                  BindText(weapon_, &clsResWeapon::WeaponAbout, &clsResWeapon::SetWeaponAbout));
  AddPrice(BindNumber(weapon_, &clsResWeapon::WeaponPrice, &clsResWeapon::SetWeaponPrice), 4);
  // The caption and the combo placed at 26 share row 4 of the right column; the combo starts
  // kLabel pixels after the caption's column.
  AddCaption("lblEffectTypeTitle", "공격방법 :", kRight, 4);
  effectType_ = std::make_unique<ComboField>(
      *this, page, "EffectType", -1, kAttackMethods, std::vector<std::int32_t>{},
      BindNumber(weapon_, &clsResWeapon::WeaponEffectType, &clsResWeapon::SetWeaponEffectType));
  effectType_->cmb->setGeometry(kRight + kLabel, Row(4), 64, 20);

  const NumberRow weaponValues[] = {
      {"WpHIT", "무기명중률 :", 0, 90, 60, "무기 명중률의 수정치",
       BindNumber(weapon_, &clsResWeapon::WeaponWpHIT, &clsResWeapon::SetWeaponWpHIT), 60},
      {"WpATK", "무기위력 :", 0, 32, 10, "무기 위력의 수정치",
       BindNumber(weapon_, &clsResWeapon::WeaponWpATK, &clsResWeapon::SetWeaponWpATK), 10},
      {"WpDEF", "무기회피율 :", -50, 50, 5, "무기 회피율의 수정치",
       BindNumber(weapon_, &clsResWeapon::WeaponWpDEF, &clsResWeapon::SetWeaponWpDEF), 5},
      {"Speed", "속도수정 :", -3, 3, 0, "반응속도의 수정치",
       BindNumber(weapon_, &clsResWeapon::WeaponSpeed, &clsResWeapon::SetWeaponSpeed), 0}};
  const NumberRow magicValues[] = {
      {"MgHIT", "마법성공률 :", -50, 50, 0, "마법 성공률의 수정치",
       BindNumber(weapon_, &clsResWeapon::WeaponMgHIT, &clsResWeapon::SetWeaponMgHIT), 0},
      {"MgATK", "마법위력 :", -32, 32, 0, "마법 위력의 수정치",
       BindNumber(weapon_, &clsResWeapon::WeaponMgATK, &clsResWeapon::SetWeaponMgATK), 0},
      {"MgDEF", "마법회피율 :", -50, 50, 0, "마법 회피율의 수정치",
       BindNumber(weapon_, &clsResWeapon::WeaponMgDEF, &clsResWeapon::SetWeaponMgDEF), 0}};
  // Both columns start at row 5, so the two loops line up side by side. The four weapon rows take
  // rows 5 to 8 on the left, and the three magic rows take rows 5 to 7 on the right.
  int row = 5;
  for (const NumberRow& n : weaponValues) AddNumber(n, kLeft, row++);
  // The counter is reset so the magic column starts level with the weapon column, not below it.
  row = 5;
  for (const NumberRow& n : magicValues) AddNumber(n, kRight, row++);

  const char* elements[] = {"불의 속성 :", "땅의 속성 :", "물의 속성 :", "바람의 속성 :"};
  const NumberAccess elementAccess[] = {
      BindNumber(weapon_, &clsResWeapon::WeaponElementalFire, &clsResWeapon::SetWeaponElementalFire),
      BindNumber(weapon_, &clsResWeapon::WeaponElementalEarth, &clsResWeapon::SetWeaponElementalEarth),
      BindNumber(weapon_, &clsResWeapon::WeaponElementalWater, &clsResWeapon::SetWeaponElementalWater),
      BindNumber(weapon_, &clsResWeapon::WeaponElementalWind, &clsResWeapon::SetWeaponElementalWind)};
  // Even i goes left and odd i goes right, on row 9 + i / 2. Fire (0) is left of row 9, earth (1)
  // is right of row 9, water (2) is left of row 10 and wind (3) is right of row 10. The trailing i
  // is passed with the shared name "Elemental" to keep the four rows apart.
  for (int i = 0; i < 4; ++i)
    AddNumber({"Elemental", elements[i], -9, 9, 0, "속성의 수정치", elementAccess[i], 0, i},
              i % 2 == 0 ? kLeft : kRight, 9 + i / 2);

  // Never shown: this wizard leaves the range and height modifiers, the
  // initial charge time, the hands and the ammunition as they are.
  const NumberRow hidden[] = {{"Range", "사정 수정 :", 0, 9, 0, "사정 수정",
                               BindNumber(weapon_, &clsResWeapon::WeaponRange, &clsResWeapon::SetWeaponRange), 0},
                              {"Height", "고저차 수정 :", 0, 9, 0, "고저차 수정",
                               BindNumber(weapon_, &clsResWeapon::WeaponHeight, &clsResWeapon::SetWeaponHeight), 0},
                              {"Weight", "CT 초기수치 :", 0, 255, 20, "CT 초기수치",
                               BindNumber(weapon_, &clsResWeapon::WeaponWeight, &clsResWeapon::SetWeaponWeight), 20}};
  // All three rows are placed at the same spot, right column row 8, and then hidden, so the
  // overlap never shows.
  for (const NumberRow& n : hidden) AddNumber(n, kRight, 8)->SetVisible(false);
  equipType_ = std::make_unique<CheckField>(
      *this, page, "EquipType", "양손잡기",
      BindNumber(weapon_, &clsResWeapon::WeaponEquipType, &clsResWeapon::SetWeaponEquipType));
  // The check box is built like any other field, so it still takes part in set-up and showing, but
  // its box is never displayed.
  equipType_->chk->hide();
  bullet_ = AddField<LinkField>(page, FieldName{"Bullet", "탄환 :"}, ResourceKind::UsableItem, true, true,
                                BindText(weapon_, &clsResWeapon::WeaponBullet, &clsResWeapon::SetWeaponBullet));
  bullet_->SetVisible(false);
  // Runs after every field is built, because the set-up and show steps it leads to use all of
  // them.
  Form_Load();
}

void frmWizWeapon::SetUpFields() {
  // A new weapon starts with the hidden two-handed check ticked.
  equipType_->chk->setChecked(true);
  SetUpNameAndNumbers("（유저가 작성한 무기입니다）");
  // A new weapon has no ammunition linked.
  bullet_->Set("");
  effectType_->Select(0);
}

void frmWizWeapon::ShowObject() {
  // Each Show copies the loaded weapon's value into its control. This includes the hidden check
  // and link, so their values survive a save unchanged.
  equipType_->Show();
  effectType_->Show();
  ShowNameAndNumbers();
  bullet_->Show();
}

}  // namespace gv
