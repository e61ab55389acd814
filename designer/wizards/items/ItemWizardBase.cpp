/*
 * Lays out the single item page on a grid of 22-pixel rows. The constructor places the title row
 * and, for kinds with a source, the source row and the icon box. Derived wizards then add fields
 * to Page(0) by row with AddNameAndAbout, AddPrice, AddNumber and AddCaption. SetUpNameAndNumbers
 * and ShowNameAndNumbers read name_ and about_, so AddNameAndAbout must have run before either is
 * called.
 */
#include "designer/wizards/items/ItemWizardBase.h"

#include <QLabel>

#include "designer/wizards/ImageBox.h"

namespace gv {
namespace {

constexpr int kPageWidth = 292;
constexpr int kIconSide = 24;
constexpr int kIconBox = 28;
constexpr int kNumberBox = 40;

}  // namespace

ItemWizardBase::ItemWizardBase(QWidget* owner, WizardKind kind) : WizardFrame(owner, std::move(kind)) {
  PlaceTitleRow(kLeft, Row(0), 64, 180);
  if (HasSource()) {
    PlaceSourceRow(kLeft, Row(1), 64, 180);
    imgSource->setGeometry(kLeft, Row(2), kIconBox, kIconBox);
  }
}

WizardKind ItemWizardBase::IconKind(ResourceKind kind, const std::string& word, int pageHeight, std::int32_t limit) {
  WizardKind k = WizardKind::Of(kind, word, {"메인"}, kPageWidth, pageHeight);
  k.UseBitmap(kIconSide, kIconSide, limit, "그래픽 :");
  return k;
}

void ItemWizardBase::AddNameAndAbout(TextAccess name, TextAccess about) {
  const std::string& word = Kind().word;
  name_ = AddField<TextField>(Page(0), FieldName{"Name", "호칭 :"}, false,
                              TextSpec{TextLimit::Chars, 8, word + "의 호칭"}, std::move(name));
  about_ = AddField<TextField>(Page(0), FieldName{"About", "설명 :"}, true,
                               TextSpec{TextLimit::Bytes, 64, word + "의 설명"}, std::move(about));
  if (HasSource()) {
    // Beside the icon.
    name_->Place(kLeft + kIconBox + 4, Row(2), 40, 120);
    about_->Place(kLeft + kIconBox + 4, Row(3), 40, 160);
  } else {
    // Without an icon the fields sit off the row grid, lower by 8 and 16 pixels: the name's top is
    // 6 + 22 + 8 = 36 and the description's is 6 + 44 + 16 = 66.
    name_->Place(kLeft, Row(1) + 8, 64, 120);
    about_->Place(kLeft, Row(2) + 16, 64, 180);
  }
}

NumberField* ItemWizardBase::AddPrice(NumberAccess access, int row) {
  // Long is needed because the upper bound 999999 does not fit the 16-bit test that AddNumber
  // applies by default.
  return AddNumber({"Price", "표준가격 :", 0, 999999, 0, "표준가격", std::move(access), 0}, kLeft, row,
                   NumberCheck::Long);
}

NumberField* ItemWizardBase::AddNumber(NumberRow number, int x, int row, NumberCheck check) {
  auto* f = AddNumberRow(Page(0), std::move(number), check);
  f->Place(x, Row(row), kLabel, kNumberBox);
  return f;
}

void ItemWizardBase::AddCaption(const char* name, const char* text, int x, int row) {
  AddLabel(Page(0), name, text, x, Row(row) + 3, kLabel);
}

void ItemWizardBase::SetUpNameAndNumbers(const std::string& about) {
  // Every new item starts as "Untitled" whatever its kind. Only the description depends on the
  // caller.
  name_->Set("Untitled");
  about_->Set(about);
  SetUpNumbers();
}

void ItemWizardBase::ShowNameAndNumbers() {
  name_->Show();
  about_->Show();
  ShowNumbers();
}

}  // namespace gv
