// The audio sinks behind the wave outputs. Hundreds of short streams opened
// and closed in a row, each given up about when the server has taken all of
// it (when the sink's drain is under way), also while the server stops
// still now and then: the audio library never calls back a sink that has
// been destroyed, and every sink is destroyed on its own thread. A sink
// given up is kept until an opening begun after it has succeeded, and only
// then destroyed. A sink given up while the server held its opening tells
// the wave nothing once the opening returns: the play that took its place
// is heard, and its sound is not reported stopped.
// Each case runs in a child process with a sound server of its own, which
// the case may stop still; a child that hangs or crashes fails its case.
#include <gtest/gtest.h>

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/RetiredSinks.h"
#include "platform/qt/media/WaveOutput.h"
#include "platform/qt/media/WaveSink.h"
#include "support/ChildCase.h"
#include "support/MediaTesting.h"
#include "support/NullAudio.h"
#include "support/ServerWrites.h"
#include "support/SinkCalls.h"

using namespace gv;
using namespace std::chrono_literals;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

// The stopped server goes on when the case ends, however it ends.
struct GoesOn {
  ~GoesOn() { gvtest::SignalNullAudio(SIGCONT); }
};

// A streamed sound of `us` of silence, in the device's format, all there
// but not ended: once it has played, the sink runs dry and waits.
std::shared_ptr<DecodingWave> Sound(const QAudioDevice& device, qint64 us, bool ended = false) {
  std::shared_ptr<DecodingWave> wave = WaveOutput::StreamWave(device, 22050, 1);
  if (!wave) return nullptr;
  const std::vector<std::uint8_t> samples(static_cast<std::size_t>(wave->Format().bytesForDuration(us)));
  wave->Add(samples.data(), samples.size());
  if (ended) wave->Finish(true);
  return wave;
}

// The threads of this process.
int Threads() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// How the case gives a play up.
enum class GivenUp { Stopped, OwnerGone, Replaced };

// Plays `streams` short sounds one after the other, each given up a moment
// after the server has taken the last of it, while the drain its sink then
// asks for may still be under way: stopped, its sink's owner gone, or
// replaced by the next. Every other sound has ended, and ends its play
// itself once the server has run dry (its sink asks for a drain then too).
// With `stopping`, every fourth is given up while the server stands still,
// and the server goes on a moment later. Then one sink more opens and
// plays, after which every answer to what came before has come: none
// reached a sink already destroyed, none was destroyed on another thread
// than its own, none is kept but the last, and the threads of the sinks
// whose owner went have ended.
void OpenAndCloseMany(int streams, bool stopping) {
  ASSERT_TRUE(gvtest::WatchSinkCalls()) << "the test program does not see the audio library's calls to its sinks";
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  const int threads = Threads();
  std::mt19937 random(20240611);
  // A stream stays open throughout, as on a desktop, where the server's
  // sink always plays: it then takes each stream's samples as they come,
  // and the stream runs dry a moment after its last.
  auto* keeper = new QAudioSink(device, WaveOutput::StreamWave(device, 22050, 1)->Format());
  if (QIODevice* io = keeper->start()) io->write(QByteArray(static_cast<qsizetype>(keeper->bytesFree()), '\0'));
  auto sink = std::make_unique<WaveSink>();
  for (int i = 0; i < streams; ++i) {
    // Longer than the server waits for before it starts a stream; an ended
    // one is filled up with silence.
    const bool ended = i % 2 == 1;
    const qint64 us = ended ? 60'000 : 200'000;
    std::shared_ptr<DecodingWave> sound = Sound(device, us, ended);
    ASSERT_TRUE(sound);
    const std::int64_t drains = gvtest::SeenSinkCalls().drains;
    const unsigned play = sink->Start({sound, device});
    ASSERT_TRUE(sink->WaitStarted(play, 20s)) << "sound " << i << " never started";
    if (ended)
      sink->WaitEnded(play, 3s);
    else if (gvtest::AwaitSinkDrain(drains, 3s))
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 1500));
    const bool stopped = stopping && i % 4 == 0 && gvtest::SignalNullAudio(SIGSTOP);
    switch (static_cast<GivenUp>(i % 3)) {
      case GivenUp::Stopped: sink->Start({}); break;
      case GivenUp::OwnerGone: sink = std::make_unique<WaveSink>(); break;
      case GivenUp::Replaced: break;
    }
    if (stopped) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 150));
      ASSERT_TRUE(gvtest::SignalNullAudio(SIGCONT));
    }
  }
  RetiredSinks::Retire(keeper);
  const std::shared_ptr<DecodingWave> last = Sound(device, 200'000);
  const unsigned play = sink->Start({last, device});
  ASSERT_TRUE(sink->WaitStarted(play, 20s));
  sink.reset();
  const gvtest::SinkCalls calls = gvtest::SeenSinkCalls();
  std::printf("%lld sinks, %lld drains, %lld answered, %lld late\n", static_cast<long long>(calls.sinks),
              static_cast<long long>(calls.drains), static_cast<long long>(calls.answered),
              static_cast<long long>(calls.late));
  EXPECT_GE(calls.sinks, streams) << "the sounds were not played through sinks of their own";
  EXPECT_GT(calls.answered, 0) << "no sink ran dry: the case did not test what it means to";
  EXPECT_EQ(calls.late, 0) << "the audio library called back a sink already destroyed";
  EXPECT_EQ(calls.destroyedAside, 0) << "a sink was destroyed on another thread than its own";
  EXPECT_LE(RetiredSinks::Kept(), 2) << "sinks given up were kept after later openings";
  EXPECT_TRUE(gvtest::WaitForMedia([&] { return Threads() <= threads + 4; }, 10000))
      << "the threads of sinks whose owner went outlived what they gave up: " << Threads() << ", "
      << threads << " before";
}

