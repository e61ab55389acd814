// An audio output that stands still or goes away. A server that stands
// still (stopped for a while, or its sink suspended) keeps its streams: a
// voice goes on where it stood, and is heard whole. A stream the server ends
// (its sink's module unloaded, the server killed) is a stopped output: a
// synchronous wave play returns, and a movie's or a music file's play goes
// on by the program's clock and ends, soon after; so does one whose server
// stands still for good. A synchronous play returns at the latest a second
// past its sound's length, whatever the output does. Opening an output never
// holds its caller, and a play asked for while the server stood still is
// heard once it goes on, also after the audio library gave up an opening;
// so is a MIDI tune.
// The next play looks for the output again, as does one after a device was
// replaced between plays. Each such case runs in a child process with a
// sound server of its own, which the case unloads, suspends, stops or
// kills; a child that hangs is ended, and fails its case. The program's
// clock is a fake one that the case moves, so that what is decided by it
// holds at any load; what the real one times has room. A sound whose
// decoding falls behind is starved, not lost.
#include <gtest/gtest.h>

#include <QMediaDevices>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/WaveData.h"
#include "platform/WavePlayer.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/FluidMidiPlayer.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "platform/qt/media/QtWavePlayer.h"
#include "platform/qt/media/WaveOutputThread.h"
#include "support/ChildCase.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/NullAudio.h"
#include "support/ServerWrites.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;
using SteadyClock = std::chrono::steady_clock;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

enum class Loss {
  Unloaded,   // the sink's module unloaded: the server ends the stream
  Killed,     // the server killed: the connection ends
  Frozen,     // the server stopped still for good: its count stands
  Stood,      // the server stopped still for 0.8 s
  Suspended,  // the sink suspended for a second
};
enum class Play { SynchronousWave, Movie, Music };

const char* const kLossNames[] = {"unloaded", "killed", "frozen", "stood", "suspended"};
const char* const kPlayNames[] = {"synchronous_wave", "movie", "music"};

// The longest, on the real clock, from what a case waits for (the output's
// going, its coming back, a decision of the program's clock) to what follows
// it: a few looks at the output, with room for a loaded machine. The sounds
// and movies of the cases are longer, or never end by themselves.
constexpr qint64 kPromptlyMs = 10000;

// Done to the child's own server, the stands included; false when it could
// not be done.
bool Lose(Loss loss) {
  switch (loss) {
    case Loss::Unloaded: return gvtest::UnloadNullSink();
    case Loss::Killed: return gvtest::SignalNullAudio(SIGKILL);
    case Loss::Frozen: return gvtest::SignalNullAudio(SIGSTOP);
    case Loss::Stood: {
      const bool stopped = gvtest::SignalNullAudio(SIGSTOP);
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      return gvtest::SignalNullAudio(SIGCONT) && stopped;
    }
    case Loss::Suspended: {
      const bool suspended = gvtest::SuspendNullSink(true);
      std::this_thread::sleep_for(std::chrono::seconds(1));
      return gvtest::SuspendNullSink(false) && suspended;
    }
  }
  return false;
}

// The stopped server goes on when the case ends, however it ends.
struct GoesOn {
  ~GoesOn() { gvtest::SignalNullAudio(SIGCONT); }
};

qint64 MsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// Waits as WaitForMedia does, the program's clock moving on 50 ms at each
// look: a play that has left its sound for the program's clock goes on at
// once, and one whose output stands notices, within a hundred looks.
bool WaitMoving(FakeClock& clock, const std::function<bool()>& condition, int ms) {
  return gvtest::WaitForMedia(
      [&] {
        clock.Advance(50);
        return condition();
      },
      ms);
}

