// The decisions of a movie's play, each alone: whether to read on in the
// file and whether the sound is still awaited, what becomes of a decoded
// picture that is late, which picture is due, when a movie is refused, when
// the pass ends, and how long it waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/media/MovieSchedule.h"

using namespace gv;

namespace {

constexpr std::int64_t kMs = 1000;
constexpr std::size_t kMB = 1u << 20;

DecodedPicture PictureAt(std::int64_t startMs, std::int64_t durationMs = 40) {
  DecodedPicture picture;
  picture.startUs = startMs * kMs;
  picture.durationUs = durationMs * kMs;
  return picture;
}

// A schedule with pictures at each of `startsMs`.
MovieSchedule With(const MovieSchedule::Streams& streams, const std::vector<std::int64_t>& startsMs) {
  MovieSchedule schedule(streams);
  for (const std::int64_t start : startsMs) schedule.Add(PictureAt(start));
  return schedule;
}

}  // namespace

// Whether to read on, and whether the play still waits for its sound, in
// the situations a play meets: the reading goes on for the sound past the
// pictures it holds as packets (an HD movie whose sound lies behind its
// pictures in the file), but not past a bound; a file no picture decodes
// in is read no further than its refusal needs.
TEST(MovieSchedule, ReadsOnForPicturesAndForASoundThatLiesBehindThem) {
  const MovieSchedule::Streams movie{true, true, true}, silentOutput{true, true, false}, soundFile{false, true, true},
      noSoundOutput{false, true, false};
  struct Case {
    const char* what;
    MovieSchedule::Streams streams;
    MovieSchedule::Reading reading;
    MovieSchedule::Sound sound;
    bool readsOn, awaits;
  } const cases[] = {
      {"the start: nothing read", movie, {}, {}, true, true},
      {"packets enough, sound enough waits", movie, {32, 2 * kMB, 400 * kMs, 2 * kMB, false, true},
       {300 * kMs, 300 * kMs, 600 * kMs}, false, true},
      {"packets enough, the sound waiting runs low", movie, {32, 2 * kMB, 400 * kMs, 2 * kMB, false, true},
       {300 * kMs, 300 * kMs, 100 * kMs}, true, true},
      {"the sound lies half a second behind 1080p pictures: read on for it", movie,
       {32, 40 * kMB, 500 * kMs, 40 * kMB, false, true}, {0, 0, 0}, true, true},
      {"64 MB of packets held and no sound: it is not waited for", movie,
       {900, 64 * kMB, 4000 * kMs, 64 * kMB, false, true}, {0, 0, 0}, false, false},
      {"the pictures read lie over 10 s past the sound: it has ended in the file", movie,
       {40, 3 * kMB, 10'001 * kMs, 3 * kMB, false, true}, {0, 0, 0}, false, false},
      {"10 s apart: still read on for", movie, {40, 3 * kMB, 10'000 * kMs, 3 * kMB, false, true}, {0, 0, 0}, true,
       true},
      {"a sound stream without an output is not read for", silentOutput,
       {32, 2 * kMB, 400 * kMs, 2 * kMB, false, true}, {}, false, false},
      {"the sound heard whole", movie, {32, 2 * kMB, 400 * kMs, 2 * kMB, false, true}, {0, 0, 0, true}, false,
       false},
      {"the output gave the sound up", movie, {32, 2 * kMB, 400 * kMs, 2 * kMB, false, true},
       {0, 0, 0, true, true}, false, false},
      {"no picture yet, 32 MB of picture read", movie, {3, 1 * kMB, 400 * kMs, 32 * kMB, false, false}, {}, false,
       false},
      {"no picture yet, five seconds of picture read", movie, {3, 1 * kMB, 5000 * kMs, 2 * kMB, false, false}, {},
       false, false},
      {"no picture yet, less read", movie, {3, 1 * kMB, 4999 * kMs, 32 * kMB - 1, false, false}, {}, true, true},
      {"a sound file on an output", soundFile, {}, {0, 0, 100 * kMs}, true, true},
      {"a sound file on an output, sound enough waits", soundFile, {}, {0, 0, 500 * kMs}, false, true},
      {"a sound file without an output: read for its length", noSoundOutput, {}, {}, true, false},
      {"a sound file whose output stands: read as far as the play has gone", soundFile, {},
       {0, 2400 * kMs, 900 * kMs, false, false, true, 2000 * kMs}, true, true},
      {"a sound file whose output stands: no further", soundFile, {},
       {0, 2500 * kMs, 900 * kMs, false, false, true, 2000 * kMs}, false, true},
      {"a movie whose output stands: read for pictures only", movie, {32, 2 * kMB, 400 * kMs, 2 * kMB, false, true},
       {0, 0, 900 * kMs, false, false, true, 2000 * kMs}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MovieSchedule schedule(c.streams);
    EXPECT_EQ(schedule.ReadsOn(c.reading, c.sound), c.readsOn);
    EXPECT_EQ(schedule.AwaitsSound(c.reading, c.sound), c.awaits);
  }
  MovieSchedule read(movie);
  read.ReadToEnd();
  EXPECT_FALSE(read.ReadsOn({}, {}));
  EXPECT_FALSE(read.AwaitsSound({}, {})) << "a file read to its end has no more sound to wait for";
}

// A decoded picture is shown unless it is past its own end by over 100 ms;
// a second or more late, the decoding skips to the next key picture.
TEST(MovieSchedule, ALatePictureIsPassedOverBeforeItIsConverted) {
  using Placed = MovieSchedule::Placed;
  struct Case {
    std::int64_t startMs, nowMs;
    Placed placed;
  } const cases[] = {
      {1000, 0, Placed::Show},        {1000, 1000, Placed::Show},        {1000, 1140, Placed::Show},
      {1000, 1141, Placed::PassOver}, {1000, 2040, Placed::PassOver},    {1000, 2041, Placed::SkipToKey},
      {0, 0, Placed::Show},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MovieSchedule::Place(c.startMs * kMs, 40 * kMs, c.nowMs * kMs), c.placed)
        << c.startMs << " ms at " << c.nowMs << " ms";
}

TEST(MovieSchedule, EachPictureDueIsHandedOnOnceUnlessLateBeyondHelp) {
  MovieSchedule schedule = With({true, false, false}, {0, 40, 80, 120, 160});
  EXPECT_TRUE(schedule.Due(0));
  EXPECT_EQ(schedule.TakeDue(0).startUs, 0);
  EXPECT_FALSE(schedule.Due(39 * kMs));
  EXPECT_TRUE(schedule.Due(40 * kMs));
  EXPECT_EQ(schedule.TakeDue(175 * kMs).startUs, 40 * kMs) << "the picture at 80 ms is only 95 ms late";
  EXPECT_EQ(schedule.Ahead(), 3u);
  EXPECT_EQ(schedule.TakeDue(225 * kMs).startUs, 120 * kMs) << "the picture at 120 ms is 105 ms late";
  EXPECT_EQ(schedule.TakeDue(500 * kMs).startUs, 160 * kMs) << "the last is shown, however late";
  EXPECT_FALSE(schedule.Due(1000 * kMs));
  EXPECT_EQ(schedule.PassedOver(), 1);
  MovieSchedule few({true, false, false});
  EXPECT_TRUE(few.WantsPicture());
  few.Add(PictureAt(0));
  few.Add(PictureAt(40));
  EXPECT_FALSE(few.WantsPicture()) << "only a few pictures are held decoded";
}

// A movie is refused once its pictures' decoding has ended without one, or
// was given five seconds or 32 megabytes of them in vain; never once a
// picture came, nor a sound file.
TEST(MovieSchedule, RefusedOnlyAfterABoundedReadWithoutAPicture) {
  const MovieSchedule::Streams movie{true, true, true};
  MovieSchedule::Reading none, done, one;
  done.picturesDone = true;
  one.anyPicture = true;
  one.picturesDone = true;
  EXPECT_FALSE(MovieSchedule::Refused(movie, none, 32 * kMB - 1, 4999 * kMs));
  EXPECT_TRUE(MovieSchedule::Refused(movie, none, 32 * kMB, 0));
  EXPECT_TRUE(MovieSchedule::Refused(movie, none, 0, 5000 * kMs));
  EXPECT_TRUE(MovieSchedule::Refused(movie, done, 0, 0));
  EXPECT_FALSE(MovieSchedule::Refused(movie, one, 100 * kMB, 0));
  EXPECT_FALSE(MovieSchedule::Refused({false, true, true}, done, 100 * kMB, 0));
}

// A pass ends once the file is read and its pictures decoded, the last
// picture has stood its time and the sound is done: heard by the output,
// or without one (or once it gave the sound up), its length gone by.
TEST(MovieSchedule, APassEndsWhenBothStreamsAreDone) {
  MovieSchedule::Reading decoding, decoded;
  decoded.picturesDone = true;
  struct Case {
    const char* what;
    MovieSchedule::Streams streams;
    bool read;
    MovieSchedule::Reading reading;
    bool pictureTaken;  // the one picture, at 1 s, handed on
    std::int64_t nowMs;
    MovieSchedule::Sound sound;
    bool ended;
  } const cases[] = {
      {"the file not read", {true, false, false}, false, decoded, true, 5000, {}, false},
      {"pictures still being decoded", {true, false, false}, true, decoding, true, 5000, {}, false},
      {"a picture still to show", {true, false, false}, true, decoded, false, 5000, {}, false},
      {"the last picture still stands", {true, false, false}, true, decoded, true, 1039, {}, false},
      {"the last picture has stood its time", {true, false, false}, true, decoded, true, 1040, {}, true},
      {"the output still plays", {true, true, true}, true, decoded, true, 2000, {0, 3000 * kMs, 0, false}, false},
      {"the output has played all", {true, true, true}, true, decoded, true, 2000, {0, 3000 * kMs, 0, true}, true},
      {"no output: the sound's length still to go", {true, true, false}, true, decoded, true, 2999,
       {0, 3000 * kMs, 0, false}, false},
      {"no output: the sound's length gone by", {true, true, false}, true, decoded, true, 3000,
       {0, 3000 * kMs, 0, false}, true},
      {"the output gave up: the sound's length still to go", {true, true, true}, true, decoded, true, 2999,
       {0, 3000 * kMs, 0, true, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovieSchedule schedule = With(c.streams, {1000});
    if (c.pictureTaken) schedule.TakeDue(1000 * kMs);
    if (c.read) schedule.ReadToEnd();
    EXPECT_EQ(schedule.Ended(c.nowMs * kMs, c.reading, c.sound), c.ended);
  }
}

// The wait runs to the next picture, or to the end of the sound when no
// output times it, and never past the longest step.
TEST(MovieSchedule, WaitsUntilTheNextPictureOrTheEnd) {
  MovieSchedule pictures = With({true, false, false}, {100});
  EXPECT_EQ(pictures.WaitUs(98 * kMs, {}, 5 * kMs), 2 * kMs);
  EXPECT_EQ(pictures.WaitUs(10 * kMs, {}, 5 * kMs), 5 * kMs);
  EXPECT_EQ(pictures.WaitUs(150 * kMs, {}, 5 * kMs), 0) << "a picture due is not waited for";
  MovieSchedule sound = With({false, true, false}, {});
  sound.ReadToEnd();
  EXPECT_EQ(sound.WaitUs(2998 * kMs, {0, 3000 * kMs, 0, false}, 5 * kMs), 2 * kMs);
}
