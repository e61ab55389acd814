/*
 * Fills the list once with no item selected, then sends each real selection through the host to
 * cmb_Click, which turns the position into a value. Show maps the value back to a position and
 * selects it through Select.
 */
#include "designer/wizards/ComboField.h"

#include <QSignalBlocker>

namespace gv {

ComboField::ComboField(FieldHost& host, QWidget* page, const std::string& name, int index,
                       const std::vector<std::string>& items, std::vector<std::int32_t> data, NumberAccess access)
    : host_(host), data_(std::move(data)), access_(std::move(access)) {
  cmb = new QComboBox(page);
  cmb->setObjectName(ControlName("cmb", name, index));
  {
    // Blocked so that filling the list and clearing the selection write nothing into the property.
    QSignalBlocker quiet(cmb);
    for (const auto& item : items) cmb->addItem(QString::fromStdString(item));
    cmb->setCurrentIndex(-1);
  }
  QObject::connect(cmb, &QComboBox::currentIndexChanged, cmb, [this](int position) {
    // Position -1, a cleared selection, writes nothing.
    if (position >= 0) host_.Handle([this] { cmb_Click(); });
  });
}

void ComboField::Show() {
  std::int32_t v = access_.get();
  int found = -1;
  if (data_.empty()) {
    // Without data, a value of 2 selects position 2; a negative or too large value selects none.
    if (v >= 0 && v < cmb->count()) found = v;
  } else {
    // The last item with the value wins, as the list was always searched.
    for (int i = 0; i < cmb->count() && i < static_cast<int>(data_.size()); ++i)
      if (data_[static_cast<std::size_t>(i)] == v) found = i;
  }
  Select(found);
}

void ComboField::Select(int position) {
  if (position < 0) {
    // Quiet, so that a stored value no item stands for is kept.
    QSignalBlocker quiet(cmb);
    cmb->setCurrentIndex(-1);
    return;
  }
  cmb->setCurrentIndex(position);
}

void ComboField::cmb_Click() {
  int position = cmb->currentIndex();
  if (position < 0) return;
  // With data {10, 20}, position 1 stores 20.
  std::int32_t value = data_.empty() ? position : data_[static_cast<std::size_t>(position)];
  access_.set(value);
  host_.Changing();
}

}  // namespace gv
