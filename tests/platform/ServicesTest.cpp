#include <gtest/gtest.h>

#include "platform/FakeClock.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WaveData.h"

using namespace gv;

TEST(Random, SeedRepeatsSequenceAndStaysBelowOne) {
  Randomize(7);
  std::vector<double> a;
  for (int i = 0; i < 1000; ++i) {
    a.push_back(Rnd());
    ASSERT_GE(a.back(), 0.0);
    ASSERT_LT(a.back(), 1.0);
  }
  Randomize(7);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rnd(), a[i]);
  SetRandomSequence({0.25, 0.5});
  EXPECT_EQ(Rnd(), 0.25);
  Randomize(1);  // a scripted sequence survives reseeding
  EXPECT_EQ(Rnd(), 0.5);
}

TEST(Clock, FakeClockAdvancesOnlyWhenTold) {
  ScopedFakeClock fake(100);
  EXPECT_EQ(GetClock().Now(), 100u);
  fake.clock().Advance(50);
  EXPECT_EQ(GetClock().Now(), 150u);
  GetClock().Idle(30);
  EXPECT_EQ(GetClock().Now(), 180u);
}

TEST(Dialogs, ScriptedAnswersThenDefaults) {
  ScriptedDialogs d;
  d.AnswerMsgBox(mb::No);
  EXPECT_EQ(MsgBox("first", mb::YesNo), mb::No);
  EXPECT_EQ(MsgBox("second", mb::YesNo | mb::DefaultButton2), mb::No);
  EXPECT_EQ(MsgBox("third", mb::OkCancel), mb::Ok);
  EXPECT_EQ(d.Messages(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(Dialogs().InputBox("p", "t", "").has_value());
}

TEST(WaveData, SerializeParseRoundTripAndRefusals) {
  WaveData w;
  w.formatTag = 1;
  w.channels = 1;
  w.sampleRate = 8000;
  w.bitsPerSample = 16;
  w.samples.assign(1600, 7);
  auto bytes = w.Serialize();
  auto back = WaveData::Parse(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->samples, w.samples);
  EXPECT_EQ(back->DurationMs(), 100u);
  for (std::size_t cut : {0u, 4u, 11u, 20u, 40u}) {
    std::vector<std::uint8_t> shortBytes(bytes.begin(), bytes.begin() + cut);
    EXPECT_FALSE(WaveData::Parse(shortBytes).has_value()) << cut;
  }
  std::vector<std::uint8_t> garbage(200, 0xAB);
  EXPECT_FALSE(WaveData::Parse(garbage).has_value());
}
