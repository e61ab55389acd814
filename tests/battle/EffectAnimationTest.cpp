// An effect played over the field picture: the frames in order, each on
// the clean field and held its interval, black left transparent, the sound
// started once, and the field as it was at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/EffectAnimation.h"
#include "battle/clsGorvBattleField.h"
#include "common/RunError.h"
#include "model/RecordTestSupport.h"
#include "platform/FakeClock.h"
#include "platform/MemoryCanvas.h"
#include "platform/RecordingWavePlayer.h"
#include "platform/WavePlayer.h"

using namespace gv;

namespace {

constexpr int kW = 32, kH = 16;
std::uint32_t FieldAt(int x, int y) { return (x % 256) + (y % 256) * 256 + 0x40 * 65536; }
// Frame f is colour 0xF0 + f, but for its left four columns, which are black.
std::uint32_t FrameColor(int f) { return 0xF0u + f; }

struct EffectStage {
  explicit EffectStage(int frames, int frameHeight = kH) : effect(kW, frames * frameHeight) {
    for (int y = 0; y < kFieldHeight; ++y)
      for (int x = 0; x < kFieldWidth; ++x) picture.Image().SetPixel(x, y, FieldAt(x, y));
    for (int y = 0; y < effect.Image().Height(); ++y)
      for (int x = 4; x < kW; ++x) effect.Image().SetPixel(x, y, FrameColor(y / frameHeight));
    field.vPicControl = &picture;
    picture.OnRefresh([this] { seen.push_back({clock.clock().Now(), picture.Image()}); });
  }
  void Play(std::int16_t left, std::int16_t top, std::int16_t frames, std::int32_t interval, std::int16_t times,
            std::int16_t height = kH) {
    field.DrawEffect(kW, height, left, top, frames, interval, times, effect, backup, "boom.r1");
  }
  // Which frame a refresh showed at the point, -1 for the clean field.
  static int FrameAt(const TrueColorImage& img, int x, int y) {
    const std::uint32_t c = img.Pixel(x, y);
    return c == FieldAt(x, y) ? -1 : static_cast<int>(c - 0xF0u);
  }
  bool Clean() {
    for (int y = 0; y < kFieldHeight; ++y)
      for (int x = 0; x < kFieldWidth; ++x)
        if (picture.Image().Pixel(x, y) != FieldAt(x, y)) return false;
    return true;
  }

  struct Seen {
    std::uint32_t time;
    TrueColorImage image;
  };
  ScopedFakeClock clock{1000};
  RecordingWavePlayer waves;
  clsGorvBattleField field;
  MemoryCanvas picture{kFieldWidth, kFieldHeight};
  MemoryCanvas effect;
  MemoryCanvas backup{kFieldWidth, kFieldHeight};
  std::vector<Seen> seen;
};

}  // namespace

TEST(EffectAnimation, FramesRunInOrderEachOnTheCleanFieldAndHeldItsInterval) {
  EffectStage s(4);
  s.Play(100, 50, 4, 100, 2);
  ASSERT_EQ(s.seen.size(), 9u);
  for (int i = 0; i < 8; ++i) {
    const TrueColorImage& img = s.seen[i].image;
    EXPECT_EQ(s.seen[i].time, 1000u + 100u * i) << i;
    EXPECT_EQ(EffectStage::FrameAt(img, 110, 55), i % 4) << i;
    // Black shows the field; nothing outside the frame changes.
    EXPECT_EQ(EffectStage::FrameAt(img, 101, 55), -1) << i;
    EXPECT_EQ(EffectStage::FrameAt(img, 110, 66), -1) << i;
    EXPECT_EQ(EffectStage::FrameAt(img, 132, 55), -1) << i;
  }
  EXPECT_EQ(s.seen[8].time, 1800u);
  EXPECT_EQ(EffectStage::FrameAt(s.seen[8].image, 110, 55), -1);
  EXPECT_TRUE(s.Clean());
  EXPECT_EQ(s.backup.Image().Pixel(110, 55), FieldAt(110, 55));
  ASSERT_EQ(s.waves.calls().size(), 1u);
  EXPECT_EQ(s.waves.calls()[0].path, "boom.r1");
  EXPECT_EQ(s.waves.calls()[0].flags, snd::Async | snd::NoDefault);
}

