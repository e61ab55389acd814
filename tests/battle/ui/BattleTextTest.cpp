// The battle's text on a picture: in the character cell asked for, in
// exactly the colour asked for, and nowhere else.
#include <gtest/gtest.h>

#include <set>

#include "battle/ui/QtBattleTextPainter.h"
#include "platform/MemoryCanvas.h"

using namespace gv;

namespace {

// Collects the pixels that differ from the background: their count, their colours and their
// bounding box. The box starts inverted, so the first ink pixel sets all four edges, and with no
// ink right and bottom stay -1.
struct Ink {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  std::set<std::uint32_t> colors;
};

// Scans every pixel row by row and skips only exact matches of the background colour, so any
// blended edge pixel is counted as ink.
Ink InkOf(const TrueColorImage& img, std::uint32_t background) {
  Ink ink;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      const std::uint32_t c = img.Pixel(x, y);
      if (c == background) continue;
      ++ink.count;
      ink.colors.insert(c);
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

}  // namespace

TEST(BattleText, AFullWidthCharacterFillsItsCellInOneColour) {
  MemoryCanvas canvas(120, 60, 0x000000);
  QtBattleTextPainter painter;
  const std::uint32_t red = 0x0000FF;
  painter.PrintText(canvas, "가", 40, 20, 10, red);
  const Ink ink = InkOf(canvas.Image(), 0x000000);
  ASSERT_GT(ink.count, 10);
  // A single colour means no anti-aliased edge was blended with the background.
  EXPECT_EQ(ink.colors, (std::set<std::uint32_t>{red}));
  // Within the cell of a 10 point character (about 13 pixels) placed at (40, 20).
  EXPECT_GE(ink.left, 40);
  EXPECT_LT(ink.right, 40 + 16);
  EXPECT_GE(ink.top, 20);
  EXPECT_LT(ink.bottom, 20 + 18);
  // PrintText only draws; refreshing the canvas is left to the caller.
  EXPECT_EQ(canvas.Refreshes(), 0);
}

TEST(BattleText, LargerPointsDrawLargerAndOffThePictureNothing) {
  QtBattleTextPainter painter;
  MemoryCanvas small(100, 60), large(100, 60);
  painter.PrintText(small, "Ａ", 10, 10, 10, 0xFFFFFF);
  painter.PrintText(large, "Ａ", 10, 10, 12, 0xFFFFFF);
  const Ink a = InkOf(small.Image(), 0), b = InkOf(large.Image(), 0);
  EXPECT_GT(b.bottom - b.top, a.bottom - a.top);

  MemoryCanvas clipped(100, 60);
  // (200, -100) lies wholly right of and above the 100 x 60 picture.
  painter.PrintText(clipped, "Ａ", 200, -100, 10, 0xFFFFFF);
  // A size of zero points must draw nothing.
  painter.PrintText(clipped, "Ａ", 10, 10, 0, 0xFFFFFF);
  EXPECT_EQ(InkOf(clipped.Image(), 0).count, 0);
}
