// The clock a movie's pictures are shown by, and the sound it follows: a
// streamed sound keeps only what the output has not taken, its account of
// how much has played never goes back nor past what was written; the play's
// clock in each of its states, and each change between them, on a fake
// program clock and a fake output, stepped as a play steps it: it never
// stands while no sound can move it, and by the sound it is the place of
// the sample played, also after the output stood or ran dry. An output
// that stands holds the pictures on its sound for up to 5 s: one still of
// the stall's length, and no picture ahead of its sound.
#include <gtest/gtest.h>

#include <QBuffer>
#include <memory>
#include <string>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/PlayClock.h"
#include "platform/qt/media/SoundPlacer.h"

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

namespace {

// The output's side of a streamed sound, played by hand: it takes samples,
// and tells how much of what it took has played, or that it stopped.
class FakeOutput {
 public:
  explicit FakeOutput(DecodingWave& wave) : wave_(wave) { out_.open(QIODevice::WriteOnly); }
  // Takes up to `ms` of the samples waiting.
  void Take(int ms) { written_ += wave_.WriteTo(out_, written_, qint64{ms} * 2); }
  // `ms` more of what it took have played.
  void Play(int ms) {
    played_ = std::min<qint64>(played_ + qint64{ms} * 1000, written_ / 2 * 1000);
    wave_.ReportPlayed(played_, written_);
  }

 private:
  DecodingWave& wave_;
  QBuffer out_;
  qint64 written_ = 0;
  qint64 played_ = 0;
};

const char* NameOf(PlayClock::State state) {
  switch (state) {
    case PlayClock::State::Idle: return "idle";
    case PlayClock::State::SoundStarting: return "sound starting";
    case PlayClock::State::BySound: return "by the sound";
    case PlayClock::State::NoSound: return "no sound";
    case PlayClock::State::Starved: return "starved";
    case PlayClock::State::SoundEnded: return "sound ended";
    case PlayClock::State::Stopped: return "stopped";
  }
  return "?";
}

// One step of a play: what happens, then the clock's state and time.
struct Step {
  enum Kind { Decode, Take, Play, Wait, GiveUp, Finish, Stop } kind;
  int ms;  // of sound decoded, taken or played, or of the program's clock
  PlayClock::State state;
  qint64 nowMs;
  bool stands = false;  // the play left its sound because the output stands
};

struct Script {
  const char* name;
  bool sound;
  std::vector<Step> steps;
};

using S = PlayClock::State;

// A play's clock started on a streamed sound at 1,000 frames a second, its
// placer and its fake output; on a fake program clock made before it.
struct StartedPlay {
  StartedPlay() { clock.Start(wave, placer); }
  PlayClock clock;
  std::shared_ptr<DecodingWave> wave = std::make_shared<DecodingWave>(MillisecondFormat(), true);
  std::shared_ptr<SoundPlacer> placer = std::make_shared<SoundPlacer>(1000);
  FakeOutput output{*wave};
};

}  // namespace

