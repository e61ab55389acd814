#pragma once
// The check box field chk<Name>: its state is the property, 0 clear and 1
// ticked. Changing the state, by the user or by the window, writes the
// property and runs Changing; a stored value the box cannot show (neither 0
// nor 1) is shown ticked and kept until the user changes the box.
#include <QCheckBox>
#include <cstdint>
#include <functional>
#include <string>

#include "designer/wizards/NumberField.h"

namespace gv {

class CheckField {
 public:
  // `afterWrite` runs after the property is written and before Changing.
  CheckField(FieldHost& host, QWidget* page, const std::string& name, const std::string& caption, NumberAccess access,
             std::function<void()> afterWrite = {});

  // The property into the box (a changed state writes it back).
  void Show();
  void chk_Click();

  QCheckBox* chk;

 private:
  FieldHost& host_;
  NumberAccess access_;
  std::function<void()> afterWrite_;
};

}  // namespace gv
