// The bitmap cutter against sheets written byte by byte by the tests.
#include <gtest/gtest.h>

#include <functional>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/clsBitmap.h"
#include "platform/ScriptedDialogs.h"
#include "support/BmpFiles.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;

namespace {

// Tail of the refusal message for a read, placed after the quoted path; the tests build the full
// expected text from it.
const std::string kNotBitmapTail = "는, 바른 비트맵 파일이 아닙니다.";
// Message a write gives when there is no cut to write, whether nothing was read, the cut was
// refused, or an earlier failure cleared the object.
const std::string kBadMemory = "메모리 상의 비트맵 데이터가 부정확합니다.";

// rfind starting at position 0 can only match at the front, so this is a prefix test.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A cutter holding `bytes` read from a file in `dir`.
bool Load(clsBitmap& bmp, const TempDir& dir, const std::string& name, const std::string& bytes) {
  // dir.Write returns the path of the file it created, so the cutter reads exactly these bytes.
  bmp.SetBitmapFilePath(dir.Write(name, bytes));
  return bmp.InputBitmapFromFile(false);
}

// The written frame shows the sheet's w x h rectangle at (left, top).
void ExpectFrameFile(const std::string& file, int left, int top, int w, int h, std::uint32_t colorsUsed = 256) {
  // The widths used here are multiples of 16, and so of 4, so each row is w bytes with no padding
  // and the pixel block is w*h bytes.
  const std::size_t rows = static_cast<std::size_t>(w) * h;
  // 1078 is the 14-byte file header, plus the 40-byte info header, plus 256 four-byte colours; a
  // 64x32 frame is 1078 + 2048 = 3126 bytes.
  ASSERT_EQ(file.size(), 1078 + rows);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(Le32(file, 2), 1078 + rows);  // the size of what was written
  // Offsets 10, 14, 18, 22, 28, 30, 34 and 46 are bfOffBits, biSize, biWidth, biHeight,
  // biBitCount, biCompression, biSizeImage and biClrUsed; a positive height means the bottom row
  // comes first.
  EXPECT_EQ(Le32(file, 10), 1078u);
  EXPECT_EQ(Le32(file, 14), 40u);
  EXPECT_EQ(Le32(file, 18), static_cast<std::uint32_t>(w));
  EXPECT_EQ(Le32(file, 22), static_cast<std::uint32_t>(h));
  EXPECT_EQ(Le16(file, 28), 8);
  EXPECT_EQ(Le32(file, 30), 0u);
  EXPECT_EQ(Le32(file, 34), rows);
  EXPECT_EQ(Le32(file, 46), colorsUsed);  // copied from the sheet
  // Each entry is blue, green, red, then a reserved byte, starting at offset 54; the reserved byte
  // is not checked here.
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(static_cast<std::uint8_t>(file[54 + 4 * i]), PaletteBlue(i));
    ASSERT_EQ(static_cast<std::uint8_t>(file[55 + 4 * i]), PaletteGreen(i));
    ASSERT_EQ(static_cast<std::uint8_t>(file[56 + 4 * i]), PaletteRed(i));
  }
  // Frame row y is stored at file row h-1-y because rows go bottom first, so frame row 0 is the
  // last w bytes of the file.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(static_cast<std::uint8_t>(file[1078 + static_cast<std::size_t>(h - 1 - y) * w + x]),
                SheetPixel(left + x, top + y))
          << "frame pixel " << x << "," << y;
}

}  // namespace

