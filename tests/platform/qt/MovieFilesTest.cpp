// Movies a user makes with common tools (every kind of frame the codecs
// ffmpeg writes decode to, sounds shorter and longer than their pictures,
// a cut file, a single frame), played by the real player to the end on a
// shown movie area, with and without an audio output: every frame shown is
// the frame ffmpeg decodes from the file, in order, none twice, and with
// those the play passed over as late, every frame of the file; the play
// ends when the longer of its streams has ended, within a second after it;
// where an output plays the sound, no sooner than the sound's end. The
// program's clock is a fake one, so a play that no sound times takes no
// time, and it waits for every frame: without an output none is passed
// over, and the last shown is the movie's last.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

// The test picture changes with every frame, so that each shown frame is
// compared with its own.
constexpr int kRate = 10;

class MovieFiles : public ::testing::TestWithParam<gvtest::MoviePlay> {};

}  // namespace

// Makes the movie, plays it to its end and checks what was shown and when
// the play ended.
TEST_P(MovieFiles, ShowEveryFrameAsDecodedAndEndWithTheirLongerStream) {
  const gvtest::TestMovie& movie = GetParam().movie;
  const bool audio = GetParam().audio;
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(audio)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ScopedFakeClock fake(1000);
  std::vector<gvtest::ShownFrame> shown;
  TempDir dir;
  const std::string path = dir.File(movie.name);
  ASSERT_TRUE(gvtest::MakeMovie(movie, path)) << "ffmpeg made no movie";
  const gvtest::Lengths lengths = gvtest::FfmpegLengths(path, kRate, dir.File("lengths"));
  VideoHost host;
  host.resize(320, 240);
  host.show();
  gvtest::RecordFrames(&host, shown);
  QtMediaPlayer player(&host);
  player.SetPlayCount(1);
  gvtest::PlayOutcome outcome;
  gvtest::Follow(player, outcome);
  QElapsedTimer playing;
  player.onOpenComplete = [&] {
    playing.start();
    player.Run();
  };
  const qint64& endedAtUs = outcome.endedAtUs;
  player.SetFileName(path);
  ASSERT_TRUE(gvtest::WaitForTheEnd(player, outcome)) << "the movie never ended";
  ASSERT_EQ(outcome.errors, std::vector<std::string>{});
  const qint64 took = playing.elapsed();
  const qint64 longerUs = lengths.LongerMs() * 1000LL;
  EXPECT_GE(endedAtUs, longerUs - 50'000)
      << "picture " << lengths.pictureMs << " ms, sound " << lengths.soundMs << " ms";
  EXPECT_LE(endedAtUs, longerUs + 1'000'000)
      << "picture " << lengths.pictureMs << " ms, sound " << lengths.soundMs << " ms";
  if (audio) {
    EXPECT_GE(took, lengths.soundMs - 500) << "the sound was cut";
  }
  if (lengths.pictureMs > 0) {
    for (const std::string& problem : gvtest::FramesUnlikeFfmpeg(path, kRate, shown, dir.File("frames.rgb")))
      ADD_FAILURE() << problem;
    ASSERT_FALSE(shown.empty());
    // The file's frames at their constant rate.
    std::vector<qint64> starts, fileUs;
    for (const gvtest::ShownFrame& frame : shown) starts.push_back(frame.start);
    for (int i = 0; i < lengths.pictureMs * kRate / 1000; ++i) fileUs.push_back(i * 1'000'000LL / kRate);
    for (const std::string& problem : gvtest::PicturesUnlikeTheFile(starts, outcome.passedOver, fileUs, 1000))
      ADD_FAILURE() << problem;
    if (!audio) {
      EXPECT_EQ(outcome.passedOver, 0) << "frames passed over on a clock that waits for them";
      EXPECT_EQ(shown.back().start / 1000, lengths.pictureMs - 1000 / kRate) << "the last frame shown";
    }
  } else {
    EXPECT_TRUE(shown.empty()) << "a sound showed a picture";
  }
}

INSTANTIATE_TEST_SUITE_P(WithoutAnAudioOutput, MovieFiles, ::testing::ValuesIn(gvtest::MoviePlays(false)),
                         gvtest::MoviePlayName);
// Where an output plays the sound, no sooner than the sound's end.
INSTANTIATE_TEST_SUITE_P(WithAnAudioOutput, MovieFiles, ::testing::ValuesIn(gvtest::MoviePlays(true)),
                         gvtest::MoviePlayName);
