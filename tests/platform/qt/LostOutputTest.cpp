// An audio output that goes away, as when the audio server is restarted or
// its only device removed. Mid-play the stream is ended, or takes no more
// samples, or the server's count of what it played stands still: a
// synchronous wave play returns, and a movie's or a music file's play goes
// on by the program's clock and ends, soon after. The next play looks for
// the output again, as does one after a device was replaced between plays.
// Each such case runs in a child process with a sound server of its own,
// which the case unloads, stops or kills; a child that hangs is ended, and
// fails its case. A sound whose decoding falls behind is starved, not lost.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QProcessEnvironment>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/WavePlayer.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/QtWavePlayer.h"
#include "platform/qt/media/WaveOutput.h"
#include "platform/qt/media/WaveOutputThread.h"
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
  Unloaded,  // the sink's module unloaded: the server ends the stream
  Stopped,   // the server stopped still: its count stands
  Killed,    // the server killed: the connection ends
};
enum class Play { SynchronousWave, Movie, Music };

const char* const kLossNames[] = {"unloaded", "stopped", "killed"};
const char* const kPlayNames[] = {"synchronous_wave", "movie", "music"};

// The longest from the output's going to the play's end or the call's
// return: half a second of a count standing still, the sink's buffer, and
// room for a loaded machine.
constexpr qint64 kPromptlyMs = 2000;

