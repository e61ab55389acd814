// The decisions of a movie's play, each alone: whether to read on in the
// file, whether the sound is still awaited and whether the pictures held
// make room for it, how a packet of a late picture is decoded, what
// becomes of a decoded picture that is late, which picture is due, when a
// movie is refused, when the pass ends, and how long it waits.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// Where the reading stands: `queued` packets of `queuedMB` held, those read
// reaching `readMs`; a picture decoded or not.
MovieSchedule::Reading Read(std::size_t queued, std::size_t queuedMB, std::int64_t readMs, bool anyPicture = true) {
  MovieSchedule::Reading reading;
  reading.queued = queued;
  reading.queuedBytes = queuedMB * kMB;
  reading.picturesReadUs = readMs * kMs;
  reading.anyPicture = anyPicture;
  return reading;
}

}  // namespace

// Whether to read on, whether the play still waits for its sound, and
// whether the picture packets held are to make room for it, in the
// situations a play meets: the reading goes on for the sound past the
// pictures it holds as packets (an HD movie whose sound lies behind its
// pictures in the file), up to a bound, past which those already past are
// let go; until a picture decodes the reading never stops, however much it
// has read: a decoder may hold back many packets before its first picture.
TEST(MovieSchedule, ReadsOnForPicturesAndForASoundThatLiesBehindThem) {
  const MovieSchedule::Streams movie{true, true, true}, silentOutput{true, true, false}, soundFile{false, true, true},
      noSoundOutput{false, true, false}, pictureOnly{true, false, false};
  struct Case {
    const char* what;
    MovieSchedule::Streams streams;
    MovieSchedule::Reading reading;
    MovieSchedule::Sound sound;
    bool readsOn, awaits, makesRoom;
  } const cases[] = {
      {"the start: nothing read", movie, {}, {}, true, true, false},
      {"packets enough, sound enough waits", movie, Read(32, 2, 400), {300 * kMs, 300 * kMs, 600 * kMs}, false, true,
       false},
      {"packets enough, the sound waiting runs low", movie, Read(32, 2, 400), {300 * kMs, 300 * kMs, 100 * kMs}, true,
       true, false},
      {"the sound lies half a second behind 1080p pictures: read on for it", movie, Read(32, 40, 500), {0, 0, 0}, true,
       true, false},
      {"64 MB of packets held and the sound wanted: the past ones make room", movie, Read(900, 64, 4000), {0, 0, 0},
       false, false, true},
      {"64 MB held, sound enough waits: nothing to make room for", movie, Read(900, 64, 4000),
       {0, 0, 600 * kMs}, false, false, false},
      {"the pictures read lie over 10 s past the sound: it has ended in the file", movie, Read(40, 3, 10'001),
       {0, 0, 0}, false, false, false},
      {"over 10 s apart and 64 MB held: no room made for a sound that has ended", movie, Read(900, 64, 10'001),
       {0, 0, 0}, false, false, false},
      {"10 s apart: still read on for", movie, Read(40, 3, 10'000), {0, 0, 0}, true, true, false},
      {"a sound stream without an output is not read for", silentOutput, Read(32, 2, 400), {}, false, false, false},
      {"the sound heard whole", movie, Read(32, 2, 400), {0, 0, 0, true}, false, false, false},
      {"the output gave the sound up", movie, Read(900, 64, 400), {0, 0, 0, true, true}, false, false, false},
      {"no picture yet, 60 s and 32 MB of it read: read on, the decoder fed", movie, Read(3, 1, 60'000, false),
       {59'000 * kMs, 59'000 * kMs, 900 * kMs}, true, true, false},
      {"no picture yet nor a sound, a minute of slides read", pictureOnly, Read(5, 1, 60'000, false), {}, true, false,
       false},
      {"a sound file on an output", soundFile, {}, {0, 0, 100 * kMs}, true, true, false},
      {"a sound file on an output, sound enough waits", soundFile, {}, {0, 0, 500 * kMs}, false, true, false},
      {"a sound file without an output: read for its length", noSoundOutput, {}, {}, true, false, false},
      {"a sound file whose output stands: read as far as the play has gone", soundFile, {},
       {0, 2400 * kMs, 900 * kMs, false, false, true, 2000 * kMs}, true, true, false},
      {"a sound file whose output stands: no further", soundFile, {},
       {0, 2500 * kMs, 900 * kMs, false, false, true, 2000 * kMs}, false, true, false},
      {"a movie whose output stands: read for pictures only", movie, Read(32, 2, 400),
       {0, 0, 900 * kMs, false, false, true, 2000 * kMs}, false, true, false},
      {"a movie whose output stands, 64 MB held: no room made", movie, Read(900, 64, 400),
       {0, 0, 0, false, false, true, 2000 * kMs}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MovieSchedule schedule(c.streams);
    EXPECT_EQ(schedule.ReadsOn(c.reading, c.sound), c.readsOn);
    EXPECT_EQ(schedule.AwaitsSound(c.reading, c.sound), c.awaits);
    EXPECT_EQ(schedule.MakesRoomForSound(c.reading, c.sound), c.makesRoom);
  }
  MovieSchedule read(movie);
  read.ReadToEnd();
  EXPECT_FALSE(read.ReadsOn({}, {}));
  EXPECT_FALSE(read.AwaitsSound({}, {})) << "a file read to its end has no more sound to wait for";
  EXPECT_FALSE(read.MakesRoomForSound(Read(900, 64, 400), {})) << "nor room to make for it";
  EXPECT_EQ(MovieSchedule::PastBy(1000 * kMs), 899 * kMs + 999) << "past: passed over if decoded at once";
}

// How the pictures' decoding takes a packet once a picture has been shown:
// decoded while its picture is not past (up to 100 ms late); past, let go
// where the stream starts again at once (key pictures alone) or at a key
// picture due within a second of the play; otherwise decoded, the pictures
// nothing is made from left out. A packet that goes marks the pictures as
// lagging from its time.
TEST(MovieSchedule, APacketOfAPastPictureIsSkippedOnlyWhereTheStreamCanStartAgainSoon) {
  using Decoding = MovieSchedule::Decoding;
  constexpr std::int64_t kNone = MovieSchedule::kNoTime;
  struct Case {
    const char* what;
    std::int64_t startMs, nowMs;
    bool intraOnly;
    std::int64_t nextKeyMs;  // kNone: no key queued
    Decoding decoding;
  } const cases[] = {
      {"due later", 1000, 500, false, kNone, Decoding::All},
      {"100 ms past its end", 1000, 1140, false, kNone, Decoding::All},
      {"key pictures alone, 100 ms past", 1000, 1140, true, kNone, Decoding::All},
      {"key pictures alone, past", 1000, 1141, true, kNone, Decoding::SkipToKey},
      {"key pictures alone, far past", 1000, 60'000, true, kNone, Decoding::SkipToKey},
      {"past, no key queued", 1000, 1141, false, kNone, Decoding::NonReference},
      {"past, the next key a second on", 1000, 1141, false, 2141, Decoding::SkipToKey},
      {"past, the next key just over a second on", 1000, 1141, false, 2142, Decoding::NonReference},
      {"past, the next key past too", 1000, 5000, false, 3000, Decoding::SkipToKey},
      {"far past, the next key ten seconds on", 1000, 5500, false, 15'500, Decoding::NonReference},
      {"a packet without a time", kNone, 5000, true, kNone, Decoding::All},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovieSchedule::Packet packet;
    packet.startUs = c.startMs == kNone ? kNone : c.startMs * kMs;
    packet.endUs = c.startMs == kNone ? kNone : packet.startUs + 40 * kMs;
    packet.intraOnly = c.intraOnly;
    packet.nextKeyUs = c.nextKeyMs == kNone ? kNone : c.nextKeyMs * kMs;
    MovieSchedule::Lag lag{0, kNone};
    EXPECT_EQ(MovieSchedule::DecodingOf(packet, c.nowMs * kMs, lag), c.decoding);
    EXPECT_EQ(lag.behindFromUs, c.decoding == Decoding::All ? kNone : packet.startUs)
        << "the pictures lag from the packet's time exactly when it is past";
  }
}

// A decoded picture is shown unless it is past its own end by over 100 ms
// and the picture shown has stood under a second past its time; the first
// is shown however late.
TEST(MovieSchedule, ALatePictureIsPassedOverBeforeItIsConverted) {
  using Placed = MovieSchedule::Placed;
  constexpr std::int64_t kNone = MovieSchedule::kNoTime;
  struct Case {
    const char* what;
    std::int64_t startMs, nowMs;
    MovieSchedule::Lag lag;  // in ms
    Placed placed;
  } const cases[] = {
      {"early", 1000, 0, {0, kNone}, Placed::Show},
      {"due", 1000, 1000, {0, kNone}, Placed::Show},
      {"100 ms past its end", 1000, 1140, {1000, kNone}, Placed::Show},
      {"over 100 ms past its end", 1000, 1141, {1000, kNone}, Placed::PassOver},
      {"late, the last shown at 200 ms", 1000, 1199, {200, kNone}, Placed::PassOver},
      {"late, the last shown just under a second ago", 1000, 2039, {1040, kNone}, Placed::PassOver},
      {"the last shown, and its successor due, a second ago", 1000, 2000, {960, kNone}, Placed::Show},
      {"pictures behind since 900 ms, the last shown at 0", 1000, 1900, {0, 900}, Placed::Show},
      {"behind since 1.5 s but one shown half a second ago", 3000, 3600, {3100, 1500}, Placed::PassOver},
      {"the first, 200 ms past its end", 1000, 1240, {kNone, kNone}, Placed::Show},
      {"the first, after others passed over from 900 ms", 1000, 1500, {kNone, 900}, Placed::Show},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto us = [](std::int64_t ms) { return ms == kNone ? kNone : ms * kMs; };
    MovieSchedule::Lag lag{us(c.lag.shownAtUs), us(c.lag.behindFromUs)};
    EXPECT_EQ(MovieSchedule::Place(c.startMs * kMs, 40 * kMs, c.nowMs * kMs, lag), c.placed);
    if (c.placed == Placed::Show) {
      EXPECT_EQ(lag.shownAtUs, std::max(c.startMs, c.nowMs) * kMs);
      EXPECT_EQ(lag.behindFromUs, kNone);
    } else {
      EXPECT_EQ(lag.shownAtUs, us(c.lag.shownAtUs));
      EXPECT_LE(lag.behindFromUs, c.startMs * kMs);
    }
  }
}

// A decoder four times too slow for a 25 pictures a second movie, each
// packet decoded as its schedule says: its pictures come late all along,
// yet one is shown at least every second (plus one decoding), and the
// others are passed over rather than shown late one after another.
TEST(MovieSchedule, PicturesThatAllComeLateAreStillShownEverySecond) {
  using Decoding = MovieSchedule::Decoding;
  for (const bool intraOnly : {true, false}) {
    SCOPED_TRACE(intraOnly ? "key pictures alone" : "one key picture");
    constexpr std::int64_t kFrameUs = 40 * kMs, kDecodeUs = 160 * kMs;
    MovieSchedule::Lag lag;
    std::int64_t nowUs = 0, lastShownAtUs = 0, longestStandUs = 0;
    int shown = 0, passed = 0;
    for (std::int64_t startUs = 0; startUs < 20'000 * kMs; startUs += kFrameUs) {
      MovieSchedule::Packet packet{startUs, startUs + kFrameUs, intraOnly, MovieSchedule::kNoTime};
      const Decoding decoding = MovieSchedule::DecodingOf(packet, nowUs, lag);
      if (decoding == Decoding::SkipToKey) {
        ++passed;
        continue;
      }
      nowUs += kDecodeUs;
      if (MovieSchedule::Place(startUs, kFrameUs, nowUs, lag) == MovieSchedule::Placed::PassOver) {
        ++passed;
        continue;
      }
      ++shown;
      longestStandUs = std::max(longestStandUs, nowUs - lastShownAtUs);
      lastShownAtUs = nowUs;
    }
    EXPECT_LE(longestStandUs, 1000 * kMs + kDecodeUs);
    EXPECT_GE(shown, 15) << "a picture a second or more";
    EXPECT_GT(passed, shown) << "the late ones are passed over";
  }
}

// Until a picture has been let through, the decoding takes every packet,
// however late, and the first picture decoded is shown; the schedule hands
// on its first picture however late those after it are. From then on the
// late ones are passed over.
TEST(MovieSchedule, TheFirstPictureIsShownHoweverLate) {
  using Decoding = MovieSchedule::Decoding;
  constexpr std::int64_t kNone = MovieSchedule::kNoTime;
  MovieSchedule::Lag lag;
  for (const bool intraOnly : {true, false}) {
    SCOPED_TRACE(intraOnly ? "key pictures alone" : "a key picture near");
    const MovieSchedule::Packet past{0, 40 * kMs, intraOnly, intraOnly ? kNone : 600 * kMs};
    EXPECT_EQ(MovieSchedule::DecodingOf(past, 500 * kMs, lag), Decoding::All);
  }
  EXPECT_EQ(lag.behindFromUs, kNone);
  EXPECT_EQ(MovieSchedule::Place(0, 40 * kMs, 500 * kMs, lag), MovieSchedule::Placed::Show);
  EXPECT_EQ(lag.shownAtUs, 500 * kMs);
  EXPECT_EQ(MovieSchedule::DecodingOf({40 * kMs, 80 * kMs, true, kNone}, 500 * kMs, lag), Decoding::SkipToKey);
  EXPECT_EQ(MovieSchedule::Place(80 * kMs, 40 * kMs, 500 * kMs, lag), MovieSchedule::Placed::PassOver);

  MovieSchedule schedule = With({true, false, false}, {0, 40, 80});
  EXPECT_EQ(schedule.TakeDue(500 * kMs).startUs, 0) << "the first, though the next is late too";
  ASSERT_TRUE(schedule.Due(500 * kMs));
  EXPECT_EQ(schedule.TakeDue(500 * kMs).startUs, 80 * kMs);
  EXPECT_EQ(schedule.PassedOver(), 1);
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
// its decoder was fed 64 packets or 32 megabytes of them in vain (however
// long those last: slides of five seconds each); never once a picture
// came, nor a sound file.
TEST(MovieSchedule, RefusedOnlyOnceItsDecoderWasFedABoundWithoutAPicture) {
  const MovieSchedule::Streams movie{true, true, true}, soundFile{false, true, true};
  struct Case {
    const char* what;
    MovieSchedule::Streams streams;
    std::size_t packetsFed, bytesFed;
    std::int64_t readMs;
    bool done, anyPicture, refused;
  } const cases[] = {
      {"fed 63 packets and just under 32 MB", movie, 63, 32 * kMB - 1, 600'000, false, false, false},
      {"fed 64 packets", movie, 64, 1 * kMB, 300, false, false, true},
      {"fed 32 MB", movie, 3, 32 * kMB, 300, false, false, true},
      {"drained without a picture", movie, 0, 0, 0, true, false, true},
      {"a picture came", movie, 1000, 100 * kMB, 0, true, true, false},
      {"a sound file", soundFile, 1000, 100 * kMB, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovieSchedule::Reading reading = Read(3, 1, c.readMs, c.anyPicture);
    reading.packetsFed = c.packetsFed;
    reading.bytesFed = c.bytesFed;
    reading.picturesDone = c.done;
    EXPECT_EQ(MovieSchedule::Refused(c.streams, reading), c.refused);
  }
}

// A pass ends once the file is read and its pictures decoded, the last
// picture has stood its time and the sound is done: heard by the output,
// or without one (or once it gave the sound up), its length gone by. A
// decoding that lags has what it still holds let go a second after the
// pictures read end; a pass without a picture never ends as played.
TEST(MovieSchedule, APassEndsWhenBothStreamsAreDone) {
  MovieSchedule::Reading decoding, decoded, lagging, none;
  decoding.anyPicture = decoded.anyPicture = lagging.anyPicture = true;
  decoded.picturesDone = none.picturesDone = true;
  lagging.picturesEndUs = 4000 * kMs;  // packets up to 4 s read, the decoding at 1 s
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
      {"no picture decoded, the decoding over", {true, false, false}, true, none, true, 60'000, {}, false},
      {"the decoding lags, under a second past the pictures read", {true, false, false}, true, lagging, true, 4999, {},
       false},
      {"the decoding lags, a second past the pictures read", {true, false, false}, true, lagging, true, 5000, {}, true},
      {"the decoding lags a second past them, the sound still plays", {true, true, true}, true, lagging, true, 5000,
       {0, 6000 * kMs, 0, false}, false},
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