// Waits on the real clock, in a thread of the case's own, for the server to
// have been handed `bytes` since the last reset; at the latest after 20 s.
void AwaitServerBytes(std::int64_t bytes) {
  for (int wait = 0; wait < 2000 && gvtest::ServerBytes() < bytes; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// After the loss the output is looked for again at the next play. Brings
// it back: another sink where the sink went, the server going on where it
// stood still, started again where it was killed; false when it could not.
bool BringBack(Loss loss) {
  const bool back = loss == Loss::Unloaded ? gvtest::LoadNullSink("other")
                    : loss == Loss::Killed ? gvtest::RestartNullAudio()
                                           : gvtest::SignalNullAudio(SIGCONT);
  return back && gvtest::WaitForMedia([] { return !QMediaDevices::defaultAudioOutput().isNull(); }, 10000);
}

// Whether a play `play` starts reaches the server once the output is back
// after `loss`: the first play once a sink is back, or the server went on;
// after the server was started anew, the audio system connects again in
// its own time, and the play is asked for again every few seconds until
// one does. Each is given what a loaded machine takes to open a sink and
// hand it its first samples.
bool ReachesTheServer(const std::function<void()>& play, Loss loss) {
  const int tries = loss == Loss::Killed ? 15 : 1;
  const int ms = loss == Loss::Killed ? 3000 : static_cast<int>(kPromptlyMs);
  for (int i = 0; i < tries; ++i) {
    gvtest::ResetServerWrites();
    play();
    if (gvtest::WaitForMedia([] { return gvtest::ServerBytes() > 0; }, ms)) return true;
  }
  return false;
}

// A tone of `seconds` as a PCM wave file the output plays as it is (22050
// 16-bit samples a second, one channel), and its samples.
struct Voice {
  std::string path;
  std::string samples;
};
Voice MakeVoice(const TempDir& dir, const std::string& name, int seconds, int frequency = 440) {
  Voice voice{dir.File(name), {}};
  const std::string made = gvtest::FfmpegFile(
      voice.path, "-f lavfi -i sine=frequency=" + std::to_string(frequency) + ":duration=" + std::to_string(seconds) +
                      " -ar 22050 -ac 1 -c:a pcm_s16le");
  const std::optional<WaveData> wave = WaveData::Parse(std::vector<std::uint8_t>(made.begin(), made.end()));
  if (wave) voice.samples.assign(wave->samples.begin(), wave->samples.end());
  return voice;
}
constexpr std::int64_t kBytesPerSecond = 44100;

// A synchronous voice of 30 s whose output the server ends once it has taken
// a second of it: the call returns soon after (the program's clock stands
// still, so its bound cannot be what returned it). With the server gone,
// the next play returns at once; a play reaches the output that came back.
void PlaySynchronousWaveLost(Loss loss, const TempDir& dir) {
  const Voice voice = MakeVoice(dir, "voice.wav", 30), next = MakeVoice(dir, "next.wav", 1);
  ASSERT_FALSE(voice.samples.empty() || next.samples.empty()) << "ffmpeg made no sound";
  ScopedFakeClock fake(1000);
  QtWavePlayer player;
  std::atomic<bool> lost{false};
  SteadyClock::time_point lostAt{};
  gvtest::ResetServerWrites();
  std::thread losing([&] {
    AwaitServerBytes(kBytesPerSecond);
    lostAt = SteadyClock::now();
    lost = Lose(loss);
  });
  player.Play(voice.path, snd::Sync | snd::NoDefault);
  const SteadyClock::time_point returned = SteadyClock::now();
  losing.join();
  ASSERT_TRUE(lost) << "the output could not be made to go";
  EXPECT_LT(MsBetween(lostAt, returned), kPromptlyMs) << "the call returned long after the output went";

  if (loss == Loss::Killed) {
    player.Play(next.path, snd::Sync | snd::NoDefault);
    EXPECT_LT(MsBetween(returned, SteadyClock::now()), kPromptlyMs) << "a play with no server held its caller";
  }
  ASSERT_TRUE(BringBack(loss));
  const auto play = [&] {
    player.Play(next.path, snd::Async | snd::NoDefault);
    player.Settle();
  };
  EXPECT_TRUE(ReachesTheServer(play, loss)) << "no play reached the output that came back";
}

// A synchronous voice of 8 s whose server stops still for good once it has
// taken a second of it: the call returns once the program's clock is a
// second past the voice's length from the call, not before. Once the server
// goes on, a play reaches it.
void PlaySynchronousWaveFrozen(const TempDir& dir) {
  const Voice voice = MakeVoice(dir, "voice.wav", 8), next = MakeVoice(dir, "next.wav", 1);
  ASSERT_FALSE(voice.samples.empty() || next.samples.empty()) << "ffmpeg made no sound";
  ScopedFakeClock fake(1000);
  QtWavePlayer player;
  std::atomic<bool> returned{false}, frozen{false}, early{false};
  SteadyClock::time_point dueAt{};
  gvtest::ResetServerWrites();
  std::thread freezing([&] {
    AwaitServerBytes(kBytesPerSecond);
    frozen = Lose(Loss::Frozen);
    fake.clock().Set(1000 + 8000 + 900);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    early = returned.load();
    dueAt = SteadyClock::now();
    fake.clock().Set(1000 + 8000 + 1000);
  });
  player.Play(voice.path, snd::Sync | snd::NoDefault);
  returned = true;
  const SteadyClock::time_point returnedAt = SteadyClock::now();
  freezing.join();
  ASSERT_TRUE(frozen) << "the server could not be stopped";
  EXPECT_FALSE(early) << "the call returned before the voice's length and a second had gone by";
  EXPECT_LT(MsBetween(dueAt, returnedAt), kPromptlyMs) << "the call returned long after its time";

  ASSERT_TRUE(BringBack(Loss::Frozen));
  const auto play = [&] {
    player.Play(next.path, snd::Async | snd::NoDefault);
    player.Settle();
  };
  EXPECT_TRUE(ReachesTheServer(play, Loss::Frozen)) << "no play reached the server that went on";
}

// A synchronous voice of 3 s whose output stands still for a while once it
// has taken half a second of it: the rest follows once it goes on, every
// sample of the voice in its order, and the call returns once the voice
// has played (the program's clock stands still, so its bound cannot be
// what returned it).
void PlaySynchronousWaveThatStands(Loss loss, const TempDir& dir) {
  const Voice voice = MakeVoice(dir, "voice.wav", 3);
  ASSERT_FALSE(voice.samples.empty()) << "ffmpeg made no sound";
  ScopedFakeClock fake(1000);
  QtWavePlayer player;
  std::atomic<bool> stood{false};
  SteadyClock::time_point wentOnAt{};
  gvtest::ResetServerWrites();
  std::thread standing([&] {
    AwaitServerBytes(kBytesPerSecond / 2);
    stood = Lose(loss);
    wentOnAt = SteadyClock::now();
  });
  player.Play(voice.path, snd::Sync | snd::NoDefault);
  const SteadyClock::time_point returnedAt = SteadyClock::now();
  standing.join();
  ASSERT_TRUE(stood) << "the output could not be made to stand";
  EXPECT_TRUE(gvtest::FirstServerBytes(voice.samples.size()) == voice.samples)
      << "the voice was not heard whole: " << gvtest::ServerBytes() << " bytes of " << voice.samples.size();
  EXPECT_LT(MsBetween(wentOnAt, returnedAt), 3000 + kPromptlyMs) << "the call returned long after the voice";
}

// A movie (or, without a picture, a music file) whose output goes a second
// into the play: the play goes on to its end, every picture handed on or
// passed over as late, and ends soon after. Once the sound has left, the
// rest of the play is timed by the program's clock, a fake one, which moves
// on at once as the play waits by it; it moves on as the case waits too, so
// that a play whose output stands still notices. With the server gone, the
// same file played again ends at once; it reaches the output that came
// back.
void PlayFile(Loss loss, const TempDir& dir, bool picture) {
  const std::string path = dir.File(picture ? "movie.avi" : "music.mp3");
  const std::string arguments =
      picture ? "-f lavfi -i testsrc=size=320x240:rate=10:duration=10 " + gvtest::TestTone(10) +
                    "-ar 22050 -c:v mpeg4 -c:a pcm_s16le -f avi"
              : gvtest::TestTone(20) + "-ar 22050 -c:a libmp3lame";
  ASSERT_FALSE(gvtest::FfmpegFile(path, arguments).empty()) << "ffmpeg made no file";
  ScopedFakeClock fake(1000);
  VideoHost host;
  host.resize(320, 240);
  if (picture) host.show();
  std::vector<qint64> starts;
  QObject::connect(&host, &VideoHost::frameShown, &host, [&](const QImage&, qint64 start) { starts.push_back(start); });
  QtMediaPlayer player(picture ? &host : nullptr);
  player.SetPlayCount(1);
  gvtest::PlayOutcome outcome;
  gvtest::Follow(player, outcome);
  const bool& ended = outcome.ended;
  const std::vector<std::string>& errors = outcome.errors;
  player.SetFileName(path);
  ASSERT_TRUE(gvtest::WaitForMedia([&] { return player.Position() >= 1'000'000 || ended || !errors.empty(); }, 20000))
      << "the sound never played a second";
  ASSERT_FALSE(ended) << "the play ended before its output went";
  ASSERT_TRUE(Lose(loss)) << "the output could not be made to go";
  const SteadyClock::time_point lostAt = SteadyClock::now();
  EXPECT_TRUE(WaitMoving(fake.clock(), [&] { return ended || !errors.empty(); }, kPromptlyMs)) << "the play never ended";
  EXPECT_LT(MsBetween(lostAt, SteadyClock::now()), kPromptlyMs) << "the play ended long after the output went";
  EXPECT_EQ(errors, std::vector<std::string>{});
  if (picture) {
    // The ten seconds' 100 pictures.
    std::vector<qint64> fileUs;
    for (qint64 i = 0; i < 100; ++i) fileUs.push_back(i * 100'000);
    ASSERT_FALSE(starts.empty());
    for (const std::string& problem : gvtest::PicturesUnlikeTheFile(starts, outcome.passedOver, fileUs, 1000))
      ADD_FAILURE() << problem;
  }

  if (loss == Loss::Killed) {
    outcome = {};
    player.SetFileName(path);
    EXPECT_TRUE(WaitMoving(fake.clock(), [&] { return ended; }, kPromptlyMs)) << "a play with no server did not end";
  }
  ASSERT_TRUE(BringBack(loss));
  EXPECT_TRUE(ReachesTheServer([&] { player.SetFileName(path); }, loss))
      << "no play reached the output that came back";
}

// A sink replaced by another between two plays, nothing playing: the
// second play reaches the new one.
void PlayAfterTheDeviceWasReplaced(const TempDir& dir) {
  const Voice sound = MakeVoice(dir, "bell.wav", 1);
  ASSERT_FALSE(sound.samples.empty()) << "ffmpeg made no sound";
  QtWavePlayer player;
  player.Play(sound.path, snd::Sync | snd::NoDefault);
  ASSERT_TRUE(gvtest::UnloadNullSink());
  ASSERT_TRUE(BringBack(Loss::Unloaded));
  gvtest::ResetServerWrites();
  player.Play(sound.path, snd::Async | snd::NoDefault);
  player.Settle();
  EXPECT_GT(gvtest::ServerBytes(), 0) << "the play did not reach the device that took the old one's place";
}

// With the server stopped still, and no sink open, plays are asked for: a
// voice (synchronous: it returns once the program's clock is a second past
// its length, though its output never opened) and then a bell. Once the
// server goes on, the last play is the one heard, from its first sample.
void PlayWhileTheServerStandsStill(const TempDir& dir) {
  const Voice voice = MakeVoice(dir, "voice.wav", 1), bell = MakeVoice(dir, "bell.wav", 1, 880);
  ASSERT_FALSE(voice.samples.empty() || bell.samples.empty()) << "ffmpeg made no sound";
  ScopedFakeClock fake(1000);
  QtWavePlayer player;
  // The output works, and has closed its sink.
  player.Play(bell.path, snd::Sync | snd::NoDefault);
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGSTOP));
  SteadyClock::time_point dueAt{};
  std::thread moving([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    dueAt = SteadyClock::now();
    fake.clock().Set(1000 + 1000 + 1000);
  });
  player.Play(voice.path, snd::Sync | snd::NoDefault);
  const SteadyClock::time_point returnedAt = SteadyClock::now();
  moving.join();
  EXPECT_LT(MsBetween(dueAt, returnedAt), kPromptlyMs) << "an output that never opened held the synchronous play";
  gvtest::ResetServerWrites();
  player.Play(bell.path, snd::Async | snd::NoDefault);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGCONT));
  EXPECT_TRUE(gvtest::WaitForMedia(
      [&] { return gvtest::ServerBytes() >= static_cast<std::int64_t>(bell.samples.size()); }, kPromptlyMs))
      << "the play asked for while the server stood still was not heard once it went on";
  EXPECT_TRUE(gvtest::FirstServerBytes(bell.samples.size()) == bell.samples)
      << "what was heard is not the last play's sound, from its start";
}

