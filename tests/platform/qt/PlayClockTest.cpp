// The clock a movie's pictures are shown by, and the sound it follows: a
// streamed sound keeps only what the output has not taken, its account of
// how much has played never goes back nor past what was written, and the
// play's clock goes on by the program's clock from where the sound stopped,
// without a jump.
#include <gtest/gtest.h>

#include <QBuffer>
#include <memory>

#include "platform/FakeClock.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/PlayClock.h"

using namespace gv;

namespace {

// One channel of 16-bit samples at 1,000 a second: two bytes a millisecond.
QAudioFormat MillisecondFormat() {
  QAudioFormat format;
  format.setSampleRate(1000);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

void Add(DecodingWave& wave, std::size_t bytes) {
  const std::vector<std::uint8_t> samples(bytes, 7);
  wave.Add(samples.data(), samples.size());
}

}  // namespace

// What the output takes is forgotten by a streamed sound, kept by another;
// both count their bytes from the sound's start.
TEST(PlayClock, AStreamedSoundKeepsOnlyWhatTheOutputHasNotTaken) {
  for (const bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "streamed" : "kept");
    DecodingWave wave(MillisecondFormat(), streamed);
    Add(wave, 100);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(wave.WriteTo(out, 0, 30), 30);
    EXPECT_EQ(wave.Waiting(), streamed ? 70 : 100);
    EXPECT_EQ(wave.WriteTo(out, 30, 1000), 70);
    Add(wave, 50);
    EXPECT_EQ(wave.Size(), 150);
    EXPECT_EQ(wave.Waiting(), streamed ? 50 : 150);
    EXPECT_EQ(wave.WriteTo(out, 100, 1000), 50);
    EXPECT_EQ(out.data().size(), 150);
    wave.Finish(true);
    EXPECT_EQ(wave.Whole().samples.size(), streamed ? 0 : 150);
  }
}

// The output's accounts, in the order it gives them: the sound's clock
// follows them, never going back and never past what the output was given.
TEST(PlayClock, TheSoundsAccountNeverGoesBackNorPastWhatWasWritten) {
  DecodingWave wave(MillisecondFormat(), true);
  Add(wave, 400);  // 200 ms
  EXPECT_EQ(wave.PlayedUs(), 0) << "nothing played before the first account";
  struct Account {
    qint64 playedUs, writtenBytes;
    qint64 least, most;  // what the clock reads after it
  } const accounts[] = {
      {0, 100, 0, 0},                 // the server has not started yet
      {20'000, 100, 20'000, 50'000},  // it plays: carried on, within the 50 ms written
      {10'000, 100, 20'000, 50'000},  // an earlier count: no going back
      {60'000, 200, 60'000, 100'000},
  };
  for (const Account& a : accounts) {
    wave.ReportPlayed(a.playedUs, a.writtenBytes);
    const qint64 now = wave.PlayedUs();
    EXPECT_GE(now, a.least) << a.playedUs;
    EXPECT_LE(now, a.most) << a.playedUs;
  }
  EXPECT_FALSE(wave.PlayedOut()) << "more is to come";
  wave.Finish(true);
  EXPECT_FALSE(wave.PlayedOut()) << "200 ms were given, 60 played";
  wave.ReportPlayed(200'000, 400);
  EXPECT_TRUE(wave.PlayedOut());
}

// Without a sound the play goes by the program's clock. With one it goes by
// the sound alone; once the output stops the sound (its end, or a failing
// device), on by the program's clock from where the sound stood.
TEST(PlayClock, ThePlayGoesOnByTheProgramsClockFromWhereTheSoundStopped) {
  ScopedFakeClock fake(5000);
  PlayClock clock;
  EXPECT_EQ(clock.NowUs(), 0) << "nothing plays before the start";
  clock.Start(nullptr);
  fake.clock().Advance(250);
  EXPECT_EQ(clock.NowUs(), 250'000);
  EXPECT_FALSE(clock.BySound());

  auto sound = std::make_shared<DecodingWave>(MillisecondFormat(), true);
  Add(*sound, 2000);  // a second
  clock.Start(sound);
  EXPECT_TRUE(clock.BySound());
  fake.clock().Advance(10'000);
  EXPECT_EQ(clock.NowUs(), 0) << "the program's clock does not move a play that a sound times";
  sound->ReportPlayed(400'000, 2000);
  const qint64 atStop = clock.NowUs();
  EXPECT_GE(atStop, 400'000);
  EXPECT_LE(atStop, 500'000);
  sound->ReportStopped(fake.clock().Now());
  EXPECT_FALSE(clock.BySound());
  EXPECT_GE(clock.NowUs(), atStop) << "no jump back when the sound stops";
  const qint64 stopped = clock.NowUs();
  fake.clock().Advance(300);
  EXPECT_EQ(clock.NowUs(), stopped + 300'000);
  EXPECT_TRUE(sound->PlayedOut()) << "a stopped sound is done with";
}
