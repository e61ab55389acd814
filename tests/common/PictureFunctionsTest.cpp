// PTDC and DrawBG between picture images, the fades timed on the fake clock.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/clsPictureFunctions.h"
#include "platform/FakeClock.h"
#include "platform/MemoryCanvas.h"

using namespace gv;

namespace {

constexpr std::uint32_t kBlack = 0x000000;

// No pixel is black.
std::uint32_t Colorful(int x, int y) { return 0x010101u + static_cast<std::uint32_t>(x * 0x10 + y * 0x1000); }

TrueColorImage Picture(int w, int h, const std::function<std::uint32_t(int, int)>& color) {
  TrueColorImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.SetPixel(x, y, color(x, y));
  return img;
}

void ExpectSame(const TrueColorImage& a, const TrueColorImage& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
}

}  // namespace

TEST(PTDC, MaskColourLeavesTheTargetAndEverythingElseIsCopied) {
  clsPictureFunctions f;
  const TrueColorImage target = Picture(20, 12, [](int x, int y) { return 0x400000u + x + 32 * y; });
  struct Case {
    const char* name;
    std::function<std::uint32_t(int, int)> source;
  };
  const Case cases[] = {
      {"all of the mask colour", [](int, int) { return kBlack; }},
      {"no mask pixel", Colorful},
      {"checkered", [](int x, int y) { return (x + y) % 2 ? kBlack : Colorful(x, y); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrueColorImage source = Picture(10, 8, c.source);
    for (auto [x, y] : {std::pair{3, 2}, {-5, -4}, {15, 9}}) {  // inside, and half outside twice
      TrueColorImage dest = target;
      EXPECT_TRUE(f.PTDC(dest, x, y, 10, 8, source, 0, 0, kBlack, 0));
      TrueColorImage want = target;
      for (int sy = 0; sy < 8; ++sy)
        for (int sx = 0; sx < 10; ++sx)
          if (source.Pixel(sx, sy) != kBlack) want.SetPixel(x + sx, y + sy, source.Pixel(sx, sy));
      ExpectSame(dest, want);
    }
  }
}

TEST(PTDC, CopiesPartOfASurfaceThroughItsColourTable) {
  clsPictureFunctions f;
  Surface8 s(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) s.SetPixel(x, y, static_cast<std::uint8_t>(x + 4 * y));
  for (int i = 0; i < 16; ++i) s.Colors()[i] = {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(200 - i), 0};
  s.Colors()[5] = {0, 0, 0, 0};  // black, so transparent
  TrueColorImage dest(3, 3, 0x00FF00);
  EXPECT_TRUE(f.PTDC(dest, 0, 0, 2, 2, s, 1, 1, kBlack));
  EXPECT_EQ(dest.Pixel(0, 0), 0x00FF00u);                  // index 5
  EXPECT_EQ(dest.Pixel(1, 0), s.PackedColor(6));           // index 6
  EXPECT_EQ(dest.Pixel(0, 1), s.PackedColor(9));
  EXPECT_EQ(dest.Pixel(1, 1), s.PackedColor(10));
  EXPECT_EQ(dest.Pixel(2, 2), 0x00FF00u);
}

TEST(DrawBG, FadesInOverFourTimedPassesAndDrawsEveryRow) {
  for (int wait : {0, 150}) {
    SCOPED_TRACE("wait " + std::to_string(wait));
    const int period = wait == 0 ? 50 : wait;
    ScopedFakeClock fake(1000);
    MemoryCanvas bg, view(8, 12, 0x777777);
    bg.Image() = Picture(8, 12, Colorful);
    std::vector<std::uint32_t> times;
    std::vector<std::set<int>> rowsShown;
    view.OnRefresh([&] {
      times.push_back(fake.clock().Now());
      std::set<int> rows;
      for (int y = 0; y < 12; ++y)
        if (view.Image().Pixel(0, y) == bg.Image().Pixel(0, y)) rows.insert(y);
      rowsShown.push_back(rows);
    });
    clsPictureFunctions f;
    EXPECT_TRUE(f.DrawBG(bg, view, true, 8, 10, 0, 0, 0, 0, wait, false));
    const std::uint32_t p = static_cast<std::uint32_t>(period);
    EXPECT_EQ(times, (std::vector<std::uint32_t>{1000, 1000 + p, 1000 + 2 * p, 1000 + 3 * p, 1000 + 4 * p}));
    const std::vector<std::set<int>> want = {
        {0, 4, 8},
        {0, 2, 4, 6, 8},
        {0, 1, 2, 4, 5, 6, 8, 9},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},  // rows 8 and 9 too, though 10 is no multiple of 4
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    };
    EXPECT_EQ(rowsShown, want);
    EXPECT_EQ(fake.clock().Now(), 1000 + 4 * p);
    EXPECT_EQ(view.Image().Pixel(3, 10), 0x777777u);  // below the height: untouched
  }
}

TEST(DrawBG, WithoutFadeDrawsAtOnceWithBlackTransparentUnlessOpaque) {
  const auto background = [](int x, int y) { return (x * 3 + y) % 4 == 0 ? kBlack : Colorful(x, y); };
  for (bool opaque : {false, true}) {
    SCOPED_TRACE(opaque ? "opaque" : "transparent");
    ScopedFakeClock fake(500);
    MemoryCanvas bg, view(12, 10, 0x777777);
    bg.Image() = Picture(9, 9, background);
    clsPictureFunctions f;
    // From (2, 3) of the background to (5, 4) of the view, 6 x 5, half of it off the view's bottom.
    EXPECT_TRUE(f.DrawBG(bg, view, false, 6, 9, 5, 4, 2, 3, 0, opaque));
    EXPECT_EQ(view.Refreshes(), 1);
    EXPECT_EQ(fake.clock().Now(), 500u);
    TrueColorImage want(12, 10, 0x777777);
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 6; ++c) {
        std::uint32_t color = bg.Image().Pixel(2 + c, 3 + r);
        bool inside = 2 + c < 9 && 3 + r < 9;
        if (inside && (opaque || color != kBlack)) want.SetPixel(5 + c, 4 + r, color);
      }
    ExpectSame(view.Image(), want);
  }
}