// The server stops still for longer than the audio library waits for an
// opening: a bell, a music file and a MIDI tune are asked for as it stops.
// Once it goes on, all are heard; the music's play, timed by its sound,
// has stood meanwhile.
void PlayAfterALongStandStill(const TempDir& dir) {
  const Voice bell = MakeVoice(dir, "bell.wav", 1, 880);
  const std::string music = dir.File("music.mp3");
  ASSERT_FALSE(bell.samples.empty()) << "ffmpeg made no sound";
  ASSERT_FALSE(gvtest::FfmpegFile(music, gvtest::TestTone(20) + "-ar 22050 -c:a libmp3lame").empty());
  ScopedFakeClock fake(1000);
  QtWavePlayer waves;
  QtMediaPlayer player(nullptr);
  bool ended = false;
  player.onOpenComplete = [&] { player.Run(); };
  player.onStateChange = [&](MediaState, MediaState to) { ended = ended || to == MediaState::Stopped; };
  // The audio system connects to the server at the first sound it plays,
  // and cannot play at all when that connection is held past the library's
  // wait: a program plays its sounds long before.
  waves.Play(bell.path, snd::Sync | snd::NoDefault);
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGSTOP));
  waves.Play(bell.path, snd::Async | snd::NoDefault);
  player.SetFileName(music);
  const bool midi = FluidMidiPlayer::Available();
  FluidMidiPlayer tune(std::string(GV_BIN_DIR) + "/System/gorvegop.rs");
  tune.Play(0);
  EXPECT_TRUE(gvtest::WaitForMedia(
      [&] {
        tune.Update();
        return player.CurrentState() == MediaState::Running && (tune.Playing() || !midi);
      },
      kPromptlyMs))
      << "the music did not run";
  std::this_thread::sleep_for(std::chrono::seconds(32));
  gvtest::ResetServerWrites();
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGCONT));
  const auto bellHeard = [&] {
    const std::vector<std::string> streams = gvtest::ServerStreamStarts(bell.samples.size());
    return std::find(streams.begin(), streams.end(), bell.samples) != streams.end();
  };
  EXPECT_TRUE(gvtest::WaitForMedia(bellHeard, kPromptlyMs)) << "the bell was not heard, from its start";
  const std::size_t streams = midi ? 3 : 2;
  EXPECT_TRUE(gvtest::WaitForMedia([&] { return gvtest::ServerStreamStarts(1).size() >= streams; }, kPromptlyMs))
      << "the music or the tune was not heard once the server went on";
  EXPECT_FALSE(ended) << "the music ended while it was not heard";
}

