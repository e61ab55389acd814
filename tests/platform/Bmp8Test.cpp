#include <gtest/gtest.h>

#include <random>

#include "platform/Bmp8.h"
#include "support/BmpFiles.h"
#include "support/Ffmpeg.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::string Text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

void ExpectSheet(const Surface8& s, int w, int h) {
  ASSERT_EQ(s.Width(), w);
  ASSERT_EQ(s.Height(), h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ASSERT_EQ(s.Pixel(x, y), SheetPixel(x, y)) << x << "," << y;
  for (int i = 0; i < 256; ++i)
    ASSERT_EQ(s.Colors()[i], (PaletteEntry{PaletteBlue(i), PaletteGreen(i), PaletteRed(i), 0})) << i;
}

}  // namespace

TEST(Bmp8, DecodesRowsBottomFirstWithAndWithoutPadding) {
  for (auto [w, h] : {std::pair{32, 16}, {5, 3}, {1, 1}, {31, 7}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Surface8 s;
    ASSERT_EQ(DecodeBmp8(Bytes(SheetBmp(w, h)), s), BmpProblem::None);
    ExpectSheet(s, w, h);
  }
}

TEST(Bmp8, FindsTheRowsAtTheHeaderOffsetNotRightAfterTheColourTable) {
  Bmp8Layout layout{24, 8, SheetPixel};
  layout.offBits = 1078 + 6;  // a gap after the colour table
  Surface8 s;
  ASSERT_EQ(DecodeBmp8(Bytes(Bmp8Bytes(layout)), s), BmpProblem::None);
  ExpectSheet(s, 24, 8);

  // A short colour table: the rows follow 16 entries, the rest are black.
  layout.offBits = 54 + 16 * 4;
  ASSERT_EQ(DecodeBmp8(Bytes(Bmp8Bytes(layout)), s), BmpProblem::None);
  EXPECT_EQ(s.Pixel(3, 2), SheetPixel(3, 2));
  EXPECT_EQ(s.Colors()[15], (PaletteEntry{PaletteBlue(15), PaletteGreen(15), PaletteRed(15), 0}));
  EXPECT_EQ(s.Colors()[16], PaletteEntry{});
}

// Other painters save the longer information headers of versions 4 and 5;
// the colour table follows the header, and the pixels and colours are those
// of the 40-byte twin, whoever wrote it.
TEST(Bmp8, LongerInformationHeadersReadAsTheir40ByteTwins) {
  TempDir dir;
  Bmp8Layout shortTable{24, 8, SheetPixel};
  shortTable.offBits = 54 + 16 * 4;
  const std::string byFfmpeg = FfmpegFile(dir.File("made.bmp"), "-f lavfi -i testsrc=size=40x20 -frames:v 1 -pix_fmt pal8");
  ASSERT_FALSE(byFfmpeg.empty()) << "ffmpeg wrote no bitmap";
  const std::pair<const char*, std::string> twins[] = {{"sheet", SheetBmp(48, 24)},
                                                       {"odd width", SheetBmp(37, 5)},
                                                       {"short colour table", Bmp8Bytes(shortTable)},
                                                       {"made by ffmpeg", byFfmpeg}};
  for (const auto& [name, bmp40] : twins) {
    Surface8 want;
    ASSERT_EQ(DecodeBmp8(Bytes(bmp40), want), BmpProblem::None) << name;
    for (int infoSize : {52, 56, 108, 124}) {
      SCOPED_TRACE(std::string(name) + ", header of " + std::to_string(infoSize));
      Surface8 got;
      ASSERT_EQ(DecodeBmp8(Bytes(WithLongInfoHeader(bmp40, infoSize)), got), BmpProblem::None);
      ASSERT_EQ(got.Width(), want.Width());
      ASSERT_EQ(got.Height(), want.Height());
      EXPECT_EQ(got.Colors(), want.Colors());
      for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x) ASSERT_EQ(got.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
    }
  }
  // A long header whose file ends inside it is cut short, not read past.
  const std::string v5 = WithLongInfoHeader(SheetBmp(16, 2), 124);
  EXPECT_EQ(CheckBmp8(Bytes(v5.substr(0, 100))), BmpProblem::Truncated);
}

// Rows stored top first are refused where only the bottom-up order is
// taken (the battle's sheets) and read as their twin where either is; the
// rows of a top-first file must lie within it all the same.
TEST(Bmp8, TopFirstRowsAreTakenOnlyWhereEitherOrderIs) {
  for (const auto& [width, height] : {std::pair{16, 4}, std::pair{37, 5}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const std::string twin = SheetBmp(width, height);
    for (const std::string& top : {TopRowFirst(twin), WithLongInfoHeader(TopRowFirst(twin), 56)}) {
      Surface8 strict, either, want;
      EXPECT_EQ(DecodeBmp8(Bytes(top), strict), BmpProblem::TopDown);
      EXPECT_TRUE(strict.IsEmpty());
      ASSERT_EQ(DecodeBmp8(Bytes(top), either, BmpRows::EitherOrder), BmpProblem::None);
      ASSERT_EQ(DecodeBmp8(Bytes(twin), want), BmpProblem::None);
      ExpectSheet(either, width, height);
      EXPECT_EQ(either.Colors(), want.Colors());
      EXPECT_EQ(CheckBmp8(Bytes(top.substr(0, top.size() - 1)), nullptr, BmpRows::EitherOrder),
                BmpProblem::PixelsOutside);
    }
  }
  std::string most = TopRowFirst(SheetBmp(16, 4));
  most[22] = most[23] = most[24] = 0;
  most[25] = static_cast<char>(0x80);  // the most negative height
  Surface8 s;
  EXPECT_EQ(DecodeBmp8(Bytes(most), s, BmpRows::EitherOrder), BmpProblem::PixelsOutside);
}

TEST(Bmp8, SizeFieldsThatLieAreNotTrusted) {
  Bmp8Layout layout{16, 4, SheetPixel};
  layout.fileSizeField = 999999;
  layout.sizeImageField = 0;
  Surface8 s;
  ASSERT_EQ(DecodeBmp8(Bytes(Bmp8Bytes(layout)), s), BmpProblem::None);
  ExpectSheet(s, 16, 4);
}

TEST(Bmp8, EncodesTheStandardLayout) {
  Surface8 pic(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) pic.SetPixel(x, y, static_cast<std::uint8_t>(10 * y + x + 1));
  pic.Colors()[7] = {1, 2, 3, 4};
  BmpHeaders base;
  base.reserved1 = 5;
  base.xPelsPerMeter = 2835;
  base.clrUsed = 256;
  base.fileSize = 1;   // computed, not copied
  base.offBits = 54;   // computed, not copied
  std::string b = Text(EncodeBmp8(pic, base));
  const std::size_t stride = 8, length = 1078 + stride * 3;
  ASSERT_EQ(b.size(), length);
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(Le32(b, 2), length);
  EXPECT_EQ(Le16(b, 6), 5);
  EXPECT_EQ(Le32(b, 10), 1078u);
  EXPECT_EQ(Le32(b, 14), 40u);
  EXPECT_EQ(Le32(b, 18), 5u);
  EXPECT_EQ(Le32(b, 22), 3u);
  EXPECT_EQ(Le16(b, 26), 1);
  EXPECT_EQ(Le16(b, 28), 8);
  EXPECT_EQ(Le32(b, 30), 0u);
  EXPECT_EQ(Le32(b, 34), stride * 3);
  EXPECT_EQ(Le32(b, 38), 2835u);
  EXPECT_EQ(Le32(b, 46), 256u);
  EXPECT_EQ(b.substr(54 + 7 * 4, 4), std::string("\x01\x02\x03\x04"));
  // Bottom row first, each padded with zeros to 8 bytes.
  EXPECT_EQ(b.substr(1078, 8), std::string("\x15\x16\x17\x18\x19\0\0\0", 8));
  EXPECT_EQ(b.substr(1078 + 16, 8), std::string("\x01\x02\x03\x04\x05\0\0\0", 8));

  Surface8 back;
  ASSERT_EQ(DecodeBmp8(EncodeBmp8(pic), back), BmpProblem::None);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back.Pixel(x, y), pic.Pixel(x, y));
  EXPECT_EQ(back.Colors(), pic.Colors());
}

TEST(Bmp8, NamesWhatIsWrongWithAFile) {
  const std::string good = SheetBmp(32, 16);
  struct Case {
    std::string name;
    std::string bytes;
    BmpProblem problem;
  };
  std::string bits24 = good, os2 = good;
  bits24[28] = 24;
  os2[14] = 64;  // a header size no painter of 8-bit bitmaps for this system wrote
  const Case cases[] = {
      {"not BM", "GIF89a" + good.substr(6), BmpProblem::NotBmp},
      {"short", good.substr(0, 40), BmpProblem::Truncated},
      {"24 bits", bits24, BmpProblem::NotIndexed8},
      {"unknown header size", os2, BmpProblem::UnsupportedHeader},
      {"top first", Bmp8Bytes({32, -16, SheetPixel}), BmpProblem::TopDown},
      {"cut in the rows", good.substr(0, good.size() - 10), BmpProblem::PixelsOutside},
  };
  for (const Case& c : cases) {
    Surface8 s(2, 2, 9);
    EXPECT_EQ(DecodeBmp8(Bytes(c.bytes), s), c.problem) << c.name;
    EXPECT_EQ(s.Width(), 2) << c.name;  // untouched
    EXPECT_EQ(s.Pixel(1, 1), 9) << c.name;
    EXPECT_FALSE(BmpProblemText(c.problem).empty());
  }
}

TEST(Bmp8, DamagedFilesAreRefusedAndRandomDamageNeverReadsPastTheFile) {
  for (const DamagedFile& d : DamagedBmps()) {
    Surface8 s;
    EXPECT_NE(DecodeBmp8(Bytes(d.bytes), s), BmpProblem::None) << d.name;
    EXPECT_TRUE(s.IsEmpty()) << d.name;
  }
  // Every length of a good file but the whole one is refused.
  const std::string good = SheetBmp(20, 6);
  for (std::size_t n = 0; n < good.size(); ++n) {
    Surface8 s;
    ASSERT_NE(DecodeBmp8(Bytes(good.substr(0, n)), s), BmpProblem::None) << n;
  }
  // Random header bytes: whatever is accepted has rows that lie in the file.
  std::mt19937 rng(8);
  for (int round = 0; round < 3000; ++round) {
    std::string b = good;
    int flips = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < flips; ++i) b[rng() % 54] = static_cast<char>(rng());
    if (rng() % 3 == 0) b.resize(rng() % good.size());
    Surface8 s;
    BmpHeaders h;
    if (DecodeBmp8(Bytes(b), s) != BmpProblem::None) continue;
    ASSERT_TRUE(ReadBmpHeaders(Bytes(b), h));
    ASSERT_EQ(s.Width(), h.width);
    ASSERT_EQ(s.Height(), h.height);
    ASSERT_LE(h.offBits + BmpStride(h.width) * h.height, static_cast<std::int64_t>(b.size()));
  }
}