// Each state, and each change between two, as a play goes through it. The
// clock never stands where nothing but a sound could move it (a starved or
// stopped output, a sound stream that has ended), and by the sound it is
// the place of the sample played: the samples that come after the output
// ran dry play from the play's time, and after the output stood the clock
// is behind where the program's clock had taken it.
TEST(PlayClock, EachStateAndEachChangeBetweenThem) {
  const Script scripts[] = {
      {"no sound: the program's clock from the start",
       false,
       {{Step::Wait, 250, S::NoSound, 250}, {Step::Wait, 40, S::NoSound, 290}}},
      {"starting: the play waits at its start for the sound, then follows it",
       true,
       {{Step::Wait, 30, S::SoundStarting, 0},
        {Step::Decode, 500, S::SoundStarting, 0},
        {Step::Take, 200, S::SoundStarting, 0},
        {Step::Wait, 20, S::SoundStarting, 0},
        {Step::Play, 40, S::BySound, 40},
        {Step::Play, 60, S::BySound, 100},
        // Between two accounts the sound plays on, within what was taken.
        {Step::Wait, 30, S::BySound, 130},
        {Step::Play, 30, S::BySound, 130}}},
      {"starting, the sound no longer awaited: the program's clock from the start",
       true,
       {{Step::Wait, 30, S::SoundStarting, 0}, {Step::GiveUp, 0, S::Starved, 0}, {Step::Wait, 70, S::Starved, 70}}},
      {"starting, an empty sound: ended at once",
       true,
       {{Step::Finish, 0, S::SoundEnded, 0}, {Step::Wait, 50, S::SoundEnded, 50}}},
      {"starting, the output fails: the program's clock from the start",
       true,
       {{Step::Decode, 100, S::SoundStarting, 0},
        {Step::Take, 100, S::SoundStarting, 0},
        {Step::Stop, 0, S::Stopped, 0},
        {Step::Wait, 60, S::Stopped, 60}}},
      {"starved: on by the program's clock from where the sound stood, back to the sound when it plays again",
       true,
       {{Step::Decode, 100, S::SoundStarting, 0},
        {Step::Take, 100, S::SoundStarting, 0},
        {Step::Play, 100, S::Starved, 100},
        {Step::Wait, 300, S::Starved, 400},
        // Samples come, placed at the play's time; until the output plays
        // them the play goes on.
        {Step::Decode, 200, S::Starved, 400},
        {Step::Take, 200, S::Starved, 400},
        {Step::Wait, 10, S::Starved, 410},
        // Back to the sound: the place of what it plays.
        {Step::Play, 50, S::BySound, 450},
        {Step::Play, 50, S::BySound, 500},
        {Step::Play, 100, S::Starved, 600},
        {Step::Wait, 40, S::Starved, 640}}},
      {"the sound's stream ends: by the sound until all is heard, then the program's clock",
       true,
       {{Step::Decode, 300, S::SoundStarting, 0},
        {Step::Take, 300, S::SoundStarting, 0},
        {Step::Play, 200, S::BySound, 200},
        {Step::Finish, 0, S::BySound, 200},
        {Step::Play, 100, S::SoundEnded, 300},
        {Step::Wait, 500, S::SoundEnded, 800},
        // The output lets go of the ended sound: nothing changes.
        {Step::Stop, 0, S::Stopped, 800},
        {Step::Wait, 100, S::Stopped, 900}}},
      {"starved, then the stream's end: ended",
       true,
       {{Step::Decode, 100, S::SoundStarting, 0},
        {Step::Take, 100, S::SoundStarting, 0},
        {Step::Play, 100, S::Starved, 100},
        {Step::Wait, 200, S::Starved, 300},
        {Step::Finish, 0, S::SoundEnded, 300},
        {Step::Wait, 200, S::SoundEnded, 500}}},
      {"the output fails while it plays: on from the moment it stopped",
       true,
       {{Step::Decode, 1000, S::SoundStarting, 0},
        {Step::Take, 400, S::SoundStarting, 0},
        {Step::Play, 150, S::BySound, 150},
        {Step::Stop, 0, S::Stopped, 150},
        {Step::Wait, 250, S::Stopped, 400},
        // What it still reports is of no account.
        {Step::Play, 200, S::Stopped, 400}}},
      {"the output stands with samples left: held on the sound's place for five seconds, then the program's "
       "clock, back to the sound when it moves",
       true,
       {{Step::Decode, 10000, S::SoundStarting, 0},
        {Step::Take, 300, S::SoundStarting, 0},
        {Step::Play, 100, S::BySound, 100},
        // A sink counts its first buffer at once, then may stand while the
        // server starts.
        {Step::Wait, 200, S::BySound, 200},
        {Step::Wait, 2900, S::BySound, 200},
        {Step::Take, 3700, S::BySound, 200},
        {Step::Play, 3000, S::BySound, 3100},
        // Carried on within what was taken, then standing three seconds:
        // held where the sound stands, and on with it.
        {Step::Wait, 100, S::BySound, 3200},
        {Step::Wait, 400, S::BySound, 3200},
        {Step::Wait, 2600, S::BySound, 3200},
        {Step::Play, 300, S::BySound, 3400},
        // Five seconds: the play goes on without it.
        {Step::Wait, 100, S::BySound, 3500},
        {Step::Wait, 5000, S::BySound, 3500},
        {Step::Wait, 1, S::Starved, 3500, true},
        {Step::Wait, 300, S::Starved, 3800, true},
        // The output goes on where it stood, and so does the clock: the
        // pictures shown meanwhile are ahead, and the next wait for it.
        {Step::Play, 150, S::BySound, 3550},
        {Step::Play, 50, S::BySound, 3600}}},
      {"the output does not open: the program's clock once the play has waited five seconds for it",
       true,
       {{Step::Decode, 500, S::SoundStarting, 0},
        {Step::Wait, 4999, S::SoundStarting, 0},
        {Step::Wait, 2, S::Starved, 0, true},
        {Step::Wait, 100, S::Starved, 100, true},
        // It opens, and plays its sound from the start.
        {Step::Take, 100, S::Starved, 100, true},
        {Step::Play, 50, S::BySound, 50}}},
      {"the output fails while starved: the program's clock runs on as it was",
       true,
       {{Step::Decode, 100, S::SoundStarting, 0},
        {Step::Take, 100, S::SoundStarting, 0},
        {Step::Play, 100, S::Starved, 100},
        {Step::Wait, 100, S::Starved, 200},
        {Step::Stop, 0, S::Stopped, 200},
        {Step::Wait, 100, S::Stopped, 300}}},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    ScopedFakeClock fake(70'000);
    PlayClock clock;
    EXPECT_EQ(clock.Now(), S::Idle);
    EXPECT_EQ(clock.NowUs(), 0);
    auto wave = std::make_shared<DecodingWave>(MillisecondFormat(), true);
    auto placer = std::make_shared<SoundPlacer>(1000);
    FakeOutput output(*wave);
    clock.Start(script.sound ? wave : nullptr, placer);
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
      const Step& step = script.steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      switch (step.kind) {
        case Step::Decode:
          // Placed as a play places it: right after what came before.
          placer->Place(placer->EndUs(), step.ms, clock.NowUs(), clock.RanDry());
          Add(*wave, static_cast<std::size_t>(step.ms) * 2);
          break;
        case Step::Take: output.Take(step.ms); break;
        case Step::Play: output.Play(step.ms); break;
        case Step::Wait: fake.clock().Advance(static_cast<std::uint32_t>(step.ms)); break;
        case Step::GiveUp: clock.AwaitSound(false); break;
        case Step::Finish: wave->Finish(true); break;
        case Step::Stop: wave->ReportStopped(fake.clock().Now()); break;
      }
      clock.Step(false);
      const qint64 now = clock.NowUs();
      EXPECT_EQ(NameOf(clock.Now()), std::string(NameOf(step.state)));
      EXPECT_EQ(now, step.nowMs * 1000);
      EXPECT_EQ(clock.ByProgram(), step.state >= S::NoSound);
      EXPECT_EQ(clock.SoundStands(), step.stands);
    }
  }
}

