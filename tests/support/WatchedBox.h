#pragma once
// A picture box that counts its refreshes and lets a test look at the
// picture at each one.
#include <functional>

#include "common/ui/PictureBox.h"

namespace gvtest {

class WatchedBox : public gv::PictureBox {
 public:
  using gv::PictureBox::PictureBox;
  void Refresh() override {
    gv::PictureBox::Refresh();
    ++refreshes;
    if (onRefresh) onRefresh();
  }
  int refreshes = 0;
  std::function<void()> onRefresh;
};

}  // namespace gvtest
