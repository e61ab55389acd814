// One turn of an enemy unit of the computer side on fields of 8 to 48 cells
// a side: no foe within its reach, it tries its attacks, approaches the
// party across the field and acts from where it stands. The walk is timed
// on a clock that does not wait and drawn by nobody: the figure is the
// decision's own work. The reference is the same turn with the plain
// walking search, which sweeps the whole field once per step.
#include <benchmark/benchmark.h>

#include "Paired.h"
#include "platform/Random.h"
#include "player/battle/DecisionField.h"

namespace {

void BM_ComputerDecision(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  gvtest::DecisionField f(side, 7);
  if (!f.Strategy(9, {0, {3, 1, 0}, {0, 0, 0}, {2, 0, 0}})) {
    state.SkipWithError("the strategy file could not be written");
    return;
  }
  const auto home = f.Cell(9);
  const std::int16_t facing = f.field.GetUnitDirection(9);
  gvtest::DecisionLog log;
  gv::FreezeRandomSeed(true);
  auto turn = [&](gv::RangeSearch::WalkSearch how) {
    f.field.WalkSearch = how;
    f.Decide(9, log);
  };
  gvbench::RunPaired(
      state, [&] { turn(gv::RangeSearch::WalkSearch::Frontier); },
      [&] { turn(gv::RangeSearch::WalkSearch::Sweeps); },
      [&] {
        f.Put(9, home.first, home.second, facing);
        gv::Randomize(1);
        log.events.clear();
        f.renderer->shots.clear();
      });
  gv::FreezeRandomSeed(false);
  state.counters["cells"] = side * side;
}
BENCHMARK(BM_ComputerDecision)->Arg(8)->Arg(16)->Arg(32)->Arg(48)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
