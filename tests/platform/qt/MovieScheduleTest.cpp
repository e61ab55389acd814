// The decisions of a movie's play, each alone: whether to read on in the
// file (for a picture, for sound, or passing over the earliest picture),
// whether the sound is still awaited, which picture is due, when the pass
// ends, and how long it waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/media/MovieSchedule.h"

using namespace gv;

namespace {

using Read = MovieSchedule::Read;

constexpr std::int64_t kMs = 1000;

// A picture of `width` x `height` at `startMs`, without pixels: the
// schedule counts its bytes by its stride.
DecodedPicture PictureAt(std::int64_t startMs, int width = 640, int height = 480) {
  DecodedPicture picture;
  picture.width = width;
  picture.height = height;
  picture.stride = width * 4;
  picture.startUs = startMs * kMs;
  picture.durationUs = 40 * kMs;
  return picture;
}

// A schedule with pictures at each of `startsMs`, 640 x 480 unless told.
MovieSchedule With(const MovieSchedule::Streams& streams, const std::vector<std::int64_t>& startsMs, int side = 640) {
  MovieSchedule schedule(streams);
  for (const std::int64_t start : startsMs) schedule.Add(PictureAt(start, side, side * 3 / 4));
  return schedule;
}

std::vector<std::int64_t> Every40Ms(int count, std::int64_t from = 0) {
  std::vector<std::int64_t> starts;
  for (int i = 0; i < count; ++i) starts.push_back(from + i * 40);
  return starts;
}

const char* NameOf(Read read) {
  switch (read) {
    case Read::No: return "no";
    case Read::Yes: return "yes";
    case Read::PassingOverTheEarliest: return "passing over the earliest";
  }
  return "?";
}

}  // namespace

