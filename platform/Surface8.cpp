#include "platform/Surface8.h"

#include <algorithm>
#include <cstring>

#include "platform/CopyArea.h"

namespace gv {
namespace {

// Sixteen indexes a step, in the vector form both compilers offer.
using Lanes = std::uint8_t __attribute__((vector_size(16)));

// One row of a copy that leaves the target unchanged where the source holds
// `key`: whole steps blend the two rows by a mask of the key's lanes.
void KeyedRow(std::uint8_t* d, const std::uint8_t* s, int n, std::uint8_t key) {
  Lanes k;
  std::memset(&k, key, sizeof k);
  int c = 0;
  for (; c + 16 <= n; c += 16) {
    Lanes from, to;
    std::memcpy(&from, s + c, sizeof from);
    std::memcpy(&to, d + c, sizeof to);
    const Lanes keep = __builtin_convertvector(from == k, Lanes);
    to = (to & keep) | (from & ~keep);
    std::memcpy(d + c, &to, sizeof to);
  }
  for (; c < n; ++c)
    if (s[c] != key) d[c] = s[c];
}

}  // namespace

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
  // A copy within one picture may overlap itself: it copies from a snapshot.
  if (&source == this) {
    const Surface8 snapshot = source;
    Copy(snapshot, srcX, srcY, w, h, destX, destY, key);
    return;
  }
  CopyArea a = ClipCopy(source.width_, source.height_, srcX, srcY, w, h, width_, height_, destX, destY);
  if (a.Empty()) return;
  for (int r = 0; r < a.height; ++r) {
    const std::uint8_t* s = source.Row(a.srcY + r) + a.srcX;
    std::uint8_t* d = Row(a.destY + r) + a.destX;
    if (key < 0 || key > 255)
      std::memcpy(d, s, static_cast<std::size_t>(a.width));
    else
      KeyedRow(d, s, a.width, static_cast<std::uint8_t>(key));
  }
}

void Surface8::Copy(const Surface8& source, int destX, int destY, int key) {
  Copy(source, 0, 0, source.width_, source.height_, destX, destY, key);
}

}  // namespace gv
