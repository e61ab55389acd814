#pragma once
// The designer's about box.
#include "common/ui/AboutBox.h"

namespace gv {

class frmAboutGorvDesign : public AboutBox {
  Q_OBJECT

 public:
  explicit frmAboutGorvDesign(QWidget* owner = nullptr);
};

}  // namespace gv
