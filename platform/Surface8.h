#pragma once
// An 8-bit picture held in memory: rows of colour indexes, top row first,
// and the 256-entry colour table that gives them their colours. It stands in
// for the off-screen bitmaps of the old display: copies between surfaces move
// indexes, are clipped to both pictures and may leave one index transparent.
#include <array>
#include <cstdint>
#include <vector>

namespace gv {

// One colour-table entry, in the order a bitmap file stores it.
struct PaletteEntry {
  std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
  bool operator==(const PaletteEntry&) const = default;
};
using ColorTable = std::array<PaletteEntry, 256>;

class Surface8 {
 public:
  // No index is transparent.
  static constexpr int kNoKey = -1;

  Surface8() = default;
  // A width x height picture of `fill`; a size below 1 gives an empty picture.
  Surface8(int width, int height, std::uint8_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }

  // The index at (x, y); 0 outside the picture.
  std::uint8_t Pixel(int x, int y) const;
  // Ignored outside the picture.
  void SetPixel(int x, int y, std::uint8_t index);
  void Fill(std::uint8_t index);
  // Row y (0 = top), Width() bytes; nullptr outside the picture.
  std::uint8_t* Row(int y);
  const std::uint8_t* Row(int y) const;

  ColorTable& Colors() { return colors_; }
  const ColorTable& Colors() const { return colors_; }
  // The packed colour (red + green * 256 + blue * 65536) of an index.
  std::uint32_t PackedColor(std::uint8_t index) const;

  // Copies the w x h rectangle at (srcX, srcY) of `source` to (destX, destY),
  // clipped to both pictures. Source pixels whose index equals `key` leave the
  // target unchanged; a key outside 0 to 255 copies every pixel. The colour
  // table is not copied: indexes keep their numbers.
  void Copy(const Surface8& source, int srcX, int srcY, int w, int h, int destX, int destY, int key = kNoKey);
  // The whole source at (destX, destY).
  void Copy(const Surface8& source, int destX, int destY, int key = kNoKey);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  ColorTable colors_{};
};

}  // namespace gv
