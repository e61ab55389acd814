// The programs' media player: MIDI music opens and runs at once while the
// synthesizer still loads beside it, and the movie backend is made only for
// a file that needs it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/media/FluidMidiPlayer.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

// The backend the programs use, chosen before any player is made.
const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

const std::string kTitleMusic = std::string(GV_BIN_DIR) + "/System/gorvegop.rs";

bool WaitFor(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

// What a player reported, in order.
struct Events {
  std::vector<std::string> seen;
  void Watch(MediaPlayer& p) {
    p.onOpenComplete = [this] { seen.push_back("open"); };
    p.onStateChange = [this](MediaState, MediaState to) {
      seen.push_back(to == MediaState::Running ? "running" : to == MediaState::Stopped ? "stopped" : "paused");
    };
    p.onError = [this](std::int16_t code, const std::string&) { seen.push_back("error " + std::to_string(code)); };
  }
};

}  // namespace

// The title music is played as the title screen asks for it: open, run,
// running; closed and opened again; and a player dropped while its
// synthesizer still loads goes quietly.
TEST(MediaPlayer, TheTitleMusicOpensAndRunsWhileTheSynthesizerLoads) {
  QtMediaPlayers factory;
  for (int round = 0; round < 2; ++round) {
    std::unique_ptr<MediaPlayer> music = factory.Create(nullptr);
    Events events;
    events.Watch(*music);
    music->SetPlayCount(0);
    music->SetFileName(kTitleMusic);
    ASSERT_TRUE(WaitFor([&] { return !events.seen.empty(); }));
    music->Run();
    ASSERT_TRUE(WaitFor([&] { return events.seen.size() >= 2; }));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"open", "running"}));
    EXPECT_EQ(music->CurrentState(), MediaState::Running);
    music->SetFileName("");
    ASSERT_TRUE(WaitFor([&] { return events.seen.size() >= 3; }));
    EXPECT_EQ(events.seen.back(), "stopped");
  }
  // Dropped at once, before the load is over.
  for (int i = 0; i < 3; ++i) factory.Create(nullptr)->SetFileName(kTitleMusic);
  auto direct = std::make_unique<FluidMidiPlayer>(kTitleMusic);
  EXPECT_TRUE(direct->Loaded());
  direct->Stop();
  EXPECT_FALSE(direct->Finished());
  direct->Play(1);
  direct->Stop();
  direct.reset();
}

// A play asked for while the synthesizer loads does not wait for it: the
// tune starts at an update after the load, and one stopped before that
// never starts.
TEST(MediaPlayer, APlayAskedForDuringTheLoadStartsAfterIt) {
  if (!FluidMidiPlayer::Available()) GTEST_SKIP() << "no synthesizer on this machine";
  FluidMidiPlayer played(kTitleMusic), stopped(kTitleMusic);
  played.Play(0);
  stopped.Play(0);
  stopped.Stop();
  ASSERT_TRUE(WaitFor([&] {
    played.Update();
    stopped.Update();
    return played.Playing();
  })) << "the tune never started";
  EXPECT_FALSE(played.Finished());
  EXPECT_FALSE(stopped.Playing());
  played.Stop();
  EXPECT_FALSE(played.Playing());
}

// A file that is no MIDI goes to the movie backend, made for it then: a
// picture of no media format is refused with the format error, a missing
// file with error 2.
TEST(MediaPlayer, OtherFilesGoToTheBackendMadeForThem) {
  TempDir dir;
  const std::string text = dir.Write("notes.mid", "MThd? no, only text");
  EXPECT_FALSE(FluidMidiPlayer(text).Loaded());
  QtMediaPlayers factory;
  struct Case {
    std::string path, expected;
  } const cases[] = {{text, "error 536"}, {dir.File("missing.wav"), "error 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::unique_ptr<MediaPlayer> player = factory.Create(nullptr);
    Events events;
    events.Watch(*player);
    player->SetFileName(c.path);
    ASSERT_TRUE(WaitFor([&] { return !events.seen.empty(); }));
    EXPECT_EQ(events.seen.front(), c.expected);
  }
}