TEST(EffectAnimation, NoFramesOrNoRunsShowNothingYetSaveAndSound) {
  const struct {
    std::int16_t frames, times;
  } cases[] = {{0, 2}, {4, 0}, {-1, 3}, {3, -2}};
  for (const auto& c : cases) {
    EffectStage s(4);
    s.Play(100, 50, c.frames, 100, c.times);
    EXPECT_EQ(s.seen.size(), 1u) << c.frames << " x " << c.times;
    EXPECT_EQ(s.clock.clock().Now(), 1000u);
    EXPECT_TRUE(s.Clean());
    EXPECT_EQ(s.backup.Image().Pixel(7, 7), FieldAt(7, 7));
    EXPECT_EQ(s.waves.calls().size(), 1u);
  }
}

TEST(EffectAnimation, AFrameOverTheEdgeIsClippedAndATallStripIsNoOverflow) {
  EffectStage edge(2);
  edge.Play(470, 250, 2, 50, 1);
  ASSERT_EQ(edge.seen.size(), 3u);
  EXPECT_EQ(EffectStage::FrameAt(edge.seen[1].image, 476, 253), 1);
  EXPECT_TRUE(edge.Clean());

  // Frame 2 would begin 40,000 rows down a strip of 40,000: the strip holds
  // two frames, and two are played.
  EffectStage tall(2, 20000);
  tall.Play(10, 10, 3, 10, 1, 20000);
  ASSERT_EQ(tall.seen.size(), 3u);
  EXPECT_EQ(EffectStage::FrameAt(tall.seen[0].image, 20, 20), 0);
  EXPECT_EQ(EffectStage::FrameAt(tall.seen[1].image, 20, 20), 1);
  EXPECT_EQ(EffectStage::FrameAt(tall.seen[2].image, 20, 20), -1);
  EXPECT_TRUE(tall.Clean());
}

TEST(EffectAnimation, NoFieldPictureIsAnError) {
  EffectStage s(1);
  s.field.vPicControl = nullptr;
  EXPECT_EQ(gvtest::ErrorOf([&] { s.Play(0, 0, 1, 10, 1); }), err::ObjectNotSet);
  EXPECT_TRUE(s.waves.calls().empty());
}

// What a damaged effect file asks for is bounded: no more frames than the
// strip holds (none when a frame would be less than a row high), no more
// runs than the designer offers, no negative interval.
TEST(EffectAnimation, CountsAreBoundedByTheStripAndTheRunsOffered) {
  const struct {
    int stripFrames;          // frames the strip holds, 16 rows each
    std::int16_t frames, times, height;
    std::int32_t interval;
    int shown;                // frames shown in all
  } cases[] = {
      {6, 6, 1, kH, 60, 6},            // as the sample plays it
      {6, 255, 255, kH, -1, 6 * 9},    // every setting byte 0xFF
      {6, 255, 255, 0, -1, 0},         // the strip's height shared by 255 frames
      {4, 4, 9, kH, 10, 36},
      {4, 4, 10, kH, 10, 36},
      {4, 9, 1, kH, 10, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " x " + std::to_string(c.times));
    EffectStage s(c.stripFrames);
    s.Play(100, 50, c.frames, c.interval, c.times, c.height);
    EXPECT_EQ(s.seen.size(), static_cast<std::size_t>(c.shown) + 1);
    EXPECT_TRUE(s.Clean());
    EXPECT_EQ(s.clock.clock().Now(), 1000u + static_cast<std::uint32_t>(std::max(c.interval, 0) * c.shown));
  }
}

// One tick shows at most one frame, however short the interval: between
// two frames the window's events run.
TEST(EffectAnimation, ATickShowsAtMostOneFrame) {
  for (std::int32_t interval : {-1, 0, 60}) {
    SCOPED_TRACE(interval);
    EffectStage s(6);
    clsPictureFunctions pictures;
    EffectAnimation animation(s.picture, pictures, kW, kH, 100, 50, 255, interval, 255, s.effect, s.backup, "");
    int ticks = 0;
    std::int32_t before = 0;
    while (animation.Tick()) {
      ++ticks;
      EXPECT_EQ(s.seen.size(), static_cast<std::size_t>(animation.FramesShown()));
      EXPECT_LE(animation.FramesShown() - before, 1);
      before = animation.FramesShown();
      // A tick before the frame's interval has passed shows nothing.
      const std::int32_t shown = animation.FramesShown();
      if (interval > 0) {
        EXPECT_TRUE(animation.Tick());
        EXPECT_EQ(animation.FramesShown(), shown);
      }
      s.clock.clock().Advance(static_cast<std::uint32_t>(animation.MillisecondsToNextTick()));
      ASSERT_LT(ticks, 1000);
    }
    EXPECT_EQ(animation.FramesShown(), 6 * kMaxEffectTimes);
    EXPECT_EQ(s.seen.size(), static_cast<std::size_t>(6 * kMaxEffectTimes) + 1);
    EXPECT_TRUE(s.Clean());
  }
}