// What to read next, and whether the sound is awaited, in the situations a
// play meets.
TEST(MovieSchedule, ReadsAheadByNeed) {
  const MovieSchedule::Streams movie{true, true, true, -1};
  const MovieSchedule::Streams statedTenSeconds{true, true, true, 10'000 * kMs};
  const MovieSchedule::Streams noOutput{true, true, false, -1};
  const MovieSchedule::Streams soundFile{false, true, false, -1};
  const MovieSchedule::Streams silent{true, false, false, -1};
  struct Case {
    const char* what;
    MovieSchedule::Streams streams;
    std::vector<std::int64_t> picturesMs;
    MovieSchedule::Sound sound;
    Read read;
    bool awaits;
    int side = 640;
  } const cases[] = {
      {"the start: pictures and sound wanted", movie, {}, {}, Read::Yes, true},
      {"pictures enough, sound enough", movie, Every40Ms(3), {0, 600 * kMs, false}, Read::No, true},
      {"pictures enough, more sound wanted", movie, Every40Ms(3), {200 * kMs, 100 * kMs, false}, Read::Yes, true},
      {"pictures kept for the sound up to the bound", movie, Every40Ms(40), {1000 * kMs, 100 * kMs, false}, Read::Yes,
       true},
      {"past the bound of kept pictures the sound waits for them to be shown", movie, Every40Ms(60),
       {1500 * kMs, 100 * kMs, false}, Read::No, true},
      {"pictures well ahead of the sound: it has ended in the file", movie, Every40Ms(3, 3000),
       {900 * kMs, 0, false}, Read::No, false},
      {"the file says the sound goes on: read on for it, keeping pictures", statedTenSeconds, Every40Ms(3, 3000),
       {900 * kMs, 0, false}, Read::Yes, true, 160},
      {"the file says the sound goes on, the pictures kept past the bound: the earliest passed over",
       statedTenSeconds, Every40Ms(60, 3000), {900 * kMs, 0, false}, Read::PassingOverTheEarliest, true},
      {"the file says the sound goes on, but it lies too far on", statedTenSeconds, Every40Ms(3, 12'000),
       {900 * kMs, 0, false}, Read::No, false},
      {"pictures well ahead of the sound at the end the file says", statedTenSeconds, Every40Ms(3, 12'000),
       {9950 * kMs, 0, false}, Read::No, false},
      {"a sound file reads on past the end its header says", {false, true, true, 900 * kMs}, {},
       {950 * kMs, 0, false}, Read::Yes, true},
      {"the sound given up by its output", movie, Every40Ms(3), {200 * kMs, 0, true}, Read::No, false},
      {"a picture wanted though the sound is given up", movie, Every40Ms(2), {200 * kMs, 0, true}, Read::Yes, false},
      {"a sound file whose output went away: read on to its end", {false, true, true, -1}, {},
       {200 * kMs, 0, true, true}, Read::Yes, false},
      {"without an output only pictures are read for", noOutput, Every40Ms(3), {}, Read::No, false},
      {"a sound file without an output: read for its length", soundFile, {}, {5000 * kMs, 0, false}, Read::Yes,
       false},
      {"a silent movie", silent, Every40Ms(3), {}, Read::No, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MovieSchedule schedule = With(c.streams, c.picturesMs, c.side);
    EXPECT_EQ(std::string(NameOf(schedule.NextRead(c.sound))), NameOf(c.read));
    EXPECT_EQ(schedule.AwaitsSound(c.sound), c.awaits);
  }
  MovieSchedule read = With(movie, {});
  read.ReadToEnd();
  EXPECT_EQ(read.NextRead({}), Read::No) << "nothing is read past the end";
  EXPECT_FALSE(read.AwaitsSound({})) << "the sound has ended with the file";
}

// The pictures due are handed on in turn, each once; one is passed over
// only when the picture after it is itself well past its time (a sound's
// clock may step on by a block), and none is due before its time.
TEST(MovieSchedule, EachPictureDueIsHandedOnOnceUnlessLateBeyondHelp) {
  MovieSchedule schedule = With({true, false, false, -1}, {0, 40, 80, 120, 160});
  EXPECT_TRUE(schedule.Due(0));
  EXPECT_EQ(schedule.TakeDue(0).startUs, 0);
  EXPECT_FALSE(schedule.Due(39 * kMs));
  EXPECT_TRUE(schedule.Due(40 * kMs));
  EXPECT_EQ(schedule.TakeDue(175 * kMs).startUs, 40 * kMs) << "the picture at 80 ms is only 95 ms late";
  EXPECT_EQ(schedule.Ahead(), 3u);
  EXPECT_EQ(schedule.AheadBytes(), 3u * 640 * 4 * 480);
  EXPECT_EQ(schedule.TakeDue(225 * kMs).startUs, 120 * kMs) << "the picture at 120 ms is 105 ms late";
  EXPECT_EQ(schedule.TakeDue(500 * kMs).startUs, 160 * kMs) << "the last is shown, however late";
  EXPECT_FALSE(schedule.Due(1000 * kMs));
  EXPECT_EQ(schedule.AheadBytes(), 0u);
}

// A pass ends once the file is read, the last picture has stood its time
// and the sound is done: heard by the output, or without one, its length
// gone by.
TEST(MovieSchedule, APassEndsWhenBothStreamsAreDone) {
  struct Case {
    const char* what;
    MovieSchedule::Streams streams;
    bool read;
    bool pictureTaken;  // the one picture, at 1 s, handed on
    std::int64_t nowMs;
    MovieSchedule::Sound sound;
    bool ended;
  } const cases[] = {
      {"the file not read", {true, false, false, -1}, false, true, 5000, {}, false},
      {"a picture still to show", {true, false, false, -1}, true, false, 5000, {}, false},
      {"the last picture still stands", {true, false, false, -1}, true, true, 1039, {}, false},
      {"the last picture has stood its time", {true, false, false, -1}, true, true, 1040, {}, true},
      {"the output still plays", {true, true, true, -1}, true, true, 2000, {3000 * kMs, 0, false}, false},
      {"the output has played all", {true, true, true, -1}, true, true, 2000, {3000 * kMs, 0, true}, true},
      {"no output: the sound's length still to go", {true, true, false, -1}, true, true, 2999, {3000 * kMs, 0, false},
       false},
      {"no output: the sound's length gone by", {true, true, false, -1}, true, true, 3000, {3000 * kMs, 0, false},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovieSchedule schedule = With(c.streams, {1000});
    if (c.pictureTaken) schedule.TakeDue(1000 * kMs);
    if (c.read) schedule.ReadToEnd();
    EXPECT_EQ(schedule.Ended(c.nowMs * kMs, c.sound), c.ended);
  }
}

// The wait runs to the next picture, or to the end of the sound when no
// output times it, and never past the longest step.
TEST(MovieSchedule, WaitsUntilTheNextPictureOrTheEnd) {
  MovieSchedule pictures = With({true, false, false, -1}, {100});
  EXPECT_EQ(pictures.WaitUs(98 * kMs, {}, 5 * kMs), 2 * kMs);
  EXPECT_EQ(pictures.WaitUs(10 * kMs, {}, 5 * kMs), 5 * kMs);
  EXPECT_EQ(pictures.WaitUs(150 * kMs, {}, 5 * kMs), 0) << "a picture due is not waited for";
  MovieSchedule sound = With({false, true, false, -1}, {});
  sound.ReadToEnd();
  EXPECT_EQ(sound.WaitUs(2998 * kMs, {3000 * kMs, 0, false}, 5 * kMs), 2 * kMs);
}

// A file with a picture stream of which not one picture came, once read
// to its end; not a sound file, nor a movie still being read.
TEST(MovieSchedule, NoPictureOnceReadWithoutOne) {
  MovieSchedule none({true, true, true, -1});
  EXPECT_FALSE(none.NoPicture());
  none.ReadToEnd();
  EXPECT_TRUE(none.NoPicture());
  MovieSchedule one = With({true, false, false, -1}, {0});
  one.TakeDue(0);
  one.ReadToEnd();
  EXPECT_FALSE(one.NoPicture());
  MovieSchedule sound({false, true, true, -1});
  sound.ReadToEnd();
  EXPECT_FALSE(sound.NoPicture());
}