// A MIDI tune asked for while the server stands still: the player's calls
// return at once, the synthesizer's device opening beside them, and the
// tune is heard once the server goes on.
void PlayMidiWhileTheServerStandsStill(const TempDir&) {
  if (!FluidMidiPlayer::Available()) GTEST_SKIP() << "no synthesizer on this machine";
  FluidMidiPlayer tune(std::string(GV_BIN_DIR) + "/System/gorvegop.rs");
  ASSERT_TRUE(tune.Loaded());
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGSTOP));
  gvtest::ResetServerWrites();
  qint64 longest = 0;
  const auto timed = [&](const std::function<void()>& call) {
    const SteadyClock::time_point from = SteadyClock::now();
    call();
    longest = std::max(longest, MsBetween(from, SteadyClock::now()));
  };
  timed([&] { tune.Play(0); });
  // As the media player's watch looks at it, a while after it started.
  EXPECT_TRUE(gvtest::WaitForMedia(
      [&] {
        timed([&] { tune.Update(); });
        return tune.Playing();
      },
      kPromptlyMs))
      << "the tune never started";
  gvtest::WaitForMedia(
      [&] {
        timed([&] { tune.Update(); });
        return false;
      },
      2000);
  EXPECT_LT(longest, kPromptlyMs / 2) << "a call waited for the server";
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGCONT));
  EXPECT_TRUE(gvtest::WaitForMedia([] { return gvtest::ServerBytes() > 0; }, kPromptlyMs))
      << "the tune was not heard once the server went on";
}

