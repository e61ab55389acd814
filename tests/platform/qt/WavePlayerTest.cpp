// The wave player: sounds decoded once and kept within a bound, plays that
// leave the window thread free, and a synchronous play that holds it still.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "platform/WavePlayer.h"
#include "platform/qt/media/QtWavePlayer.h"
#include "platform/qt/media/WaveCache.h"
#include "support/Ffmpeg.h"
#include "support/NullAudio.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::FfmpegFile;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

ReadyWave Wave(int bytes, char fill) {
  ReadyWave w;
  w.samples = QByteArray(bytes, fill);
  return w;
}

// The player needs an audio output; a test server gives one where it is installed.
bool HaveOutput() {
  return kBackendChosen && gvtest::StartNullAudio() && !QMediaDevices::defaultAudioOutput().isNull();
}

std::string Tone(const TempDir& dir, const std::string& name, const char* seconds, const char* codec) {
  return FfmpegFile(dir.File(name), std::string("-f lavfi -i sine=frequency=440:duration=") + seconds +
                                        ":sample_rate=22050 -ac 1 -c:a " + codec)
                 .empty()
             ? std::string()
             : dir.File(name);
}

}  // namespace

TEST(WaveCache, KeepsTheLastUsedSoundsWithinItsBound) {
  WaveCache cache(1000);
  cache.Keep("a", Wave(400, 'a'));
  cache.Keep("b", Wave(400, 'b'));
  ASSERT_NE(cache.Find("a"), nullptr);  // a is now the last used: b goes first
  cache.Keep("c", Wave(400, 'c'));
  EXPECT_EQ(cache.Find("b"), nullptr);
  ASSERT_NE(cache.Find("a"), nullptr);
  EXPECT_EQ(cache.Find("a")->samples, QByteArray(400, 'a'));
  ASSERT_NE(cache.Find("c"), nullptr);
  EXPECT_EQ(cache.Bytes(), 800u);

  // Kept again under the same key: replaced, not counted twice.
  cache.Keep("c", Wave(600, 'C'));
  EXPECT_EQ(cache.Bytes(), 1000u);
  EXPECT_EQ(cache.Find("c")->samples, QByteArray(600, 'C'));
  EXPECT_EQ(cache.Count(), 2u);

  // Larger than the bound: not kept, and nothing else is dropped for it.
  cache.Keep("huge", Wave(1001, 'h'));
  EXPECT_EQ(cache.Find("huge"), nullptr);
  EXPECT_EQ(cache.Count(), 2u);

  // One that needs all the room drops every other.
  cache.Keep("all", Wave(1000, 'x'));
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_EQ(cache.Bytes(), 1000u);
  EXPECT_NE(cache.Find("all"), nullptr);
}

// A battle alternates its sounds: each compressed file is decoded at its
// first play only, under any letter case of its name, until it is written anew.
TEST(WavePlayer, EachFileIsDecodedOnceWhileItIsUnchanged) {
  if (!HaveOutput()) GTEST_SKIP() << "no audio output and no test sound server";
  TempDir dir;
  const std::string a = Tone(dir, "Blow.wav", "0.3", "adpcm_ima_wav");
  const std::string b = Tone(dir, "parry.wav", "0.3", "adpcm_ms");
  ASSERT_FALSE(a.empty() || b.empty()) << "ffmpeg made no sound";
  QtWavePlayer player;
  for (int round = 0; round < 3; ++round) {
    player.Play(a, snd::Async | snd::NoDefault);
    player.Play(b, snd::Async | snd::NoDefault);
    player.Play(dir.File("BLOW.WAV"), snd::Async | snd::NoDefault);
  }
  player.Play("", snd::NoDefault);
  EXPECT_EQ(player.Decodes(), 2);

  // Written anew, longer: read and decoded again.
  ASSERT_FALSE(Tone(dir, "Blow.wav", "0.5", "adpcm_ima_wav").empty());
  player.Play(a, snd::Async | snd::NoDefault);
  player.Play(a, snd::Async | snd::NoDefault);
  EXPECT_EQ(player.Decodes(), 3);
}

// A voice-only picture page plays its voice synchronously with the window
// held still: the call returns when the sound has played, and none of the
// window thread's timers ran meanwhile.
TEST(WavePlayer, ASynchronousPlayRunsNoTimersWhileItWaits) {
  if (!HaveOutput()) GTEST_SKIP() << "no audio output and no test sound server";
  TempDir dir;
  const std::string voice = Tone(dir, "voice.wav", "0.6", "adpcm_ima_wav");
  ASSERT_FALSE(voice.empty()) << "ffmpeg made no sound";
  QtWavePlayer player;
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(0);
  QElapsedTimer clock;
  clock.start();
  player.Play(voice, snd::Sync | snd::NoDefault);
  const qint64 waited = clock.elapsed();
  EXPECT_EQ(ticks, 0);
  EXPECT_GE(waited, 500) << "returned before the sound had played";
}
