// Playing a wave sound asynchronously, as a battle does at every blow: a
// sample sound stored as IMA ADPCM (made here by the ffmpeg tool) against
// the same sound stored as PCM. Timed is how long the call holds its caller,
// the window thread; `max_hold_ms` is the longest single call of ours.
// "First" plays a file never played before, "Repeated" plays one file again
// and again (in turn with the PCM one, as a battle alternates its sounds).
// The "ToStart" ones time the call and the player's work until the sound
// plays (decoding included), which the window thread no longer waits for.
//
// The player needs an audio output: with none it plays, and decodes,
// nothing, and the benchmarks say so and stop. A server with a null sink
// does: `pulseaudio -n --daemonize=no --load=module-null-sink
// --load="module-native-protocol-unix socket=/tmp/gv-pulse"` and
// PULSE_SERVER=unix:/tmp/gv-pulse.
#include <benchmark/benchmark.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileBench.h"
#include "Paired.h"
#include "platform/WavePlayer.h"
#include "platform/qt/media/QtWavePlayer.h"

namespace {

using gvbench::RunPaired;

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
  return true;
}

// One call of ours timed alone, for the longest hold.
template <typename Play>
auto Held(double& longest, Play play) {
  return [&longest, play] {
    const auto t0 = std::chrono::steady_clock::now();
    play();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  };
}

// A new file each time: the ADPCM sound with a chunk of its own number
// after the data, so no copy is the same file as another.
struct NewFiles {
  std::string adpcm = Read(TheSounds().adpcm);
  int n = 0;
  std::string path;
  void Next() {
    path = TheSounds().folder.File("first" + std::to_string(++n) + ".wav");
    const std::string number = std::to_string(n);
    std::string chunk = "LIST" + std::string(1, static_cast<char>(number.size())) + std::string(3, '\0') + number;
    if (number.size() & 1) chunk += '\0';
    Write(path, adpcm + chunk);
  }
};

constexpr int kPlay = gv::snd::Async | gv::snd::NoDefault;

void BM_CompressedFirstPlay(benchmark::State& state) {
  if (!Ready(state)) return;
  gv::QtWavePlayer player;
  NewFiles files;
  double longest = 0;
  RunPaired(
      state, Held(longest, [&] { player.Play(files.path, kPlay); }),
      [&] { player.Play(TheSounds().pcm, kPlay); },
      [&] {
        player.Settle();  // the work of the last play is not counted
        files.Next();
      });
  state.counters["max_hold_ms"] = longest;
}
BENCHMARK(BM_CompressedFirstPlay)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_CompressedFirstPlayToStart(benchmark::State& state) {
  if (!Ready(state)) return;
  gv::QtWavePlayer player;
  NewFiles files;
  RunPaired(
      state,
      [&] {
        player.Play(files.path, kPlay);
        player.Settle();
      },
      [&] {
        player.Play(TheSounds().pcm, kPlay);
        player.Settle();
      },
      [&] { files.Next(); });
}
BENCHMARK(BM_CompressedFirstPlayToStart)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_CompressedRepeatedPlay(benchmark::State& state) {
  if (!Ready(state)) return;
  gv::QtWavePlayer player;
  double longest = 0;
  player.Play(TheSounds().adpcm, kPlay);  // played once before
  RunPaired(
      state, Held(longest, [&] { player.Play(TheSounds().adpcm, kPlay); }),
      [&] { player.Play(TheSounds().pcm, kPlay); }, [&] { player.Settle(); });
  state.counters["max_hold_ms"] = longest;
}
BENCHMARK(BM_CompressedRepeatedPlay)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_CompressedRepeatedPlayToStart(benchmark::State& state) {
  if (!Ready(state)) return;
  gv::QtWavePlayer player;
  player.Play(TheSounds().adpcm, kPlay);
  RunPaired(
      state,
      [&] {
        player.Play(TheSounds().adpcm, kPlay);
        player.Settle();
      },
      [&] {
        player.Play(TheSounds().pcm, kPlay);
        player.Settle();
      });
}
BENCHMARK(BM_CompressedRepeatedPlayToStart)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
