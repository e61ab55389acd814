// A stream's pieces on a movie's timeline, and a movie's sound in its
// output's stream, by their own times: a jump is a break only where the
// format says its times break and it is over 10 s, elsewhere only past an
// hour, and a stream's first piece is held to the same bound; a lead or a
// gap in the sound is silence, an overlap is cut, and samples that come
// after the output ran dry play from the play's time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/media/MovieTimeline.h"
#include "platform/qt/media/SoundPlacer.h"

using namespace gv;

namespace {

constexpr std::int64_t kS = 1'000'000;
constexpr std::int64_t kHour = 3600 * kS;

}  // namespace

TEST(MovieTimeline, AJumpIsABreakOnlyWhereTheFormatHasThemOrPastAnHour) {
  struct Case {
    const char* what;
    bool declaresBreaks;
    std::vector<std::int64_t> stampsUs;  // each piece lasts 40 ms
    std::vector<std::int64_t> placesUs;
  } const cases[] = {
      {"a 12 s still", false, {0, 40'000, 12 * kS, 12 * kS + 40'000}, {0, 40'000, 12 * kS, 12 * kS + 40'000}},
      {"a slideshow of four stills", false, {0, 12 * kS, 24 * kS, 36 * kS}, {0, 12 * kS, 24 * kS, 36 * kS}},
      {"a 12 s still where times break", true, {0, 40'000, 12 * kS, 12 * kS + 40'000}, {0, 40'000, 80'000, 120'000}},
      {"10 s where times break: a pause", true, {0, 10 * kS + 40'000}, {0, 10 * kS + 40'000}},
      {"100 h on", false, {0, 40'000, 100 * kHour, 100 * kHour + 40'000}, {0, 40'000, 80'000, 120'000}},
      {"an hour back where times break", true, {kHour, kHour + 40'000, 0, 40'000},
       {0, 40'000, 80'000, 120'000}},
      {"an hour on: a pause", false, {0, kHour + 40'000}, {0, kHour + 40'000}},
      {"the first piece 100 h in", false, {100 * kHour, 100 * kHour + 40'000}, {0, 40'000}},
      {"the first piece 5 s in", false, {5 * kS, 5 * kS + 40'000}, {5 * kS, 5 * kS + 40'000}},
      {"the first piece 12 s in where times break", true, {12 * kS, 12 * kS + 40'000}, {0, 40'000}},
      {"a little back: kept", false, {0, 40'000, 30'000}, {0, 40'000, 30'000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovieTimeline timeline(c.declaresBreaks);
    std::vector<std::int64_t> places;
    for (const std::int64_t stamp : c.stampsUs) places.push_back(timeline.Place(stamp, 40'000));
    EXPECT_EQ(places, c.placesUs);
  }
}

// Pieces of 100 ms at 1,000 frames a second, placed one after another as
// a play places them.
TEST(SoundPlacer, LeadsAndGapsAreSilenceOverlapsAreCut) {
  struct Piece {
    std::int64_t startMs;
    std::int64_t silence, cut;  // frames
  };
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    std::int64_t endMs;
  } const cases[] = {
      {"one after another", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}, 300},
      {"a sound 5 s late", {{5000, 5000, 0}, {5100, 0, 0}}, 5200},
      {"a 3 s gap", {{0, 0, 0}, {100, 0, 0}, {3200, 3000, 0}, {3300, 0, 0}}, 3400},
      {"stamps off by less than 20 ms: followed as they come", {{0, 0, 0}, {115, 0, 0}, {185, 0, 0}}, 300},
      {"an overlap of 50 ms", {{0, 0, 0}, {50, 0, 50}}, 150},
      {"a piece wholly before what was written", {{0, 0, 0}, {100, 0, 0}, {0, 0, 100}}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundPlacer placer(1000);
    for (const Piece& p : c.pieces) {
      const SoundPlacer::Placing placing = placer.Place(p.startMs * 1000, 100, 0, false);
      EXPECT_EQ(placing.silenceFrames, p.silence) << "the piece at " << p.startMs;
      EXPECT_EQ(placing.cutFrames, p.cut) << "the piece at " << p.startMs;
    }
    EXPECT_EQ(placer.EndUs(), c.endMs * 1000);
    // The stream plays from the movie's start.
    EXPECT_EQ(placer.TimeAt(150'000), 150'000);
  }
}

// Once the output has played all it had and the play went on by the
// program's clock, what comes next plays from the play's time: its place
// on the timeline is kept for the clock, so the silence missed is neither
// played late nor counted.
TEST(SoundPlacer, SamplesAfterTheOutputRanDryPlayFromThePlaysTime) {
  SoundPlacer placer(1000);
  placer.Place(0, 1000, 0, false);  // 0 to 1 s
  // Played out at 1 s; the play went on to 4 s before more came.
  const SoundPlacer::Placing late = placer.Place(4'500'000, 1000, 4'000'000, true);
  EXPECT_EQ(late.silenceFrames, 500) << "the half second to the piece's own time";
  EXPECT_EQ(placer.TimeAt(500'000), 500'000);
  EXPECT_EQ(placer.TimeAt(1'000'000), 4'000'000) << "the stream's second second plays from 4 s";
  EXPECT_EQ(placer.TimeAt(1'600'000), 4'600'000);
  EXPECT_EQ(placer.EndUs(), 5'500'000);
  // Not dry, or the play not past the sound: nothing moves.
  placer.Place(5'500'000, 100, 9'000'000, false);
  placer.Place(5'600'000, 100, 5'600'000, true);
  EXPECT_EQ(placer.EndUs(), 5'700'000);
  // A sound the play goes on without from its start plays from the play's
  // time.
  SoundPlacer starting(1000);
  starting.Place(20'000'000, 100, 10'000'000, true);
  EXPECT_EQ(starting.TimeAt(0), 10'000'000);
  EXPECT_EQ(starting.EndUs(), 20'100'000);
}
