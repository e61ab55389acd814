#pragma once
// The list utility's about box, in Korean.
#include "common/ui/AboutBox.h"

namespace gv {

class frmAboutGorvRegister : public AboutBox {
  Q_OBJECT

 public:
  explicit frmAboutGorvRegister(QWidget* parent = nullptr);
};

}  // namespace gv
