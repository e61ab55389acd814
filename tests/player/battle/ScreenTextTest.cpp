// The texts and values of the battle and town screens: characters at a
// fixed pitch, cut at their limit, typed characters' timing, padded values,
// the slide of the background and the bonus lines.
#include <gtest/gtest.h>

#include "common/ui/PictureBox.h"
#include "platform/FakeClock.h"
#include "player/battle/BattleResult.h"
#include "player/battle/BattleStaging.h"
#include "player/battle/UnitCommandHandling.h"
#include "player/battle/UnitValueItems.h"
#include "player/shell/PictureHolders.h"
#include "player/shell/ScreenText.h"

namespace gvtest {
namespace {

gv::PictureBox& Box(gv::PictureBox& box) {
  box.resize(240, 40);
  gv::UseScreenFont(box);
  box.SetBackColor(0);
  return box;
}

TEST(BattleText, CharactersBeyondTheLimitAreNotDrawnAndNarrowOnesAreWidened) {
  gv::PictureBox a, b, c;
  const gv::TextColors colors{0xFFFFFF, 0x000080};
  gv::PrintCharacters(Box(a), "abcdefgh", {2, 2, gv::kTextPitch, 6, colors});
  gv::PrintCharacters(Box(b), "abcdef", {2, 2, gv::kTextPitch, 16, colors});
  EXPECT_EQ(a.grab().toImage(), b.grab().toImage());
  gv::PrintCharacters(Box(c), "ａｂｃｄｅｆ", {2, 2, gv::kTextPitch, 16, colors, gv::TextStyle::Shadow, false});
  EXPECT_EQ(b.grab().toImage(), c.grab().toImage()) << "narrow letters drawn wide are their full-width forms";
}

// The town's narrow figures stand 10.4 pixels apart: each character's left
// edge is rounded on its own (halves to the even pixel), so the run does not
// drift as a pitch cut to 10 would.
TEST(BattleText, AFractionalPitchPlacesEachCharacterOnItsRoundedColumn) {
  const gv::TextColors colors{0xFFFFFF, 0x000080};
  for (gv::TextStyle style : {gv::TextStyle::Shadow, gv::TextStyle::Outline}) {
    gv::PictureBox run, single;
    gv::PrintCharacters(Box(run), "12345", {2.5, 2, 10.4, 8, colors, style});
    Box(single);
    const int lefts[] = {2, 13, 23, 34, 44};  // 2.5, 12.9, 23.3, 33.7, 44.1
    for (int k = 0; k < 5; ++k)
      gv::PrintCharacters(single, std::string(1, static_cast<char>('1' + k)),
                          {static_cast<double>(lefts[k]), 2, 0, 1, colors, style});
    EXPECT_EQ(run.grab().toImage(), single.grab().toImage());
  }
}

TEST(BattleText, TypedCharactersComeOneAStepAndTheLastPassIsReturned) {
  gv::ScopedFakeClock clock(1000);
  gv::PictureBox box;
  Box(box);
  const gv::TextColors normal{0xFFFFFF, 0}, active{0x00FFFF, 0};
  const struct {
    const char* text;
    int limit;
    std::uint32_t last;  // after 1000
  } cases[] = {
      {"ab", 24, 400},  // two characters, then a pass that finds none
      {"", 24, 0},
      {"abc", 1, 0},  // the limit reached: the last pass drew
  };
  for (const auto& c : cases) {
    clock.clock().Set(1000);
    const gv::TextRun run{0, 0, 13, c.limit, normal, gv::TextStyle::Outline};
    EXPECT_EQ(gv::TypeCharacters(box, box, c.text, run, active, 150, 200), 1000 + c.last) << c.text;
  }
}

TEST(BattleValues, ValuesArePaddedAndCappedToTheirWidth) {
  const struct {
    std::int32_t value;
    std::int16_t width;
    const char* text;
  } cases[] = {{5, 2, "05"}, {100, 2, "99"}, {255, 2, "99"}, {-3, 2, "00"}, {1000, 3, "999"}, {45, 3, "045"}};
  for (const auto& c : cases) EXPECT_EQ(gv::PaddedValue(c.value, c.width), c.text) << c.value;
  EXPECT_EQ(gv::PointsText(45, 120), "045/120");
  EXPECT_EQ(gv::HiddenValue(2), "？？");
}

TEST(BattleValues, TheBackgroundSlidesInSlowingDown) {
  const int opening[] = {0, 24, 47, 69};
  for (int f = 0; f < 4; ++f) EXPECT_EQ(gv::BattleStaging::SlideColumn(0, f), opening[f]);
  EXPECT_EQ(gv::BattleStaging::SlideColumn(0, 40), 480);
  EXPECT_EQ(gv::BattleStaging::SlideColumn(480, 0), 480);
  EXPECT_EQ(gv::BattleStaging::SlideColumn(480, 40), 960);
}

TEST(BattleValues, BonusLinesAndMoveFacings) {
  EXPECT_EQ(gv::BattleResult::BonusText("군자금 보너스 ", 300), "군자금 보너스  300");
  const std::pair<std::int16_t, std::int16_t> facings[] = {{1, 1}, {2, 2}, {5, 3}, {6, 0}, {3, -1}, {9, -1}};
  for (auto [command, facing] : facings) EXPECT_EQ(gv::UnitCommandHandling::FacingOfCommand(command), facing);
}

}  // namespace
}  // namespace gvtest
