// Off-screen 8-bit surfaces: a back buffer made from a palette file and
// picture sets copied into it with index 0 transparent.
#include <gtest/gtest.h>

#include "common/CWinG.h"
#include "common/CWinG2Multi.h"
#include "common/RunError.h"
#include "common/clsBitmap.h"
#include "platform/ScriptedDialogs.h"
#include "support/BmpFiles.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;

namespace {

// Runs f and returns the number of the RunError it raises, or 0 when it finishes. Other exception
// types pass through.
int ErrorNumberOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunError& e) {
    return e.Number();
  }
  return 0;
}

// A 48 x 24 sheet of SheetPixel has index 0 on every eighth row and column.
void ExpectSheetDrawnAt(const Surface8& target, int atX, int atY, std::uint8_t background) {
  for (int y = 0; y < target.Height(); ++y)
    for (int x = 0; x < target.Width(); ++x) {
      // Maps a target pixel to sheet coordinates. For example, with atX 10, target column 12 is
      // sheet column 2.
      int sx = x - atX, sy = y - atY;
      bool inside = sx >= 0 && sy >= 0 && sx < 48 && sy < 24;
      // Index 0 in the sheet is transparent, so those pixels keep the background, as do pixels
      // outside the 48 x 24 sheet.
      std::uint8_t want = inside && SheetPixel(sx, sy) != 0 ? SheetPixel(sx, sy) : background;
      ASSERT_EQ(target.Pixel(x, y), want) << x << "," << y;
    }
}

}  // namespace

