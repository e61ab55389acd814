#pragma once
// The drop-down list field cmb<Name>: a fixed list filled once. The stored
// value is the selected position, or, for a list given item data, the data
// of the selected item. Selecting an item, by the user or by the window,
// writes the property and runs Changing. A stored value no item stands for
// is shown with no item selected and kept until the user picks one.
#include <QComboBox>
#include <string>
#include <vector>

#include "designer/wizards/NumberField.h"

namespace gv {

class ComboField {
 public:
  // `data` empty: the position is the value; otherwise one value per item.
  ComboField(FieldHost& host, QWidget* page, const std::string& name, int index, const std::vector<std::string>& items,
             std::vector<std::int32_t> data, NumberAccess access);

  // The property's item selected (a change writes it back).
  void Show();
  // Selects position `position` as the window does (-1: none, quietly).
  void Select(int position);
  void cmb_Click();

  QComboBox* cmb;

 private:
  FieldHost& host_;
  std::vector<std::int32_t> data_;
  NumberAccess access_;
};

}  // namespace gv
