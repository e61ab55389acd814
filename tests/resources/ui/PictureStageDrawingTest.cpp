// A picture stage page drawn and erased on picture boxes, offscreen: which
// pages show a window, play a voice or need no click; what the window shows
// (background, frame, portrait, text) and where; the interlaced passes and
// the pacing, timed by a fake clock.
#include <gtest/gtest.h>

#include <QCursor>
#include <QSize>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/PictureBox.h"
#include "model/RecordTestSupport.h"
#include "platform/FakeClock.h"
#include "platform/RecordingWavePlayer.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WavePlayer.h"
#include "resources/clsResMusic.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResUnit.h"
#include "resources/ui/PictureStageDrawing.h"
#include "support/BmpFiles.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/WatchedBox.h"

using namespace gv;
using gvtest::ErrorOf;
using gvtest::TempDir;
using gvtest::WatchedBox;

namespace {

constexpr std::uint32_t kFrame = 0xFF00FF, kFore = 0xFFFFFF, kEdge = 0x800000, kOldFace = 0x00FF00;
constexpr int kBorder = 3;

// A background whose every pixel tells where it was taken from; blue 0x40
// sets it apart from the frame, text and portrait colours.
std::uint32_t BackgroundAt(int x, int y) { return (x % 256) + (y % 256) * 256 + 0x40 * 65536; }

// The portrait's colours come from the test bitmaps' palette.
std::uint32_t PaletteColor(int i) {
  return gvtest::PaletteRed(i) + gvtest::PaletteGreen(i) * 256u + gvtest::PaletteBlue(i) * 65536u;
}
constexpr int kFaceIndex = 200;

// The picture stage screen: a 480 x 360 background with the message window
// on it, the frame and face holders beside, a scenario folder inside a
// parent folder, and a fake clock.
struct StageScreen {
  StageScreen() {
    screen.resize(480, 360);
    background.setGeometry(0, 0, 480, 360);
    TrueColorImage bg(480, 360);
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 480; ++x) bg.SetPixel(x, y, BackgroundAt(x, y));
    background.SetPicture(bg);
    frame.resize(288, 96);
    TrueColorImage f(288, 96, 0);
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 288; ++x)
        if (x < kBorder || y < kBorder || x >= 288 - kBorder || y >= 96 - kBorder) f.SetPixel(x, y, kFrame);
    frame.SetPicture(f);
    face.resize(56, 64);
    face.SetPicture(TrueColorImage(56, 64, kOldFace));
    message.hide();
    screen.show();
    folder = scenario();
  }

  std::string scenario() const { return root.File("scenario"); }
  // A sound resource beside the scenario folder's pages.
  void AddVoice(const std::string& dir, const std::string& title) {
    std::filesystem::create_directories(dir);
    clsResMusic sound;
    ASSERT_TRUE(sound.OutputFile(dir + "/" + title + ".sde"));
  }
  // A unit file with its picture companion.
  void AddUnit(const std::string& dir, const std::string& title) {
    std::filesystem::create_directories(dir);
    std::string unit = dir + "/" + title + ".unt";
    clsResUnit made;
    ASSERT_TRUE(made.OutputFile(unit));
    gvtest::Bmp8Layout face{56, 64, [](int x, int) { return static_cast<std::uint8_t>(x == 0 ? 0 : kFaceIndex); }};
    std::ofstream(unit + ".r1", std::ios::binary) << gvtest::Bmp8Bytes(face);
  }

  bool Draw(bool fade = true) {
    return DrawMessage(stage, background, frame, face, message, folder, fade, stage.CurrentPage, "", kFore, kEdge);
  }
  bool Erase(bool fade = true) { return EraseMessage(stage, background, frame, message, fade); }

  // Pixels of the text colour inside the rectangle of the window.
  int InkIn(int left, int top, int width, int height) {
    int ink = 0;
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) ink += message.Image().Pixel(x, y) == kFore;
    return ink;
  }

  TempDir root;
  std::string folder;
  ScopedFakeClock clock;
  ScriptedDialogs dialogs;
  clsResPictureStage stage;
  QWidget screen;
  PictureBox background{&screen};
  PictureBox frame;
  PictureBox face;
  WatchedBox message{&screen};
};

}  // namespace