// A thread of the case's own, on which it makes and gives up sinks.
class SinkThread {
 public:
  SinkThread() {
    context_.moveToThread(&thread_);
    thread_.start();
  }
  ~SinkThread() {
    thread_.quit();
    thread_.wait();
  }
  // Runs `job` there and waits for it.
  void Run(const std::function<void()>& job) {
    QMetaObject::invokeMethod(&context_, job, Qt::BlockingQueuedConnection);
  }
  QThread* Thread() { return &thread_; }

 private:
  QThread thread_;
  QObject context_;
};

// A sink made and opened on `on`, whose going is watched: once destroyed,
// `gone` is set, and whether that was on its own thread.
struct WatchedSink {
  QAudioSink* sink = nullptr;
  std::atomic<bool> gone{false};
  std::atomic<bool> goneOnItsThread{false};
};
std::shared_ptr<WatchedSink> OpenASink(SinkThread& on, const QAudioDevice& device) {
  auto watched = std::make_shared<WatchedSink>();
  on.Run([&] {
    watched->sink = new QAudioSink(device, WaveOutput::StreamWave(device, 22050, 1)->Format());
    QObject::connect(
        watched->sink, &QObject::destroyed, watched->sink,
        [watched, thread = on.Thread()] {
          watched->goneOnItsThread = QThread::currentThread() == thread;
          watched->gone = true;
        },
        Qt::DirectConnection);
    if (QIODevice* io = watched->sink->start()) io->write(QByteArray(4410, '\0'));
  });
  return watched;
}
void GiveUp(SinkThread& on, WatchedSink& watched) {
  on.Run([&] { RetiredSinks::Retire(watched.sink); });
}

