// An audio output that goes away, as when the audio server is restarted or
// its only device removed: the next play looks for the output again, as
// does one after a device was replaced between plays. Each case runs in a
// child process with a sound server of its own, which the case changes; a
// child that hangs is ended, and fails its case.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/WavePlayer.h"
#include "platform/qt/media/QtWavePlayer.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/NullAudio.h"
#include "support/ServerWrites.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

// Brings the output back after its sink went: another sink in its place;
// false when it could not.
bool BringBack() {
  if (!gvtest::LoadNullSink("other")) return false;
  return gvtest::WaitForMedia([] { return !QMediaDevices::defaultAudioOutput().isNull(); }, 10000);
}

// A sink replaced by another between two plays, nothing playing: the
// second play reaches the new one.
void PlayAfterTheDeviceWasReplaced(const TempDir& dir) {
  const std::string sound = dir.File("bell.wav");
  ASSERT_FALSE(gvtest::FfmpegFile(sound, gvtest::TestTone(1) + "-ar 22050 -c:a pcm_s16le").empty());
  QtWavePlayer player;
  player.Play(sound, snd::Sync | snd::NoDefault);
  ASSERT_TRUE(gvtest::UnloadNullSink());
  ASSERT_TRUE(BringBack());
  gvtest::ResetServerWrites();
  player.Play(sound, snd::Async | snd::NoDefault);
  player.Settle();
  EXPECT_GT(gvtest::ServerBytes(), 0) << "the play did not reach the device that took the old one's place";
}

struct Case {
  std::string name;
  std::function<void(const TempDir&)> run;
};

std::vector<Case> Cases() { return {{"device_replaced_between_plays", PlayAfterTheDeviceWasReplaced}}; }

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
