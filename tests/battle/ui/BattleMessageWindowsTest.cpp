// The battle's message windows on picture boxes, offscreen: where the story
// message opens and with which frame, its face and text, its voice and the
// messages that need no click; the action banner and its centring; and
// both going away again, pass by pass.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "battle/ui/BattleMessageWindows.h"
#include "common/ui/PictureBox.h"
#include "platform/FakeClock.h"
#include "platform/RecordingWavePlayer.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WavePlayer.h"
#include "resources/clsResMusic.h"
#include "support/BmpFiles.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/WatchedBox.h"

using namespace gv;
using namespace gvtest;

namespace {

constexpr std::uint32_t kFore = 0xFFFFFF, kBack = 0x800000, kOldFace = 0x00FF00;
constexpr int kLowFrame = 200, kHighFrame = 201, kFaceIndex = 202, kBannerFrame = 203;

std::uint32_t PaletteColor(int i) {
  return PaletteRed(i) + PaletteGreen(i) * 256u + PaletteBlue(i) * 65536u;
}
// The field picture: every pixel tells where it is; never black.
std::uint32_t FieldAt(int x, int y) { return (x % 256) + (y % 256) * 256 + 0x40 * 65536; }

// A frame picture: a three-pixel border of `index`, black inside (the test
// palette's index 0 made black, as the system's pictures have it).
std::string FramePicture(int w, int h, int index) {
  std::string bytes = Bmp8Bytes({w, h, [=](int x, int y) {
                                   const bool border = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
                                   return static_cast<std::uint8_t>(border ? index : 0);
                                 }});
  bytes[54] = bytes[55] = bytes[56] = 0;
  return bytes;
}

// The battle screen: the field picture with the message window over it, the
// frame and face holders, a scenario folder with the two frames, a voice
// and a face, and a battle whose own member 2 stands in slot 3 on (1, 1).
struct BattleScreen {
  BattleScreen() {
    screen.resize(480, 360);
    fieldPicture.setGeometry(0, 0, 480, 256);
    TrueColorImage bg(480, 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 480; ++x) bg.SetPixel(x, y, FieldAt(x, y));
    fieldPicture.SetPicture(bg);
    face.resize(56, 64);
    face.SetPicture(TrueColorImage(56, 64, kOldFace));
    message.hide();
    screen.show();

    std::filesystem::create_directories(folder);
    root.Write("scen/gorvfk1.rg", FramePicture(288, 96, kLowFrame));
    root.Write("scen/gorvfk2.rg", FramePicture(288, 96, kHighFrame));
    root.Write("scen/face.r1", Bmp8Bytes({56, 64, [](int, int) { return static_cast<std::uint8_t>(kFaceIndex); }}));
    clsResMusic sound;
    sound.OutputFile(folder + "/horn.sde");

    battle.field.vPicControl = &fieldPicture;
    DrawMap(battle.map(), {"...", ".2.", "..."});
    battle.host.Enlist(1, 3, 2).SetTempFilePath(folder + "/face.r1");
    battle.field.SetUnitPosition(1, 3, 0, 0);
    battle.field.SetMessageUnitNumber(1, 2);
    battle.field.SetMessageText(1, "가자");
    battle.field.CurrentMessage = 1;
  }
  bool Draw(bool fade = true) {
    return DrawMessage(battle.field, fieldPicture, frame, face, message, folder, fade, 1, "", kFore, kBack);
  }
  int InkIn(int left, int top, int width, int height) {
    int ink = 0;
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) ink += message.Image().Pixel(x, y) == kFore;
    return ink;
  }

  TempDir root;
  std::string folder = root.File("scen");
  ScopedFakeClock clock;
  ScriptedDialogs dialogs;
  Battle battle;
  QWidget screen;
  PictureBox fieldPicture{&screen};
  PictureBox frame;
  PictureBox face;
  WatchedBox message{&screen};
};

}  // namespace