// A sheet stored top row first (a negative height), or saved with OS/2's
// headers (1.x's 12 bytes and colours of three; 2.x's 64 bytes), cuts into
// the very frames of its bottom-up twin: the frames are written bottom row
// first with the 40-byte header and a whole colour table, as every file the
// system writes.
TEST(BitmapCutter, CutsFramesOfASheetIntoFilesAndSurfaces) {
  TempDir dir;
  ScriptedDialogs dialogs;
  // The reference sheet is 256x64, so it splits into 4 frames across and 2 down, each 64x32.
  const std::string twin = SheetBmp(256, 64);
  struct Form {
    const char* name;
    std::string sheet;
    // The OS/2 1.x header has no colour-count field, so the written frame carries 0 there; every
    // other form gives 256.
    std::uint32_t colorsUsed;  // as the header gives it
  };
  // Every form must decode to the same pixels and palette, so one set of checks serves all six.
  for (const auto& [order, sheet, colorsUsed] :
       {Form{"bottom row first", twin, 256}, Form{"top row first", TopRowFirst(twin), 256},
        Form{"OS/2 1.x", WithCoreHeader(twin), 0}, Form{"OS/2 2.x", WithLongInfoHeader(twin, 64), 256},
        Form{"OS/2 2.x, top row first", WithLongInfoHeader(TopRowFirst(twin), 64), 256},
        Form{"OS/2 2.x, colours of three bytes", WithOs2TripleColours(twin), 256}}) {
    SCOPED_TRACE(order);
    clsBitmap bmp;
    ASSERT_TRUE(Load(bmp, dir, "sheet.bmp", sheet));
    EXPECT_TRUE(bmp.MemoryBitmap());
    EXPECT_TRUE(bmp.MemoryPalette());
    EXPECT_EQ(bmp.BitmapWidth(), 256);
    EXPECT_EQ(bmp.BitmapHeight(), 64);
    for (int row = 0; row < 2; ++row)
      for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE("frame " + std::to_string(g) + " of row " + std::to_string(row));
        // BitTrim takes the width by reference and may change it; 64 is a multiple of 16 and is
        // kept as is.
        std::int32_t w = 64;
        ASSERT_TRUE(bmp.BitTrim(64 * g, 32 * row, w, 32));
        // Every frame is written to the same file name, so each read sees only the latest write.
        std::string path = dir.File("frame.tmp");
        ASSERT_TRUE(bmp.OutputTrimBitmapToFile(path, false));
        ExpectFrameFile(TempDir::Read(path), 64 * g, 32 * row, 64, 32, colorsUsed);
        Surface8 frame;
        // The same cut is written a second time, now to a surface, where Pixel(x, y) must equal
        // the sheet pixel at (left+x, top+y) with no row flipping.
        ASSERT_TRUE(bmp.OutputTrimBitmapToSurface(frame));
        ASSERT_EQ(frame.Width(), 64);
        ASSERT_EQ(frame.Height(), 32);
        for (int y = 0; y < 32; ++y)
          for (int x = 0; x < 64; ++x) ASSERT_EQ(frame.Pixel(x, y), SheetPixel(64 * g + x, 32 * row + y));
        // Palette entries on the surface carry the sheet's colours with a zero fourth byte.
        EXPECT_EQ(frame.Colors()[9], (PaletteEntry{PaletteBlue(9), PaletteGreen(9), PaletteRed(9), 0}));
      }
  }
  // None of the six forms may raise any dialog.
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(BitmapCutter, CutsInBlocksOfSixteenColumnsFromAnyRowLength) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsBitmap bmp;
  // 100 columns: rows of 100 bytes, not a multiple of 16.
  ASSERT_TRUE(Load(bmp, dir, "odd.bmp", SheetBmp(100, 20)));
  struct Cut {
    // fromColumn is the sheet column the written frame must start at, because left is floored to a
    // multiple of 16.
    int left, top, width, height, fromColumn;
  };
  // Left 70 floors to 64, 16 stays 16, and 5 floors to 0; top 19 with height 1 takes the last row
  // of the 20-row sheet, so reading must follow the 100-byte row stride.
  for (Cut c : {Cut{70, 0, 16, 8, 64}, Cut{16, 4, 80, 16, 16}, Cut{5, 19, 32, 1, 0}}) {
    std::int32_t w = c.width;
    ASSERT_TRUE(bmp.BitTrim(c.left, c.top, w, c.height)) << c.left;
    std::string path = dir.File("cut.bmp");
    ASSERT_TRUE(bmp.OutputTrimBitmapToFile(path, false));
    ExpectFrameFile(TempDir::Read(path), c.fromColumn, c.top, c.width, c.height);
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(BitmapCutter, RefusesWidthsAndRectanglesItCannotCut) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsBitmap bmp;
  // Nothing read yet: no rectangle lies inside, and nothing can be written.
  std::int32_t w = 64;
  // Before any read, even a 64x32 cut at the origin is refused, and the write gives the bad-memory
  // message without creating the file.
  EXPECT_FALSE(bmp.BitTrim(0, 0, w, 32));
  EXPECT_FALSE(bmp.OutputTrimBitmapToFile(dir.File("a.bmp"), false));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kBadMemory});
  EXPECT_FALSE(FileExists(dir.File("a.bmp")));

  struct Case {
    const char* name;
    // widthAfter is what BitTrim leaves in the width it was passed, floored to a multiple of four:
    // 70 becomes 68 and 3 becomes 0.
    int left, top, width, height, widthAfter;
    // x16 marks widths that are not multiples of 16 after flooring; these are told with style 0,
    // while a width floored to 0 is refused silently.
    bool x16;
  };
  // Past the right edge is 208 + 64 = 272 > 256, past the bottom is 40 + 32 = 72 > 64, and far
  // away makes left + width run past the int32 range, yet the cut must still be refused.
  const Case cases[] = {
      {"width 70", 0, 0, 70, 32, 68, true},
      {"width 24", 0, 0, 24, 32, 24, true},
      {"width 8", 0, 0, 8, 8, 8, true},
      {"width 0", 0, 0, 3, 8, 0, false},
      {"left before the picture", -16, 0, 64, 32, 64, false},
      {"top above the picture", 0, -1, 64, 32, 64, false},
      {"past the right edge", 208, 0, 64, 32, 64, false},
      {"past the bottom", 0, 40, 64, 32, 64, false},
      {"height 0", 0, 0, 64, 0, 64, false},
      {"far away", 0x7FFFFFF0, 0x7FFFFFF0, 64, 64, 64, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sheet is read again for every case, because the failed write below clears it.
    ASSERT_TRUE(Load(bmp, dir, "sheet.bmp", SheetBmp(256, 64)));
    dialogs.Clear();
    // A good cut first, so the refusal must also undo it.
    std::int32_t good = 64;
    ASSERT_TRUE(bmp.BitTrim(0, 0, good, 32));
    std::int32_t width = c.width;
    // A refused cut must leave nothing to write, even though a good cut was held just before.
    EXPECT_FALSE(bmp.BitTrim(c.left, c.top, width, c.height));
    EXPECT_EQ(width, c.widthAfter);
    if (c.x16) {
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].text, "x16 only");
      EXPECT_EQ(dialogs.shown()[0].style, 0);
    } else {
      EXPECT_TRUE(dialogs.Messages().empty());
    }
    dialogs.Clear();
    EXPECT_FALSE(bmp.OutputTrimBitmapToFile(dir.File("b.bmp"), false));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kBadMemory});
    EXPECT_FALSE(FileExists(dir.File("b.bmp")));
    // The failed write drops the picture that was read, not just the cut.
    EXPECT_FALSE(bmp.MemoryBitmap());
  }
}

