// The story after the audio server stops still in the middle of a movie, as
// a user's sound server that hangs does: the movie ends by the program's
// clock, the town comes promptly and the window is never held meanwhile;
// once the server goes on, though it stood longer than the audio library
// waits for an opening, the town's music (MIDI, or a compressed sound) and
// the first click asked for in the town are heard. Each row runs in a child
// process with a sound server of its own, which it stops still; the
// player's clock is the fixture's fake one, moved on as the case waits for
// the movie's end.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "platform/WaveData.h"
#include "platform/qt/MediaModule.h"
#include "support/ChildCase.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/NullAudio.h"
#include "support/ServerWrites.h"

namespace gvtest {
namespace {

const bool kBackendChosen = ChooseMediaBackend();

// The longest, on the real clock, from what a case waits for to what
// follows it, with room for a loaded machine.
constexpr qint64 kPromptlyMs = 10000;
// Longer than the audio library waits for an opening the server leaves
// unanswered, from the server's stop.
constexpr qint64 kStandStillMs = 40000;

struct Row {
  const char* name;
  // The town's music as ffmpeg's arguments; empty: the sample's MIDI tune.
  std::string music;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {{"midi_music", ""}, {"mp3_music", TestTone(20) + "-ar 22050 -c:a libmp3lame -f mp3"}};

// The longest the window thread went without running its events while it
// was watched.
class Heartbeat {
 public:
  Heartbeat() {
    since_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, since_.restart());
    });
    timer_.start(20);
  }
  qint64 Longest() const { return std::max(longest_, since_.elapsed()); }

 private:
  QTimer timer_;
  QElapsedTimer since_;
  qint64 longest_ = 0;
};

std::string SamplesOf(const std::string& path) {
  const std::string file = TempDir::Read(path);
  const std::optional<gv::WaveData> wave = gv::WaveData::Parse(std::vector<std::uint8_t>(file.begin(), file.end()));
  return wave ? std::string(wave->samples.begin(), wave->samples.end()) : std::string();
}

void PlayTheStory(const Row& row) {
  PlayerBench bench;
  gv::InstallQtMediaPlayers();
  // The sounds are the real ones, not the bench's record of them.
  gv::SetWaves(&gv::ModuleWaves());
  ASSERT_FALSE(FfmpegFile(bench.ScenarioFile("opening.stm.r1"), "-f lavfi -i testsrc=size=320x240:rate=10:duration=10 " +
                                                                   TestTone(10) + "-ar 22050 -c:v mpeg4 -c:a pcm_s16le -f avi")
                   .empty());
  if (!row.music.empty()) {
    ASSERT_FALSE(FfmpegFile(bench.ScenarioFile("village.mus.r1"), row.music).empty());
  }
  const std::string click = SamplesOf(bench.App() + "/System/gorvegck.rs");
  ASSERT_FALSE(click.empty());
  bench.OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 4);
    s.SetMovieStageFile(0, 0, "opening");
    s.SetSceneType(1, 0, 2);
    s.SetAdventureStageFile(1, 0, "village");
  });
  gv::frmEngineMain& w =
      bench.ToStartScreen(0, [](gv::frmEngineMain& m) { m.RegisterTownScreen(std::make_unique<CountingScreen>()); });
  ResetServerWrites();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 10);
  ASSERT_TRUE(WaitForMedia([] { return ServerBytes() >= 44100; }, 20000)) << "the movie's sound never played a second";
  ASSERT_EQ(w.CurrentScreen(), 10) << "the movie ended before the server stopped";

  const Heartbeat beat;
  ASSERT_TRUE(SignalNullAudio(SIGSTOP));
  QElapsedTimer stood;
  stood.start();
  EXPECT_TRUE(WaitForMedia(
      [&] {
        bench.clock.clock().Advance(10);
        return w.CurrentScreen() == 13;
      },
      kPromptlyMs))
      << "the town never came";
  EXPECT_LT(stood.elapsed(), kPromptlyMs) << "the town came long after the movie";
  // The first click in the town, with the server still stopped.
  gv::PlayClickSound();
  WaitForMedia([] { return false; }, static_cast<int>(kStandStillMs - stood.elapsed()));
  EXPECT_LT(beat.Longest(), kPromptlyMs / 2) << "the window was held while the server stood still";

  ResetServerWrites();
  ASSERT_TRUE(SignalNullAudio(SIGCONT));
  EXPECT_TRUE(WaitForMedia(
      [&] {
        const std::vector<std::string> streams = ServerStreamStarts(click.size());
        return std::find(streams.begin(), streams.end(), click) != streams.end();
      },
      kPromptlyMs))
      << "the click was not heard, from its start, once the server went on";
  EXPECT_TRUE(WaitForMedia([] { return ServerStreamStarts(1).size() >= 2; }, kPromptlyMs))
      << "the town's music was not heard once the server went on";
  EXPECT_EQ(w.CurrentScreen(), 13);
}

}  // namespace

// Run by the test below in child processes (hence disabled), each with a
// sound server of its own.
TEST(StandingServerChild, DISABLED_PlaysTheStory) {
  const char* name = std::getenv("GV_STANDING_SERVER_CASE");
  if (!name) GTEST_SKIP() << "run in a child process by StandingServer.*";
  ASSERT_TRUE(kBackendChosen);
  ASSERT_TRUE(ChooseAudioOutput(true)) << "the test sound server runs, but the media framework sees no output";
  ASSERT_TRUE(SeesServerWrites());
  for (const Row& row : kRows)
    if (row.name == std::string(name)) {
      PlayTheStory(row);
      SignalNullAudio(SIGCONT);
      return;
    }
  FAIL() << "no case " << name;
}

class StandingServer : public ::testing::TestWithParam<Row> {};

TEST_P(StandingServer, TheTownComesAndIsHeardOnceTheServerGoesOn) {
  const ChildEnd child =
      RunCaseInChild("StandingServerChild.DISABLED_PlaysTheStory", "GV_STANDING_SERVER_CASE", GetParam().name, 110000);
  ASSERT_TRUE(child.ended) << "the story never went on:\n" << child.said;
  EXPECT_TRUE(child.normal) << child.said;
  EXPECT_EQ(child.code, 0) << child.said;
}

INSTANTIATE_TEST_SUITE_P(AfterAMovie, StandingServer, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace gvtest
