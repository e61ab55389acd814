#pragma once
// The list utility's window: the registered published scenarios, or, beside
// the designer, the registered projects.
#include "utility/RegisteredListWindow.h"

namespace gv {

class frmRegister : public RegisteredListWindow {
  Q_OBJECT

 public:
  explicit frmRegister(QWidget* parent = nullptr);

  static ListWindowTexts KoreanTexts();

 private:
  void Form_Load();
  void mnuHelpAbout_Click() override;
};

}  // namespace gv
