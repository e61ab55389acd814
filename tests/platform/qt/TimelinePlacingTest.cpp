// A stream's pieces on a movie's timeline, and a movie's sound in its
// output's stream, by their own times: where the format says its times
// break, a jump on of over 10 s or back by more than a couple of pieces is
// a break, elsewhere only one past an hour, and a stream's first piece is
// held to the same bound; the pictures' and the sound's breaks agree, so
// that recordings joined in one file, each timed from 0, play one after
// the other in step; a lead or a gap in the sound is silence, an overlap
// is cut, and samples that come after the output ran dry play from the
// play's time.
#include <gtest/gtest.h>

#include <algorithm>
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
      {"two 6 s recordings joined where times break", true, {5'920'000, 5'960'000, 0, 40'000},
       {5'920'000, 5'960'000, 6 * kS, 6 * kS + 40'000}},
      {"two 10 s recordings joined where times break", true, {9'960'000, 0, 40'000},
       {9'960'000, 10 * kS, 10 * kS + 40'000}},
      {"two 6 s recordings joined, times not breaking: as stamped", false, {5'960'000, 0}, {5'960'000, 0}},
      {"two pieces back where times break: kept", true, {0, 40'000, 0}, {0, 40'000, 0}},
      {"three pieces back where times break: a break", true, {0, 40'000, 80'000, 0},
       {0, 40'000, 80'000, 120'000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovieTimeline timeline(c.declaresBreaks);
    std::vector<std::int64_t> places;
    for (const std::int64_t stamp : c.stampsUs) places.push_back(timeline.Place(stamp, 40'000));
    EXPECT_EQ(places, c.placesUs);
  }
}

// Two recordings joined in a file whose times break, each timed from 0,
// placed as a play places them: the sound as it is read, the pictures (one
// every 40 ms) as they are decoded on their own thread, most often behind
// the reading, or ahead. Whichever stream comes to the join first, the
// other takes the same shift, so the second recording plays in step, from
// where that stream of the first ended; so also after a picture stamped
// back once, a break of the pictures alone.
TEST(MovieTimeline, TheStreamsBreaksAgree) {
  struct Recording {
    std::int64_t pictureFromUs, pictureToUs, soundFromUs, soundToUs;
  };
  struct Join {
    const char* what;
    Recording first, second;
    std::int64_t picturesBehindUs;  // how far behind the sound the pictures are placed; less than 0: ahead
    std::int64_t secondAtUs;        // where the second recording's 0 goes
    std::int64_t pictureBackAtUs = -1;  // a picture of the first stamped half a second back after this one
  };
  const Recording six{0, 6 * kS, 0, 6 * kS + 20'000}, ten{0, 10 * kS, 0, 10 * kS};
  const Join joins[] = {
      {"6 s, the pictures behind", six, six, kS, 6 * kS + 20'000},
      {"6 s, the pictures ahead", six, six, -kS, 6 * kS},
      {"10 s, the pictures behind", ten, ten, 500'000, 10 * kS},
      {"the second's sound 2 s in, the pictures ahead", six, {0, 6 * kS, 2 * kS, 6 * kS}, -kS, 6 * kS},
      {"the first's sound 3 s short, the pictures behind", {0, 6 * kS, 0, 3 * kS}, six, 500'000, 3 * kS},
      {"a picture stamped back before the join", six, six, kS, 6 * kS + 20'000, 3 * kS},
  };
  for (const Join& join : joins) {
    SCOPED_TRACE(join.what);
    struct Piece {
      bool picture;
      bool second;
      std::int64_t stampUs, durationUs;
      std::int64_t orderUs;  // when it is placed
    };
    std::vector<Piece> pieces;
    for (const bool second : {false, true}) {
      const Recording& r = second ? join.second : join.first;
      const std::int64_t fileUs = second ? std::max(join.first.pictureToUs, join.first.soundToUs) : 0;
      for (std::int64_t t = r.pictureFromUs; t < r.pictureToUs; t += 40'000) {
        pieces.push_back({true, second, t, 40'000, fileUs + t + join.picturesBehindUs});
        if (t == join.pictureBackAtUs && !second)
          pieces.push_back({true, second, t - 500'000, 40'000, fileUs + t + join.picturesBehindUs});
      }
      for (std::int64_t t = r.soundFromUs; t < r.soundToUs; t += 20'000)
        pieces.push_back({false, second, t, std::min<std::int64_t>(20'000, r.soundToUs - t), fileUs + t});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.orderUs < b.orderUs; });
    MovieTimeline sound(true);
    MovieTimeline pictures = sound.AnotherStream();
    int placed = 0, apart = 0;
    for (const Piece& p : pieces) {
      const std::int64_t at = (p.picture ? pictures : sound).Place(p.stampUs, p.durationUs);
      if (!p.second) continue;
      ++placed;
      if (at - p.stampUs != join.secondAtUs && apart++ == 0)
        ADD_FAILURE() << (p.picture ? "the picture" : "the sound") << " of " << p.stampUs << " us of the second went to "
                      << at << " us";
    }
    EXPECT_GT(placed, 0);
    EXPECT_EQ(apart, 0) << "of " << placed << " pieces of the second recording";
  }
}

// The streams of a play: the sound and the picture packets placed as the
// file is read (in its order, the two interleaved), the pictures as they
// are decoded, half a second behind. At a join every stream read has
// reached the end of what comes before it in the file: whichever of them
// comes to it first, the second recording goes on from the end of the
// whole first, its sound, packets and pictures alike, where one stream of
// the first outlasts the other; where the streams end within a couple of
// pieces of each other, or the file's times only jump on, each goes on
// from where it had reached. A stream's first piece far into the file goes
// on from the movie's start, a break the other streams never come to.
TEST(MovieTimeline, TheStreamsReadGoOnFromTheFurthestOfThem) {
  struct Recording {
    std::int64_t stampUs;  // its stamps start here
    std::int64_t picturesUs, soundFromUs, soundToUs;
  };
  struct Case {
    const char* what;
    Recording first, second;
    bool packetFirst;           // at the join, a picture packet is read before the sound
    std::int64_t picturesInUs;  // the first recording's pictures stamped this much further in
    std::int64_t secondAtUs;    // where the second recording's start goes
  } const cases[] = {
      {"the first's sound 2 s longer, a picture packet first", {0, 4 * kS, 0, 6 * kS}, {0, 4 * kS, 0, 4 * kS}, true,
       0, 6 * kS},
      {"the first's sound 2 s longer, the sound first", {0, 4 * kS, 0, 6 * kS}, {0, 4 * kS, 0, 4 * kS}, false, 0,
       6 * kS},
      {"the first's pictures 3 s longer, a picture packet first", {0, 6 * kS, 0, 3 * kS}, {0, 4 * kS, 0, 4 * kS},
       true, 0, 6 * kS},
      {"the first's pictures 3 s longer, the sound first", {0, 6 * kS, 0, 3 * kS}, {0, 4 * kS, 0, 4 * kS}, false, 0,
       6 * kS},
      {"the first's sound 20 ms longer, a picture packet first", {0, 6 * kS, 0, 6 * kS + 20'000},
       {0, 4 * kS, 0, 4 * kS}, true, 0, 6 * kS},
      {"the first's sound 20 ms longer, the sound first", {0, 6 * kS, 0, 6 * kS + 20'000}, {0, 4 * kS, 0, 4 * kS},
       false, 0, 6 * kS + 20'000},
      {"the times jump 100 h on, a picture packet first", {0, 1200'000, 0, 1220'000},
       {100 * kHour + 1200'000, 1800'000, 20'000, 1800'000}, true, 0, 1200'000},
      {"the times jump 100 h on, the sound first", {0, 1200'000, 0, 1220'000},
       {100 * kHour + 1200'000, 1800'000, 20'000, 1800'000}, false, 0, 1200'000},
      {"the first's pictures 100 h in", {0, 3 * kS, 0, 3 * kS}, {0, 3 * kS, 0, 3 * kS}, true, 100 * kHour, 3 * kS},
      {"the first's pictures 100 h in, its sound 20 ms longer", {0, 3 * kS, 0, 3 * kS + 20'000},
       {0, 3 * kS, 0, 3 * kS}, true, 100 * kHour, 3 * kS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    struct Piece {
      enum Stream { Sound, Packet, Picture } stream;
      bool second;
      std::int64_t stampUs, durationUs;
      double order;  // when it is placed
    };
    std::vector<Piece> pieces;
    const std::int64_t secondFileUs = std::max(c.first.picturesUs, c.first.soundToUs);
    for (const bool second : {false, true}) {
      const Recording& r = second ? c.second : c.first;
      const std::int64_t fileUs = second ? secondFileUs : 0;
      const std::int64_t in = second ? 0 : c.picturesInUs;
      // At the join the chosen stream's first piece is read a moment
      // before the other's.
      const auto order = [&](std::int64_t t, bool first, bool firstPiece) {
        return fileUs + t - (second && firstPiece && first ? 0.5 : 0);
      };
      for (std::int64_t t = 0; t < r.picturesUs; t += 40'000) {
        const double at = order(t, c.packetFirst, t == 0);
        pieces.push_back({Piece::Packet, second, r.stampUs + in + t, 40'000, at});
        pieces.push_back({Piece::Picture, second, r.stampUs + in + t, 40'000, at + 500'000});
      }
      for (std::int64_t t = r.soundFromUs; t < r.soundToUs; t += 20'000)
        pieces.push_back({Piece::Sound, second, r.stampUs + t, 20'000, order(t, !c.packetFirst, t == r.soundFromUs)});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.order < b.order; });
    MovieTimeline sound(true);
    MovieTimeline packets = sound.AnotherStream(MovieTimeline::Order::AsRead);
    MovieTimeline pictures = sound.AnotherStream();
    int placed = 0, apart = 0;
    std::int64_t firstPictureAtUs = -1;
    for (const Piece& p : pieces) {
      MovieTimeline& stream = p.stream == Piece::Sound ? sound : p.stream == Piece::Packet ? packets : pictures;
      const std::int64_t at = stream.Place(p.stampUs, p.durationUs);
      if (!p.second) {
        if (p.stream != Piece::Sound && firstPictureAtUs < 0) firstPictureAtUs = at;
        continue;
      }
      ++placed;
      if (at - (p.stampUs - c.second.stampUs) != c.secondAtUs && apart++ == 0)
        ADD_FAILURE() << "a piece of the second's stream " << p.stream << " stamped " << p.stampUs << " us went to "
                      << at << " us";
    }
    EXPECT_EQ(firstPictureAtUs, 0) << "the first picture does not start the movie";
    EXPECT_GT(placed, 0);
    EXPECT_EQ(apart, 0) << "of " << placed << " pieces of the second recording";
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