// A refused file is told (unless the class does not take its format at
// all) and the picture read before it is gone: a cut of it is written no
// more, and the writer names what is wrong with the headers it kept.
TEST(BitmapCutter, ReportsFilesItRefusesAndForgetsThePictureItHad) {
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string good = SheetBmp(64, 32);
  // A width of 1040 exceeds 1024 and a height of 2561 exceeds 2560; the other three are copies of
  // the good sheet, each changed at one byte.
  std::string wide = SheetBmp(1040, 2), tall = SheetBmp(16, 2561), bits24 = good, rle = good, planes = good;
  // Byte 28 is biBitCount, 30 is biCompression and 26 is biPlanes; each is little-endian, with its
  // high byte left at 0.
  bits24[28] = 24;
  rle[30] = 1;
  planes[26] = 2;
  const std::string noPalette = "유효 팔레트가 존재하지 않습니다.";
  struct Case {
    std::string name;
    std::string bytes;  // empty: no file at all
    // false means the file is refused without any dialog.
    bool reported;
    std::string detail;  // the line under the message
    // After a reported refusal the write finds no palette; after a silent format refusal it names
    // the header field that failed.
    std::string onWrite;  // what a write of a cut says afterwards
  };
  const Case cases[] = {
      {"missing file", "", true, RunError(err::FileNotFound).NumberAndDescription(), noPalette},
      {"not BM", "XY" + good.substr(2), true, "", noPalette},
      {"top row first, cut in the rows", TopRowFirst(good).substr(0, good.size() - 64), true,
       "픽셀 데이터가 파일 안에 없습니다.", noPalette},
      {"cut in the headers", good.substr(0, 30), true, "파일이 헤더보다 짧습니다.", noPalette},
      {"cut in the rows", good.substr(0, good.size() - 64), true, "픽셀 데이터가 파일 안에 없습니다.", noPalette},
      {"wider than 1024", wide, false, "", noPalette},
      {"taller than 2560", tall, false, "", noPalette},
      {"taller than 2560, top row first", TopRowFirst(tall), false, "", noPalette},
      {"24 bits", bits24, false, "", "비트맵의 색수 (biBitCount)가 부정확합니다.\n[비고] 대응형식：256색(8비트)"},
      {"compressed", rle, false, "", "비트맵의 압축 플래그(biCompression)가 부정확합니다."},
      {"two planes", planes, false, "", "비트맵의 플레인 수가 s맞습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsBitmap bmp;
    // A good 48x16 picture is read first, so each case shows that the failure throws it away.
    ASSERT_TRUE(Load(bmp, dir, "first.bmp", SheetBmp(48, 16)));
    dialogs.Clear();
    // Empty bytes mean nothing is written at this path, which gives the missing-file case.
    std::string path = c.bytes.empty() ? dir.File("missing.bmp") : dir.Write("damaged.bmp", c.bytes);
    bmp.SetBitmapFilePath(path);
    EXPECT_FALSE(bmp.InputBitmapFromFile(false));
    if (c.reported) {
      // The expected text is the path in double quotes, then the tail, then the detail on its own
      // line when there is one.
      std::string want = "\"" + path + "\"" + kNotBitmapTail + (c.detail.empty() ? "" : "\n" + c.detail);
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].text, want);
      // 16 is the style every reported read refusal uses.
      EXPECT_EQ(dialogs.shown()[0].style, 16);
    } else {
      EXPECT_TRUE(dialogs.Messages().empty());
    }
    EXPECT_FALSE(bmp.MemoryBitmap());
    EXPECT_FALSE(bmp.MemoryPalette());
    dialogs.Clear();
    std::int32_t w = 16;
    // The result is ignored; what matters is the message the write gives next.
    bmp.BitTrim(0, 0, w, 2);
    EXPECT_FALSE(bmp.OutputTrimBitmapToFile(dir.File("out.bmp"), false));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.onWrite});
    EXPECT_FALSE(FileExists(dir.File("out.bmp")));
  }
}

