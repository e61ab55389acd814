/*
 * Builds the armour editor's single page on the item wizard base. Each control is created with a
 * getter and setter pair bound to cloth_, so edits reach the record through those bindings rather
 * than through code in this file. The constructor lays out the name, description, price, the slot
 * combo, six modifier rows and eight element and resistance rows. It calls Form_Load only after
 * every field exists. SetUpFields resets the fields for a new record, and ShowObject fills them
 * from a loaded one.
 */
#include "designer/wizards/items/frmWizCloth.h"

namespace gv {

frmWizCloth::frmWizCloth(QWidget* owner)
    : ItemWizardBase(owner, IconKind(ResourceKind::Cloth, "방어기구", 280, clsResCloth::MaxResourceSize())) {
  setObjectName("frmWizCloth");
  // These overrides change only the messages named here; the trailing spaces are part of the
  // strings.
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.  ";
  Texts().missingSource = " 은 없습니다.";
  Texts().badSizeLead = "사용 가능한 그림은, 가로 ";
  Texts().closeQuestionLead = " 파일의 내용이 변경되었습니다.";
  QWidget* page = Page(0);
  AddNameAndAbout(BindText(cloth_, &clsResCloth::ClothName, &clsResCloth::SetClothName),
                  BindText(cloth_, &clsResCloth::ClothAbout, &clsResCloth::SetClothAbout));
  AddPrice(BindNumber(cloth_, &clsResCloth::ClothPrice, &clsResCloth::SetClothPrice), 4);
  AddCaption("lblEquipTypeTitle", "장비장소(E) :", kRight, 4);
  // The three slot choices get no separate number list, unlike a combo filled with names and
  // numbers.
  equipType_ = std::make_unique<ComboField>(
      *this, page, "EquipType", -1, std::vector<std::string>{"동체", "그 외 ", "양쪽"}, std::vector<std::int32_t>{},
      BindNumber(cloth_, &clsResCloth::ClothEquipType, &clsResCloth::SetClothEquipType));
  // The combo is placed by hand beside its caption: x is kRight plus the label width, and y is the
  // top of row 4.
  equipType_->cmb->setGeometry(kRight + kLabel, Row(4), 64, 20);

  // Left: movement, weapon evasion, weapon defence; right: weight and the magic values.
  const NumberRow left[] = {{"Move", "이동력수정 :", -3, 3, 0, "이동력의 수정치",
                             BindNumber(cloth_, &clsResCloth::ClothMove, &clsResCloth::SetClothMove), 0},
                            {"WpDEF", "무기회피율 :", -50, 50, 5, "무기 회피율의 수정치",
                             BindNumber(cloth_, &clsResCloth::ClothWpDEF, &clsResCloth::SetClothWpDEF), 5},
                            {"WpPRT", "무기방어력 :", 0, 32, 5, "무기 방어력의 수정치",
                             BindNumber(cloth_, &clsResCloth::ClothWpPRT, &clsResCloth::SetClothWpPRT), 5}};
  const NumberRow right[] = {{"Weight", "중량 :", -3, 3, 0, "중량  (반응속도의 마이너스 수정치)",
                              BindNumber(cloth_, &clsResCloth::ClothWeight, &clsResCloth::SetClothWeight), 0},
                             {"MgDEF", "마법회피율 :", -50, 50, 0, "마법 회피율의 수정치",
                              BindNumber(cloth_, &clsResCloth::ClothMgDEF, &clsResCloth::SetClothMgDEF), 0},
                             {"MgPRT", "마법방어력 :", 0, 32, 0, "마법 방어력의 수정치",
                              BindNumber(cloth_, &clsResCloth::ClothMgPRT, &clsResCloth::SetClothMgPRT), 0}};
  // Both columns have three rows, so one loop places left[i] and right[i] side by side on rows 5,
  // 6 and 7.
  for (int i = 0; i < 3; ++i) {
    AddNumber(left[i], kLeft, 5 + i);
    AddNumber(right[i], kRight, 5 + i);
  }

  // The elements in the left column, the resistances in the right.
  const char* elements[] = {"불의 속성 :", "땅의 속성 :", "물의 속성 :", "바람의 속성 :"};
  // Parallel to elements: index i of both arrays describes the same row, so the two orders must
  // stay matched.
  const NumberAccess elementAccess[] = {
      BindNumber(cloth_, &clsResCloth::ClothElementalFire, &clsResCloth::SetClothElementalFire),
      BindNumber(cloth_, &clsResCloth::ClothElementalEarth, &clsResCloth::SetClothElementalEarth),
      BindNumber(cloth_, &clsResCloth::ClothElementalWater, &clsResCloth::SetClothElementalWater),
      BindNumber(cloth_, &clsResCloth::ClothElementalWind, &clsResCloth::SetClothElementalWind)};
  const char* resists[] = {"독저항 :", "수면저항 :", "마비저항 :", "착란저항 :"};
  // Parallel to resists in the same way: the caption at index i is shown with the accessor at
  // index i.
  const NumberAccess resistAccess[] = {
      BindNumber(cloth_, &clsResCloth::ClothResistPoison, &clsResCloth::SetClothResistPoison),
      BindNumber(cloth_, &clsResCloth::ClothResistSleep, &clsResCloth::SetClothResistSleep),
      BindNumber(cloth_, &clsResCloth::ClothResistStone, &clsResCloth::SetClothResistStone),
      BindNumber(cloth_, &clsResCloth::ClothResistConfusion, &clsResCloth::SetClothResistConfusion)};
  for (int i = 0; i < 4; ++i) {
    // All four element rows share the name "Elemental" and differ in the trailing i (0 to 3). Rows
    // 8 to 11 follow the modifier rows 5 to 7.
    AddNumber({"Elemental", elements[i], -9, 9, 0, "속성의 수정치", elementAccess[i], 0, i}, kLeft, 8 + i);
    AddNumber({"Resist", resists[i], -9, 9, 0, "저항력의 수정치", resistAccess[i], 0, i}, kRight, 8 + i);
  }
  // Form_Load runs last, once every bound field exists.
  Form_Load();
}

// For a new armour, the shared set-up fills in the default description, then the slot combo moves
// to its first entry.
void frmWizCloth::SetUpFields() {
  SetUpNameAndNumbers("（유저가 작성한 방어기구입니다）");
  equipType_->Select(0);
}

// Shows the slot combo, then the name and number fields, all read from cloth_.
void frmWizCloth::ShowObject() {
  equipType_->Show();
  ShowNameAndNumbers();
}

}  // namespace gv
