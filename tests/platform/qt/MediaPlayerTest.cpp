// The programs' media player: MIDI music opens and runs at once while the
// synthesizer still loads beside it; other files go to FFmpeg's libraries,
// and one that cannot be played is reported once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/FluidMidiPlayer.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/Ffmpeg.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

// The backend the programs use, chosen before any player is made.
const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

const std::string kTitleMusic = std::string(GV_BIN_DIR) + "/System/gorvegop.rs";

// Lets events run until the condition holds, or a minute has gone by: room
// for a loaded machine, on which the synthesizer's load alone may take
// many seconds.
bool WaitFor(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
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

// A file that is no MIDI goes to the movie and sound decoding: a text of no
// media format is refused with the format error, a missing file with error 2.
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

namespace {

std::string Be(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>(v >> (8 * i) & 0xff);
  return s;
}
std::string Le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xff);
  return s;
}
std::string Chunk(const std::string& id, const std::string& body) { return id + Be(body.size(), 4) + body; }
std::string RiffChunk(const std::string& id, const std::string& body) {
  return id + Le32(body.size()) + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}

// A piano note held for a second at 120 beats a minute, 96 ticks a beat.
const std::string kNote = std::string("\x00\xc0\x00", 3) + std::string("\x00\x90\x3c\x64", 4) +
                          std::string("\x81\x40\x80\x3c\x00", 5) + std::string("\x00\xff\x2f\x00", 4);
const std::string kTempo = std::string("\x00\xff\x51\x03\x07\xa1\x20", 7) + std::string("\x00\xff\x2f\x00", 4);

std::string Smf(int type, const std::vector<std::string>& tracks) {
  std::string out = Chunk("MThd", Be(type, 2) + Be(tracks.size(), 2) + Be(96, 2));
  for (const std::string& t : tracks) out += Chunk("MTrk", t);
  return out;
}

// RIFF around `smf`, with a chunk of song information before and after it.
std::string Rmid(const std::string& smf) {
  const std::string info = RiffChunk("LIST", "INFO" + RiffChunk("INAM", "tune"));
  return RiffChunk("RIFF", "RMID" + info + RiffChunk("data", smf) + info);
}

}  // namespace

// Tunes wrapped in RIFF, of both MIDI types, under both names users give
// them: the synthesizer gets the standard data inside and sounds its note.
// With no audio device the test plays the tune into memory; with one, the
// device plays it too.
TEST(MediaPlayer, RiffWrappedTunesReachTheSynthesizer) {
  if (!FluidMidiPlayer::Available()) GTEST_SKIP() << "no synthesizer on this machine";
  TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
  } const cases[] = {
      {"type0.rmi", Rmid(Smf(0, {kNote}))},
      {"type1.MID", Rmid(Smf(1, {kTempo, kNote}))},
      {"odd.rmi", Rmid(Smf(0, {kNote + std::string("\x00\xff\x2f\x00", 4).substr(0, 1)}))},
      {"plain.mid", Smf(1, {kTempo, kNote})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Write(c.name, c.bytes);
    EXPECT_TRUE(IsMidiFile(path));
    FluidMidiPlayer tune(path);
    ASSERT_TRUE(tune.Loaded());
    tune.Play(1);
    ASSERT_TRUE(WaitFor([&] {
      tune.Update();
      return tune.Playing() || tune.Refused();
    }));
    ASSERT_TRUE(tune.Playing()) << "the synthesizer refused the tune";
    int loudest = 0;
    for (int i = 0; i < 20 && loudest == 0; ++i) loudest = tune.RenderWithoutDevice(2205);
    EXPECT_GT(loudest, 0) << "the note never sounded";
    tune.Stop();
  }
}

// The player opens and runs a wrapped tune; a MIDI the synthesizer cannot
// take (a RIFF wrapper with no data, or other data in it) is reported with
// the format error, as a file that cannot be played, and never runs.
TEST(MediaPlayer, AWrappedTuneRunsAndOneThatCannotPlayIsReported) {
  if (!FluidMidiPlayer::Available()) GTEST_SKIP() << "no synthesizer on this machine";
  TempDir dir;
  const std::string riffHead = "RIFF" + Le32(4) + "RMID";
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
  } const cases[] = {
      {"good.rmi", Rmid(Smf(0, {kNote})), {"open", "running"}},
      {"nodata.rmi", riffHead + RiffChunk("LIST", "INFO"), {"error 536"}},
      {"wave.rmi", Rmid("RIFF....WAVEfmt "), {"error 536"}},
      {"cut.rmi", Rmid(Smf(0, {kNote})).substr(0, 26), {"error 536"}},
      {"notracks.mid", Smf(0, {}), {"error 536"}},
  };
  QtMediaPlayers factory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<MediaPlayer> player = factory.Create(nullptr);
    Events events;
    events.Watch(*player);
    player->SetPlayCount(0);
    player->onOpenComplete = [&] {
      events.seen.push_back("open");
      player->Run();
    };
    player->SetFileName(dir.Write(c.name, c.bytes));
    WaitFor([&] { return events.seen.size() >= c.expected.size(); });
    // Time for a late refusal to come.
    QElapsedTimer settle;
    settle.start();
    WaitFor([&] { return settle.elapsed() > 300; });
    EXPECT_EQ(events.seen, c.expected);
    player->SetFileName("");
  }
}

