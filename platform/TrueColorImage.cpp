/*
 * Pixels are kept as 0xFFRRGGBB words, and every public call converts packed colours with ToPixel
 * and ToPacked. Each copy first clips the rectangle to both pictures with ClipCopy and returns on
 * an empty area. A true-colour source goes through the Blit template with a row reader that copies
 * from the source's Bits(). An 8-bit source goes through Convert, which builds a 256-entry pixel
 * table from the source's colours once per call and maps each index through it.
 */
#include "platform/TrueColorImage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/CopyArea.h"

namespace gv {

// Resize starts from the empty 0 x 0 state, so a size below 1 leaves the picture empty.
TrueColorImage::TrueColorImage(int width, int height, std::uint32_t color) { Resize(width, height, color); }

std::uint32_t TrueColorImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return ToPacked(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void TrueColorImage::SetPixel(int x, int y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = ToPixel(color);
}

void TrueColorImage::Fill(std::uint32_t color) { std::fill(pixels_.begin(), pixels_.end(), ToPixel(color)); }

void TrueColorImage::Resize(int width, int height, std::uint32_t color) {
  if (width < 1 || height < 1) width = height = 0;
  // The same size returns at once, so `color` is then not applied at all.
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                     ToPixel(color));
  // Resizing 4 x 3 to 2 x 5 keeps the first 2 pixels of rows 0 to 2; rows 3 and 4 are filled with
  // `color`.
  int keepW = std::min(width, width_), keepH = std::min(height, height_);
  for (int r = 0; r < keepH; ++r)
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(r) * width_, keepW,
                resized.begin() + static_cast<std::ptrdiff_t>(r) * width);
  pixels_.swap(resized);
  width_ = width;
  height_ = height;
}

template <typename RowOf>
void TrueColorImage::Blit(int srcWidth, int srcHeight, RowOf rowOf, int srcX, int srcY, int w, int h,
                          int destX, int destY, bool masked, std::uint32_t maskPixel) {
  CopyArea a = ClipCopy(srcWidth, srcHeight, srcX, srcY, w, h, width_, height_, destX, destY);
  if (a.Empty()) return;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(a.width));
  // Rows go in the order that keeps an overlapping copy within one picture
  // from reading what it has already written; each row goes through `line`.
  bool upward = a.destY > a.srcY;
  // A target below the source in the same picture is copied bottom row first; since each row is
  // read whole into `line` before any of it is written, a horizontal overlap does no harm either.
  for (int i = 0; i < a.height; ++i) {
    int r = upward ? a.height - 1 - i : i;
    rowOf(a.srcY + r, a.srcX, a.width, line.data());
    std::uint32_t* d = pixels_.data() + static_cast<std::size_t>(a.destY + r) * width_ + a.destX;
    // The mask is compared in stored form; every stored pixel carries the 0xFF alpha that ToPixel
    // adds, so equal packed colours compare equal.
    for (int c = 0; c < a.width; ++c)
      if (!masked || line[c] != maskPixel) d[c] = line[c];
  }
}

namespace {

auto RowsOf(const TrueColorImage& source) {
  // The reader holds `source` by reference and is used only within the Blit call.
  return [&source](int y, int x, int n, std::uint32_t* out) {
    std::copy_n(source.Bits() + static_cast<std::size_t>(y) * source.Width() + x, n, out);
  };
}

// The stored pixel word of each index of the source's colour table.
std::array<std::uint32_t, 256> PixelsOf(const Surface8& source) {
  std::array<std::uint32_t, 256> colors{};
  // Each call converts all 256 entries, even when the copied area uses few indexes.
  for (int i = 0; i < 256; ++i)
    colors[i] = TrueColorImage::ToPixel(source.PackedColor(static_cast<std::uint8_t>(i)));
  return colors;
}

// One row through the colour table; eight indexes are read at a time.
void ConvertRow(std::uint32_t* d, const std::uint8_t* s, int n, const std::array<std::uint32_t, 256>& colors) {
  int c = 0;
  // Byte i of the eight read lies at bits 8*i only on little-endian machines; elsewhere every
  // index goes through the single-byte loop below.
  if constexpr (std::endian::native == std::endian::little) {
    for (; c + 8 <= n; c += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, s + c, sizeof eight);
      // For source bytes 05 09 ..., the shift with i = 0 gives index 0x05 and with i = 1 gives
      // 0x09.
      for (int i = 0; i < 8; ++i) d[c + i] = colors[(eight >> (8 * i)) & 0xFFu];
    }
  }
  // The remainder: a row of 13 takes 8 in the loop above and 5 here.
  for (; c < n; ++c) d[c] = colors[s[c]];
}

}  // namespace

// An 8-bit source is another picture, so nothing overlaps: each row goes
// through the colour table straight into place.
void TrueColorImage::Convert(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY,
                             bool masked, std::uint32_t maskPixel) {
  CopyArea a = ClipCopy(source.Width(), source.Height(), srcX, srcY, w, h, width_, height_, destX, destY);
  if (a.Empty()) return;
  const std::array<std::uint32_t, 256> colors = PixelsOf(source);
  for (int r = 0; r < a.height; ++r) {
    const std::uint8_t* s = source.Row(a.srcY + r) + a.srcX;
    std::uint32_t* d = pixels_.data() + static_cast<std::size_t>(a.destY + r) * width_ + a.destX;
    if (!masked) {
      ConvertRow(d, s, a.width, colors);
      continue;
    }
    for (int c = 0; c < a.width; ++c)
      if (colors[s[c]] != maskPixel) d[c] = colors[s[c]];
  }
}

void TrueColorImage::Copy(const TrueColorImage& source, int srcX, int srcY, int w, int h, int destX, int destY) {
  Blit(source.width_, source.height_, RowsOf(source), srcX, srcY, w, h, destX, destY, false, 0);
}

void TrueColorImage::CopyMasked(const TrueColorImage& source, int srcX, int srcY, int w, int h, int destX,
                                int destY, std::uint32_t maskColor) {
  // The mask colour is converted once, to match the stored pixels that Blit compares.
  Blit(source.width_, source.height_, RowsOf(source), srcX, srcY, w, h, destX, destY, true, ToPixel(maskColor));
}

void TrueColorImage::Copy(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY) {
  Convert(source, srcX, srcY, w, h, destX, destY, false, 0);
}

void TrueColorImage::CopyMasked(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY,
                                std::uint32_t maskColor) {
  Convert(source, srcX, srcY, w, h, destX, destY, true, ToPixel(maskColor));
}

}  // namespace gv