// Each check of the writer, met in its order; the refusal is told with the
// critical icon and clears the object, so the next write finds no palette.
TEST(BitmapCutter, TheWriterTellsWhatItRefusesAndClearsWhatItHeld) {
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string sheet = dir.Write("sheet.bmp", SheetBmp(64, 32));
  struct Case {
    const char* name;
    std::function<void(clsBitmap&)> before;  // after the sheet was read
    std::string message;
  };
  // Builds a step that cuts at (left, 0) with the given size and ignores whether BitTrim agreed,
  // so the writer meets whatever state was kept.
  auto cut = [](std::int32_t left, std::int32_t w, std::int32_t h) {
    return [=](clsBitmap& bmp) {
      std::int32_t width = w;
      bmp.BitTrim(left, 0, width, h);
    };
  };
  // The cases follow the writer's order of checks: no data, width over 1024, height over 2560, a
  // cut lying outside the 64-wide sheet, and no palette left after an earlier failure.
  const Case cases[] = {
      {"nothing read", nullptr, kBadMemory},
      {"a cut wider than 1024", cut(0, 1040, 16), "비트맵의 가로 길이가 너무 큽니다. 유효범위는 1∼1024 입니다."},
      {"a cut taller than 2560", cut(0, 32, 2561), "비트맵의 세로 길이가 너무 큽니다. 유효범위는 1∼2560 입니다."},
      {"a cut beside the picture", cut(64, 32, 16), kBadMemory},
      {"a write that failed before",
       [&](clsBitmap& bmp) {
         cut(0, 32, 16)(bmp);
         // The folder does not exist, so this write fails, and that failure clears the palette
         // before the write under test.
         bmp.OutputTrimBitmapToFile(dir.File("no folder/x.bmp"), false);
       },
       "유효 팔레트가 존재하지 않습니다."},
  };
  // Both outputs share the same checks, so each case runs once to a file and once to a surface.
  for (bool toSurface : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (toSurface ? " (to a surface)" : ""));
      clsBitmap bmp;
      // The "nothing read" case has no step, so the cutter is used as constructed.
      if (c.before) {
        bmp.SetBitmapFilePath(sheet);
        ASSERT_TRUE(bmp.InputBitmapFromFile(false));
        c.before(bmp);
      }
      dialogs.Clear();
      Surface8 frame;
      EXPECT_FALSE(toSurface ? bmp.OutputTrimBitmapToSurface(frame) : bmp.OutputTrimBitmapToFile(dir.File("o.bmp"), false));
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].text, c.message);
      EXPECT_EQ(dialogs.shown()[0].style, mb::Critical);
      // A refused surface write must leave the surface empty.
      EXPECT_TRUE(frame.IsEmpty());
      EXPECT_FALSE(FileExists(dir.File("o.bmp")));
      EXPECT_FALSE(bmp.MemoryBitmap());
      EXPECT_FALSE(bmp.MemoryPalette());
    }
  }
}