// A file that cannot be read, as music and as a movie, and a movie whose
// picture no decoder knows (as a movie; as music it is silent): its owner
// hears of it once, however long it waits for more; a message box shown for
// the first would otherwise come again.
TEST(MediaPlayer, AFileItCannotReadIsReportedOnce) {
  TempDir dir;
  const std::string aviHead = "RIFF" + Le32(2000) + "AVI " + "LIST" + Le32(1000) + "hdrl";
  ASSERT_TRUE(gvtest::MakeMovie(
      {"made.avi", gvtest::TestPicture(1) + "-c:v mjpeg -f avi", gvtest::TestMovie::NoDecoder}, dir.File("made.avi")));
  const std::string unknown = TempDir::Read(dir.File("made.avi"));
  struct Case {
    const char* name;
    std::string bytes;
    bool asMusicToo = true;
  } const cases[] = {
      {"text.avi", "this is no movie at all"},
      {"CUT.AVI", aviHead},
      {"noise.mp3", std::string(4000, '\x5a')},
      {"unknown.avi", unknown, false},
  };
  QtMediaPlayers factory;
  VideoHost host;
  for (VideoHost* video : {static_cast<VideoHost*>(nullptr), &host})
    for (const Case& c : cases) {
      if (!video && !c.asMusicToo) continue;
      SCOPED_TRACE(std::string(c.name) + (video ? " as a movie" : " as music"));
      std::unique_ptr<MediaPlayer> player = factory.Create(video);
      Events events;
      events.Watch(*player);
      player->SetFileName(dir.Write(c.name, c.bytes));
      ASSERT_TRUE(WaitFor([&] { return !events.seen.empty(); }));
      QElapsedTimer settle;
      settle.start();
      WaitFor([&] { return settle.elapsed() > 1000; });
      EXPECT_EQ(events.seen, std::vector<std::string>{"error 536"});
    }
}

// A movie plays as often as its count says, each time from the top, and the
// play ends after the last: by the program's clock (a fake one here, which
// the play moves on as it waits), the count times its length. A count of 0
// repeats it until it is closed.
TEST(MediaPlayer, APlayCountPlaysTheMovieAgainFromTheTop) {
  TempDir dir;
  const std::string path = dir.File("short.avi");
  ASSERT_FALSE(gvtest::FfmpegFile(path, gvtest::TestPicture(1) + "-c:v mjpeg -f avi").empty());
  ScopedFakeClock fake(1000);
  QtMediaPlayers factory;
  VideoHost host;
  struct Case {
    int count;
    std::uint32_t endsAtMs;  // 0: not by itself
  } const cases[] = {{1, 1000}, {2, 2000}, {3, 3000}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::unique_ptr<MediaPlayer> player = factory.Create(&host);
    player->SetPlayCount(c.count);
    std::uint32_t ranAt = 0, endedAt = 0;
    int firstFrames = 0;
    QObject::connect(&host, &VideoHost::frameShown, &host,
                     [&](const QImage&, qint64 start) { firstFrames += start == 0; });
    player->onOpenComplete = [&] {
      ranAt = fake.clock().Now();
      player->Run();
    };
    player->onStateChange = [&](MediaState, MediaState to) {
      if (to == MediaState::Stopped && endedAt == 0) endedAt = fake.clock().Now();
    };
    player->SetFileName(path);
    if (c.endsAtMs > 0) {
      ASSERT_TRUE(WaitFor([&] { return endedAt != 0; })) << "the play never ended";
      EXPECT_GE(endedAt - ranAt, c.endsAtMs);
      EXPECT_LE(endedAt - ranAt, c.endsAtMs + 200);
      EXPECT_EQ(firstFrames, c.count) << "each play starts from the first frame";
    } else {
      EXPECT_FALSE(WaitFor([&] { return endedAt != 0 || fake.clock().Now() - ranAt > 10'000; }) && endedAt != 0);
      EXPECT_GE(firstFrames, 5) << "played again and again";
      EXPECT_EQ(player->CurrentState(), MediaState::Running);
      player->SetFileName("");
      ASSERT_TRUE(WaitFor([&] { return endedAt != 0; }));
    }
    QObject::disconnect(&host, nullptr, &host, nullptr);
  }
}
