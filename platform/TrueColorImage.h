#pragma once
// A true-colour picture held in memory: the persistent image of a picture
// box, and what a device context of the old display becomes. Its interface
// speaks packed colours (red + green * 256 + blue * 65536); it stores 32-bit
// pixels 0xFFRRGGBB, top row first, so a window can show it without copying.
#include <cstdint>
#include <vector>

#include "platform/Surface8.h"

namespace gv {

class TrueColorImage {
 public:
  TrueColorImage() = default;
  // A width x height picture of the packed colour `color`; a size below 1
  // gives an empty picture.
  TrueColorImage(int width, int height, std::uint32_t color = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }

  // The packed colour at (x, y); 0 outside the picture.
  std::uint32_t Pixel(int x, int y) const;
  // Ignored outside the picture.
  void SetPixel(int x, int y, std::uint32_t color);
  void Fill(std::uint32_t color);
  // A new size; the part that stays keeps its pixels, new parts get `color`.
  void Resize(int width, int height, std::uint32_t color);

  // The pixel memory (0xFFRRGGBB words, Width() per row), for a window to
  // show; nullptr while empty.
  std::uint32_t* Bits() { return pixels_.empty() ? nullptr : pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  int BytesPerLine() const { return width_ * 4; }

  // Plain copy of the w x h rectangle at (srcX, srcY) of `source` to
  // (destX, destY), clipped to both pictures.
  void Copy(const TrueColorImage& source, int srcX, int srcY, int w, int h, int destX, int destY);
  // The same, leaving the target unchanged wherever the source pixel has the
  // packed colour `maskColor`.
  void CopyMasked(const TrueColorImage& source, int srcX, int srcY, int w, int h, int destX, int destY,
                  std::uint32_t maskColor);
  // An 8-bit source shown through its own colour table.
  void Copy(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY);
  void CopyMasked(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY,
                  std::uint32_t maskColor);

  // Packed colour and stored pixel word, each from the other.
  static std::uint32_t ToPixel(std::uint32_t packed) {
    return 0xFF000000u | ((packed & 0xFFu) << 16) | (packed & 0xFF00u) | ((packed >> 16) & 0xFFu);
  }
  static std::uint32_t ToPacked(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
  }

 private:
  template <typename RowOf>
  void Blit(int srcWidth, int srcHeight, RowOf rowOf, int srcX, int srcY, int w, int h, int destX, int destY,
            bool masked, std::uint32_t maskPixel);
  void Convert(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY, bool masked,
               std::uint32_t maskPixel);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace gv
