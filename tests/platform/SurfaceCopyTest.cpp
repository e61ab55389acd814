// Copies between 8-bit surfaces and true-colour images, checked pixel by
// pixel against a plain model that walks the target and asks, for each
// pixel, whether the copy reaches it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Surface8.h"
#include "platform/TrueColorImage.h"

using namespace gv;

namespace {

// One copy request: a w x h rectangle whose top-left is srcX,srcY in the source, placed with that
// corner at destX,destY in the target. Nothing forces the rectangle to lie inside either picture;
// the cases below leave it partly or wholly outside, empty, negative or at the int limits.
struct CopyCase {
  const char* name;
  int srcX, srcY, w, h, destX, destY;
};

// Source 12 x 10, target 16 x 14.
const std::vector<CopyCase> kCases = {
    {"inside", 0, 0, 12, 10, 2, 3},
    {"part of the source", 3, 2, 5, 4, 7, 7},
    {"half off the left", 0, 0, 12, 10, -6, 2},
    {"half off the right", 0, 0, 12, 10, 10, 2},
    {"half off the top", 0, 0, 12, 10, 2, -5},
    {"half off the bottom", 0, 0, 12, 10, 2, 9},
    {"over a corner", 0, 0, 12, 10, 11, -7},
    {"larger than the target", 0, 0, 12, 10, -1, -1},
    {"source rectangle starts before the source", -4, -3, 12, 10, 0, 0},
    {"source rectangle runs past the source", 6, 5, 40, 40, 0, 0},
    {"entirely outside", 0, 0, 12, 10, 16, 0},
    {"entirely above", 0, 0, 12, 10, 0, -10},
    {"empty width", 0, 0, 0, 10, 0, 0},
    {"negative size", 0, 0, -5, -5, 8, 8},
    {"far coordinates", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    {"far negative target", 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    {"huge rectangle", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
};

// For each target pixel: the source pixel the copy puts there, if any.
void ModelCopy(int srcW, int srcH, int destW, int destH, const CopyCase& k,
               const std::function<void(int sx, int sy, int dx, int dy)>& put) {
  // The arithmetic is in 64 bits because the far cases overflow int. For example, dx = 0 with
  // destX = INT_MIN gives c = 2147483648, which is one past INT_MAX.
  for (std::int64_t dy = 0; dy < destH; ++dy)
    for (std::int64_t dx = 0; dx < destW; ++dx) {
      std::int64_t c = dx - k.destX, r = dy - k.destY;
      // A zero or negative w or h fails c >= k.w (or r >= k.h) for every pixel, so such a copy
      // leaves the target unchanged.
      if (c < 0 || r < 0 || c >= k.w || r >= k.h) continue;
      std::int64_t sx = k.srcX + c, sy = k.srcY + r;
      // The source is clipped apart from the target, with no shift. For srcX = -4, target columns
      // 0..3 map to sx -4..-1 and keep their pixels, and column 4 is the first to receive source
      // column 0.
      if (sx < 0 || sy < 0 || sx >= srcW || sy >= srcH) continue;
      // Each value is within 0..size-1 here, so the casts keep it unchanged.
      put(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(dx), static_cast<int>(dy));
    }
}

Surface8 Pattern8(int w, int h, int seed) {
  Surface8 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<std::uint8_t>((x * 7 + y * 13 + seed) % 5 * 40));
  // Every palette entry differs from the others, so each index packs to its own colour.
  for (int i = 0; i < 256; ++i)
    s.Colors()[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                     static_cast<std::uint8_t>(i / 2), 0};
  return s;
}

TrueColorImage PatternRgb(int w, int h, int seed) {
  TrueColorImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.SetPixel(x, y, (x * 7 + y * 13 + seed) % 3 == 0 ? 0x000000 : 0x010203u * ((x + 3 * y) % 50));
  return img;
}

}  // namespace

TEST(SurfaceCopy, IndexCopiesMatchTheModelWithAndWithoutKey) {
  const Surface8 source = Pattern8(12, 10, 1);
  // Key 300 is above every 8-bit index, so no pixel equals it and nothing is skipped.
  for (int key : {Surface8::kNoKey, 0, 40, 300}) {
    for (const CopyCase& k : kCases) {
      SCOPED_TRACE(std::string(k.name) + ", key " + std::to_string(key));
      Surface8 target = Pattern8(16, 14, 3);
      // The expected result starts as a copy of the target, so pixels the model never reaches must
      // stay exactly as they were.
      Surface8 expected = target;
      ModelCopy(12, 10, 16, 14, k, [&](int sx, int sy, int dx, int dy) {
        // Source pixels equal to the key leave the target pixel under them unchanged.
        if (source.Pixel(sx, sy) != key) expected.SetPixel(dx, dy, source.Pixel(sx, sy));
      });
      target.Copy(source, k.srcX, k.srcY, k.w, k.h, k.destX, k.destY, key);
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(target.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
      // The target keeps its own colours.
      EXPECT_EQ(target.Colors(), Pattern8(16, 14, 3).Colors());
    }
  }
}

// Row 0 of the sprite, {0,5,5,0}, lands at y = 1, x = 1..4. Both zeros are skipped, so x = 1 and x
// = 4 keep 200, and x = 2 and 3 become 5.
TEST(SurfaceCopy, KeyZeroLeavesTheTargetUnderIndexZero) {
  Surface8 sprite(4, 2);
  const std::uint8_t rows[2][4] = {{0, 5, 5, 0}, {7, 0, 0, 9}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) sprite.SetPixel(x, y, rows[y][x]);
  // The third argument fills the whole surface with index 200, as the table below expects.
  Surface8 field(6, 4, 200);
  field.Copy(sprite, 1, 1, 0);
  const std::uint8_t want[4][6] = {
      {200, 200, 200, 200, 200, 200},
      {200, 200, 5, 5, 200, 200},
      {200, 7, 200, 200, 9, 200},
      {200, 200, 200, 200, 200, 200},
  };
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(field.Pixel(x, y), want[y][x]) << x << "," << y;
}

// The offsets move the rectangle in every direction. A copy that wrote a row before reading the
// parts it overlaps would read pixels it had already changed, so the in-place result would differ
// from the copy taken from a separate snapshot.
TEST(SurfaceCopy, OverlappingCopyWithinOnePictureReadsTheOriginal) {
  for (auto [dx, dy] : {std::pair{3, 2}, {-3, -2}, {4, 0}, {-4, 0}, {0, -3}, {2, -2}}) {
    Surface8 s = Pattern8(12, 10, 2);
    const Surface8 before = s;
    s.Copy(s, 1, 1, 8, 7, 1 + dx, 1 + dy);
    Surface8 expected = before;
    // The expected result reads from `before`, a separate object, so the source it reads cannot be
    // changed by its own writes.
    expected.Copy(before, 1, 1, 8, 7, 1 + dx, 1 + dy);
    TrueColorImage img = PatternRgb(12, 10, 2);
    const TrueColorImage imgBefore = img;
    img.Copy(img, 1, 1, 8, 7, 1 + dx, 1 + dy);
    TrueColorImage imgExpected = imgBefore;
    imgExpected.Copy(imgBefore, 1, 1, 8, 7, 1 + dx, 1 + dy);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x) {
        ASSERT_EQ(s.Pixel(x, y), expected.Pixel(x, y)) << dx << "," << dy;
        ASSERT_EQ(img.Pixel(x, y), imgExpected.Pixel(x, y)) << dx << "," << dy;
      }
  }
}

TEST(TrueColorCopy, PlainAndMaskedCopiesMatchTheModel) {
  const TrueColorImage rgb = PatternRgb(12, 10, 1);
  const Surface8 indexed = Pattern8(12, 10, 1);
  const std::uint32_t mask = 0x000000;
  // Masking compares packed colours, so the masked copy skips any pixel whose index has the same
  // colour as index 80.
  const std::uint32_t indexedMask = indexed.PackedColor(80);
  for (const CopyCase& k : kCases) {
    SCOPED_TRACE(k.name);
    TrueColorImage plain = PatternRgb(16, 14, 5), masked = plain, fromIndexed = plain,
                   fromIndexedMasked = plain;
    TrueColorImage wantPlain = plain, wantMasked = plain, wantIndexed = plain, wantIndexedMasked = plain;
    ModelCopy(12, 10, 16, 14, k, [&](int sx, int sy, int dx, int dy) {
      wantPlain.SetPixel(dx, dy, rgb.Pixel(sx, sy));
      if (rgb.Pixel(sx, sy) != mask) wantMasked.SetPixel(dx, dy, rgb.Pixel(sx, sy));
      // An indexed source is converted through its palette before it is stored.
      std::uint32_t c = indexed.PackedColor(indexed.Pixel(sx, sy));
      wantIndexed.SetPixel(dx, dy, c);
      if (c != indexedMask) wantIndexedMasked.SetPixel(dx, dy, c);
    });
    plain.Copy(rgb, k.srcX, k.srcY, k.w, k.h, k.destX, k.destY);
    masked.CopyMasked(rgb, k.srcX, k.srcY, k.w, k.h, k.destX, k.destY, mask);
    fromIndexed.Copy(indexed, k.srcX, k.srcY, k.w, k.h, k.destX, k.destY);
    fromIndexedMasked.CopyMasked(indexed, k.srcX, k.srcY, k.w, k.h, k.destX, k.destY, indexedMask);
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 16; ++x) {
        ASSERT_EQ(plain.Pixel(x, y), wantPlain.Pixel(x, y)) << x << "," << y;
        ASSERT_EQ(masked.Pixel(x, y), wantMasked.Pixel(x, y)) << x << "," << y;
        ASSERT_EQ(fromIndexed.Pixel(x, y), wantIndexed.Pixel(x, y)) << x << "," << y;
        ASSERT_EQ(fromIndexedMasked.Pixel(x, y), wantIndexedMasked.Pixel(x, y)) << x << "," << y;
      }
  }
}

TEST(TrueColorCopy, MaskMatchesTheColourAnIndexShowsNotTheIndex) {
  Surface8 s(3, 1);
  s.SetPixel(0, 0, 0);
  s.SetPixel(1, 0, 1);
  s.SetPixel(2, 0, 2);
  s.Colors()[0] = {10, 20, 30, 0};  // index 0 is not black here
  s.Colors()[1] = {0, 0, 0, 0};     // index 1 is
  s.Colors()[2] = {0, 0, 255, 0};
  TrueColorImage img(3, 1, 0x123456);
  img.CopyMasked(s, 0, 0, 3, 1, 0, 0, 0x000000);
  // The entry {10, 20, 30} packs with its third component in the low byte: 30 + 20*256 + 10*65536.
  EXPECT_EQ(img.Pixel(0, 0), 30u + 20u * 256 + 10u * 65536);
  // Index 1 shows black, which equals the mask, so this pixel keeps the fill 0x123456.
  EXPECT_EQ(img.Pixel(1, 0), 0x123456u);
  EXPECT_EQ(img.Pixel(2, 0), 255u);
}

TEST(TrueColorImage, PackedColoursAndResizeKeepWhatStays) {
  TrueColorImage img(3, 2, 0x0000FF);  // red
  EXPECT_EQ(img.Bits()[0], 0xFFFF0000u);  // stored as 0xFFRRGGBB
  img.SetPixel(2, 1, 0xFF0000);          // blue
  EXPECT_EQ(img.Bits()[5], 0xFF0000FFu);
  // Pixels inside the old 3 x 2 area keep their values. Every new pixel gets 0x00FF00; for
  // example, (3,0) lies outside the old width.
  img.Resize(5, 4, 0x00FF00);
  EXPECT_EQ(img.Pixel(2, 1), 0xFF0000u);
  EXPECT_EQ(img.Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(img.Pixel(4, 3), 0x00FF00u);
  EXPECT_EQ(img.Pixel(3, 0), 0x00FF00u);
  // Shrinking keeps the top-left part, so (1,0) still holds the original fill.
  img.Resize(2, 1, 0);
  EXPECT_EQ(img.Width(), 2);
  EXPECT_EQ(img.Pixel(1, 0), 0x0000FFu);
  // A zero width makes the image empty, with no pixel storage, even though the height is 7.
  img.Resize(0, 7, 0);
  EXPECT_TRUE(img.IsEmpty());
  EXPECT_EQ(img.Bits(), nullptr);
}

namespace {

// Indexes from a small generator: runs of the key, scattered keys and others.
Surface8 Noise8(int w, int h, std::uint32_t seed, std::uint8_t key) {
  Surface8 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // This is a linear congruential step, and r is its top byte. When r < 96 the pixel is the
      // key, about 3 in 8 pixels. Every other pixel is r itself, which is at least 96, so indexes
      // 0 and 77 appear only where they are the key.
      seed = seed * 1664525u + 1013904223u;
      const std::uint32_t r = seed >> 24;
      s.SetPixel(x, y, r < 96 ? key : static_cast<std::uint8_t>(r));
    }
  for (int i = 0; i < 256; ++i)
    s.Colors()[i] = {static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i ^ 0x5A),
                     static_cast<std::uint8_t>(255 - i), 0};
  return s;
}

}  // namespace