TEST(BattleMessageWindows, TheWindowOpensByTheSpeakersHeightWithItsFrame) {
  const struct {
    const char* what;
    std::int16_t x, y;  // the speaker's cell; -1 off the field
    QRect window;
    int frameIndex;
  } cases[] = {
      {"on low ground", 0, 0, QRect(4, 4, 288, 96), kLowFrame},
      {"higher than one", 1, 1, QRect(188, 156, 288, 96), kHighFrame},
      {"off the field", -1, -1, QRect(4, 4, 288, 96), kLowFrame},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleScreen s;
    if (c.x < 0)
      s.battle.field.DeleteFieldUnit(3);
    else
      s.battle.field.SetUnitPosition(1, 3, static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y));
    ASSERT_TRUE(s.Draw());
    EXPECT_FALSE(s.message.isHidden());
    EXPECT_EQ(s.message.geometry(), c.window);
    const TrueColorImage& w = s.message.Image();
    EXPECT_EQ(w.Pixel(0, 0), PaletteColor(c.frameIndex));
    EXPECT_EQ(w.Pixel(287, 95), PaletteColor(c.frameIndex));
    // Black inside the frame shows the field under the window.
    EXPECT_EQ(w.Pixel(200, 88), FieldAt(c.window.x() + 200, c.window.y() + 88));
    // The face beside two characters of text.
    EXPECT_EQ(w.Pixel(8 + 28, 16 + 32), PaletteColor(kFaceIndex));
    EXPECT_GT(s.InkIn(72, 16, 26, 24), 0);
    EXPECT_EQ(s.InkIn(72 + 26 + 1, 0, 288 - 72 - 27, 96), 0);
    EXPECT_EQ(s.InkIn(0, 0, 70, 96), 0);
    EXPECT_FALSE(s.battle.field.NextMessage);
    EXPECT_TRUE(s.dialogs.Messages().empty());
  }
}

