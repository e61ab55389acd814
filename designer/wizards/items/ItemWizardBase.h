#pragma once
// What the weapon, armour, consumable and key item wizards share: one page
// without a tab, a name of 8 characters, a description of 64 bytes and, for
// the items that have one, the 24 x 24 icon imported as the source and kept
// as the companion; the number fields with a new item's values; and the
// rows the page is laid out in.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "designer/wizards/NumberField.h"
#include "designer/wizards/TextField.h"
#include "designer/wizards/WizardFrame.h"

namespace gv {

class ItemWizardBase : public WizardFrame {
  Q_OBJECT

 protected:
  ItemWizardBase(QWidget* owner, WizardKind kind);

  // An item kind whose source is its icon, a 24 x 24 bitmap of at most
  // `limit` bytes, on one page `pageHeight` pixels high.
  static WizardKind IconKind(ResourceKind kind, const std::string& word, int pageHeight, std::int32_t limit);
  // The top of row `row` of the page: rows of 22 pixels.
  static int Row(int row) { return 6 + 22 * row; }
  // The left edge of the left and the right column of number fields.
  static constexpr int kLeft = 8;
  static constexpr int kRight = 148;
  // The width of a number field's label; a list stands right of a label as wide.
  static constexpr int kLabel = 76;

  // The name ("호칭 :", 8 characters) and the description ("설명 :", 64
  // bytes, with a clear button), asked under "<kind word>의 호칭" and
  // "<kind word>의 설명", placed under the title (and beside the icon).
  void AddNameAndAbout(TextAccess name, TextAccess about);
  // The standard price, 0 to 999999, in row `row` of the left column.
  NumberField* AddPrice(NumberAccess access, int row);
  // A number field in `row` of the column at `x`; its new value is kept
  // for the set-up. Its box is tested as a 16-bit number unless `check` says otherwise.
  NumberField* AddNumber(NumberRow number, int x, int row, NumberCheck check = NumberCheck::Integer);

  // A label of the width of the number fields' labels, in `row` of the column at `x`.
  void AddCaption(const char* name, const char* text, int x, int row);

  // The set-up's values of name, description and numbers.
  void SetUpNameAndNumbers(const std::string& about);
  // Name, description and numbers from the object.
  void ShowNameAndNumbers();

  TextField* name_ = nullptr;
  TextField* about_ = nullptr;
};

}  // namespace gv
