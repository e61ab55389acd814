#pragma once
// The episode starter's about box, in Japanese, naming the computer it runs on.
#include "common/ui/AboutBox.h"

namespace gv {

class frmAboutGorvAddition1 : public AboutBox {
  Q_OBJECT

 public:
  // `mainIcon`: the icon of the starter's main window.
  explicit frmAboutGorvAddition1(const QIcon& mainIcon, QWidget* parent = nullptr);
};

}  // namespace gv
