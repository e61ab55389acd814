// What an action shows, drawn with the window toolkit: effect strips loaded
// into the effect picture box, and result texts outlined over the field.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/ActionFixture.h"
#include "battle/ActionResults.h"
#include "battle/BattleFieldFixture.h"
#include "battle/clsGorvBattleField.h"
#include "battle/ui/QtActionDisplay.h"
#include "common/ui/PictureBox.h"
#include "platform/Clock.h"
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
  clsGorvBattleField field;
  QtActionDisplay display(field);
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
  clsGorvBattleField field;
  QtActionDisplay display(field);
  PictureBox box;
  box.resize(30, 20);
  EXPECT_EQ(display.LoadEffectPicture(box, "/nonexistent/hit.r2"), (PictureSize{}));
  EXPECT_EQ(box.width(), 30);
}

TEST(QtActionDisplay, EffectsPlayOverTheFieldPictureOnceItHasOne) {
  ScopedFakeClock clock;
  gvtest::TempDir dir;
  const std::string strip = dir.Write("hit.r2", gvtest::SheetBmp(48, 96));
  clsGorvBattleField field;
  QtActionDisplay display(field);
  PictureBox box;
  MemoryCanvas backup(480, 256);
  ASSERT_EQ(display.LoadEffectPicture(box, strip), (PictureSize{48, 96}));
  const EffectPlay play{48, 48, 216, 100, 2, 40, 1, ""};
  const std::uint32_t start = GetClock().Now();
  display.DrawEffect(play, box, backup);
  EXPECT_EQ(GetClock().Now() - start, 80u) << "without a field picture, only the time";

  // A pixel of the strip's first frame that is not transparent, and the
  // same place in the second frame.
  int px = 1, py = 3;
  while (gvtest::SheetPixel(px, py) == 0 || gvtest::SheetPixel(px, py + 48) == 0) ++px;
  MemoryCanvas view(480, 256, 0x000000);
  field.vPicControl = &view;
  std::vector<std::uint32_t> seen;
  view.OnRefresh([&] { seen.push_back(view.Image().Pixel(216 + px, 100 + py)); });
  display.DrawEffect(play, box, backup);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{PaletteColor(gvtest::SheetPixel(px, py)),
                                              PaletteColor(gvtest::SheetPixel(px, py + 48)), 0x000000}));
}

// An effect asking for 255 frames of 32767 ms nine times over (the strip
// holds two) is ended at once by a click or a key that comes while it
// plays, by itself a minute after its strike began, or by nothing outside a
// strike but its own end. The clean field is shown afterwards, and the
// input is taken by the effect, not passed to the window under it.
TEST(QtActionDisplay, AClickOrAKeyEndsAnEffectAndAStrikesEffectsEndAfterAMinute) {
  struct Case {
    const char* name;
    int input;  // 0 none, 1 click, 2 key, 3 a modifier alone
    bool strike;
    std::uint32_t lasts;
  };
  const std::vector<Case> cases = {
      // It ends within the slice of waiting in which the input came.
      {"a click as the second frame shows", 1, true, 32767u + EffectHold::kInputSlice},
      {"a key as the second frame shows", 2, true, 32767u + EffectHold::kInputSlice},
      {"shift alone is no key", 3, true, EffectHold::kStrikeMost},
      {"no input: the strike's minute", 0, true, EffectHold::kStrikeMost},
      {"no input, no strike: all of it", 0, false, 2u * 9u * 32767u},
  };
  gvtest::TempDir dir;
  const std::string strip = dir.Write("hit.r2", gvtest::SheetBmp(48, 96));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedFakeClock clock;
    clsGorvBattleField field;
    QtActionDisplay display(field);
    PictureBox box;
    MemoryCanvas backup(480, 256);
    ASSERT_EQ(display.LoadEffectPicture(box, strip), (PictureSize{48, 96}));
    MemoryCanvas view(480, 256, 0x000000);
    field.vPicControl = &view;
    int refreshes = 0;
    view.OnRefresh([&] { ++refreshes; });
    QWidget under;
    int reached = 0;  // input that got past the effect
    struct Counter : QObject {
      int& n;
      explicit Counter(int& c) : n(c) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) ++n;
        return false;
      }
    } counter(reached);
    under.installEventFilter(&counter);
    bool sent = false;
    SetEventPump([&] {
      if (refreshes != 2 || c.input == 0 || sent) return;
      sent = true;
      if (c.input == 1) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&under, &press);
      } else {
        QKeyEvent key(QEvent::KeyPress, c.input == 2 ? Qt::Key_Space : Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(&under, &key);
      }
    });
    if (c.strike) field.Effects().BeginStrike();
    const std::uint32_t start = GetClock().Now();
    display.DrawEffect(EffectPlay{48, 48, 216, 100, 255, 32767, 9, ""}, box, backup);
    SetEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    field.Effects().EndStrike();
    EXPECT_EQ(GetClock().Now() - start, c.lasts);
    EXPECT_EQ(view.Image().Pixel(216 + 20, 100 + 20), 0x000000u) << "the clean field";
    EXPECT_FALSE(field.Effects().Playing());
    EXPECT_EQ(reached, c.input == 3 ? 1 : 0);
  }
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
  clsGorvBattleField field;
  QtActionDisplay display(field);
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

