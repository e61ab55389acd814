// The wave player: sounds decoded once and kept within a bound, plays that
// leave the window thread free and reach the audio server at once, a
// synchronous play that holds it still, and a player that ends at once.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "platform/WaveData.h"
#include "platform/WavePlayer.h"
#include "platform/qt/media/QtWaveDecoder.h"
#include "platform/qt/media/QtWavePlayer.h"
#include "platform/qt/media/WaveCache.h"
#include "support/Ffmpeg.h"
#include "support/HeldReading.h"
#include "support/NullAudio.h"
#include "support/ServerWrites.h"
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

// The player needs an audio output: the test's own sound server gives one.
::testing::AssertionResult HaveOutput() {
  if (!kBackendChosen) return ::testing::AssertionFailure() << "the media backend was not chosen";
  if (::testing::AssertionResult started = gvtest::StartNullAudio(); !started) return started;
  if (QMediaDevices::defaultAudioOutput().isNull())
    return ::testing::AssertionFailure() << "the test sound server runs, but the media framework sees no output";
  return ::testing::AssertionSuccess();
}

std::string Tone(const TempDir& dir, const std::string& name, const char* seconds, const char* codec,
                 const char* frequency = "440") {
  return FfmpegFile(dir.File(name), std::string("-f lavfi -i sine=frequency=") + frequency + ":duration=" + seconds +
                                        ":sample_rate=22050 -ac 1 -c:a " + codec)
                 .empty()
             ? std::string()
             : dir.File(name);
}

// The sound's samples as the output takes them: 16-bit ones for every codec
// but 8-bit PCM, which is played as stored.
std::string Samples(const std::string& path) {
  const std::string file = TempDir::Read(path);
  const std::vector<std::uint8_t> bytes(file.begin(), file.end());
  std::optional<WaveData> wave = WaveData::Parse(bytes);
  if (!wave) wave = QtWaveDecoder::Decode(bytes);
  return wave ? std::string(wave->samples.begin(), wave->samples.end()) : std::string();
}

constexpr int kAsync = snd::Async | snd::NoDefault;

// Stops what plays and forgets what reached the server.
void Quiet(QtWavePlayer& player) {
  player.Play("", snd::NoDefault);
  player.Settle();
  gvtest::ResetServerWrites();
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
  ASSERT_TRUE(HaveOutput());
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

// A sound test whose sound server does not start fails, and says why,
// rather than passing without a sound: here one runs where the server
// program cannot be found.
TEST(WavePlayer, ASoundTestWhoseServerDoesNotStartFails) {
  const std::string test = "WavePlayer.ASynchronousPlayRunsNoTimersWhileItWaits";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("PULSE_SERVER");
  env.insert("PATH", "/nonexistent");
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromStdString("--gtest_filter=" + test)});
  ASSERT_TRUE(child.waitForStarted(10000));
  const bool ended = child.waitForFinished(100000);
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  ASSERT_TRUE(ended);
  const std::string said = child.readAll().toStdString();
  EXPECT_NE(child.exitCode(), 0) << said;
  EXPECT_NE(said.find("[  FAILED  ] " + test), std::string::npos) << said;
  EXPECT_NE(said.find("pulseaudio: No such file or directory"), std::string::npos) << said;
}

