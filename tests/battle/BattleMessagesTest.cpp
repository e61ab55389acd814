// The battle stage's story messages: how they are stored, which of them
// have a speaker to show, and where the view goes to find the speaker.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleFieldFixture.h"
#include "common/RunError.h"
#include "model/RecordTestSupport.h"
#include "platform/FakeClock.h"

using namespace gv;
using namespace gvtest;

namespace {

// Builds s repeated n times, to make texts longer than their stored limits.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace

// The text holds 64 characters and the voice 32, counted in characters, not bytes. Longer values
// are cut and shorter ones padded with spaces.
TEST(BattleMessages, TextsAreKeptAtTheirLengthInCharacters) {
  clsGorvBattleField field;
  field.SetMessageText(1, Repeat("가", 70));
  field.SetMessageVoice(1, "horn");
  field.SetMessageText(4, "안녕;잘 가");
  field.SetMessageVoice(4, Repeat("v", 40));
  field.SetMessageUnitNumber(4, 12);
  field.SetMessageIsEnemy(4, true);
  field.SetMessageNoImage(4, true);
  // 70 characters are cut to 64, although each takes several bytes.
  EXPECT_EQ(field.Message(1).text, Repeat("가", 64));
  EXPECT_EQ(field.Message(1).voice, "horn" + std::string(28, ' '));
  // The text is 6 characters, so 58 spaces bring it to 64.
  EXPECT_EQ(field.Message(4).text, "안녕;잘 가" + std::string(58, ' '));
  EXPECT_EQ(field.Message(4).voice, Repeat("v", 32));
  EXPECT_EQ(field.Message(4).unitNumber, 12);
  EXPECT_TRUE(field.Message(4).isEnemy);
  EXPECT_TRUE(field.Message(4).noImage);
  // Message 2 was never set and keeps a zero speaker and false flags.
  EXPECT_EQ(field.Message(2).unitNumber, 0);
  EXPECT_FALSE(field.Message(2).isEnemy);
}

// Every accessor, and PrepareMessage through CurrentMessage, accepts only 1 to 4; 0, 5 and -1 each
// raise Subscript.
TEST(BattleMessages, AMessageNumberOutsideOneToFourIsASubscriptError) {
  clsGorvBattleField field;
  const std::vector<std::function<void(std::int16_t)>> uses = {
      [&](std::int16_t i) { field.SetMessageText(i, "x"); },
      [&](std::int16_t i) { field.SetMessageVoice(i, "x"); },
      [&](std::int16_t i) { field.SetMessageUnitNumber(i, 1); },
      [&](std::int16_t i) { field.SetMessageIsEnemy(i, true); },
      [&](std::int16_t i) { field.SetMessageNoImage(i, true); },
      [&](std::int16_t i) { (void)field.Message(i); },
      [&](std::int16_t i) {
        // PrepareMessage takes its message number from CurrentMessage, so the bad index goes
        // there.
        field.CurrentMessage = i;
        field.PrepareMessage();
      },
  };
  for (std::size_t u = 0; u < uses.size(); ++u)
    for (std::int16_t i : {0, 5, -1}) EXPECT_EQ(ErrorOf([&] { uses[u](i); }), err::Subscript) << u << " at " << i;
}

TEST(BattleMessages, AMessageWithoutAPresentSpeakerAsksForTheNextAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Battle&)> arrange;
  };
  // The message's speaker is own member 2 in slot 3, joined, with text,
  // unless a case takes something away.
  const std::vector<Case> cases = {
      {"no speaker", [](Battle& b) { b.field.SetMessageUnitNumber(1, 0); }},
      {"neither text nor voice",
       [](Battle& b) {
         // Text made only of spaces counts as no text once trimmed, so with an empty voice there
         // is nothing to show.
         b.field.SetMessageText(1, "   ");
         b.field.SetMessageVoice(1, "");
       }},
      {"speaker number beyond the party", [](Battle& b) { b.field.SetMessageUnitNumber(1, 17); }},
      {"not joined", [](Battle& b) { b.host.p1.ResUnit(2).Joined = false; }},
      {"not in the formation",
       [](Battle& b) {
         // Joined is set back to true, so the case differs from the base only by the missing place
         // in the formation.
         b.host.p1.SetTeamFormation(3, 2);  // leaves the slot
         b.host.p1.ResUnit(2).Joined = true;
       }},
      {"knocked out", [](Battle& b) { b.host.p1.SetMemberDead(2, 1); }},
      {"lost", [](Battle& b) { b.host.p1.SetMemberLost(2, 1); }},
      {"without a unit", [](Battle& b) { b.host.p1.SetMemberUnit(2, ""); }},
      {"an enemy not joined",
       [](Battle& b) {
         // The speaker is then looked up in the enemy party, where member 2 is enlisted in slot 1
         // and then unjoined.
         b.field.SetMessageIsEnemy(1, true);
         b.host.Enlist(2, 1, 2);
         b.host.p2.ResUnit(2).Joined = false;
       }},
  };
  // Each case gets its own clock and battle, so nothing one case changes reaches the next.
  for (const Case& c : cases) {
    ScopedFakeClock clock;
    Battle b;
    DrawMap(b.map(), {"....", "....", "...."});
    b.host.Enlist(1, 3, 2);
    b.field.SetMessageUnitNumber(1, 2);
    b.field.SetMessageText(1, "가자");
    b.field.CurrentMessage = 1;
    c.arrange(b);
    // No message is returned, NextMessage asks for the next one at once, and the view draws no
    // frame.
    EXPECT_FALSE(b.field.PrepareMessage().has_value()) << c.name;
    EXPECT_TRUE(b.field.NextMessage) << c.name;
    EXPECT_TRUE(b.renderer->shots.empty()) << c.name;
  }
}