TEST(Surfaces, BackBufferTakesThePaletteAndStartsBlank) {
  TempDir dir;
  ScriptedDialogs dialogs;
  CWinG back;
  EXPECT_EQ(back.Surface(), nullptr);
  // The surface takes its size from the arguments, 480 x 256, not from the 64 x 64 palette file.
  ASSERT_TRUE(back.MakeWinGBitFx(dir.Write("blk.rg", SheetBmp(64, 64)), 480, 256));
  Surface8* s = back.Surface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Width(), 480);
  EXPECT_EQ(s->Height(), 256);
  for (int y = 0; y < 256; y += 17)
    for (int x = 0; x < 480; x += 13) ASSERT_EQ(s->Pixel(x, y), 0);
  // Palette entries hold blue, green, red and then a zero byte.
  EXPECT_EQ(s->Colors()[200], (PaletteEntry{PaletteBlue(200), PaletteGreen(200), PaletteRed(200), 0}));
  // The loaded picture stays available as Source, apart from the blank surface.
  EXPECT_EQ(back.Source().Pixel(9, 9), SheetPixel(9, 9));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(Surfaces, TransparentCopiesLandWhereAskedAndAreClipped) {
  TempDir dir;
  ScriptedDialogs dialogs;
  CWinG back, sprite;
  ASSERT_TRUE(back.MakeWinGBitFx(dir.Write("blk.rg", SheetBmp(16, 16)), 100, 60));
  // Pixel rows at an offset other than right after the colour table.
  Bmp8Layout layout{48, 24, SheetPixel};
  // 1078 is a 14-byte file header, a 40-byte information header and 256 four-byte colours. Adding
  // 10 makes the loader follow the stored pixel offset instead of assuming it.
  layout.offBits = 1078 + 10;
  ASSERT_TRUE(sprite.MakeWinGBitFx(dir.Write("s.rg", Bmp8Bytes(layout)), 48, 24));
  sprite.SetSurface(back.Surface());
  // Positions partly off each edge and wholly outside. For (100, 0), every column of the sheet
  // lies past the 100-wide target, so nothing is drawn.
  for (auto [x, y] : {std::pair{10, 5}, {-20, -7}, {80, 50}, {-47, 59}, {100, 0}, {-1000000, 3}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    // Refilling with 77, an index different from the transparent 0, lets the check tell skipped
    // pixels from drawn ones.
    back.Surface()->Fill(77);
    sprite.TransbitsFx(x, y, 0);
    ExpectSheetDrawnAt(*back.Surface(), x, y, 77);
  }
  // The own surface is a target too.
  sprite.Transbits(0, 0, 0);
  // Pixel (1, 1) takes the sheet's value, while (0, 0), index 0 in the sheet, keeps the surface's
  // starting 0.
  EXPECT_EQ(sprite.Surface()->Pixel(1, 1), SheetPixel(1, 1));
  EXPECT_EQ(sprite.Surface()->Pixel(0, 0), 0);
}

// A sheet saved with the longer information header of version 4 or 5 gives
// the surfaces and the cutter the pixels and colours of its 40-byte twin.
TEST(Surfaces, LongerInformationHeadersGiveTheSamePicturesAsTheir40ByteTwins) {
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string twin = SheetBmp(48, 24);
  for (int infoSize : {40, 108, 124}) {
    SCOPED_TRACE(infoSize);
    // Size 40 uses the plain sheet itself. The other two sizes rewrite it with the longer header.
    const std::string path = dir.Write("sheet.rg", infoSize == 40 ? twin : WithLongInfoHeader(twin, infoSize));
    CWinG back, sprite;
    ASSERT_TRUE(back.MakeWinGBitFx(path, 64, 32));
    ASSERT_TRUE(sprite.MakeWinGBitFx(path, 48, 24));
    EXPECT_EQ(back.Surface()->Colors()[200], (PaletteEntry{PaletteBlue(200), PaletteGreen(200), PaletteRed(200), 0}));
    sprite.SetSurface(back.Surface());
    back.Surface()->Fill(77);
    sprite.TransbitsFx(3, 4, 0);
    ExpectSheetDrawnAt(*back.Surface(), 3, 4, 77);

    clsBitmap cutter;
    cutter.SetBitmapFilePath(path);
    ASSERT_TRUE(cutter.InputBitmapFromFile(false));
    std::int32_t w = 16;
    // Cuts a 16 x 16 frame starting at sheet column 16 and row 8, so frame pixel (x, y) must match
    // sheet pixel (16 + x, 8 + y).
    ASSERT_TRUE(cutter.BitTrim(16, 8, w, 16));
    Surface8 frame;
    ASSERT_TRUE(cutter.OutputTrimBitmapToSurface(frame));
    EXPECT_EQ(frame.Colors()[9], (PaletteEntry{PaletteBlue(9), PaletteGreen(9), PaletteRed(9), 0}));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(frame.Pixel(x, y), SheetPixel(16 + x, 8 + y)) << x << "," << y;
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(Surfaces, CopyWithoutATargetIsAnErrorNotACrash) {
  TempDir dir;
  CWinG sprite;
  // No surface has been set as the target, so both copy forms raise error 5 instead of drawing.
  EXPECT_EQ(ErrorNumberOf([&] { sprite.TransbitsFx(0, 0, 0); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { sprite.Transbits(0, 0, 0); }), 5);
  CWinG2Multi set;
  set.vFrames = 1;
  ASSERT_TRUE(set.MakeWinGBitFx(0, dir.Write("f.rg", SheetBmp(16, 16)), 16, 16));
  EXPECT_EQ(ErrorNumberOf([&] { set.TransbitsFx(0, 0, 0, 0); }), 5);
}

TEST(Surfaces, FrameNumbersOutsideTheSetRaiseSubscriptErrors) {
  TempDir dir;
  ScriptedDialogs dialogs;
  std::string file = dir.Write("f.rg", SheetBmp(16, 16));
  CWinG2Multi set;
  set.vFrames = 3;
  // A copy before any frame is loaded raises the subscript error too.
  EXPECT_EQ(ErrorNumberOf([&] { set.TransbitsFx(0, 0, 0, 0); }), 9);  // nothing loaded
  EXPECT_EQ(ErrorNumberOf([&] { set.MakeWinGBitFx(4, file, 16, 16); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { set.MakeWinGBitFx(-1, file, 16, 16); }), 9);
  // With vFrames 3, frame numbers 0 to 3 are valid, four frames in all.
  for (std::int16_t f = 0; f <= 3; ++f) ASSERT_TRUE(set.MakeWinGBitFx(f, file, 16, 16)) << f;
  // Raising vFrames after the first load does not add frames: frame 4 is still refused.
  set.vFrames = 9;  // too late: the set was made with four frames
  EXPECT_EQ(ErrorNumberOf([&] { set.MakeWinGBitFx(4, file, 16, 16); }), 9);
  CWinG back;
  ASSERT_TRUE(back.MakeWinGBitFx(file, 32, 32));
  set.SetSurface(back.Surface());
  // Frame 3 is the last valid one, and copying it raises nothing.
  EXPECT_EQ(ErrorNumberOf([&] { set.TransbitsFx(3, 0, 0, 0); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { set.TransbitsFx(4, 0, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { set.TransbitsFx(-1, 0, 0, 0); }), 9);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(Surfaces, HasFrameTellsLoadedFramesAndNeverRaises) {
  TempDir dir;
  ScriptedDialogs dialogs;
  std::string file = dir.Write("f.rg", SheetBmp(16, 16));
  CWinG2Multi set;
  set.vFrames = 3;
  EXPECT_FALSE(set.HasFrame(0));  // nothing loaded yet
  ASSERT_TRUE(set.MakeWinGBitFx(2, file, 16, 16));
  // Out-of-range numbers, INT16_MAX among them, give false instead of raising. Frames 0, 1 and 3
  // are in range but not loaded.
  const std::pair<std::int16_t, bool> cases[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {3, false}, {4, false},
                                                 {INT16_MAX, false}};
  for (auto [frame, loaded] : cases) EXPECT_EQ(set.HasFrame(frame), loaded) << frame;
}

TEST(Surfaces, OnlyTheFirstPictureMakesTheSetsSurfaceAndFixesItsFrameSize) {
  TempDir dir;
  ScriptedDialogs dialogs;
  CWinG2Multi set;
  set.vFrames = 2;
  // The first picture is 32 x 16. It fixes the frame limit, while the set's surface takes the 64 x
  // 32 asked for.
  ASSERT_TRUE(set.MakeWinGBitFx(0, dir.Write("a.rg", SheetBmp(32, 16)), 64, 32));
  Surface8* own = set.Surface();
  ASSERT_NE(own, nullptr);
  // The 200 x 200 asked for changes neither the set's surface nor the frame, which keeps the
  // file's 16 x 8.
  ASSERT_TRUE(set.MakeWinGBitFx(1, dir.Write("b.rg", SheetBmp(16, 8)), 200, 200));  // smaller: fine
  EXPECT_EQ(set.Surface(), own);
  EXPECT_EQ(own->Width(), 64);
  EXPECT_EQ(own->Height(), 32);
  EXPECT_EQ(set.Frame(1).Width(), 16);
  EXPECT_TRUE(dialogs.Messages().empty());

  // Larger than the first frame in either direction: refused, frame kept.
  for (auto [w, h] : {std::pair{48, 16}, {32, 17}}) {
    dialogs.Clear();
    // Width 48 or height 17 exceeds the first picture's 32 x 16, so the load is refused with one
    // message.
    EXPECT_FALSE(set.MakeWinGBitFx(1, dir.Write("big.rg", SheetBmp(w, h)), 64, 32));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].find("첫 프레임"), std::string::npos);
    EXPECT_EQ(set.Frame(1).Width(), 16);
    EXPECT_EQ(set.Frame(1).Height(), 8);
  }
  // A frame in range that was never loaded reads as empty instead of raising.
  EXPECT_TRUE(set.Frame(2).IsEmpty());
}

TEST(Surfaces, FramesCutInMemoryMatchFramesCutThroughAFile) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsBitmap cutter;
  cutter.SetBitmapFilePath(dir.Write("digits.rg", SheetBmp(160, 16)));
  ASSERT_TRUE(cutter.InputBitmapFromFile(false));
  CWinG2Multi viaFile, inMemory;
  // vFrames 9 allows frames 0 to 9, the ten 16-pixel columns of the 160-wide sheet.
  viaFile.vFrames = inMemory.vFrames = 9;
  for (std::int16_t i = 0; i <= 9; ++i) {
    std::int32_t w = 16;
    ASSERT_TRUE(cutter.BitTrim(16 * i, 0, w, 16));
    // One temporary file is reused for every pass, and each frame is loaded from it before the
    // next cut overwrites it.
    std::string tmp = dir.File("GORVwg.tmp");
    ASSERT_TRUE(cutter.OutputTrimBitmapToFile(tmp, false));
    ASSERT_TRUE(viaFile.MakeWinGBitFx(i, tmp, 16, 16));
    Surface8 cut;
    ASSERT_TRUE(cutter.OutputTrimBitmapToSurface(cut));
    ASSERT_TRUE(inMemory.MakeWinGBitFx(i, cut, 16, 16));
  }
  CWinG back;
  ASSERT_TRUE(back.MakeWinGBitFx(dir.File("digits.rg"), 160, 16));
  inMemory.SetSurface(back.Surface());
  for (std::int16_t i = 0; i <= 9; ++i) {
    const Surface8 &a = viaFile.Frame(i), &b = inMemory.Frame(i);
    ASSERT_EQ(a.Width(), 16);
    ASSERT_EQ(b.Height(), 16);
    EXPECT_EQ(a.Colors(), b.Colors());
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        ASSERT_EQ(a.Pixel(x, y), SheetPixel(16 * i + x, y));
        ASSERT_EQ(b.Pixel(x, y), SheetPixel(16 * i + x, y));
      }
    // Frame i goes to column 16 * i. Its transparent pixels leave the blank surface's 0, which is
    // what the sheet holds there, so the whole sheet is rebuilt.
    inMemory.TransbitsFx(i, 16 * i, 0, 0);
  }
  // Drawn side by side, the digits rebuild the sheet.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 160; ++x) ASSERT_EQ(back.Surface()->Pixel(x, y), SheetPixel(x, y));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(Surfaces, DamagedOrMissingFilesAreReportedAndChangeNothing) {
  TempDir dir;
  ScriptedDialogs dialogs;
  std::vector<DamagedFile> files = DamagedBmps();
  // The missing case writes no file, so the same checks run on a path that does not exist.
  files.push_back({"missing", ""});
  for (const DamagedFile& d : files) {
    SCOPED_TRACE(d.name);
    dialogs.Clear();
    std::string path = d.name == "missing" ? dir.File("none.rg") : dir.Write("d.rg", d.bytes);
    CWinG one;
    EXPECT_FALSE(one.MakeWinGBitFx(path, 480, 256));
    EXPECT_EQ(one.Surface(), nullptr);
    CWinG2Multi set;
    set.vFrames = 1;
    EXPECT_FALSE(set.MakeWinGBitFx(0, path, 64, 64));
    EXPECT_EQ(set.Surface(), nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { set.Frame(0); }), 9);
    // One message comes from each of the two loaders.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    // rfind from position 0 tests that the message starts with the quoted path and that text.
    EXPECT_EQ(dialogs.Messages()[0].rfind("\"" + path + "\"는, 바른 비트맵 파일이 아닙니다.\n", 0), 0u);
  }
  // A loaded surface keeps its picture when a later file is refused.
  CWinG kept;
  ASSERT_TRUE(kept.MakeWinGBitFx(dir.Write("ok.rg", SheetBmp(16, 16)), 20, 10));
  // Two bytes of header cannot make a bitmap, so the refusal leaves the earlier picture and its
  // 20-wide surface.
  EXPECT_FALSE(kept.MakeWinGBitFx(dir.Write("bad.rg", "BM"), 30, 30));
  EXPECT_EQ(kept.Surface()->Width(), 20);
  EXPECT_EQ(kept.Source().Pixel(3, 3), SheetPixel(3, 3));
  // Sizes a surface is not made with.
  EXPECT_FALSE(kept.MakeWinGBitFx(kept.Source(), 0, 10));
  EXPECT_FALSE(kept.MakeWinGBitFx(kept.Source(), 10, kMaxSurfaceSide + 1));
  EXPECT_EQ(kept.Surface()->Width(), 20);
}
