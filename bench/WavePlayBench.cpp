// Playing a wave sound asynchronously, as a battle does at every blow: a
// sample sound stored as IMA ADPCM (made here by the ffmpeg tool) against
// the same sound stored as PCM. Timed is the way from the call until the
// first samples are handed to the audio server: the program defines the
// audio client library's pa_stream_write itself, and sees them pass.
// "First" plays a file never played before (a new copy each time),
// "Repeated" plays one file again and again (in turn with the other codec,
// as a battle alternates its sounds). `max_hold_ms` is the longest a call
// held its caller, the window thread.
//
// The player needs an audio output: with none it plays, and decodes,
// nothing, and the benchmarks say so and stop. A server with a null sink
// does: `pulseaudio -n --daemonize=no --load=module-null-sink
// --load="module-native-protocol-unix socket=/tmp/gv-pulse"` and
// PULSE_SERVER=unix:/tmp/gv-pulse.
#include <benchmark/benchmark.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "FileBench.h"
#include "Paired.h"
#include "platform/WavePlayer.h"
#include "platform/qt/media/QtWavePlayer.h"
#include "support/ServerWrites.h"

namespace {

using gvbench::RunPaired;
using Clock = std::chrono::steady_clock;

const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The sample's 1.4 s voice, as PCM and as IMA ADPCM.
struct Sounds {
  gvbench::ScratchFolder folder{"wave-play"};
  std::string pcm = folder.File("bell.wav"), adpcm = folder.File("bell-ima.wav");
  bool made = false;
  Sounds() {
    const std::string source = gvbench::SampleScenario() + "/bell.sde.r1";
    Write(pcm, Read(source));
    const std::string command = "ffmpeg -nostdin -loglevel error -y -i '" + source + "' -c:a adpcm_ima_wav '" +
                                adpcm + "' >/dev/null 2>&1";
    made = std::system(command.c_str()) == 0 && Read(adpcm).size() > 1000;
  }
};

Sounds& TheSounds() {
  static Sounds sounds;
  return sounds;
}

bool Ready(benchmark::State& state) {
  if (!kBackendChosen || !TheSounds().made) {
    state.SkipWithError("ffmpeg made no IMA ADPCM sound");
    return false;
  }
  if (QMediaDevices::defaultAudioOutput().isNull()) {
    state.SkipWithError("no audio output: nothing would be decoded or played");
    return false;
  }
  if (!gvtest::SeesServerWrites()) {
    state.SkipWithError("the program does not export its pa_stream_write: nothing to time");
    return false;
  }
  return true;
}

constexpr int kPlay = gv::snd::Async | gv::snd::NoDefault;

// One play timed from the call until its first samples reach the server;
// `longest` notes the longest call.
struct Timer {
  gv::QtWavePlayer& player;
  double longest = 0;
  bool lost = false;  // a play that never reached the server

  double Play(const std::string& path) {
    gvtest::ResetServerWrites();
    const auto t0 = Clock::now();
    player.Play(path, kPlay);
    longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    const auto first = gvtest::FirstServerWrite(std::chrono::seconds(10));
    if (!first) {
      lost = true;
      return 10;
    }
    return std::chrono::duration<double>(*first - t0).count();
  }
  // What the last play still does is not counted.
  void Quiet() {
    player.Play("", gv::snd::NoDefault);
    player.Settle();
  }
  void Report(benchmark::State& state) {
    state.counters["max_hold_ms"] = longest;
    if (lost) state.SkipWithError("a play never reached the audio server");
  }
};

// A new file each time: the sound with a chunk of its own number after the
// data, so no copy is the same file as another.
struct NewFiles {
  std::string bytes;
  std::string prefix;
  int n = 0;
  std::string Next() {
    const std::string path = TheSounds().folder.File(prefix + std::to_string(++n) + ".wav");
    const std::string number = std::to_string(n);
    std::string chunk = "LIST" + std::string(1, static_cast<char>(number.size())) + std::string(3, '\0') + number;
    if (number.size() & 1) chunk += '\0';
    Write(path, bytes + chunk);
    return path;
  }
};

void BM_FirstPlay(benchmark::State& state) {
  if (!Ready(state)) return;
  gv::QtWavePlayer player;
  Timer timer{player};
  NewFiles adpcm{Read(TheSounds().adpcm), "first-ima"}, pcm{Read(TheSounds().pcm), "first-pcm"};
  std::string nextAdpcm, nextPcm;
  RunPaired(
      state, [&] { return timer.Play(nextAdpcm); }, [&] { return timer.Play(nextPcm); },
      [&] {
        timer.Quiet();
        nextAdpcm = adpcm.Next();
        nextPcm = pcm.Next();
      });
  timer.Report(state);
}
BENCHMARK(BM_FirstPlay)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_RepeatedPlay(benchmark::State& state) {
  if (!Ready(state)) return;
  gv::QtWavePlayer player;
  Timer timer{player};
  // Each played once before, and decoded whole.
  timer.Play(TheSounds().adpcm);
  timer.Play(TheSounds().pcm);
  while (player.Decoding()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  RunPaired(
      state, [&] { return timer.Play(TheSounds().adpcm); }, [&] { return timer.Play(TheSounds().pcm); },
      [&] { timer.Quiet(); });
  timer.Report(state);
}
BENCHMARK(BM_RepeatedPlay)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