// A clock stepped seldom (a busy session) changes state at its step, and a
// sound that stopped in between goes on by the program's clock from the
// moment it stopped. Reading it changes nothing.
TEST(PlayClock, AStopSeenLateCountsFromWhenItHappened) {
  ScopedFakeClock fake(1000);
  PlayClock clock;
  auto wave = std::make_shared<DecodingWave>(MillisecondFormat(), true);
  FakeOutput output(*wave);
  clock.Start(wave, nullptr);
  Add(*wave, 2000);
  output.Take(500);
  output.Play(200);
  EXPECT_EQ(clock.NowUs(), 0) << "not stepped yet: still starting";
  clock.Step(false);
  EXPECT_EQ(clock.NowUs(), 200'000);
  wave->ReportStopped(fake.clock().Now());
  fake.clock().Advance(300);
  EXPECT_EQ(clock.Now(), S::BySound) << "a read moved the state";
  clock.Step(false);
  EXPECT_EQ(clock.NowUs(), 500'000);
  EXPECT_EQ(clock.Now(), S::Stopped);
  EXPECT_TRUE(wave->PlayedOut()) << "a stopped sound is done with";
}

// Six seconds of sound and a picture every 40 ms, stepped every 10 ms as a
// play steps it, the output standing a while once 2 s have played (the
// server held): each picture is due when the clock reaches it. While the
// output stands the pictures hold on its sound, one still of the stall's
// length, none ahead of the sound; a stall of more than 5 s is let go
// after 5 s, the pictures going on without the sound until it plays again.
TEST(PlayClock, AnOutputThatStandsHoldsThePicturesOnItsSound) {
  struct Case {
    int standMs;
    std::vector<int> stillsMs;  // how long the pictures stood, in turn
    bool ahead;                 // pictures came due ahead of their sound
  } const cases[] = {
      {300, {300}, false},
      {3000, {3000}, false},
      {7000, {5000, 2000}, true},
  };
  constexpr int kStepMs = 10, kPictureMs = 40, kSoundMs = 6000;
  for (const Case& c : cases) {
    SCOPED_TRACE("the output stands " + std::to_string(c.standMs) + " ms");
    ScopedFakeClock fake(70'000);
    StartedPlay play;
    PlayClock& clock = play.clock;
    DecodingWave* wave = play.wave.get();
    FakeOutput& output = play.output;
    play.placer->Place(0, kSoundMs, 0, false);
    Add(*wave, kSoundMs * 2);
    wave->Finish(true);
    int stoodMs = 0, nextMs = 0;
    std::uint32_t lastDueMs = 0;
    std::vector<int> stills;
    bool ahead = false;
    for (int step = 0; nextMs < kSoundMs && step < 10'000; ++step) {
      fake.clock().Advance(kStepMs);
      if (wave->PlayedUs() >= 2'000'000 && stoodMs < c.standMs) {
        // The sink tells its count at every look, also while it stands.
        output.Play(0);
        stoodMs += kStepMs;
      } else {
        output.Take(100);
        output.Play(kStepMs);
      }
      clock.Step(false);
      for (const qint64 now = clock.NowUs(); qint64{nextMs} * 1000 <= now; nextMs += kPictureMs) {
        const std::uint32_t dueMs = fake.clock().Now();
        if (nextMs > 0 && dueMs - lastDueMs > 2 * kPictureMs) stills.push_back(int(dueMs - lastDueMs) - kPictureMs);
        lastDueMs = dueMs;
        ahead = ahead || qint64{nextMs} * 1000 > wave->PlayedUs();
      }
    }
    EXPECT_EQ(nextMs, kSoundMs) << "the pictures never came to the sound's end";
    ASSERT_EQ(stills.size(), c.stillsMs.size()) << "stills of " << ::testing::PrintToString(stills) << " ms";
    for (std::size_t i = 0; i < stills.size(); ++i) EXPECT_NEAR(stills[i], c.stillsMs[i], 2 * kStepMs) << i;
    EXPECT_EQ(ahead, c.ahead);
  }
}

// The sound ran dry at a step; what the play reads and places before its
// next step is held by it, no longer dry: a long read after a dry step
// does not move the next pieces to the play's time, nor cut them.
TEST(PlayClock, WhatIsPlacedAfterADryStepIsNoLongerDry) {
  ScopedFakeClock fake(70'000);
  StartedPlay play;
  PlayClock& clock = play.clock;
  DecodingWave* wave = play.wave.get();
  SoundPlacer* placer = play.placer.get();
  FakeOutput& output = play.output;
  placer->Place(0, 100, 0, false);
  Add(*wave, 200);
  output.Take(100);
  output.Play(100);
  clock.Step(false);
  fake.clock().Advance(300);
  clock.Step(false);
  ASSERT_TRUE(clock.RanDry());
  ASSERT_EQ(clock.NowUs(), 400'000);
  // The first piece after it plays from the play's time.
  EXPECT_EQ(placer->Place(390'000, 30, clock.NowUs(), clock.RanDry()).cutFrames, 0);
  EXPECT_EQ(placer->TimeAt(100'000), 400'000);
  EXPECT_FALSE(clock.RanDry()) << "the piece is held by the play";
  // 100 ms of reading on, the next follows it.
  fake.clock().Advance(100);
  const SoundPlacer::Placing next = placer->Place(420'000, 30, clock.NowUs(), clock.RanDry());
  EXPECT_EQ(next.cutFrames, 0);
  EXPECT_EQ(next.silenceFrames, 0);
  EXPECT_EQ(placer->EndUs(), 460'000);
  // Played out, at the next step it is dry again.
  Add(*wave, 120);
  output.Take(60);
  output.Play(60);
  clock.Step(false);
  EXPECT_TRUE(clock.RanDry());
}
