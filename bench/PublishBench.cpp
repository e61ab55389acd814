// Publishing the sample project (169 files, 10 MB) into an empty folder,
// against `cp -r` of the same published files.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "FileBench.h"
#include "Paired.h"
#include "Spawn.h"
#include "platform/ScriptedDialogs.h"
#include "tools/PublishScenario.h"

namespace {

namespace fs = std::filesystem;

void BM_PublishSample(benchmark::State& state) {
  gv::ScriptedDialogs dialogs;
  gvbench::ScratchFolder scratch("publish");
  const std::string staging = scratch.File("staging"), ours = scratch.File("ours"), copied = scratch.File("copied");
  auto publishInto = [](const std::string& folder) {
    gv::tools::PublishScenario(gvbench::SampleProject(), "DawnBlade.gvp", folder + "/DawnBlade.gvs");
  };
  // The reference copies exactly the files publishing writes.
  fs::create_directories(staging);
  publishInto(staging);
  state.counters["files"] = static_cast<double>(std::distance(fs::directory_iterator(staging), {}));
  gvbench::RunPaired(
      state, [&] { publishInto(ours); },
      [&] {
        if (gvbench::RunProgram("cp", {"-r", staging, copied}) != 0) state.SkipWithError("cp -r failed");
      },
      [&] {
        fs::remove_all(ours);
        fs::remove_all(copied);
        fs::create_directories(ours);
        // The clean-up goes to disk before the clock starts: publishing's
        // one sync would otherwise also pay for removing the last round.
        ::sync();
      });
}
BENCHMARK(BM_PublishSample)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