TEST(BitmapCutter, NeedsAPathToRead) {
  ScriptedDialogs dialogs;
  clsBitmap bmp;
  // With no path set, the read is refused with a style-16 dialog.
  EXPECT_FALSE(bmp.InputBitmapFromFile(false));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "불러올 비트맵 파일명이 지정되어 있지 않습니다.\nBitmapFilePath프로퍼티에 바른l을 세트해 주세요B");
  EXPECT_EQ(dialogs.shown()[0].style, 16);
  EXPECT_FALSE(bmp.MemoryBitmap());
  EXPECT_FALSE(bmp.MemoryPalette());
}

TEST(BitmapCutter, DamagedFilesNeverBreakIt) {
  TempDir dir;
  ScriptedDialogs dialogs;
  // Every damaged file in the support set must be refused and must leave nothing that BitTrim
  // could cut.
  for (const DamagedFile& d : DamagedBmps()) {
    clsBitmap bmp;
    bmp.SetBitmapFilePath(dir.Write("d.bmp", d.bytes));
    EXPECT_FALSE(bmp.InputBitmapFromFile(false)) << d.name;
    EXPECT_FALSE(bmp.MemoryBitmap()) << d.name;
    std::int32_t w = 16;
    EXPECT_FALSE(bmp.BitTrim(0, 0, w, 1)) << d.name;
  }
}

TEST(BitmapCutter, AFailedWriteIsToldAndForgetsThePicture) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsBitmap bmp;
  ASSERT_TRUE(Load(bmp, dir, "sheet.bmp", SheetBmp(64, 32)));
  std::int32_t w = 32;
  ASSERT_TRUE(bmp.BitTrim(16, 8, w, 16));
  // An empty path fails without any dialog and, as the next write shows, keeps the cut.
  EXPECT_FALSE(bmp.OutputTrimBitmapToFile("", false));  // quietly
  EXPECT_TRUE(dialogs.Messages().empty());
  std::string nowhere = dir.File("no-such-folder/frame.bmp");
  // Because the cut survived, this write gets as far as the file and reports that it cannot write
  // there.
  EXPECT_FALSE(bmp.OutputTrimBitmapToFile(nowhere, false));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // Only the start of the message is checked; the text after the newline may vary.
  EXPECT_TRUE(StartsWith(dialogs.Messages()[0], "\"" + nowhere + "\"에 쓸 수 없습니다.\n"));
  EXPECT_FALSE(bmp.MemoryBitmap());
  EXPECT_FALSE(bmp.MemoryPalette());
  EXPECT_FALSE(FileExists(nowhere));
  // Read again, the same cut is written.
  ASSERT_TRUE(bmp.InputBitmapFromFile(false));
  w = 32;
  ASSERT_TRUE(bmp.BitTrim(16, 8, w, 16));
  ASSERT_TRUE(bmp.OutputTrimBitmapToFile(dir.File("frame.bmp"), false));
  ExpectFrameFile(TempDir::Read(dir.File("frame.bmp")), 16, 8, 32, 16);
}

TEST(BitmapCutter, PackedPaletteGoesBothWays) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsBitmap fresh;
  fresh.GetRGBQUADfromVBPalette();  // nothing read: nothing happens
  // VBPalette starts filled with -1, and the conversion leaves it that way when no palette was
  // read.
  EXPECT_EQ(fresh.VBPalette()[0], -1);

  // A 16x1 sheet in which the pixel at column x has colour index x.
  Bmp8Layout layout{16, 1, [](int x, int) { return static_cast<std::uint8_t>(x); }};
  std::string bytes = Bmp8Bytes(layout);
  // Offset 54 + 4*5 + 3 is the reserved byte of colour 5.
  bytes[54 + 4 * 5 + 3] = 0x77;  // a reserved byte to keep
  clsBitmap bmp;
  ASSERT_TRUE(Load(bmp, dir, "p.bmp", bytes));
  // Each VBPalette entry holds the colour packed by RGBColor(red, green, blue).
  EXPECT_EQ(bmp.VBPalette()[5], static_cast<std::int32_t>(RGBColor(PaletteRed(5), PaletteGreen(5), PaletteBlue(5))));
  bmp.VBPalette()[5] = static_cast<std::int32_t>(RGBColor(1, 2, 3));
  // Copies VBPalette back into the file's blue, green, red order: colour 5 becomes the bytes 03 02
  // 01, and its reserved 0x77 is kept.
  bmp.GetRGBQUADfromVBPalette();
  std::int32_t w = 16;
  ASSERT_TRUE(bmp.BitTrim(0, 0, w, 1));
  ASSERT_TRUE(bmp.OutputTrimBitmapToFile(dir.File("out.bmp"), false));
  std::string out = TempDir::Read(dir.File("out.bmp"));
  EXPECT_EQ(out.substr(54 + 4 * 5, 4), std::string("\x03\x02\x01\x77"));
  // Colours that were not edited come out unchanged.
  EXPECT_EQ(static_cast<std::uint8_t>(out[54 + 4 * 6]), PaletteBlue(6));
}