// Rows are copied and converted many pixels a step with the rest one by one:
// every row length around those steps, at every alignment, gives what the
// plain pixel-by-pixel copy gives.
TEST(SurfaceCopy, RowsOfEveryLengthMatchThePlainCopy) {
  // Widths 1..70 cover every row length around the many-pixels-a-step sizes. The offsets start
  // rows at different alignments, and destX = -5 also clips the first five pixels of each row.
  for (int w = 1; w <= 70; ++w)
    for (int key : {0, 77, Surface8::kNoKey})
      for (int destX : {0, 3, -5}) {
        SCOPED_TRACE("width " + std::to_string(w) + ", key " + std::to_string(key) + ", at " +
                     std::to_string(destX));
        const Surface8 source = Noise8(w, 3, static_cast<std::uint32_t>(w * 31 + destX), static_cast<std::uint8_t>(key));
        // The target is 80 wide, so the furthest right pixel a row can reach, 3 + 70 - 1 = 72,
        // always fits. Only the left edge clips.
        Surface8 target = Noise8(80, 5, 99, 1);
        Surface8 expected = target;
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < w; ++x)
            if (source.Pixel(x, y) != key && destX + x >= 0) expected.SetPixel(destX + x, y + 1, source.Pixel(x, y));
        target.Copy(source, destX, 1, key);
        for (int y = 0; y < 5; ++y)
          for (int x = 0; x < 80; ++x) ASSERT_EQ(target.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;

        TrueColorImage shown(80, 5, 0x123456), masked = shown;
        TrueColorImage wantShown = shown, wantMasked = shown;
        // Index 77 occurs only when it is the key. For keys 0 and kNoKey the masked copy must
        // therefore equal the plain one.
        const std::uint32_t mask = source.PackedColor(77);
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < w; ++x) {
            const std::uint32_t c = source.PackedColor(source.Pixel(x, y));
            wantShown.SetPixel(destX + x, y + 1, c);
            if (c != mask) wantMasked.SetPixel(destX + x, y + 1, c);
          }
        // The full form converts every index to its palette colour and applies no key; the key
        // affects only the Surface8 copy above.
        shown.Copy(source, 0, 0, w, 3, destX, 1);
        masked.CopyMasked(source, 0, 0, w, 3, destX, 1, mask);
        for (int y = 0; y < 5; ++y)
          for (int x = 0; x < 80; ++x) {
            ASSERT_EQ(shown.Pixel(x, y), wantShown.Pixel(x, y)) << x << "," << y;
            ASSERT_EQ(masked.Pixel(x, y), wantMasked.Pixel(x, y)) << x << "," << y;
          }
      }
}