struct Case {
  std::string name;
  std::function<void(const TempDir&)> run;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const auto name = [](Play play, Loss loss) { return std::string(kPlayNames[int(play)]) + "_" + kLossNames[int(loss)]; };
  for (const Loss loss : {Loss::Unloaded, Loss::Killed})
    cases.push_back({name(Play::SynchronousWave, loss), [loss](const TempDir& dir) { PlaySynchronousWaveLost(loss, dir); }});
  cases.push_back({name(Play::SynchronousWave, Loss::Frozen), PlaySynchronousWaveFrozen});
  for (const Loss loss : {Loss::Stood, Loss::Suspended})
    cases.push_back(
        {name(Play::SynchronousWave, loss), [loss](const TempDir& dir) { PlaySynchronousWaveThatStands(loss, dir); }});
  for (const Play play : {Play::Movie, Play::Music})
    for (const Loss loss : {Loss::Unloaded, Loss::Killed, Loss::Frozen})
      cases.push_back({name(play, loss), [play, loss](const TempDir& dir) { PlayFile(loss, dir, play == Play::Movie); }});
  cases.push_back({"device_replaced_between_plays", PlayAfterTheDeviceWasReplaced});
  cases.push_back({"plays_while_the_server_stands_still", PlayWhileTheServerStandsStill});
  cases.push_back({"plays_after_a_long_stand_still", PlayAfterALongStandStill});
  cases.push_back({"midi_while_the_server_stands_still", PlayMidiWhileTheServerStandsStill});
  return cases;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const Case& c : Cases()) names.push_back(c.name);
  return names;
}

