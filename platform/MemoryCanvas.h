#pragma once
// A picture box without a window: an image and a count of its refreshes.
// Hidden work pictures and tests use it.
#include <functional>

#include "platform/PictureCanvas.h"

namespace gv {

class MemoryCanvas : public PictureCanvas {
 public:
  MemoryCanvas() = default;
  MemoryCanvas(int width, int height, std::uint32_t color = 0) : image_(width, height, color) {}

  TrueColorImage& Image() override { return image_; }
  void Refresh() override {
    ++refreshes_;
    if (onRefresh_) onRefresh_();
  }

  int Refreshes() const { return refreshes_; }
  // Called on every refresh, for a test to look at the image at that moment.
  void OnRefresh(std::function<void()> callback) { onRefresh_ = std::move(callback); }

 private:
  TrueColorImage image_;
  int refreshes_ = 0;
  std::function<void()> onRefresh_;
};

}  // namespace gv