TEST(BitmapCutter, PropertiesTakeOnlyValuesInRange) {
  clsBitmap bmp;
  // The default bit count is 8.
  EXPECT_EQ(bmp.BitmapBitCount(), 8);
  // Widths of 700 and 0 and a height of 641 are all refused, so both stay 0; 640 and 1 are
  // accepted.
  bmp.SetBitmapWidth(700);
  bmp.SetBitmapWidth(0);
  bmp.SetBitmapHeight(641);
  // Only 8 bits is accepted; asking for 24 leaves it at 8.
  bmp.SetBitmapBitCount(24);
  EXPECT_EQ(bmp.BitmapWidth(), 0);
  EXPECT_EQ(bmp.BitmapHeight(), 0);
  EXPECT_EQ(bmp.BitmapBitCount(), 8);
  bmp.SetBitmapWidth(640);
  bmp.SetBitmapHeight(1);
  EXPECT_EQ(bmp.BitmapWidth(), 640);
  EXPECT_EQ(bmp.BitmapHeight(), 1);

  // Spaces around the path are trimmed before it is stored.
  bmp.SetBitmapFilePath("  /pics/sheet.bmp  ");
  EXPECT_EQ(bmp.BitmapFilePath(), "/pics/sheet.bmp");
  // A path containing '?' and a blank path are both ignored, so the previous path stays.
  bmp.SetBitmapFilePath("/pics/she?t.bmp");
  bmp.SetBitmapFilePath("   ");
  EXPECT_EQ(bmp.BitmapFilePath(), "/pics/sheet.bmp");
  // A drive path with backslashes is taken as given.
  bmp.SetBitmapFilePath("C:\\pics\\a.bmp");
  EXPECT_EQ(bmp.BitmapFilePath(), "C:\\pics\\a.bmp");
}

TEST(BitmapCutter, ShowsItsHeaders) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsBitmap bmp;
  // Twenty columns need no padding, so biSizeImage is 20*3 = 60 and bfSize is 1078 + 60 = 1138.
  ASSERT_TRUE(Load(bmp, dir, "s.bmp", SheetBmp(20, 3)));
  // Each print call shows one dialog, in the order of the calls.
  bmp.PrintBitmapInfoHeader();
  bmp.PrintBitmapFileHeader();
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0],
            "BitmapInfoHeader : \n\n"
            "BitmapInfoHeader.vBiSize : 40\n"
            "BitmapInfoHeader.vBiWidth : 20\n"
            "BitmapInfoHeader.vBiHeight : 3\n"
            "BitmapInfoHeader.vBiPlanes : 1\n"
            "BitmapInfoHeader.vBiCompression : 0\n"
            "BitmapInfoHeader.vBiSizeimage : 60\n"
            "BitmapInfoHeader.vBiXPelesPerMeter : 0\n"
            "BitmapInfoHeader.vBiYPelesPerMeter : 0\n"
            "BitmapInfoHeader.vBiClrUsed : 256\n"
            "BitmapInfoHeader.vBiClrImportant : 0");
  EXPECT_EQ(dialogs.Messages()[1],
            "BitmapFileHeader : \n\n"
            "BitmapFileHeader.vBfType : BM\n"
            "BitmapFileHeader.vBfSize : 1138\n"
            "BitmapFileHeader.vBfReserved1 : 0\n"
            "BitmapFileHeader.vBfReserved2 : 0\n"
            "BitmapFileHeader.vBfOffBits : 1078\n");
}