class LostOutputs : public ::testing::TestWithParam<std::string> {};

}  // namespace

// Run by the test below in child processes (hence disabled), each with a
// sound server of its own.
TEST(LostOutputChild, DISABLED_LosesItsOutput) {
  const char* name = std::getenv("GV_LOST_OUTPUT_CASE");
  if (!name) GTEST_SKIP() << "run in a child process by LostOutputs.*";
  ASSERT_TRUE(kBackendChosen);
  ASSERT_TRUE(gvtest::ChooseAudioOutput(true)) << "the test sound server runs, but the media framework sees no output";
  ASSERT_TRUE(gvtest::SeesServerWrites());
  const GoesOn goesOn;
  TempDir dir;
  for (const Case& c : Cases())
    if (c.name == name) return c.run(dir);
  FAIL() << "no case " << name;
}

TEST_P(LostOutputs, ThePlayGoesOnOrEndsAndTheNextFindsTheOutput) {
  const gvtest::ChildEnd child = gvtest::RunCaseInChild("LostOutputChild.DISABLED_LosesItsOutput",
                                                        "GV_LOST_OUTPUT_CASE", GetParam(), 100000);
  ASSERT_TRUE(child.ended) << "a play never ended, or a call never returned:\n" << child.said;
  EXPECT_TRUE(child.normal) << child.said;
  EXPECT_EQ(child.code, 0) << child.said;
}

INSTANTIATE_TEST_SUITE_P(AudioServer, LostOutputs, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A movie's sound whose decoding falls behind for seconds, longer than an
// output's count ever stands while it plays, is starved, not lost: once all
// it was given has played, the sink has room and waits; samples that come
// again play on, and the movie's clock stays with them.
TEST(LostOutput, AStarvedSoundIsNotALostOne) {
  ASSERT_TRUE(kBackendChosen);
  ASSERT_TRUE(gvtest::ChooseAudioOutput(true));
  WaveOutputThread output("movie sound");
  std::shared_ptr<DecodingWave> sound = output.PlayStream(22050, 1);
  ASSERT_TRUE(sound);
  const std::vector<std::uint8_t> second(static_cast<std::size_t>(sound->Format().bytesForDuration(1'000'000)));
  sound->Add(second.data(), second.size());
  ASSERT_TRUE(gvtest::WaitForMedia([&] { return sound->PlayedUs() >= 1'000'000 || sound->Stopped(); }, 10000))
      << "the sound never played";
  std::this_thread::sleep_for(std::chrono::seconds(6));
  EXPECT_FALSE(sound->Stopped()) << "the output gave up a sound it had played out";
  const qint64 before = sound->PlayedUs();
  sound->Add(second.data(), second.size());
  EXPECT_TRUE(gvtest::WaitForMedia([&] { return sound->PlayedUs() >= before + 500'000; }, 5000))
      << "the samples that came again did not play";
  EXPECT_FALSE(sound->Stopped());
  sound->Cancel();
}