TEST(BattleMessages, ThePresentSpeakerIsFoundAndTheViewWalksToIt) {
  ScopedFakeClock clock;
  Battle b;
  // The bottom row has a height-2 cell at (4, 5), where the speaker will stand.
  DrawMap(b.map(), {"......", "......", "......", "......", "......", "....2."});
  clsResUnit& speaker = b.host.Enlist(1, 3, 2);
  // The face path shown is the speaker unit's temp file path, taken as it is.
  speaker.SetTempFilePath("/scenario/hero.unt.r1");
  b.field.SetUnitPosition(1, 3, 4, 5);
  b.field.SetMessageUnitNumber(2, 2);
  b.field.SetMessageText(2, "  가자!  ");
  b.field.SetMessageVoice(2, "horn");
  b.field.CurrentMessage = 2;
  // The shown text is trimmed, while the voice is returned as set, and the height comes from the
  // speaker's cell.
  auto shown = b.field.PrepareMessage();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->text, "가자!");
  EXPECT_EQ(shown->voice, "horn");
  EXPECT_EQ(shown->height, 2);
  EXPECT_EQ(shown->facePath, "/scenario/hero.unt.r1");
  EXPECT_FALSE(b.field.NextMessage);
  // From (0, 0) to (4, 5): one cell per axis a step, 100 ms apart.
  ASSERT_EQ(b.renderer->shots.size(), 5u);
  // Five steps because y has five cells to go and x only four; x rests at 4 after its fourth step.
  EXPECT_EQ(b.renderer->shots.back().centerX, 4);
  EXPECT_EQ(b.renderer->shots.back().centerY, 5);
  EXPECT_EQ(b.renderer->shots[1].time - b.renderer->shots[0].time, 100u);
}

// The speaker is enlisted but never placed on the map, either standing in the formation or out of
// it yet joined.
TEST(BattleMessages, ASpeakerOffTheFieldStandsAtHeightZeroAndTheViewStays) {
  for (bool inFormation : {true, false}) {
    ScopedFakeClock clock;
    Battle b;
    DrawMap(b.map(), {"3333", "3333"});
    b.host.Enlist(2, 2, 5);
    if (!inFormation) {
      b.host.p2.SetTeamFormation(2, 5);  // leaves the slot, yet joined
      b.host.p2.ResUnit(5).Joined = true;
    }
    b.field.SetMessageUnitNumber(1, 5);
    b.field.SetMessageIsEnemy(1, true);
    // With a voice alone the message is still shown, unlike the case with neither text nor voice,
    // and its text reads as empty.
    b.field.SetMessageVoice(1, "roar");
    b.field.CurrentMessage = 1;
    auto shown = b.field.PrepareMessage();
    ASSERT_TRUE(shown.has_value()) << inFormation;
    EXPECT_EQ(shown->height, 0);
    EXPECT_EQ(shown->text, "");
    EXPECT_EQ(shown->voice, "roar");
    EXPECT_TRUE(b.renderer->shots.empty());
  }
}