// Two sinks given up on a thread of their own: the first before a play's
// opening began, the second while the server held that opening. Neither is
// destroyed before an opening; once the play has opened, the first is
// destroyed, on its thread, and the second kept; once another play has
// opened, the second goes too.
void KeptUntilALaterOpening() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  SinkThread thread;
  const std::shared_ptr<WatchedSink> first = OpenASink(thread, device), second = OpenASink(thread, device);
  GiveUp(thread, *first);
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(first->gone) << "a sink given up was destroyed while nothing had opened since";

  ASSERT_TRUE(gvtest::SignalNullAudio(SIGSTOP));
  WaveSink sink;
  const unsigned play = sink.Start({Sound(device, 500'000), device});
  ASSERT_TRUE(gvtest::WaitForMedia([&] { return sink.Opening() > 0ms; }, 10000)) << "the opening never began";
  GiveUp(thread, *second);
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGCONT));
  ASSERT_TRUE(sink.WaitStarted(play, 20s));
  EXPECT_TRUE(gvtest::WaitForMedia([&] { return first->gone.load(); }, 10000))
      << "a sink given up before an opening was kept once it had opened";
  EXPECT_TRUE(first->goneOnItsThread) << "a sink given up was destroyed on another thread than its own";
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(second->gone) << "a sink given up during an opening was destroyed once that opening succeeded";

  sink.Start({});
  const unsigned next = sink.Start({Sound(device, 500'000), device});
  ASSERT_TRUE(sink.WaitStarted(next, 20s));
  EXPECT_TRUE(gvtest::WaitForMedia([&] { return second->gone.load(); }, 10000))
      << "a sink given up was kept after a later opening";
  EXPECT_TRUE(second->goneOnItsThread) << "a sink given up was destroyed on another thread than its own";
}

// A sink whose opening the server holds is given up, and its play handed
// to a new one, as the output does after a long hold. Once the server goes
// on, both openings return: the play is heard through the new sink, from
// the sound's first sample, and the wave is not told that it stopped.
void GivenUpDuringItsOpening() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  const std::shared_ptr<DecodingWave> sound = WaveOutput::StreamWave(device, 22050, 1);
  ASSERT_TRUE(sound);
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(sound->Format().bytesForDuration(2'000'000)));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  sound->Add(samples.data(), samples.size());
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGSTOP));
  auto held = std::make_unique<WaveSink>();
  held->Start({sound, device});
  ASSERT_TRUE(gvtest::WaitForMedia([&] { return held->Opening() > 0ms; }, 10000)) << "the opening never began";
  held.reset();
  WaveSink taken;
  taken.Start({sound, device});
  gvtest::ResetServerWrites();
  ASSERT_TRUE(gvtest::SignalNullAudio(SIGCONT));
  EXPECT_TRUE(gvtest::WaitForMedia([&] { return sound->PlayedUs() >= 500'000 || sound->Stopped(); }, 20000))
      << "the sound did not play";
  EXPECT_FALSE(sound->Stopped()) << "the sink given up told the wave of its successor that it stopped";
  EXPECT_GE(sound->PlayedUs(), 500'000);
  const std::vector<gvtest::ServerStream> streams = gvtest::ServerStreams();
  ASSERT_EQ(streams.size(), 1u) << "more than one sink was heard";
  const std::string& heard = streams[0].bytes;
  EXPECT_EQ(heard, std::string(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(heard.size())))
      << "the sound was not heard from its first sample on";
  sound->Cancel();
}

struct Case {
  std::string name;
  std::function<void()> run;
};

std::vector<Case> Cases() {
  return {
      {"many_streams", [] { OpenAndCloseMany(240, false); }},
      {"many_streams_server_stopping", [] { OpenAndCloseMany(160, true); }},
      {"kept_until_a_later_opening", KeptUntilALaterOpening},
      {"given_up_during_its_opening", GivenUpDuringItsOpening},
  };
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const Case& c : Cases()) names.push_back(c.name);
  return names;
}

class WaveSinks : public ::testing::TestWithParam<std::string> {};

}  // namespace

// Run by the test below in child processes (hence disabled), each with a
// sound server of its own.
TEST(WaveSinkChild, DISABLED_Runs) {
  const char* name = std::getenv("GV_WAVE_SINK_CASE");
  if (!name) GTEST_SKIP() << "run in a child process by WaveSinks.*";
  ASSERT_TRUE(kBackendChosen);
  ASSERT_TRUE(gvtest::ChooseAudioOutput(true)) << "the test sound server runs, but the media framework sees no output";
  const GoesOn goesOn;
  for (const Case& c : Cases())
    if (c.name == name) return c.run();
  FAIL() << "no case " << name;
}

TEST_P(WaveSinks, EndWithoutACrash) {
  const gvtest::ChildEnd child =
      gvtest::RunCaseInChild("WaveSinkChild.DISABLED_Runs", "GV_WAVE_SINK_CASE", GetParam(), 110000);
  ASSERT_TRUE(child.ended) << "the case never ended:\n" << child.said;
  EXPECT_TRUE(child.normal) << "the case crashed:\n" << child.said;
  EXPECT_EQ(child.code, 0) << child.said;
}

INSTANTIATE_TEST_SUITE_P(AudioServer, WaveSinks, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