// What a resource file cut short says as it is read.
std::string CutShort(const std::string& path) {
  return path + " 열 수 없습니다.\r\n상세：" + ToFullWidth(RunError::DescriptionOf(err::InputPastEnd));
}

TEST(PictureStageDrawing, PagesDecideTheirVoiceTheirClickAndTheirWindow) {
  struct Case {
    const char* what;
    std::string text, voice;
    bool next, shown;
    std::vector<int> plays;  // flags of the wave calls: a stop, then the voice
    std::uint64_t waited;
    std::size_t messages = 0;
  };
  const int stop = snd::NoDefault, sync = snd::NoDefault | snd::Sync, async = snd::NoDefault | snd::Async;
  // Window 50, frame passes 100, 25 a character; 1,000 before a voice.
  const Case cases[] = {
      {"neither text nor voice", "", "", true, false, {}, 0},
      {"a voice alone is heard to its end", "", "hello", true, false, {stop, sync}, 1000},
      {"a missing voice alone", "", "gone", true, false, {}, 0},
      {"text with its voice", "abc", "hello", false, true, {stop, async}, 1000 + 150 + 75},
      {"text whose voice is missing", "abc", "gone", true, true, {}, 150 + 75},
      {"text whose voice lies outside the folder", "abc", "../outside", true, true, {}, 150 + 75},
      {"text alone", "ab;c", "", false, true, {}, 150 + 75},
      // The sound resource is there but cut short: its message, the lead-in,
      // nothing heard, and the page is still one with a voice.
      {"text whose voice cannot be read", "abc", "broken", false, true, {stop}, 1000 + 150 + 75, 1},
      {"a voice alone that cannot be read", "", "broken", true, false, {stop}, 1000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageScreen s;
    s.AddVoice(s.scenario(), "hello");
    s.AddVoice(s.root.path(), "outside");
    s.root.Write("scenario/broken.sde", "GOR");
    RecordingWavePlayer waves;
    s.stage.CurrentPage = 7;
    s.stage.SetPageText(7, c.text);
    s.stage.SetPageVoice(7, c.voice);
    for (std::size_t m = 0; m < c.messages; ++m) s.dialogs.AnswerMsgBox(mb::Ok);
    EXPECT_TRUE(s.Draw());
    EXPECT_EQ(s.stage.NextPage, c.next);
    EXPECT_EQ(!s.message.isHidden(), c.shown);
    std::vector<int> flags;
    for (const auto& call : waves.calls()) flags.push_back(call.flags);
    EXPECT_EQ(flags, c.plays);
    if (c.plays.size() == 2) {
      EXPECT_EQ(waves.calls()[0].path, "");
      EXPECT_EQ(waves.calls()[1].path, s.scenario() + "/hello.sde.r1");
    }
    EXPECT_EQ(s.clock.clock().IdleTotal(), c.waited);
    EXPECT_EQ(s.dialogs.Messages(),
              std::vector<std::string>(c.messages, CutShort(s.scenario() + "/broken.sde")));
  }
}

TEST(PictureStageDrawing, AnHourglassShowsOverTheBackgroundWhileAVoiceStarts) {
  struct CursorWatch : RecordingWavePlayer {
    explicit CursorWatch(QWidget& w) : watched(w) {}
    void Play(const std::string& path, int flags) override {
      RecordingWavePlayer::Play(path, flags);
      shapes.push_back(watched.cursor().shape());
    }
    QWidget& watched;
    std::vector<Qt::CursorShape> shapes;
  };
  StageScreen s;
  s.AddVoice(s.scenario(), "Hello");
  CursorWatch waves(s.background);
  s.stage.CurrentPage = 1;
  s.stage.SetPageVoice(1, "hello");  // found whatever its case
  s.Draw();
  EXPECT_EQ(waves.shapes, (std::vector<Qt::CursorShape>{Qt::ArrowCursor, Qt::WaitCursor}));
  EXPECT_EQ(s.background.cursor().shape(), Qt::ArrowCursor);
}

TEST(PictureStageDrawing, WindowShowsBackgroundFrameAndTextAtThePagePosition) {
  StageScreen s;
  RecordingWavePlayer waves;
  s.stage.CurrentPage = 64;
  s.stage.SetPageText(64, "abc;def");
  s.stage.SetPagePositionX(64, 150);
  s.stage.SetPagePositionY(64, 200);
  ASSERT_TRUE(s.Draw());
  EXPECT_EQ(s.message.geometry(), QRect(150, 200, 288, 96));
  const TrueColorImage& w = s.message.Image();
  // Frame where the window picture has colour, background where it is black.
  EXPECT_EQ(w.Pixel(0, 0), kFrame);
  EXPECT_EQ(w.Pixel(287, 95), kFrame);
  for (auto [x, y] : {std::pair{kBorder, kBorder}, {200, 30}, {284, 92}, {100, 90}})
    EXPECT_EQ(w.Pixel(x, y), BackgroundAt(150 + x, 200 + y)) << x << ", " << y;

  // Three characters on each of the first two lines, from x = 8; the ";"
  // is not drawn and nothing else is.
  for (int line = 0; line < 3; ++line)
    for (int column = 0; column < 6; ++column) {
      int ink = s.InkIn(8 + 13 * column + 1, 16 + 25 * line, 11, 24);
      EXPECT_EQ(ink > 0, line < 2 && column < 3) << "line " << line + 1 << " column " << column + 1;
    }
  EXPECT_EQ(s.InkIn(8 + 13 * 3 + 2, 0, 288 - 8 - 13 * 3 - 2, 96), 0);
  EXPECT_EQ(s.clock.clock().IdleTotal(), 50u + 100u + 6 * 25u);
  gvtest::SaveScreen(&s.screen, "picture_stage_message");
}

TEST(PictureStageDrawing, PortraitKeepsItsPlaceWhetherOrNotTheUnitIsThere) {
  struct Case {
    const char* what;
    std::string unit;
    bool loaded;  // the unit's picture replaced the face box's
    std::size_t messages;
  };
  const Case cases[] = {
      {"unit with its picture", "hero", true, 0},
      {"unit found whatever its case", "HERO", true, 0},
      {"missing unit", "nobody", false, 0},
      {"unit outside the scenario folder", "../stranger", false, 0},
      {"unit without its picture", "bare", false, 0},
      {"unit file cut short", "short", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageScreen s;
    s.AddUnit(s.scenario(), "hero");
    s.AddUnit(s.root.path(), "stranger");
    s.AddUnit(s.scenario(), "bare");
    std::filesystem::remove(s.scenario() + "/bare.unt.r1");
    s.root.Write("scenario/short.unt", std::string(100, '\0'));
    s.stage.CurrentPage = 2;
    s.stage.SetPageText(2, "가나다라마바사아자차카타파하거너");
    s.stage.SetPageUnit(2, c.unit);
    for (std::size_t m = 0; m < c.messages; ++m) s.dialogs.AnswerMsgBox(mb::Ok);
    ASSERT_TRUE(s.Draw());
    const std::uint32_t face = c.loaded ? PaletteColor(kFaceIndex) : kOldFace;
    EXPECT_EQ(s.face.Image().Pixel(30, 30), face);
    EXPECT_EQ(s.message.Image().Pixel(8 + 30, 16 + 30), face);
    EXPECT_EQ(s.message.Image().Pixel(8 + 55, 16 + 63), face);
    // Text starts beside the portrait and breaks after 15 characters.
    EXPECT_EQ(s.InkIn(0, 0, 70, 96), 0);
    EXPECT_GT(s.InkIn(72, 16, 13, 24), 0);
    EXPECT_GT(s.InkIn(72 + 13 * 14, 16, 13, 24), 0);
    EXPECT_EQ(s.InkIn(72 + 13 * 15 + 1, 16, 288 - 72 - 13 * 15 - 1, 24), 0);
    EXPECT_GT(s.InkIn(72, 41, 13, 24), 0);
    EXPECT_EQ(s.clock.clock().IdleTotal(), 50u + 100u + 100u + 16 * 25u);
    EXPECT_EQ(s.dialogs.Messages(), std::vector<std::string>(c.messages, CutShort(s.scenario() + "/short.unt")));
    if (c.loaded) gvtest::SaveScreen(&s.screen, "picture_stage_message_portrait");
  }
}

TEST(PictureStageDrawing, APortraitShowsWholeWhateverSizeItsHolderHadBefore) {
  // A window's face holder starts at a widget's default size, shorter than a face.
  const std::pair<int, int> sizes[] = {{100, 30}, {20, 20}, {400, 300}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    StageScreen s;
    s.AddUnit(s.scenario(), "hero");
    s.face.resize(width, height);
    s.stage.CurrentPage = 1;
    s.stage.SetPageText(1, "가나다");
    s.stage.SetPageUnit(1, "hero");
    ASSERT_TRUE(s.Draw());
    EXPECT_EQ(s.face.size(), QSize(56, 64));
    const std::uint32_t face = PaletteColor(kFaceIndex);
    for (int y : {0, 31, 32, 63}) EXPECT_EQ(s.message.Image().Pixel(8 + 30, 16 + y), face) << "row " << y;
  }
}

TEST(PictureStageDrawing, RevealAndEraseGoRowByRowInInterlacedPasses) {
  const int order[] = {0, 2, 1, 3};
  // Rows shown after pass k (0 to 3).
  auto revealed = [&](int row, int pass) {
    for (int k = 0; k <= pass; ++k)
      if (row % 4 == order[k]) return true;
    return false;
  };
  for (bool fade : {true, false}) {
    SCOPED_TRACE(fade ? "fade" : "no fade");
    StageScreen s;
    s.stage.CurrentPage = 3;
    s.stage.SetPageText(3, "ab");
    std::vector<TrueColorImage> seen;
    s.message.onRefresh = [&] { seen.push_back(s.message.Image()); };
    ASSERT_TRUE(s.Draw(fade));
    // The opened window, a refresh per pass when fading, one after the
    // passes, one per character.
    ASSERT_EQ(seen.size(), fade ? 1u + 4 + 1 + 2 : 1u + 1 + 2);
    for (int row = 0; row < 96; ++row) EXPECT_NE(seen[0].Pixel(1, row), kFrame) << row;
    if (fade) {
      for (int pass = 0; pass < 4; ++pass)
        for (int row = 0; row < 96; ++row)
          ASSERT_EQ(seen[1 + pass].Pixel(1, row) == kFrame, revealed(row, pass)) << "pass " << pass << " row " << row;
    }

    seen.clear();
    ASSERT_TRUE(s.Erase(fade));
    ASSERT_EQ(seen.size(), fade ? 4u + 1 : 1u);
    if (fade) {
      for (int pass = 0; pass < 4; ++pass)
        for (int row = 0; row < 96; ++row)
          ASSERT_EQ(seen[pass].Pixel(1, row) == BackgroundAt(96 + 1, 132 + row), revealed(row, pass))
              << "pass " << pass << " row " << row;
    }
    for (int row = 0; row < 96; ++row) ASSERT_EQ(seen.back().Pixel(1, row), BackgroundAt(97, 132 + row));
    EXPECT_TRUE(s.message.isHidden());
    EXPECT_EQ(s.clock.clock().IdleTotal(), 50u + 100u + 2 * 25u + 100u);
  }
}

TEST(PictureStageDrawing, PageOutsideTheStageRaises9AndChangesNothing) {
  StageScreen s;
  s.stage.CurrentPage = 1;
  s.stage.SetPageText(1, "x");
  ASSERT_TRUE(s.Draw());
  const std::uint64_t waited = s.clock.clock().IdleTotal();
  for (std::int16_t page : {0, 65}) {
    s.stage.CurrentPage = page;
    EXPECT_EQ(ErrorOf([&] { s.Draw(); }), 9);
    EXPECT_EQ(ErrorOf([&] { s.Erase(); }), 9);
    EXPECT_FALSE(s.message.isHidden());
  }
  EXPECT_EQ(s.clock.clock().IdleTotal(), waited);
  EXPECT_FALSE(s.stage.NextPage);
}
