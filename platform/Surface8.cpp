#include "platform/Surface8.h"

#include <algorithm>
#include <cstring>

#include "platform/CopyArea.h"

namespace gv {

Surface8::Surface8(int width, int height, std::uint8_t fill) {
  if (width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::uint8_t Surface8::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Surface8::SetPixel(int x, int y, std::uint8_t index) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = index;
}

void Surface8::Fill(std::uint8_t index) { std::fill(pixels_.begin(), pixels_.end(), index); }

std::uint8_t* Surface8::Row(int y) {
  if (y < 0 || y >= height_) return nullptr;
  return pixels_.data() + static_cast<std::size_t>(y) * width_;
}

const std::uint8_t* Surface8::Row(int y) const {
  if (y < 0 || y >= height_) return nullptr;
  return pixels_.data() + static_cast<std::size_t>(y) * width_;
}

std::uint32_t Surface8::PackedColor(std::uint8_t index) const {
  const PaletteEntry& e = colors_[index];
  return e.red + e.green * 256u + e.blue * 65536u;
}

void Surface8::Copy(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY, int key) {
  CopyArea a = ClipCopy(source.width_, source.height_, srcX, srcY, w, h, width_, height_, destX, destY);
  if (a.Empty()) return;
  // A copy within one picture may overlap itself: take the rows out first.
  Surface8 copyOfSelf;
  const Surface8* from = &source;
  if (&source == this) {
    copyOfSelf = source;
    from = &copyOfSelf;
  }
  for (int r = 0; r < a.height; ++r) {
    const std::uint8_t* s = from->Row(a.srcY + r) + a.srcX;
    std::uint8_t* d = Row(a.destY + r) + a.destX;
    if (key < 0 || key > 255) {
      std::memcpy(d, s, static_cast<std::size_t>(a.width));
      continue;
    }
    auto k = static_cast<std::uint8_t>(key);
    for (int c = 0; c < a.width; ++c)
      if (s[c] != k) d[c] = s[c];
  }
}

void Surface8::Copy(const Surface8& source, int destX, int destY, int key) {
  Copy(source, 0, 0, source.width_, source.height_, destX, destY, key);
}

}  // namespace gv
