#pragma once
// A picture box as drawing code sees it: the persistent true-colour image
// that drawing goes to, and a refresh that shows that image at once. The
// window layer's picture box implements it; MemoryCanvas is one without a
// window.
#include "platform/TrueColorImage.h"

namespace gv {

class PictureCanvas {
 public:
  virtual ~PictureCanvas() = default;
  virtual TrueColorImage& Image() = 0;
  // Shows the image now (a synchronous repaint).
  virtual void Refresh() = 0;
};

}  // namespace gv