TEST(BattleMessageWindows, VoicesPlayAfterTheLeadInAndMessagesWithoutAWindowGoOnByThemselves) {
  struct Case {
    const char* what;
    std::string text, voice;
    bool next, shown;
    std::vector<int> plays;
    std::uint64_t waited;
  };
  const int stop = snd::NoDefault, sync = snd::NoDefault | snd::Sync, async = snd::NoDefault | snd::Async;
  // Window 50, frame and face passes 100 each, 25 a character; 1,000 before a voice.
  const std::uint64_t window = 50 + 100 + 100 + 2 * 25;
  const Case cases[] = {
      {"a voice alone is heard to its end", "", "horn", true, false, {stop, sync}, 1000},
      {"text with its voice", "가자", "horn", false, true, {stop, async}, 1000 + window},
      {"text whose voice is missing", "가자", "gone", false, true, {}, window},
      // Nothing would be shown to click on: it goes on by itself.
      {"a missing voice alone", "", "gone", true, false, {}, 0},
      {"a voice outside the folder", "", "../horn", true, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleScreen s;
    s.root.Write("horn.sde", s.root.Read(s.folder + "/horn.sde"));
    RecordingWavePlayer waves;
    s.battle.field.SetMessageText(1, c.text);
    s.battle.field.SetMessageVoice(1, c.voice);
    ASSERT_TRUE(s.Draw());
    EXPECT_EQ(s.battle.field.NextMessage, c.next);
    EXPECT_EQ(!s.message.isHidden(), c.shown);
    std::vector<int> flags;
    for (const auto& call : waves.calls()) flags.push_back(call.flags);
    EXPECT_EQ(flags, c.plays);
    if (c.plays.size() == 2) {
      EXPECT_EQ(waves.calls()[1].path, s.folder + "/horn.sde.r1");
    }
    EXPECT_EQ(s.clock.clock().IdleTotal(), c.waited);
  }
}

TEST(BattleMessageWindows, AMessageWithoutAPresentSpeakerShowsNothing) {
  BattleScreen s;
  s.battle.host.p1.SetMemberDead(2, 1);
  s.message.show();
  ASSERT_TRUE(s.Draw());
  EXPECT_TRUE(s.message.isHidden());
  EXPECT_TRUE(s.battle.field.NextMessage);
  EXPECT_EQ(s.clock.clock().IdleTotal(), 0u);
}

TEST(BattleMessageWindows, AMissingFrameOrFaceLeavesTheirPlacesToTheField) {
  BattleScreen s;
  std::filesystem::remove(s.folder + "/gorvfk1.rg");
  std::filesystem::remove(s.folder + "/face.r1");
  ASSERT_TRUE(s.Draw());
  const TrueColorImage& w = s.message.Image();
  EXPECT_EQ(w.Pixel(0, 0), FieldAt(4, 4));
  // The face box held another face: that one is not shown.
  EXPECT_EQ(w.Pixel(8 + 28, 16 + 32), FieldAt(4 + 8 + 28, 4 + 16 + 32));
  EXPECT_GT(s.InkIn(72, 16, 26, 24), 0);
  EXPECT_TRUE(s.dialogs.Messages().empty());
}

TEST(BattleMessageWindows, LinesBreakAtTheSemicolonAndWhereTheyAreFull) {
  BattleScreen s;
  s.battle.host.p1.ResUnit(2).SetTempFilePath("");  // no face: lines of 20 from x = 8
  s.battle.field.SetMessageText(1, "ab;" + std::string(22, 'c'));
  ASSERT_TRUE(s.Draw());
  const int expected[3] = {2, 20, 2};
  for (int line = 0; line < 3; ++line)
    for (int column = 0; column < 22; ++column) {
      const int ink = s.InkIn(8 + 13 * column + 1, 16 + 25 * line, 11, 24);
      EXPECT_EQ(ink > 0, column < expected[line]) << "line " << line + 1 << " column " << column + 1;
    }
}

TEST(BattleMessageWindows, ErasingDissolvesTheWindowIntoTheFieldPassByPass) {
  for (bool fade : {true, false}) {
    BattleScreen s;
    ASSERT_TRUE(s.Draw());
    s.message.refreshes = 0;
    const std::uint64_t before = s.clock.clock().IdleTotal();
    ASSERT_TRUE(EraseMessage(s.battle.field, s.fieldPicture, s.frame, s.message, fade));
    EXPECT_TRUE(s.message.isHidden());
    EXPECT_EQ(s.message.refreshes, fade ? 5 : 1);
    EXPECT_EQ(s.clock.clock().IdleTotal() - before, 100u);
    EXPECT_EQ(s.message.Image().Pixel(100, 50), 0u);
    EXPECT_EQ(s.frame.Image().Pixel(0, 0), s.frame.BackColor());
  }
}

TEST(BattleMessageWindows, TheBannerCentresItsTextAndShowsTwentyCharactersAtMost) {
  const struct {
    std::string text;
    int left, right;  // the character cells that may hold ink
  } cases[] = {
      {"  파이어볼  ", (400 - 18 * 4) / 2, (400 - 18 * 4) / 2 + 18 * 4},
      {std::string(25, 'x'), 0, (400 - 18 * 25) / 2 + 18 * 20},
  };
  for (const auto& c : cases) {
    BattleScreen s;
    s.frame.resize(400, 32);
    TrueColorImage f(400, 32, 0);
    for (int x = 0; x < 400; ++x) f.SetPixel(x, 0, PaletteColor(kBannerFrame));
    s.frame.SetPicture(f);
    ASSERT_TRUE(DrawBattleMessage(s.battle.field, s.fieldPicture, s.frame, s.message, c.text, kFore, kBack));
    EXPECT_FALSE(s.message.isHidden());
    EXPECT_EQ(s.message.geometry(), QRect(40, 16, 400, 32));
    EXPECT_EQ(s.message.Image().Pixel(10, 0), PaletteColor(kBannerFrame));
    EXPECT_EQ(s.message.Image().Pixel(395, 20), FieldAt(435, 36));
    EXPECT_EQ(s.InkIn(0, 0, c.left, 32), 0) << c.text;
    EXPECT_GT(s.InkIn(c.left, 0, 18, 32), 0) << c.text;
    EXPECT_GT(s.InkIn(c.right - 18, 0, 18, 32), 0) << c.text;
    EXPECT_EQ(s.InkIn(c.right + 1, 0, 400 - c.right - 1, 32), 0) << c.text;
    // The shadow one pixel lower right.
    int shadow = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 400; ++x) shadow += s.message.Image().Pixel(x, y) == kBack;
    EXPECT_GT(shadow, 0);

    s.message.refreshes = 0;
    ASSERT_TRUE(EraseBattleMessage(s.battle.field, s.fieldPicture, s.frame, s.message));
    EXPECT_TRUE(s.message.isHidden());
    EXPECT_EQ(s.message.refreshes, 5);
  }
}
