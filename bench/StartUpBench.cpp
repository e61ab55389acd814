// The player and the designer from their start to their first window drawn,
// against a minimal Qt Widgets window; each program ends after its first
// paint (GV_EXIT_AFTER_FIRST_PAINT). They run with settings of their own,
// on the offscreen platform unless a display is given.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FileBench.h"
#include "Paired.h"
#include "Spawn.h"

namespace {

std::vector<std::string> Environment(const gvbench::ScratchFolder& scratch) {
  std::vector<std::string> env{"GV_EXIT_AFTER_FIRST_PAINT=1", "GV_REGISTRY_FILE=" + scratch.File("settings.ini"),
                               "XDG_CONFIG_HOME=" + scratch.Path()};
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  if ((!qpa || !*qpa) && (!display || !*display)) env.push_back("QT_QPA_PLATFORM=offscreen");
  return env;
}

void FirstWindow(benchmark::State& state, const std::string& program) {
  gvbench::ScratchFolder scratch("start");
  const auto env = Environment(scratch);
  // Once untimed, so both start from a warm disk cache.
  gvbench::RunProgram(program, {}, env);
  gvbench::RunProgram(GV_MINIMAL_WINDOW, {}, env);
  gvbench::RunPaired(
      state,
      [&] {
        if (gvbench::RunProgram(program, {}, env) != 0) state.SkipWithError("the program did not end well");
      },
      [&] {
        if (gvbench::RunProgram(GV_MINIMAL_WINDOW, {}, env) != 0)
          state.SkipWithError("the minimal window did not end well");
      });
}

void BM_FirstWindowGvEngine(benchmark::State& state) { FirstWindow(state, gvbench::ProgramFolder() + "/GvEngine"); }
BENCHMARK(BM_FirstWindowGvEngine)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5);

void BM_FirstWindowGvDesign(benchmark::State& state) { FirstWindow(state, gvbench::ProgramFolder() + "/GvDesign"); }
BENCHMARK(BM_FirstWindowGvDesign)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
