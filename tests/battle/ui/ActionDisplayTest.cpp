// What an action shows, drawn with the window toolkit: effect strips loaded
// into the effect picture box, and result texts outlined over the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "battle/ActionResults.h"
#include "battle/BattleFieldFixture.h"
#include "battle/ui/QtActionDisplay.h"
#include "common/ui/PictureBox.h"
#include "platform/FakeClock.h"
#include "platform/MemoryCanvas.h"
#include "support/BmpFiles.h"
#include "support/Screens.h"
#include "support/TempDir.h"

using namespace gv;

namespace {

// The packed colour of palette index i in the test bitmaps.
std::uint32_t PaletteColor(int i) {
  return static_cast<std::uint32_t>(gvtest::PaletteRed(i)) | gvtest::PaletteGreen(i) << 8 |
         static_cast<std::uint32_t>(gvtest::PaletteBlue(i)) << 16;
}

TEST(QtActionDisplay, AnEffectStripSizesTheBoxAndIsClearedAgain) {
  gvtest::TempDir dir;
  const std::string strip = dir.Write("hit.r2", gvtest::SheetBmp(48, 96));
  QtActionDisplay display;
  PictureBox box;
  box.resize(10, 10);
  EXPECT_EQ(display.LoadEffectPicture(box, strip), (PictureSize{48, 96}));
  EXPECT_EQ(box.width(), 48);
  EXPECT_EQ(box.height(), 96);
  EXPECT_EQ(box.Image().Pixel(5, 7), PaletteColor(gvtest::SheetPixel(5, 7)));
  EXPECT_EQ(box.Image().Pixel(40, 90), PaletteColor(gvtest::SheetPixel(40, 90)));
  box.SetBackColor(0x000000);
  display.ClearEffectPicture(box);
  EXPECT_EQ(box.Image().Pixel(5, 7), 0x000000u);

  MemoryCanvas canvas;
  EXPECT_EQ(display.LoadEffectPicture(canvas, strip), (PictureSize{48, 96}));
  EXPECT_EQ(canvas.Image().Width(), 48);
  display.ClearEffectPicture(canvas);
  EXPECT_TRUE(canvas.Image().IsEmpty());
}

TEST(QtActionDisplay, AMissingStripLoadsNothing) {
  QtActionDisplay display;
  PictureBox box;
  box.resize(30, 20);
  EXPECT_EQ(display.LoadEffectPicture(box, "/nonexistent/hit.r2"), (PictureSize{}));
  EXPECT_EQ(box.width(), 30);
}

// The field picture of a player's window; the first frame of a text is
// looked at and saved as a screen.
class FieldView : public PictureCanvas {
 public:
  PictureBox box;
  int refreshes = 0;
  TrueColorImage first;
  TrueColorImage& Image() override { return box.Image(); }
  void Refresh() override {
    box.Refresh();
    if (refreshes++ > 0) return;
    first = box.Image();
    gvtest::SaveScreen(&box, "battle_result_text");
  }
};

TEST(QtActionDisplay, AResultTextOutlinedInTheScenariosColours) {
  ScopedFakeClock clock;
  gvtest::TestHost host;
  clsProjectGORV& settings = host.story.PROPERTY();
  settings.SetColorBSDamage1ForeR(255);
  settings.SetColorBSDamage1ForeG(255);
  settings.SetColorBSDamage1ForeB(255);
  settings.SetColorBSDamage1BackR(200);
  settings.SetColorBSDamage1BackG(0);
  settings.SetColorBSDamage1BackB(0);
  const std::uint32_t ground = 0x406020, fore = 0xFFFFFF, outline = 0x0000C8;
  QtActionDisplay display;
  ActionResults results(host, display);
  FieldView view;
  view.box.resize(480, 256);
  view.box.SetBackColor(ground);
  MemoryCanvas backup(480, 256);
  results.ShowText(&view, backup, "HP-25", 0);
  ASSERT_EQ(view.refreshes, 6);
  // The first frame: five characters from x = 207 on the line y = 113.
  std::set<std::uint32_t> colours;
  int left = 480, right = -1, top = 256, bottom = -1;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 480; ++x) {
      const std::uint32_t c = view.first.Pixel(x, y);
      if (c == ground) continue;
      colours.insert(c);
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  EXPECT_EQ(colours, (std::set<std::uint32_t>{fore, outline}));
  EXPECT_GE(left, 207);
  EXPECT_LE(right, 207 + 5 * 13 + 2);
  EXPECT_GE(top, 113);
  EXPECT_LE(bottom, 113 + 20);
  // Restored after every frame: nothing of the text stays in the picture.
  for (int y = 0; y < 176; ++y)
    for (int x = 0; x < 480; ++x) ASSERT_EQ(view.Image().Pixel(x, y), ground) << x << "," << y;
}

}  // namespace
