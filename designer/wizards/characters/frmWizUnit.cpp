/*
 * Builds the unit wizard's four tabs, general, ability details, equipment and classes, with each
 * control bound to one property of unit_. ShowObject walks fields_ and skips only the class link
 * and the needed level, which depend on Slot() and are shown by ShowSubPage when a class slot is
 * opened. The initial-class radio button is kept in step with unit_'s selected class through
 * SetSelectedJobButton and optSelectedJob_Click. SaveAllowed needs a title, a picture source, a
 * class in slot 1 and a class in the selected slot.
 */
#include "designer/wizards/characters/frmWizUnit.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/Functions.h"
#include "designer/wizards/ImageBox.h"

namespace gv {
namespace {

WizardKind UnitKind() {
  WizardKind k = WizardKind::Of(ResourceKind::Unit, "유닛", {"전반", "능력상세", "장비", "클래스"}, 292, 232);
  // The unit's picture is 56 x 64; the size limit comes from clsResUnit::MaxResourceSize.
  k.UseBitmap(56, 64, clsResUnit::MaxResourceSize(), "그래픽 :");
  // Tab 3 is the class tab, whose sub-page buttons step through the class slots.
  k.subPageTab = 3;
  k.changedOnlyWhenSavable = true;
  k.playFollowsSave = false;
  return k;
}

}  // namespace

frmWizUnit::frmWizUnit(QWidget* owner) : WizardFrame(owner, UnitKind()) {
  setObjectName("frmWizUnit");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다. ";
  Texts().missingSource = " 파일dl 없습니다.";
  Texts().tooLargeCaption = "파일 선택 ";
  Texts().badSizeCaption = "파일 선택 ";
  BuildGeneralPage();
  BuildAbilityPage();
  BuildEquipmentPage();
  BuildClassPage();
  Form_Load();
}

void frmWizUnit::BuildGeneralPage() {
  QWidget* page = Page(0);
  PlaceTitleRow(8, 8, 64, 176);
  PlaceSourceRow(8, 32, 64, 176);
  // The preview box, 60 x 68, is 4 pixels larger than the 56 x 64 picture each way, and no
  // stretching is set for it.
  imgSource->setGeometry(8, 58, 60, 68);
  name_ = AddField<TextField>(page, FieldName{"Name", "호칭 :"}, false, TextSpec{TextLimit::Chars, 6, "유닛의 호칭"},
                              BindText(unit_, &clsResUnit::UnitName, &clsResUnit::SetUnitName));
  name_->Place(76, 58, 44, 124);
  about_ = AddField<TextField>(page, FieldName{"About", "설명 :"}, true, TextSpec{TextLimit::Bytes, 64, "유닛의 설명"},
                               BindText(unit_, &clsResUnit::UnitAbout, &clsResUnit::SetUnitAbout));
  about_->Place(76, 82, 44, 124);
  lblSex = AddLabel(page, "lblSexTitle", "성별 :", 76, 109, 44);
  sex_ = std::make_unique<ComboField>(*this, page, "Sex", -1, std::vector<std::string>{"남자", "여자", "그 외 "},
                                      std::vector<std::int32_t>{},
                                      BindNumber(unit_, &clsResUnit::UnitSex, &clsResUnit::SetUnitSex));
  sex_->cmb->setGeometry(120, 106, 90, 20);

  const NumberRow rows[] = {{"HP", "최대 HP :", 1, 255, 100, "최대 HP",
                             BindNumber(unit_, &clsResUnit::UnitBaseHP, &clsResUnit::SetUnitBaseHP), 100},
                            {"MP", "최대 MP :", 0, 255, 50, "최대 MP",
                             BindNumber(unit_, &clsResUnit::UnitBaseMP, &clsResUnit::SetUnitBaseMP), 50},
                            {"CT", "기본 CT :", 0, 80, 10, "기본 CT",
                             BindNumber(unit_, &clsResUnit::UnitBaseCT, &clsResUnit::SetUnitBaseCT), 10},
                            {"Speed", "반응속도 :", 1, 9, 1, "반응속도",
                             BindNumber(unit_, &clsResUnit::UnitBaseSpeed, &clsResUnit::SetUnitBaseSpeed), 1},
                            {"Move", "이동력 :", 0, 9, 1, "이동력",
                             BindNumber(unit_, &clsResUnit::UnitBaseMove, &clsResUnit::SetUnitBaseMove), 1},
                            {"Jump", "도약력 :", 0, 9, 1, "도약력",
                             BindNumber(unit_, &clsResUnit::UnitBaseJump, &clsResUnit::SetUnitBaseJump), 1}};
  for (int i = 0; i < 6; ++i) {
    auto* f = AddNumberRow(page, rows[i], NumberCheck::Long);
    // Rows 0 to 2 (HP, MP, CT) go in the left column at x 8 and rows 3 to 5 (Speed, Move, Jump) in
    // the right column at x 150, with y = 136 + 24 * (i % 3); for example Move, i = 4, lands at x
    // 150, y 160.
    f->Place(i < 3 ? 8 : 150, 136 + 24 * (i % 3), 68, 44);
  }

  // Never shown: this wizard leaves the experience and the battle pattern as they are.
  level_ = AddField<NumberField>(
      page, FieldName{"Level", "초기 레벨  :"}, NumberSpec{NumberCheck::Long, 1, 99, 1, "초기 레벨"},
      NumberAccess{[this] { return static_cast<std::int32_t>(unit_.UnitLevel()); }, [](std::int32_t) {}});
  level_->SetVisible(false);
  defaultAI_ = AddField<LinkField>(page, FieldName{"DefaultAI", "전투 패턴 :"}, ResourceKind::Strategy, false, false,
                                   BindText(unit_, &clsResUnit::UnitDefaultAI, &clsResUnit::SetUnitDefaultAI));
  defaultAI_->SetVisible(false);
}

void frmWizUnit::BuildAbilityPage() {
  QWidget* page = Page(1);
  const NumberRow rows[] = {{"WpHIT", "무기명중률 :", 0, 99, 50, "무기 명중률",
                             BindNumber(unit_, &clsResUnit::UnitWpHIT, &clsResUnit::SetUnitWpHIT), 50},
                            {"WpATK", "무기위력 :", 0, 99, 10, "무기 위력",
                             BindNumber(unit_, &clsResUnit::UnitWpATK, &clsResUnit::SetUnitWpATK), 10},
                            {"WpDEF", "무기회피율 :", 0, 99, 20, "무기 외피율",
                             BindNumber(unit_, &clsResUnit::UnitWpDEF, &clsResUnit::SetUnitWpDEF), 20},
                            {"WpPRT", "무기방어력 :", 0, 99, 5, "무기 방어력",
                             BindNumber(unit_, &clsResUnit::UnitWpPRT, &clsResUnit::SetUnitWpPRT), 5},
                            {"MgHIT", "마법성공률 :", 0, 99, 50, "마법 성공률",
                             BindNumber(unit_, &clsResUnit::UnitMgHIT, &clsResUnit::SetUnitMgHIT), 50},
                            {"MgATK", "마법위력 :", 0, 99, 10, "마법 위력",
                             BindNumber(unit_, &clsResUnit::UnitMgATK, &clsResUnit::SetUnitMgATK), 10},
                            {"MgDEF", "마법회피율 :", 0, 99, 20, "마법 회피율",
                             BindNumber(unit_, &clsResUnit::UnitMgDEF, &clsResUnit::SetUnitMgDEF), 20},
                            {"MgPRT", "마법방어력 :", 0, 99, 5, "마법 방어력",
                             BindNumber(unit_, &clsResUnit::UnitMgPRT, &clsResUnit::SetUnitMgPRT), 5}};
  for (int i = 0; i < 8; ++i) {
    auto* f = AddNumberRow(page, rows[i], NumberCheck::Long);
    // The eight weapon and magic rows run down the left column, y 8 to 8 + 26 * 7 = 190.
    f->Place(8, 8 + 26 * i, 74, 40);
  }
  const char* elements[] = {"불의 속성 :", "땅의 속성 :", "물의 속성 :", "바람의 속성 :"};
  const NumberAccess elementAccess[] = {
      BindNumber(unit_, &clsResUnit::UnitElementalFire, &clsResUnit::SetUnitElementalFire),
      BindNumber(unit_, &clsResUnit::UnitElementalEarth, &clsResUnit::SetUnitElementalEarth),
      BindNumber(unit_, &clsResUnit::UnitElementalWater, &clsResUnit::SetUnitElementalWater),
      BindNumber(unit_, &clsResUnit::UnitElementalWind, &clsResUnit::SetUnitElementalWind)};
  const char* resists[] = {"독저항 :", "수면저항 :", "마비저항 :", "혼란저항 :"};
  const NumberAccess resistAccess[] = {
      BindNumber(unit_, &clsResUnit::UnitResistPoison, &clsResUnit::SetUnitResistPoison),
      BindNumber(unit_, &clsResUnit::UnitResistSleep, &clsResUnit::SetUnitResistSleep),
      BindNumber(unit_, &clsResUnit::UnitResistStone, &clsResUnit::SetUnitResistStone),
      BindNumber(unit_, &clsResUnit::UnitResistConfusion, &clsResUnit::SetUnitResistConfusion)};
  for (int i = 0; i < 4; ++i) {
    auto* e =
        AddNumberRow(page, {"Elemental", elements[i], -9, 9, 0, "속성", elementAccess[i], 0, i}, NumberCheck::Integer);
    e->Place(150, 8 + 26 * i, 74, 40);
  }
  for (int i = 0; i < 4; ++i) {
    auto* r =
        AddNumberRow(page, {"Resist", resists[i], -9, 9, 0, "저항력", resistAccess[i], 0, i}, NumberCheck::Integer);
    // The resistance rows start at y 112, below the last element row, which ends at 86 + 20 = 106.
    r->Place(150, 112 + 26 * i, 74, 40);
  }
}

void frmWizUnit::BuildEquipmentPage() {
  QWidget* page = Page(2);
  struct Row {
    const char* name;
    const char* caption;
    ResourceKind kind;
    TextAccess access;
  };
  const Row rows[] = {{"WeaponR", "무기-E :", ResourceKind::Weapon,
                       BindText(unit_, &clsResUnit::EquipWeaponR, &clsResUnit::SetEquipWeaponR)},
                      {"WeaponL", "무기-왼쪽:", ResourceKind::Weapon,
                       BindText(unit_, &clsResUnit::EquipWeaponL, &clsResUnit::SetEquipWeaponL)},
                      {"ClothBody", "방어기구-동체 :", ResourceKind::Cloth,
                       BindText(unit_, &clsResUnit::EquipClothBody, &clsResUnit::SetEquipClothBody)},
                      {"ClothETC", "방어기구-그 외 :", ResourceKind::Cloth,
                       BindText(unit_, &clsResUnit::EquipClothETC, &clsResUnit::SetEquipClothETC)},
                      {"Item1", "소모품1 :", ResourceKind::UsableItem,
                       BindText(unit_, &clsResUnit::EquipUseItem1, &clsResUnit::SetEquipUseItem1)},
                      {"Item2", "소모품2 :", ResourceKind::UsableItem,
                       BindText(unit_, &clsResUnit::EquipUseItem2, &clsResUnit::SetEquipUseItem2)},
                      {"Item3", "소모품3 :", ResourceKind::UsableItem,
                       BindText(unit_, &clsResUnit::EquipUseItem3, &clsResUnit::SetEquipUseItem3)},
                      {"Item4", "소모품4 :", ResourceKind::UsableItem,
                       BindText(unit_, &clsResUnit::EquipUseItem4, &clsResUnit::SetEquipUseItem4)}};
  int y = 8;
  for (const Row& r : rows) {
    auto* f = AddField<LinkField>(page, FieldName{r.name, r.caption}, r.kind, true, true, r.access);
    // The eight links run from y 8 to 8 + 26 * 7 = 190, and equipment_ keeps them in this order.
    f->Place(8, y, 100, 136);
    equipment_.push_back(f);
    y += 26;
  }
}

void frmWizUnit::BuildClassPage() {
  QWidget* page = Page(3);
  // Eight class-slot buttons, each 24 pixels wide.
  MakeSubPageButtons(8, 8, 24);
  // Slot() is read on every get and set, so the class link and needed level follow the sub-page
  // that is open.
  auto slot = [this] { return Slot(); };
  job_ = AddField<LinkField>(page, FieldName{"Job", "클래스 :"}, ResourceKind::Job, true, true,
                             BindText(unit_, &clsResUnit::JobCarryJOB, &clsResUnit::SetJobCarryJOB, slot));
  job_->Place(8, 40, 70, 150);
  needLevel_ = AddField<NumberField>(page, FieldName{"ANeedLevel", "필요 레벨 :"},
                                     NumberSpec{NumberCheck::Long, 1, 99, 1, "필요 레벨 "},
                                     BindNumber(unit_, &clsResUnit::JobNeedLevel, &clsResUnit::SetJobNeedLevel, slot));
  needLevel_->Place(8, 66, 70, 40);
  optSelectedJob = new QRadioButton(QString::fromUtf8("초기선택 클래스"), page);
  optSelectedJob->setObjectName("optSelectedJob");
  // One button on its own: the window clears it, the user cannot.
  optSelectedJob->setAutoExclusive(false);
  optSelectedJob->setGeometry(8, 96, 200, 20);
  // A click always leaves the button checked, so the user can never clear it; signals are blocked
  // while it is re-checked, then the click is handled as a selection.
  connect(optSelectedJob, &QRadioButton::clicked, this, [this] {
    {
      // The blocker lasts only for this inner scope, so it is gone before optSelectedJob_Click
      // runs.
      QSignalBlocker quiet(optSelectedJob);
      optSelectedJob->setChecked(true);
    }
    Handle([this] { optSelectedJob_Click(); });
  });
  graphicFixed_ =
      std::make_unique<CheckField>(*this, page, "GraphicFixed", "동화 고정",
                                   BindNumber(unit_, &clsResUnit::UnitGraphicFixed, &clsResUnit::SetUnitGraphicFixed));
  graphicFixed_->chk->setGeometry(8, 122, 200, 20);
}

void frmWizUnit::SetUpFields() {
  name_->Set("Untitled");
  about_->Set(std::string("（유저가 작성한") + "유닛" + "입니다）");
  sex_->Select(0);
  // SetText only fills the box: the level field's setter does nothing, so unit_'s level stays as
  // it was, while its experience is set to 0 directly on the next line.
  level_->SetText("1");
  unit_.SetUnitExp(0);
  SetUpNumbers();
}

void frmWizUnit::ShowObject() {
  // The class slots reach the class tab when it is opened.
  for (auto& f : fields_)
    if (f.get() != job_ && f.get() != needLevel_) f->Show();
  sex_->Show();
  graphicFixed_->Show();
}

bool frmWizUnit::SaveAllowed() {
  if (Title().empty() || SourceText().empty()) return false;
  auto hasClass = [this](std::int16_t slot) { return !TrimFixedString(unit_.JobCarryJOB(slot)).empty(); };
  // For a selected class in slot 3, both slot 1 and slot 3 must hold a class; when slot 1 is the
  // selected one, it is simply checked twice.
  return hasClass(1) && hasClass(unit_.UnitSelectedJOB());
}

void frmWizUnit::ShowSubPage() {
  // The button shows as checked only while the open slot is the unit's selected class.
  SetSelectedJobButton(unit_.UnitSelectedJOB() == Slot());
  // The class of slot 1 can be replaced but not removed.
  job_->del->setEnabled(Slot() > 1);
  needLevel_->Show();
  job_->Show();
}

// Sets the button without emitting clicked. Only a change from clear to checked writes the slot as
// selected and marks a change; clearing it leaves unit_'s selected class as it was.
void frmWizUnit::SetSelectedJobButton(bool on) {
  bool was = optSelectedJob->isChecked();
  {
    QSignalBlocker quiet(optSelectedJob);
    optSelectedJob->setChecked(on);
  }
  if (on && !was) optSelectedJob_Click();
}

void frmWizUnit::optSelectedJob_Click() {
  // The selection is written only while the button is checked, but Changing is called either way.
  if (optSelectedJob->isChecked()) unit_.SetUnitSelectedJOB(static_cast<std::uint8_t>(Slot()));
  Changing();
}

}  // namespace gv