// A voice-only picture page plays its voice synchronously with the window
// held still: the call returns when the sound has played, and none of the
// window thread's timers ran meanwhile.
TEST(WavePlayer, ASynchronousPlayRunsNoTimersWhileItWaits) {
  ASSERT_TRUE(HaveOutput());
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

// A sound reaches the audio server within its play: the output is given the
// first samples as it starts, not at its first timer tick, whether the
// sound is read now, kept from before, or decoded (from its first blocks).
TEST(WavePlayer, EveryPlayHasHandedItsFirstSamplesToTheServerOnceStarted) {
  ASSERT_TRUE(HaveOutput());
  ASSERT_TRUE(gvtest::SeesServerWrites()) << "the test program does not export its pa_stream_write";
  TempDir dir;
  QtWavePlayer player;
  for (const char* codec : {"pcm_s16le", "pcm_u8", "adpcm_ima_wav", "adpcm_ms", "pcm_mulaw"}) {
    const std::string sound = Tone(dir, std::string(codec) + ".wav", "0.5", codec);
    ASSERT_FALSE(sound.empty()) << "ffmpeg made no " << codec << " sound";
    for (const char* play : {"first", "repeated"}) {
      SCOPED_TRACE(std::string(codec) + ", " + play + " play");
      Quiet(player);
      player.Play(sound, kAsync);
      player.Settle();
      EXPECT_GT(gvtest::ServerBytes(), 0) << "nothing reached the server when the play had started";
    }
  }
}

// A long compressed sound plays from its first decoded blocks, the sound's
// own first samples, while the rest is still being decoded: its reading is
// held after its first blocks, so that the decoding cannot end first at any
// load, and the first samples reach the server meanwhile.
TEST(WavePlayer, ALongCompressedSoundStartsFromItsFirstDecodedBlocks) {
  ASSERT_TRUE(HaveOutput());
  ASSERT_TRUE(gvtest::SeesServerWrites());
  TempDir dir;
  for (const char* codec : {"adpcm_ima_wav", "adpcm_ms", "pcm_mulaw"}) {
    SCOPED_TRACE(codec);
    const std::string sound = Tone(dir, std::string("long-") + codec + ".wav", "300", codec);
    const std::string start = Samples(Tone(dir, std::string("start-") + codec + ".wav", "0.5", codec));
    ASSERT_FALSE(sound.empty() || start.size() < 4096) << "ffmpeg made no sound";
    QtWavePlayer player;
    const gvtest::ReadingGoesOn goesOn;  // before the player ends
    gvtest::ResetServerWrites();
    gvtest::HoldReading("wave decoding", 16);
    player.Play(sound, kAsync);
    ASSERT_TRUE(gvtest::ReadingHeld(std::chrono::minutes(1))) << "the sound's reading never came to its hold";
    player.Settle();
    EXPECT_TRUE(player.Decoding()) << "the decoding ended while its reading was held";
    // As much as the first blocks gave: the sound's own first samples (the
    // short sound's last block ends otherwise).
    const std::string first = gvtest::FirstServerBytes(8000);
    EXPECT_FALSE(first.empty()) << "nothing reached the server before the whole sound was decoded";
    EXPECT_TRUE(first == start.substr(0, first.size())) << "the first samples are not the sound's own";
    gvtest::LetReadingGo();
  }
}

// Run by the test below in child processes (hence disabled): a player
// replaces a short sound by a long compressed one and is destroyed, after
// the given wait, while that one is being decoded.
TEST(WavePlayerChild, DISABLED_IsDestroyedWhileALongSoundDecodes) {
  const char* sound = std::getenv("GV_WAVE_CHILD_LONG");
  const char* first = std::getenv("GV_WAVE_CHILD_SHORT");
  const char* wait = std::getenv("GV_WAVE_CHILD_WAIT_US");
  if (!sound || !first || !wait) GTEST_SKIP() << "run in a child process by WavePlayer.EndsAtOnceWhileALongSoundDecodes";
  ASSERT_FALSE(QMediaDevices::defaultAudioOutput().isNull());
  QtWavePlayer player;
  player.Play(first, kAsync);
  player.Settle();
  player.Play(sound, kAsync);
  std::this_thread::sleep_for(std::chrono::microseconds(std::atol(wait)));
}

// A player destroyed while a long compressed sound is still being decoded,
// at moments spread from before the decoding starts to well into it: the
// process always ends (a hang is caught by the wait's end).
TEST(WavePlayer, EndsAtOnceWhileALongSoundDecodes) {
  ASSERT_TRUE(HaveOutput());
  TempDir dir;
  const std::string sound = Tone(dir, "long.wav", "600", "adpcm_ima_wav");
  const std::string first = Tone(dir, "short.wav", "0.3", "pcm_s16le");
  ASSERT_FALSE(sound.empty() || first.empty()) << "ffmpeg made no sound";
  const long waits[] = {0, 0, 0, 100, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 400000};
  for (const long wait : waits) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GV_WAVE_CHILD_LONG", QString::fromStdString(sound));
    env.insert("GV_WAVE_CHILD_SHORT", QString::fromStdString(first));
    env.insert("GV_WAVE_CHILD_WAIT_US", QString::number(wait));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=WavePlayerChild.DISABLED_IsDestroyedWhileALongSoundDecodes"});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
      child.kill();
      child.waitForFinished();
    }
    EXPECT_TRUE(ended) << "the player hung when destroyed " << wait << " us after the play";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "after " << wait << " us";
    EXPECT_EQ(child.exitCode(), 0) << "after " << wait << " us: " << child.readAllStandardOutput().toStdString();
  }
}

// A file replaced by another sound of the same length, its time of writing
// put back (as a copy that keeps times leaves it), is read anew, whether it
// was written over in place or a copy was renamed over it: the server gets
// the new sound's samples, not the old one's.
TEST(WavePlayer, AFileReplacedWithItsWriteTimePutBackIsReadAnew) {
  ASSERT_TRUE(HaveOutput());
  ASSERT_TRUE(gvtest::SeesServerWrites());
  TempDir dir;
  for (const char* codec : {"pcm_s16le", "adpcm_ima_wav"}) {
    for (const bool inPlace : {true, false}) {
      SCOPED_TRACE(std::string(codec) + (inPlace ? ", written over" : ", renamed over"));
      const std::string path = Tone(dir, "voice.wav", "0.4", codec);
      const std::string other = Tone(dir, "other.wav", "0.4", codec, "1320");
      ASSERT_FALSE(path.empty() || other.empty()) << "ffmpeg made no sound";
      const std::string otherBytes = TempDir::Read(other);
      ASSERT_EQ(TempDir::Read(path).size(), otherBytes.size());
      const std::string before = Samples(path).substr(0, 2048), after = Samples(other).substr(0, 2048);
      ASSERT_TRUE(before != after);

      QtWavePlayer player;
      gvtest::ResetServerWrites();
      player.Play(path, kAsync);
      player.Settle();
      ASSERT_TRUE(gvtest::FirstServerBytes(2048) == before) << "the sound did not reach the server";
      Quiet(player);

      struct stat old {};
      ASSERT_EQ(::stat(path.c_str(), &old), 0);
      // A change within the file system's clock tick of the last one is not
      // told apart by its time: the copy comes a tick later, as any does.
      for (struct stat now = old; now.st_ctim.tv_sec == old.st_ctim.tv_sec &&
                                  now.st_ctim.tv_nsec == old.st_ctim.tv_nsec;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (inPlace) {
          std::ofstream(path, std::ios::binary | std::ios::trunc) << otherBytes;
        } else {
          const std::string copy = dir.Write("copy.tmp", otherBytes);
          ASSERT_EQ(std::rename(copy.c_str(), path.c_str()), 0);
        }
        const timespec times[2] = {old.st_atim, old.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        ASSERT_EQ(::stat(path.c_str(), &now), 0);
        ASSERT_EQ(now.st_size, old.st_size);
        ASSERT_EQ(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
        if (!inPlace) break;  // another file, whatever its times
      }

      player.Play(path, kAsync);
      player.Settle();
      EXPECT_TRUE(gvtest::FirstServerBytes(2048) == after) << "the old sound was played";
      EXPECT_EQ(player.Decodes(), 2);
    }
  }
}
