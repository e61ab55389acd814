/*
 * Draws outlined, shadowed and edged text by printing one string several times over itself,
 * under-layers first, and copies a canvas rectangle whose size is worked out in 64 bits before
 * clipping.
 */
#include "common/ui/PictureText.h"

#include <initializer_list>
#include <utility>

#include "common/ui/PictureBox.h"

namespace gv {

namespace {

// Prints the text in `under` at each offset from (x, y), then in `color` at (x + dx, y + dy).
void PrintLayered(const std::string& text, PictureBox& box, std::int64_t x, std::int64_t y,
                  std::initializer_list<std::pair<int, int>> offsets, std::uint32_t under,
                  std::pair<int, int> top, std::uint32_t color) {
  // Print moves the position to the start of the next line, so each layer sets x and y again; the
  // 64-bit sums are narrowed back to the box's 32-bit position.
  auto printAt = [&](std::pair<int, int> at, std::uint32_t c) {
    box.SetCurrentX(static_cast<std::int32_t>(x + at.first));
    box.SetCurrentY(static_cast<std::int32_t>(y + at.second));
    box.SetForeColor(c);
    box.Print(text);
  };
  // The top layer is printed last so that it covers the under-layers where they overlap.
  for (auto at : offsets) printAt(at, under);
  printAt(top, color);
}

}  // namespace

void PrintOutlineText(const std::string& text, PictureBox& box, std::int32_t x, std::int32_t y,
                      std::uint32_t textColor, std::uint32_t outlineColor) {
  PrintLayered(text, box, x, y, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
               outlineColor, {1, 1}, textColor);
}

void PrintShadowText(const std::string& text, PictureBox& box, std::int32_t x, std::int32_t y,
                     std::uint32_t textColor, std::uint32_t shadowColor) {
  PrintLayered(text, box, x, y, {{1, 1}}, shadowColor, {0, 0}, textColor);
}

void PrintEdgeText(const std::string& text, PictureBox& box, std::int32_t x, std::int32_t y,
                   std::uint32_t textColor, std::uint32_t edgeColor) {
  PrintLayered(text, box, x, y, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, edgeColor, {0, 0}, textColor);
}

bool CopyPictureRect(PictureCanvas& source, PictureCanvas& target, std::int32_t x1, std::int32_t y1,
                     std::int32_t x2, std::int32_t y2, std::int32_t x, std::int32_t y, bool noRefresh) {
  // Differences are taken in 64 bits: x1 = -1 and x2 = INT32_MAX give 2^31, which would overflow
  // 32 bits; the clamp turns it into INT32_MAX.
  std::int64_t w = static_cast<std::int64_t>(x2) - x1, h = static_cast<std::int64_t>(y2) - y1;
  if (w < 0 || h < 0) return false;
  // Clipping keeps any width that fits 32 bits meaningful.
  auto clamp = [](std::int64_t v) { return static_cast<std::int32_t>(v > INT32_MAX ? INT32_MAX : v); };
  target.Image().Copy(source.Image(), x1, y1, clamp(w), clamp(h), x, y);
  if (!noRefresh) target.Refresh();
  return true;
}

}  // namespace gv
