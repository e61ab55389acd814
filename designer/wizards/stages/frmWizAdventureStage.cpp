/*
 * Builds the town stage wizard's two pages and binds every control to stage_ through getter and
 * setter pairs. TownStageKind sets the page size, the tab width and the 480 × 360 background
 * import. The constructor builds both pages, runs Form_Load and then fixes the window size.
 * SetUpFields ticks the three screen switches for a new town. ShowObject copies a loaded town's
 * switches and music into the controls. Both end with ShowShop, which refreshes the price level
 * and every list entry.
 */
#include "designer/wizards/stages/frmWizAdventureStage.h"

#include <QCheckBox>
#include <functional>
#include <string>

#include "designer/wizards/ImageBox.h"

namespace gv {
namespace {

constexpr int kPageWidth = 506;
constexpr int kPageHeight = 332;
constexpr int kTabWidth = 232;
constexpr int kRow = 24;

WizardKind TownStageKind() {
  // The two tab captions belong to pages 0 and 1, which BuildGeneralPage and BuildShopPage fill.
  WizardKind k = WizardKind::Of(ResourceKind::TownStage, "거리 스테이지", {"전반", "상점"}, kPageWidth, kPageHeight);
  k.tabWidth = kTabWidth;
  k.UseBitmap(480, 360, clsResAdventureStage::MaxResourceSize1(), "배경 그래픽 :");
  return k;
}

// Entry n of a shop list is edited by element n - 1 of its controls.
std::function<std::int16_t()> Entry(std::size_t element) {
  return [element] { return static_cast<std::int16_t>(element + 1); };
}

}  // namespace

frmWizAdventureStage::frmWizAdventureStage(QWidget* owner) : WizardFrame(owner, TownStageKind()) {
  setObjectName("frmWizAdventureStage");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.  ";
  Texts().playTip = "재생";
  Texts().missingSource = " 파일이 없습니다.";
  Texts().missingCaption = "파일선택";
  Texts().badSizeCaption = "파일선택";
  Texts().badSizeLead = "사용가능한 그림은, 가로";
  Texts().badSizeTail = " 에 한합니다.";
  Texts().importFailedCaption = "파일선택";
  Texts().saveFailedCaption = "저장";
  Texts().invalidTitleEnd = " 무효한 파일명입니다.";
  Texts().retitleQuestionEnd = " 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. 괜찮겠습니까？";
  Texts().closeQuestionLead = " 내용이 변경되었습니다.";
  Texts().outOfMemory = "다른 어플리케이션, 윈도우등을 닫고, 메모리를 확보해주세요.";
  BuildGeneralPage();
  BuildShopPage();
  Form_Load();
  // The pages stand 6 pixels above the window's bottom edge.
  setFixedSize(kPageWidth, kPageTop + kPageHeight + 6);
}

void frmWizAdventureStage::BuildGeneralPage() {
  QWidget* page = Page(0);
  PlaceTitleRow(8, 8, 84, 200);
  PlaceSourceRow(8, 32, 84, 200);
  // stage_ is viewed as its clsResStage base because the music accessors are members of that
  // class, and the member pointers must match the object type.
  bgm_ = AddField<LinkField>(page, FieldName{"BGM", "스테이지BGM :"}, ResourceKind::Music, true, true,
                             BindText(static_cast<clsResStage&>(stage_), &clsResStage::StageBGM, &clsResStage::SetStageBGM));
  bgm_->Place(8, 56, 84, 200);
  // The 328 × 247 box shows the 480 × 360 background scaled down to fit.
  imgSource->setGeometry(8, 80, 328, 247);
  imgSource->SetStretch(true);
  struct Switch {
    std::unique_ptr<CheckField>* field;
    const char* name;
    const char* caption;
    NumberAccess access;
  };
  // Each entry holds the address of its unique_ptr member, so the loop can create the field and
  // store it in place.
  Switch switches[] = {
      {&organize_, "Organize", "편성화면",
       BindNumber(stage_, &clsResAdventureStage::Organize1Enabled, &clsResAdventureStage::SetOrganize1Enabled)},
      {&shop_, "Shop", "상점화면",
       BindNumber(stage_, &clsResAdventureStage::Shop1Enabled, &clsResAdventureStage::SetShop1Enabled)},
      {&data_, "Data", "데이터화면",
       BindNumber(stage_, &clsResAdventureStage::Data1Enabled, &clsResAdventureStage::SetData1Enabled)}};
  int y = 80;
  // The switches are stacked beside the picture at y = 80, 104 and 128.
  for (Switch& s : switches) {
    *s.field = std::make_unique<CheckField>(*this, page, s.name, s.caption, std::move(s.access));
    (*s.field)->chk->setGeometry(348, y, 150, 20);
    y += kRow;
  }
}

void frmWizAdventureStage::BuildShopPage() {
  QWidget* page = Page(1);
  priceLevel_ = AddField<NumberField>(
      page, FieldName{"PriceLevel", "물가％ :"}, NumberSpec{NumberCheck::Integer, 1, 250, 100, "물가％"},
      BindNumber(stage_, &clsResAdventureStage::PriceLevel, &clsResAdventureStage::SetPriceLevel));
  priceLevel_->Place(8, 8, 70, 48);
  using Get = std::string (clsResAdventureStage::*)(std::int16_t) const;
  using Set = void (clsResAdventureStage::*)(std::int16_t, const std::string&);
  struct List {
    ShopList* fields;
    const char* name;
    const char* caption;
    ResourceKind kind;
    Get get;
    Set set;
  };
  const List lists[] = {
      {&weapons_, "Weapon", "무기", ResourceKind::Weapon, &clsResAdventureStage::ListWeapon,
       &clsResAdventureStage::SetListWeapon},
      {&cloths_, "Cloth", "방어기구", ResourceKind::Cloth, &clsResAdventureStage::ListCloth,
       &clsResAdventureStage::SetListCloth},
      {&usableItems_, "UsableItem", "소모품", ResourceKind::UsableItem, &clsResAdventureStage::ListUsableItem,
       &clsResAdventureStage::SetListUsableItem}};
  // Weapons and armours side by side, the consumables in two columns of four below.
  constexpr int kColumn = 250;
  constexpr int kTop = 40;
  // Every list gets kEntries link fields, each bound to its own entry through Entry(i).
  for (const List& l : lists) {
    for (std::size_t i = 0; i < kEntries; ++i) {
      // Captions are numbered from 1, matching the entry numbers; the first weapon reads "무기1 :".
      std::string caption = l.caption + std::to_string(i + 1) + " :";
      auto* f = AddField<LinkField>(page, FieldName{l.name, caption, static_cast<int>(i)}, l.kind, true, true,
                                    BindText(stage_, l.get, l.set, Entry(i)));
      (*l.fields)[i] = f;
      bool items = l.fields == &usableItems_;
      int column = items ? static_cast<int>(i) / 4 : (l.fields == &cloths_ ? 1 : 0);
      int line = items ? 8 + static_cast<int>(i) % 4 : static_cast<int>(i);
      f->Place(8 + column * kColumn, kTop + line * kRow, 70, 130);
    }
  }
}

void frmWizAdventureStage::SetUpFields() {
  // A new town offers all three screens.
  for (auto* s : {organize_.get(), shop_.get(), data_.get()}) s->chk->setChecked(true);
  ShowShop();
}

void frmWizAdventureStage::ShowObject() {
  for (auto* s : {organize_.get(), shop_.get(), data_.get()}) s->Show();
  bgm_->Show();
  ShowShop();
}

// Shared by set-up and show, so both paths refresh the same price and list fields.
void frmWizAdventureStage::ShowShop() {
  priceLevel_->Show();
  for (const ShopList* l : {&weapons_, &cloths_, &usableItems_})
    for (LinkField* f : *l) f->Show();
}

}  // namespace gv
