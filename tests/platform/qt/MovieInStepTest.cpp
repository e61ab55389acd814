// Movies played by the real player on an audio output whose times or whose
// output do not simply run on: two recordings joined in one MPEG transport
// stream, each timed from 0 (the bytes of one after the other's, as the
// concat protocol joins them), 6 s and 10 s long, of MPEG-2 with MP2 and of
// H.264 with AAC; and a movie whose audio server stops still for 3 s
// mid-play. The joined recordings play one after the other: the second's
// pictures come after the first's, a picture's time apart from where the
// first ended, and its sound is heard after the first's, none lost, to the
// end of both. While the server stands the pictures hold on the sound:
// none is handed on before the sound has played up to it. Only what load
// cannot change is asserted: the pictures' order, none twice, their places,
// the sound's place and length in what the audio server was written, and
// the end; how many pictures a loaded machine passes over is not. Each
// movie is made by one run of ffmpeg: a busy machine starts a process
// slowly.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/ChildCase.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/NullAudio.h"
#include "support/ServerWrites.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

const char* const kRowVariable = "GV_MOVIE_IN_STEP_ROW";
constexpr int kRate = 25;
constexpr qint64 kFrameUs = 1'000'000 / kRate;
// How far the output's account of the sound played may trail the time a
// picture is handed on at: how often the output reports.
constexpr qint64 kOutputStepUs = 50'000;
// How far a picture's time may lie from the file's: rounding alone.
constexpr qint64 kTimeRoomUs = 2'000;

struct Row {
  std::string name;
  std::string arguments;  // ffmpeg's, for one recording
  int recordingMs = 0;
  int recordings = 1;  // joined one after the other, each timed from 0
  int standMs = 0;     // the audio server stopped still this long, 1.5 s into the play

  qint64 EndUs() const { return qint64{recordingMs} * recordings * 1000; }
};

std::string Recording(int seconds, const std::string& codecs) {
  return "-f lavfi -i testsrc=size=320x240:rate=" + std::to_string(kRate) + ":duration=" + std::to_string(seconds) +
         " " + gvtest::TestTone(seconds) + codecs;
}

std::vector<Row> Rows() {
  const std::string mpeg2 = "-c:v mpeg2video -q:v 5 -c:a mp2 -f mpegts";
  const std::string h264 = "-c:v libx264 -preset veryfast -g 50 -c:a aac -f mpegts";
  return {
      {"joined-6s-mpeg2.ts", Recording(6, mpeg2), 6000, 2},
      {"joined-6s-h264.ts", Recording(6, h264), 6000, 2},
      {"joined-10s-mpeg2.ts", Recording(10, mpeg2), 10000, 2},
      {"server-stopped-3s.avi", Recording(6, "-c:v mjpeg -q:v 5 -c:a pcm_s16le -f avi"), 6000, 1, 3000},
  };
}

// The stretches of a written sound in which it is heard, in microseconds
// from its start; a stretch ends where no sample is audible for `gapUs`.
struct Stretch {
  qint64 fromUs, toUs;
};
std::vector<Stretch> HeardStretches(const gvtest::ServerStream& stream, qint64 gapUs) {
  const std::vector<float> loudness = stream.Loudness();
  std::vector<Stretch> stretches;
  const auto us = [&stream](std::size_t frame) { return static_cast<qint64>(frame) * 1'000'000 / stream.rate; };
  for (std::size_t i = 0; i < loudness.size(); ++i) {
    if (loudness[i] <= 0.01f) continue;
    if (stretches.empty() || us(i) - stretches.back().toUs > gapUs) stretches.push_back({us(i), us(i)});
    stretches.back().toUs = us(i + 1);
  }
  return stretches;
}

// The server stopped still for the row's while; false when it could not be.
bool StopServer(const Row& row) {
  const bool stopped = gvtest::SignalNullAudio(SIGSTOP);
  std::this_thread::sleep_for(std::chrono::milliseconds(row.standMs));
  return gvtest::SignalNullAudio(SIGCONT) && stopped;
}

// The stopped server goes on when the case ends, however it ends.
struct GoesOn {
  ~GoesOn() { gvtest::SignalNullAudio(SIGCONT); }
};

