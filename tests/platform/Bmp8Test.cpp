#include <gtest/gtest.h>

#include <random>

#include "platform/Bmp8.h"
#include "support/BmpFiles.h"
#include "support/Ffmpeg.h"
#include "support/Magick.h"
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

// Rows stored top first (a negative height, as GIMP and other painters may
// save) read as their bottom-up twin, whichever reader asks: the battle's
// sheets as well as the picture holder; the rows of a top-first file must
// lie within it all the same.
TEST(Bmp8, TopFirstRowsReadAsTheirBottomUpTwin) {
  for (const auto& [width, height] : {std::pair{16, 4}, std::pair{37, 5}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const std::string twin = SheetBmp(width, height);
    for (const std::string& top : {TopRowFirst(twin), WithLongInfoHeader(TopRowFirst(twin), 56)}) {
      Surface8 read, want;
      ASSERT_EQ(DecodeBmp8(Bytes(top), read), BmpProblem::None);
      ASSERT_EQ(DecodeBmp8(Bytes(twin), want), BmpProblem::None);
      ExpectSheet(read, width, height);
      EXPECT_EQ(read.Colors(), want.Colors());
      EXPECT_EQ(CheckBmp8(Bytes(top.substr(0, top.size() - 1))), BmpProblem::PixelsOutside);
    }
  }
  std::string most = TopRowFirst(SheetBmp(16, 4));
  most[22] = most[23] = most[24] = 0;
  most[25] = static_cast<char>(0x80);  // the most negative height
  Surface8 s;
  EXPECT_EQ(DecodeBmp8(Bytes(most), s), BmpProblem::PixelsOutside);
}

namespace {

void ExpectSamePicture(const Surface8& got, const Surface8& want) {
  ASSERT_EQ(got.Width(), want.Width());
  ASSERT_EQ(got.Height(), want.Height());
  EXPECT_EQ(got.Colors(), want.Colors());
  for (int y = 0; y < want.Height(); ++y)
    for (int x = 0; x < want.Width(); ++x) ASSERT_EQ(got.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
}

}  // namespace

// OS/2's headers, as paint programs still write them: 1.x's 12 bytes with
// colours of three bytes (ImageMagick's BMP2), 2.x's 64 bytes with colours
// of four or of three. Each reads as its 40-byte twin, whatever the colour
// table's length or the rows' order; a file cut anywhere is refused.
TEST(Bmp8, Os2HeadersReadAsTheir40ByteTwins) {
  TempDir dir;
  Bmp8Layout shortTable{24, 8, SheetPixel};
  shortTable.offBits = 54 + 16 * 4;
  const std::string byFfmpeg = FfmpegFile(dir.File("made.bmp"), "-f lavfi -i testsrc=size=40x20 -frames:v 1 -pix_fmt pal8");
  const std::string byMagick = MagickPaletteBmp(dir.File("magick.bmp"), 37, 13);
  ASSERT_FALSE(byFfmpeg.empty() || byMagick.empty()) << "no bitmap was written";
  const std::pair<const char*, std::string> twins[] = {{"sheet", SheetBmp(48, 24)},
                                                       {"odd width", SheetBmp(37, 5)},
                                                       {"one pixel", SheetBmp(1, 1)},
                                                       {"16 colours", Bmp8Bytes(shortTable)},
                                                       {"made by ffmpeg", byFfmpeg},
                                                       {"made by ImageMagick", byMagick}};
  for (const auto& [name, bmp40] : twins) {
    Surface8 want;
    ASSERT_EQ(DecodeBmp8(Bytes(bmp40), want), BmpProblem::None) << name;
    const std::pair<const char*, std::string> forms[] = {
        {"OS/2 1.x", WithCoreHeader(bmp40)},
        {"OS/2 2.x", WithLongInfoHeader(bmp40, 64)},
        {"OS/2 2.x, colours of three bytes", WithOs2TripleColours(bmp40)},
    };
    for (const auto& [form, bytes] : forms) {
      SCOPED_TRACE(std::string(name) + ", " + form);
      Surface8 got;
      ASSERT_EQ(DecodeBmp8(Bytes(bytes), got), BmpProblem::None);
      ExpectSamePicture(got, want);
      BmpHeaders h;
      ASSERT_EQ(CheckBmp8(Bytes(bytes), &h), BmpProblem::None);
      EXPECT_EQ(h.infoSize, Le32(bytes, 14)) << "the file's own headers";
      for (std::size_t n = 0; n < bytes.size(); n += 1 + n / 64) {
        Surface8 kept(2, 2, 9);
        ASSERT_NE(DecodeBmp8(Bytes(bytes.substr(0, n)), kept), BmpProblem::None) << n;
        ASSERT_EQ(kept.Pixel(1, 1), 9);
      }
    }
    // OS/2 2.x stores rows top first as Windows does.
    Surface8 top;
    ASSERT_EQ(DecodeBmp8(Bytes(WithLongInfoHeader(TopRowFirst(bmp40), 64)), top), BmpProblem::None) << name;
    ExpectSamePicture(top, want);
  }
  // ImageMagick's own OS/2 1.x file and its 40-byte file of one picture.
  const std::string picture = "-size 37x13 -seed 7 plasma:fractal -colors 200 -type palette -compress none";
  const std::string bmp2 = MagickFile(dir.File("two.bmp"), picture, "BMP2");
  const std::string bmp3 = MagickFile(dir.File("three.bmp"), picture, "BMP3");
  ASSERT_EQ(Le32(bmp2, 14), 12u) << "ImageMagick wrote no OS/2 1.x header";
  ASSERT_EQ(Le16(bmp2, 24), 8) << "ImageMagick wrote no 8-bit picture";
  Surface8 two, three;
  ASSERT_EQ(DecodeBmp8(Bytes(bmp2), two), BmpProblem::None);
  ASSERT_EQ(DecodeBmp8(Bytes(bmp3), three), BmpProblem::None);
  ExpectSamePicture(two, three);
  // A core header whose rows begin inside it, or past the end.
  for (std::uint32_t offset : {20u, 27u + 3 * 256 + 1000}) {
    std::string bad = bmp2;
    for (int i = 0; i < 4; ++i) bad[10 + i] = static_cast<char>(offset >> (8 * i) & 0xFF);
    EXPECT_EQ(CheckBmp8(Bytes(bad)), BmpProblem::PixelsOutside) << offset;
  }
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
  std::string bits24 = good, odd = good;
  bits24[28] = 24;
  odd[14] = 48;  // a header size no painter writes
  const Case cases[] = {
      {"not BM", "GIF89a" + good.substr(6), BmpProblem::NotBmp},
      {"short", good.substr(0, 40), BmpProblem::Truncated},
      {"24 bits", bits24, BmpProblem::NotIndexed8},
      {"unknown header size", odd, BmpProblem::UnsupportedHeader},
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
    ASSERT_EQ(s.Height(), BmpRowCount(h));
    ASSERT_LE(h.offBits + BmpStride(h.width) * BmpRowCount(h), static_cast<std::int64_t>(b.size()));
  }
}

// Each information header is read by its own size: OS/2 1.x's 12 bytes hold
// an unsigned 16-bit width and height (read over the 40-byte layout they
// made one huge width), the others begin as the 40-byte one does.
TEST(BmpHeaders, EachHeaderIsReadByItsOwnSize) {
  std::string core = CoreHeaderBmp(16, 3);
  core[18] = static_cast<char>(40000 & 0xFF);  // wider than a signed 16-bit number
  core[19] = static_cast<char>(40000 >> 8);
  const std::string sheet = SheetBmp(37, 5);
  struct Case {
    const char* name;
    std::string bytes;
    bool read;
    std::int32_t infoSize, width, height, bitCount;
  };
  const Case cases[] = {
      {"OS/2 1.x", core, true, 12, 40000, 3, 1},
      {"OS/2 1.x, only its headers", core.substr(0, 26), true, 12, 40000, 3, 1},
      {"OS/2 1.x, cut in its header", core.substr(0, 25), false, 0, 0, 0, 0},
      {"40 bytes", sheet, true, 40, 37, 5, 8},
      {"40 bytes, cut in its header", sheet.substr(0, 53), false, 0, 0, 0, 0},
      {"52 bytes", WithLongInfoHeader(sheet, 52), true, 52, 37, 5, 8},
      {"56 bytes", WithLongInfoHeader(sheet, 56), true, 56, 37, 5, 8},
      {"OS/2 2.x", WithLongInfoHeader(sheet, 64), true, 64, 37, 5, 8},
      {"version 5, top row first", WithLongInfoHeader(TopRowFirst(sheet), 124), true, 124, 37, -5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpHeaders h;
    ASSERT_EQ(ReadBmpHeaders(Bytes(c.bytes), h), c.read);
    if (!c.read) continue;
    EXPECT_EQ(h.infoSize, c.infoSize);
    EXPECT_TRUE(BmpInfoSizeKnown(h.infoSize));
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(h.height, c.height);
    EXPECT_EQ(h.bitCount, c.bitCount);
    EXPECT_EQ(h.planes, 1);
  }
  for (std::int32_t odd : {0, 16, 20, 41, 63, 65, 100, 128}) EXPECT_FALSE(BmpInfoSizeKnown(odd)) << odd;
}

// 16- and 32-bit pixels scale each channel from its mask's bits to the full
// 0..255 range, plain (5-5-5, 8-8-8) or as bit fields in any header that
// holds them; a file cut in its masks or rows is refused untouched.
TEST(BmpMaskedPixels, ChannelsScaleFromTheirMasksToTheFullRange) {
  // Left to right: black, white, and each channel's largest value alone.
  auto rgb = [](int x, int) {
    static const std::uint32_t kColours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    return kColours[x];
  };
  const std::uint32_t kShown[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000};  // packed
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"16 bits 5-5-5", TrueColorBmpBytes(5, 2, 16, rgb)},
      {"16 bits 5-5-5, 56-byte header", WithLongInfoHeader(TrueColorBmpBytes(5, 2, 16, rgb), 56)},
      {"32 bits 8-8-8", TrueColorBmpBytes(5, 2, 32, rgb)},
      {"16 bits 5-6-5 fields after the header", BitFieldsBmpBytes(5, 2, 16, 40, {0xF800, 0x07E0, 0x001F, 0}, rgb)},
      {"16 bits 5-6-5 fields, 52-byte header", BitFieldsBmpBytes(5, 2, 16, 52, {0xF800, 0x07E0, 0x001F, 0}, rgb)},
      {"16 bits 4-4-4 fields with alpha, 56-byte header",
       BitFieldsBmpBytes(5, 2, 16, 56, {0x0F00, 0x00F0, 0x000F, 0xF000}, rgb)},
      {"32 bits 10-10-10 fields, 56-byte header",
       BitFieldsBmpBytes(5, 2, 32, 56, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, rgb)},
      {"32 bits fields, top row first", TopRowFirst(BitFieldsBmpBytes(5, 2, 32, 52, {0xFF, 0xFF00, 0xFF0000, 0}, rgb))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpHeaders h;
    ASSERT_TRUE(ReadBmpHeaders(Bytes(c.bytes), h));
    ASSERT_TRUE(BmpHasMaskedPixels(h));
    TrueColorImage read;
    ASSERT_TRUE(DecodeBmpMaskedPixels(Bytes(c.bytes), read));
    ASSERT_EQ(read.Width(), 5);
    ASSERT_EQ(read.Height(), 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(read.Pixel(x, y), kShown[x]) << std::hex << x << "," << y;
    // Every length short of the rows' end is refused, the picture untouched.
    for (std::size_t n = 0; n < c.bytes.size(); ++n) {
      TrueColorImage kept(1, 1, 0x123456);
      ASSERT_FALSE(DecodeBmpMaskedPixels(Bytes(c.bytes.substr(0, n)), kept)) << n;
      ASSERT_EQ(kept.Pixel(0, 0), 0x123456u);
    }
  }
  // A width and height from the header, however large, never overrun the
  // size check: the rows cannot lie in the file.
  for (std::uint32_t side : {0x40000000u, 0x7FFFFFFFu}) {
    std::string huge = BitFieldsBmpBytes(5, 2, 32, 56, {0xFF0000, 0xFF00, 0xFF, 0}, rgb);
    for (std::size_t at : {18u, 22u})
      for (int i = 0; i < 4; ++i) huge[at + i] = static_cast<char>(side >> (8 * i) & 0xFF);
    TrueColorImage kept(1, 1, 0x123456);
    EXPECT_FALSE(DecodeBmpMaskedPixels(Bytes(huge), kept)) << side;
    EXPECT_EQ(kept.Width(), 1);
  }
  // Pixels of other depths, and OS/2 2.x's Huffman coding, are not its own.
  BmpHeaders h;
  ASSERT_TRUE(ReadBmpHeaders(Bytes(TrueColorBmpBytes(5, 2, 24, rgb)), h));
  EXPECT_FALSE(BmpHasMaskedPixels(h));
  std::string huffman = WithLongInfoHeader(TrueColorBmpBytes(5, 2, 16, rgb), 64);
  huffman[30] = 3;
  ASSERT_TRUE(ReadBmpHeaders(Bytes(huffman), h));
  EXPECT_FALSE(BmpHasMaskedPixels(h));
  EXPECT_TRUE(BmpWithCommonHeader(Bytes(huffman)).empty());
}

// The header forms no window system knows become the 40-byte one with the
// colours and rows as they lay; OS/2 2.x's colours of three bytes, where the
// room before the rows says so, are widened to four.
TEST(BmpCommonHeader, RewritesTheLongerAndTheOs2HeadersAsTheWindowsOne) {
  Bmp8Layout shortTable{24, 8, SheetPixel};
  shortTable.offBits = 54 + 16 * 4;
  const std::string sheet = Bmp8Bytes(shortTable);
  for (int infoSize : {52, 56, 64}) {
    SCOPED_TRACE(infoSize);
    EXPECT_EQ(Text(BmpWithCommonHeader(Bytes(WithLongInfoHeader(sheet, infoSize)))), sheet);
  }
  for (const std::string& same : {sheet, WithLongInfoHeader(sheet, 108), TopRowFirst(sheet)})
    EXPECT_EQ(Text(BmpWithCommonHeader(Bytes(same))), same);
  // OS/2 1.x's core header: its fields where the 40-byte header has them,
  // its two colours of three bytes widened to four, the rows as they lay.
  const std::string core = CoreHeaderBmp(9, 2);
  const std::string windows = Text(BmpWithCommonHeader(Bytes(core)));
  ASSERT_EQ(windows.size(), core.size() + 28 + 2);
  EXPECT_EQ(Le32(windows, 2), windows.size());
  EXPECT_EQ(Le32(windows, 10), 54u + 2 * 4);
  EXPECT_EQ(Le32(windows, 14), 40u);
  EXPECT_EQ(Le32(windows, 18), 9u);
  EXPECT_EQ(Le32(windows, 22), 2u);
  EXPECT_EQ(Le16(windows, 26), 1);
  EXPECT_EQ(Le16(windows, 28), 1);
  EXPECT_EQ(Le32(windows, 30), 0u);
  EXPECT_EQ(windows.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\0", 8));
  EXPECT_EQ(windows.substr(62), core.substr(32));
  EXPECT_TRUE(BmpWithCommonHeader(Bytes(std::string("BM"))).empty());
  // Three bytes a colour: 16 colours in 48 bytes before the rows.
  constexpr char want46 = 16;
  std::string os2 = WithLongInfoHeader(sheet, 64);
  std::string triples = os2.substr(0, 78);
  for (int i = 0; i < 16; ++i) triples += os2.substr(78 + 4 * static_cast<std::size_t>(i), 3);
  triples += os2.substr(78 + 64);
  for (std::size_t at : {2u, 10u}) {
    const std::uint32_t v = Le32(triples, at) - 16;
    for (int i = 0; i < 4; ++i) triples[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
  }
  triples[46] = want46;  // the colours used, so the room tells their size
  triples[47] = 0;
  std::string want = sheet;
  want[46] = want46;
  want[47] = 0;
  EXPECT_EQ(Text(BmpWithCommonHeader(Bytes(triples))), want);
  // Cut inside the header, rows said to begin inside it or past the end.
  EXPECT_TRUE(BmpWithCommonHeader(Bytes(os2.substr(0, 70))).empty());
  EXPECT_TRUE(BmpWithCommonHeader(Bytes(sheet.substr(0, 54 + 16 * 4))).empty());
  std::string inside = os2;
  inside[10] = 60;
  inside[11] = 0;
  EXPECT_TRUE(BmpWithCommonHeader(Bytes(inside)).empty());
}

namespace {

std::string Codes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

// A picture as ImageMagick decodes the file: its colours, top row first.
// ImageMagick reads two bytes past the mark that ends the runs (or past the
// last pixel) and calls a file without them cut short: it is given them,
// and the file's size says so.
MagickPicture MagickRuns(const TempDir& dir, const std::string& name, const std::string& bmp) {
  std::string longer = bmp + Codes({0, 1});
  const auto size = static_cast<std::uint32_t>(longer.size());
  for (int i = 0; i < 4; ++i) longer[2 + i] = static_cast<char>(size >> (8 * i) & 0xFF);
  return MagickDecoded(dir.Write(name, longer));
}

void ExpectColoursOf(const Surface8& got, const MagickPicture& want) {
  ASSERT_EQ(got.Width(), want.width);
  ASSERT_EQ(got.Height(), want.height);
  for (int y = 0; y < want.height; ++y)
    for (int x = 0; x < want.width; ++x)
      ASSERT_EQ(got.PackedColor(got.Pixel(x, y)), want.Pixel(x, y)) << x << "," << y;
}

constexpr std::int64_t kAnySize = 1 << 24;

}  // namespace

// Runs of 8- and 4-bit pixels decode as ImageMagick decodes them: each
// escape (end of line, end of bitmap, a move, pixels as they are with their
// padding), odd widths, runs longer than their row, rows stored top first;
// every pixel no run writes is colour 0.
TEST(BmpRuns, DecodeAsImageMagickDoes) {
  TempDir dir;
  std::string long8 = Codes({0, 255});
  for (int i = 0; i < 255; ++i) long8 += static_cast<char>(i);
  long8 += Codes({0, 45, 9, 0, 0, 3, 7, 0, 1});
  struct Case {
    const char* name;
    int width, height, bits;
    std::string runs;
  };
  const Case cases[] = {
      {"end of bitmap before the top row", 5, 3, 8, Codes({2, 9, 0, 0, 1, 7, 0, 1})},
      {"no end mark after the last pixel", 5, 3, 8, Codes({5, 9, 0, 0, 5, 8, 0, 0, 5, 7})},
      {"a run longer than its row", 5, 3, 8, Codes({7, 9, 0, 0, 1, 7, 0, 1})},
      {"a move after a run longer than its row", 5, 3, 8, Codes({7, 9, 0, 2, 1, 0, 1, 4, 0, 1})},
      {"a move right and up", 5, 3, 8, Codes({1, 4, 0, 2, 2, 1, 1, 5, 0, 1})},
      {"a move past the last row", 5, 3, 8, Codes({1, 4, 0, 2, 3, 9, 1, 5})},
      {"ends of line past the last row", 5, 3, 8, Codes({1, 4, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"pixels as they are, padded", 5, 3, 8, Codes({0, 3, 1, 2, 3, 0, 0, 0, 0, 4, 4, 5, 6, 7, 0, 0, 0, 5, 9, 8, 7, 6, 5, 0})},
      {"255 pixels as they are over two rows", 150, 2, 8, long8},
      {"stored top row first", 5, -3, 8, Codes({2, 9, 0, 0, 1, 7, 0, 1})},
      {"one pixel", 1, 1, 8, Codes({1, 200, 0, 1})},
      {"4 bits, odd width", 5, 3, 4, Codes({5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 0, 3, 0xAB, 0, 1})},
      {"4 bits, every padding", 7, 4, 4,
       Codes({0, 5, 0x12, 0x34, 0x50, 0, 2, 0x67, 0, 0, 0, 6, 0xAB, 0xCD, 0xEF, 0, 1, 0x30, 0, 0,
              0, 7, 0x12, 0x34, 0x56, 0x70, 0, 0, 0, 4, 0xFE, 0xDC, 0, 1})},
      {"4 bits, a move and an early end", 9, 3, 4, Codes({3, 0x1F, 0, 2, 4, 1, 4, 0x2E, 0, 1})},
      {"4 bits, top row first", 6, -2, 4, Codes({6, 0x9A, 0, 0, 0, 3, 0x12, 0x30, 0, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bmp = RunsBmp(c.width, c.height, c.bits, c.runs);
    const MagickPicture want = MagickRuns(dir, "runs.bmp", bmp);
    ASSERT_GT(want.width, 0) << "ImageMagick read nothing";
    Surface8 got;
    ASSERT_EQ(DecodeBmpRuns(Bytes(bmp), got, kAnySize), BmpProblem::None);
    ExpectColoursOf(got, want);
    // OS/2 2.x's header holds runs the same way.
    Surface8 os2;
    ASSERT_EQ(DecodeBmpRuns(Bytes(WithLongInfoHeader(bmp, 64)), os2, kAnySize), BmpProblem::None);
    ExpectSamePicture(os2, got);
  }
  // The first case's rows, counted by hand: colour 0 where nothing was written.
  Surface8 early;
  ASSERT_EQ(DecodeBmpRuns(Bytes(RunsBmp(5, 3, 8, cases[0].runs)), early, kAnySize), BmpProblem::None);
  const std::uint8_t rows[3][5] = {{0, 0, 0, 0, 0}, {7, 0, 0, 0, 0}, {9, 9, 0, 0, 0}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(early.Pixel(x, y), rows[y][x]) << x << "," << y;

  // ImageMagick's own runs of many-coloured pictures, at odd widths.
  for (const auto& [width, height] : {std::pair{37, 13}, std::pair{300, 7}, std::pair{1, 5}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const std::string bmp = MagickFile(dir.File("magick-runs.bmp"),
                                       "-size " + std::to_string(width) + "x" + std::to_string(height) +
                                           " -seed 3 plasma:fractal -colors 200 -type palette -compress RLE",
                                       "BMP3");
    ASSERT_EQ(Le32(bmp, 30), 1u) << "ImageMagick wrote no runs";
    Surface8 got;
    ASSERT_EQ(DecodeBmpRuns(Bytes(bmp), got, kAnySize), BmpProblem::None);
    ExpectColoursOf(got, MagickDecoded(dir.File("magick-runs.bmp")));
  }
}

// Runs cut anywhere are refused with the picture untouched, or, cut after
// the last pixel, give the whole picture; nothing is read past the end.
// Headers that claim more than the caller takes, or runs of the other depth,
// are refused before a pixel is decoded.
TEST(BmpRuns, CutAndForeignRunsAreRefused) {
  TempDir dir;
  const std::string magick = MagickFile(
      dir.File("cut.bmp"), "-size 23x9 -seed 5 plasma:fractal -colors 100 -type palette -compress RLE", "BMP3");
  ASSERT_EQ(Le32(magick, 30), 1u) << "ImageMagick wrote no runs";
  const std::string nibbles = RunsBmp(7, 2, 4, Codes({0, 5, 0x12, 0x34, 0x50, 0, 2, 0x67, 0, 0, 7, 0x9A, 0, 1}));
  for (const std::string& whole : {magick, nibbles}) {
    Surface8 want;
    ASSERT_EQ(DecodeBmpRuns(Bytes(whole), want, kAnySize), BmpProblem::None);
    // Refused up to some length, the whole picture from there on.
    bool whole_from_here = false;
    for (std::size_t n = 0; n < whole.size(); ++n) {
      SCOPED_TRACE(n);
      Surface8 got(2, 2, 9);
      const BmpProblem problem = DecodeBmpRuns(Bytes(whole.substr(0, n)), got, kAnySize);
      if (problem == BmpProblem::None) {
        whole_from_here = true;
        ExpectSamePicture(got, want);
        continue;
      }
      ASSERT_FALSE(whole_from_here);
      ASSERT_EQ(got.Pixel(1, 1), 9);
      ASSERT_FALSE(BmpProblemText(problem).empty());
    }
  }
  Surface8 kept(2, 2, 9);
  struct Case {
    const char* name;
    std::string bytes;
    BmpProblem problem;
  };
  std::string runs8As4 = RunsBmp(4, 2, 8, Codes({0, 1}));
  runs8As4[28] = 4;
  const Case cases[] = {
      {"cut in a run", RunsBmp(4, 2, 8, Codes({4})), BmpProblem::RunsCut},
      {"cut in a move", RunsBmp(4, 2, 8, Codes({0, 2, 1})), BmpProblem::RunsCut},
      {"cut in pixels as they are", RunsBmp(4, 2, 8, Codes({0, 4, 1, 2, 3})), BmpProblem::RunsCut},
      {"no end after the first row", RunsBmp(4, 2, 8, Codes({4, 1, 0, 0})), BmpProblem::RunsCut},
      {"a huge picture in two bytes", RunsBmp(60000, 60000, 8, Codes({0, 1})), BmpProblem::TooLarge},
      {"8-bit runs said of 4 bits", runs8As4, BmpProblem::NotIndexed8},
      {"plain pixels", SheetBmp(4, 2), BmpProblem::NotIndexed8},
      {"width 0", RunsBmp(0, 2, 8, Codes({0, 1})), BmpProblem::BadSize},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeBmpRuns(Bytes(c.bytes), kept, kAnySize), c.problem) << c.name;
    EXPECT_EQ(kept.Pixel(1, 1), 9) << c.name;
  }
  // Damaged headers: refused untouched, or a picture of the headers' size.
  for (const DamagedFile& d : DamagedBmps()) {
    std::string runs = d.bytes;
    if (runs.size() > 33) runs[30] = 1;
    Surface8 got(2, 2, 9);
    BmpHeaders h;
    if (DecodeBmpRuns(Bytes(runs), got, kAnySize) == BmpProblem::None) {
      ASSERT_TRUE(ReadBmpHeaders(Bytes(runs), h));
      EXPECT_EQ(got.Width(), h.width) << d.name;
      EXPECT_EQ(got.Height(), BmpRowCount(h)) << d.name;
    } else {
      EXPECT_EQ(got.Pixel(1, 1), 9) << d.name;
    }
  }
}