// Done to the child's own server.
bool Lose(Loss loss) {
  switch (loss) {
    case Loss::Unloaded: return gvtest::UnloadNullSink();
    case Loss::Stopped: return gvtest::SignalNullAudio(SIGSTOP);
    case Loss::Killed: return gvtest::SignalNullAudio(SIGKILL);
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

// After the loss the output is looked for again at the next play. Brings
// it back: another sink where the sink went, the server going on where it
// stood still, started again where it was killed; false when it could not.
bool BringBack(Loss loss) {
  const bool back = loss == Loss::Unloaded  ? gvtest::LoadNullSink("other")
                    : loss == Loss::Stopped ? gvtest::SignalNullAudio(SIGCONT)
                                            : gvtest::RestartNullAudio();
  return back && gvtest::WaitForMedia([] { return !QMediaDevices::defaultAudioOutput().isNull(); }, 10000);
}

// Whether a play `play` starts reaches the server within `ms`, tried
// `tries` times: the audio system connects again to a server started
// anew in its own time.
bool ReachesTheServer(const std::function<void()>& play, int tries, int ms) {
  for (int i = 0; i < tries; ++i) {
    gvtest::ResetServerWrites();
    play();
    if (gvtest::WaitForMedia([] { return gvtest::ServerBytes() > 0; }, ms)) return true;
  }
  return false;
}

// The first play once a sink is back, or the server went on, reaches it;
// one soon after the server was started again.
int TriesAfter(Loss loss) { return loss == Loss::Killed ? 20 : 1; }

// A synchronous voice of 30 s whose output goes once the server has taken
// a second of it: the call returns soon after. With the server gone, the
// next play returns at once; a play reaches the output that came back.
void PlaySynchronousWave(Loss loss, const TempDir& dir) {
  const std::string voice = dir.File("voice.wav"), next = dir.File("next.wav");
  ASSERT_FALSE(gvtest::FfmpegFile(voice, gvtest::TestTone(30) + "-ar 22050 -c:a pcm_s16le").empty());
  ASSERT_FALSE(gvtest::FfmpegFile(next, gvtest::TestTone(1) + "-ar 22050 -c:a pcm_s16le").empty());
  QtWavePlayer player;
  std::atomic<bool> lost{false};
  SteadyClock::time_point lostAt{};
  gvtest::ResetServerWrites();
  std::thread losing([&] {
    // 22050 16-bit samples a second; at the latest after 10 s.
    for (int wait = 0; wait < 1000 && gvtest::ServerBytes() < 44100; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    lostAt = SteadyClock::now();
    lost = Lose(loss);
  });
  player.Play(voice, snd::Sync | snd::NoDefault);
  const SteadyClock::time_point returned = SteadyClock::now();
  losing.join();
  ASSERT_TRUE(lost) << "the output could not be made to go";
  EXPECT_LT(MsBetween(lostAt, returned), kPromptlyMs) << "the call returned long after the output went";

  if (loss == Loss::Killed) {
    player.Play(next, snd::Sync | snd::NoDefault);
    EXPECT_LT(MsBetween(returned, SteadyClock::now()), kPromptlyMs) << "a play with no server held its caller";
  }
  ASSERT_TRUE(BringBack(loss));
  const auto play = [&] {
    player.Play(next, snd::Async | snd::NoDefault);
    player.Settle();
  };
  EXPECT_TRUE(ReachesTheServer(play, TriesAfter(loss), 1000)) << "no play reached the output that came back";
}

// A movie (or, without a picture, a music file) whose output goes a second
// into the play: the play goes on to its last picture and ends soon after.
// The program's clock is a fake one, which moves only as the play waits by
// it: the rest of the play, timed by it once the sound has left, takes no
// time. With the server gone, the same file played again ends at once; it
// reaches the output that came back.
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
  std::vector<gvtest::ShownFrame> shown;
  gvtest::RecordFrames(&host, shown);
  QtMediaPlayer player(picture ? &host : nullptr);
  player.SetPlayCount(1);
  bool ended = false;
  std::string error;
  player.onOpenComplete = [&] { player.Run(); };
  player.onStateChange = [&](MediaState, MediaState to) { ended = ended || to == MediaState::Stopped; };
  player.onError = [&](std::int16_t code, const std::string& text) { error = std::to_string(code) + " " + text; };
  player.SetFileName(path);
  ASSERT_TRUE(gvtest::WaitForMedia([&] { return player.Position() >= 1'000'000 || ended || !error.empty(); }, 20000))
      << "the sound never played a second";
  ASSERT_FALSE(ended) << "the play ended before its output went";
  ASSERT_TRUE(Lose(loss)) << "the output could not be made to go";
  const SteadyClock::time_point lostAt = SteadyClock::now();
  EXPECT_TRUE(gvtest::WaitForMedia([&] { return ended || !error.empty(); }, 10000)) << "the play never ended";
  EXPECT_LT(MsBetween(lostAt, SteadyClock::now()), kPromptlyMs) << "the play ended long after the output went";
  EXPECT_EQ(error, "");
  if (picture) {
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 1; i < shown.size(); ++i)
      EXPECT_GT(shown[i].start, shown[i - 1].start) << "a picture shown twice, or out of order";
    EXPECT_EQ(shown.back().start, 9'900'000) << "the play did not go on to the last picture";
  }

  if (loss == Loss::Killed) {
    ended = false;
    player.SetFileName(path);
    EXPECT_TRUE(gvtest::WaitForMedia([&] { return ended; }, kPromptlyMs)) << "a play with no server did not end";
  }
  ASSERT_TRUE(BringBack(loss));
  EXPECT_TRUE(ReachesTheServer([&] { player.SetFileName(path); }, TriesAfter(loss), 5000))
      << "no play reached the output that came back";
}

// A sink replaced by another between two plays, nothing playing: the
// second play reaches the new one.
void PlayAfterTheDeviceWasReplaced(const TempDir& dir) {
  const std::string sound = dir.File("bell.wav");
  ASSERT_FALSE(gvtest::FfmpegFile(sound, gvtest::TestTone(1) + "-ar 22050 -c:a pcm_s16le").empty());
  QtWavePlayer player;
  player.Play(sound, snd::Sync | snd::NoDefault);
  ASSERT_TRUE(gvtest::UnloadNullSink());
  ASSERT_TRUE(BringBack(Loss::Unloaded));
  gvtest::ResetServerWrites();
  player.Play(sound, snd::Async | snd::NoDefault);
  player.Settle();
  EXPECT_GT(gvtest::ServerBytes(), 0) << "the play did not reach the device that took the old one's place";
}

struct Case {
  std::string name;
  std::function<void(const TempDir&)> run;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const Play plays[] = {Play::SynchronousWave, Play::Movie, Play::Music};
  for (const Play play : plays)
    for (const Loss loss : {Loss::Unloaded, Loss::Stopped, Loss::Killed})
      cases.push_back({std::string(kPlayNames[int(play)]) + "_" + kLossNames[int(loss)], [play, loss](const TempDir& dir) {
                         if (play == Play::SynchronousWave)
                           PlaySynchronousWave(loss, dir);
                         else
                           PlayFile(loss, dir, play == Play::Movie);
                       }});
  cases.push_back({"device_replaced_between_plays", PlayAfterTheDeviceWasReplaced});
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

TEST_P(LostOutputs, ThePlayEndsAndTheNextFindsTheOutput) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child starts a server of its own, to do with as the case says.
  env.remove("PULSE_SERVER");
  env.insert("GV_LOST_OUTPUT_CASE", QString::fromStdString(GetParam()));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // A group of its own, its server in it: one that hangs is ended whole,
  // a server stopped still included.
  child.setChildProcessModifier([] { ::setsid(); });
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=LostOutputChild.DISABLED_LosesItsOutput"});
  ASSERT_TRUE(child.waitForStarted(10000));
  const bool ended = child.waitForFinished(60000);
  if (!ended) {
    ::kill(-static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
  }
  const std::string said = child.readAll().toStdString();
  ASSERT_TRUE(ended) << "a play never ended, or a call never returned:\n" << said;
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << said;
  EXPECT_EQ(child.exitCode(), 0) << said;
}

INSTANTIATE_TEST_SUITE_P(AudioServer, LostOutputs, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A movie's sound whose decoding falls behind for seconds, longer than a
// lost output is given, even one that is starting, is starved, not lost:
// once all it was given has played, the sink has room and waits; samples
// that come again play on, and the movie's clock stays with them.
TEST(LostOutput, AStarvedSoundIsNotALostOne) {
  ASSERT_TRUE(kBackendChosen);
  ASSERT_TRUE(gvtest::ChooseAudioOutput(true));
  WaveOutputThread output("movie sound");
  std::shared_ptr<DecodingWave> sound;
  output.Call([&sound](WaveOutput& out) { sound = out.PlayStream(22050, 1); });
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