void PlayInStep(const Row& row) {
  TempDir dir;
  const std::string one = dir.File("one-" + row.name);
  const std::string bytes = gvtest::FfmpegFile(one, row.arguments);
  ASSERT_FALSE(bytes.empty()) << "ffmpeg made no movie";
  std::string joined;
  for (int i = 0; i < row.recordings; ++i) joined += bytes;
  const std::string path = dir.Write(row.name, joined);

  VideoHost host;
  host.show();
  QtMediaPlayer player(&host);
  player.SetPlayCount(1);
  std::vector<qint64> starts;
  int ahead = 0;
  std::string firstAhead;
  QObject::connect(&host, &VideoHost::frameShown, &host, [&](const QImage&, qint64 start) {
    starts.push_back(start);
    const qint64 played = player.SoundPlayedUs();
    if (played >= start - kFrameUs - kOutputStepUs || ahead++ > 0) return;
    firstAhead = "the picture of " + std::to_string(start) + " us when the sound had played " + std::to_string(played) + " us";
  });
  gvtest::PlayOutcome outcome;
  gvtest::Follow(player, outcome);
  gvtest::ResetServerWrites();
  player.SetFileName(path);
  std::thread standing;
  std::atomic<bool> stood{false};
  const GoesOn goesOn;
  // Room for a loaded machine.
  const bool ended = gvtest::WaitForMedia(
      [&] {
        if (row.standMs > 0 && !standing.joinable() && player.Position() >= 1'500'000)
          standing = std::thread([&] { stood = StopServer(row); });
        return outcome.ended || !outcome.errors.empty();
      },
      static_cast<int>(row.EndUs() / 1000) + row.standMs + 60000);
  if (standing.joinable()) standing.join();
  ASSERT_TRUE(ended) << "the play never ended: " << starts.size() << " pictures handed on, the last at "
                     << (starts.empty() ? -1 : starts.back()) << " us; the play at " << player.Position() << " us";
  ASSERT_EQ(outcome.errors, std::vector<std::string>{});
  ASSERT_TRUE(stood || row.standMs == 0) << "the server could not be stopped";

  // In order, none twice; each recording's pictures a picture's time
  // apart, the first's from the movie's start, each other's from where the
  // one before ended (where its sound or its pictures end), to the end.
  ASSERT_FALSE(starts.empty());
  for (std::size_t i = 1; i < starts.size(); ++i)
    if (starts[i] <= starts[i - 1]) {
      ADD_FAILURE() << "picture " << i << " (" << starts[i] << " us) was handed on after " << starts[i - 1] << " us";
      break;
    }
  // A loaded machine may pass over the first pictures too; the play's own
  // count says how many, and the first handed on is the one after them.
  ASSERT_GE(outcome.passedOver, 0) << "the play told no count of the pictures it passed over";
  EXPECT_LT(starts.front(), kFrameUs * (1 + outcome.passedOver))
      << "the first picture handed on was neither the movie's first nor one after the " << outcome.passedOver
      << " passed over";
  int recording = 0;
  qint64 stepUs = 0;  // where the recording's pictures lie between two of the first's
  for (const qint64 start : starts) {
    const int in = static_cast<int>(std::min<qint64>(start / (row.recordingMs * 1000LL), row.recordings - 1));
    const qint64 step = (start - starts.front()) % kFrameUs;
    if (in != recording) stepUs = step;
    recording = in;
    const qint64 off = std::abs(step - stepUs);
    if (std::min(off, kFrameUs - off) > kTimeRoomUs || start >= row.EndUs() + kFrameUs) {
      ADD_FAILURE() << "a picture was handed on at " << start << " us, off its recording's times";
      break;
    }
  }
  EXPECT_EQ(recording, row.recordings - 1) << "no picture of the last recording was handed on";
  EXPECT_EQ(ahead, 0) << "pictures were handed on ahead of their sound; the first: " << firstAhead;
  EXPECT_GE(outcome.endedAtUs, row.EndUs() - 50'000) << "the play ended before its end";

  // The sound written: heard from the start to the end of the last
  // recording, without a break.
  const std::vector<gvtest::ServerStream> streams = gvtest::ServerStreams();
  ASSERT_EQ(streams.size(), 1u) << "the sound was not written as one stream";
  ASSERT_FALSE(streams.front().Loudness().empty()) << "samples of format " << streams.front().format << " are not read here";
  const std::vector<Stretch> heard = HeardStretches(streams.front(), 2 * kFrameUs);
  ASSERT_FALSE(heard.empty()) << "no sound was heard";
  std::string said;
  for (const Stretch& s : heard) said += " " + std::to_string(s.fromUs) + " to " + std::to_string(s.toUs) + " us;";
  EXPECT_EQ(heard.size(), 1u) << "the sound broke off; heard from" << said;
  EXPECT_LE(heard.front().fromUs, kFrameUs) << "the sound does not start at the movie's start";
  EXPECT_NEAR(heard.back().toUs, row.EndUs(), 2 * kFrameUs) << "the sound does not end with the movie";
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class MovieInStep : public ::testing::TestWithParam<Row> {};

}  // namespace

TEST_P(MovieInStep, ThePicturesInOrderOnTheirSoundAndTheSoundWhole) {
  const Row& row = GetParam();
  ASSERT_TRUE(kBackendChosen);
  if (row.standMs > 0) {
    // The server stands still in a child process with a server of its own.
    EXPECT_TRUE(gvtest::Passed(gvtest::RunCaseInChild("MovieInStepChild.DISABLED_PlaysWhileTheServerStands",
                                                      kRowVariable, row.name, 110000)));
    return;
  }
  if (!gvtest::ChooseAudioOutput(true)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ASSERT_TRUE(gvtest::SeesServerWrites());
  PlayInStep(row);
}

INSTANTIATE_TEST_SUITE_P(OnAnAudioOutput, MovieInStep, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           std::string name;
                           for (const char c : info.param.name)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// Run by the test above in a child process (hence disabled), with a sound
// server of its own.
TEST(MovieInStepChild, DISABLED_PlaysWhileTheServerStands) {
  const char* name = std::getenv(kRowVariable);
  if (!name) GTEST_SKIP() << "run in a child process by MovieInStep.*";
  ASSERT_TRUE(kBackendChosen);
  ASSERT_TRUE(gvtest::ChooseAudioOutput(true)) << "the test sound server runs, but the media framework sees no output";
  ASSERT_TRUE(gvtest::SeesServerWrites());
  for (const Row& row : Rows())
    if (row.name == name) return PlayInStep(row);
  FAIL() << "no row " << name;
}