// Saves a picture as a screen, through a picture box of its size.
void SavePicture(const TrueColorImage& picture, const std::string& name) {
  PictureBox box;
  box.resize(picture.Width(), picture.Height());
  box.Image() = picture;
  gvtest::SaveScreen(&box, name);
}

TEST(QtActionDisplay, AnAttackSeenOnTheFieldPicture) {
  gvtest::ActionBattle b;
  gvtest::TempDir dir;
  clsResEffect hit;
  hit.SetEffectFrames(2);
  hit.SetEffectInterval(40);
  hit.SetEffectTimes(1);
  ASSERT_TRUE(hit.OutputFile(dir.File("hit.efc")));
  dir.Write("hit.efc.r2", gvtest::SheetBmp(48, 96));
  ASSERT_TRUE(b.field.cEffect(2).InputFile(dir.File("hit.efc")));
  b.field.SetcActionDisplay(std::make_shared<QtActionDisplay>(b.field));
  clsProjectGORV& settings = b.host.story.PROPERTY();
  settings.SetColorBSDamage1ForeR(255);
  settings.SetColorBSDamage1ForeG(255);
  settings.SetColorBSDamage1ForeB(255);
  b.Place(1, 2, 4);
  b.Place(9, 5, 4);
  b.Choose(1, 21, 5, 4);
  const std::uint32_t ground = 0x406020;
  b.view.Image().Fill(ground);
  std::vector<TrueColorImage> shown;
  b.view.OnRefresh([&] { shown.push_back(b.view.Image()); });
  b.field.vPicControl = &b.view;
  PictureBox effectBox;
  gvtest::FixedDraws draws({0.5, 0.5});
  b.field.ForceExec(1, false, false, true, effectBox, b.picBackUp, dir.path());
  // Two frames of the hit over the target's cell, the clean field, then six of the text.
  ASSERT_EQ(shown.size(), 9u);
  const int left = (480 - 48) / 2, top = 176 - 24;
  EXPECT_EQ(shown[0].Pixel(left + 1, top + 3), PaletteColor(gvtest::SheetPixel(1, 3)));
  EXPECT_EQ(shown[1].Pixel(left + 1, top + 3), PaletteColor(gvtest::SheetPixel(1, 48 + 3)));
  EXPECT_EQ(shown[2].Pixel(left + 1, top + 3), ground);
  int white = 0;
  for (int x = 0; x < 480; ++x)
    for (int y = 100; y < 140; ++y) white += shown[3].Pixel(x, y) == 0xFFFFFFu;
  EXPECT_GT(white, 20) << "the result text";
  SavePicture(shown[0], "battle_action_effect");
  SavePicture(shown[8], "battle_action_result");
  EXPECT_NE(effectBox.Image().Pixel(1, 3), PaletteColor(gvtest::SheetPixel(1, 3))) << "the strip is let go at the end";
}

}  // namespace
