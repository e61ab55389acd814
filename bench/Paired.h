#pragma once
// Our path and its reference timed in turn within one benchmark: each
// iteration runs both, so a drift of the machine's speed moves both alike.
// A path that returns a double times itself: the seconds it returns count.
// The benchmark's own time is ours; the counters give the medians of both,
// in microseconds, and the median of the pairs' ratios (ours / reference).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <type_traits>
#include <vector>

namespace gvbench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The seconds `path` takes, or those it tells when it times itself.
template <typename Path>
double TimeOf(Path& path) {
  if constexpr (std::is_same_v<std::invoke_result_t<Path&>, double>) {
    return path();
  } else {
    const auto t0 = std::chrono::steady_clock::now();
    path();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
}

// Runs `ours` and `reference` once per iteration, in alternating order,
// each after an untimed `prepare`. Register the benchmark with UseManualTime().
template <typename Ours, typename Reference, typename Prepare>
void RunPaired(benchmark::State& state, Ours ours, Reference reference, Prepare prepare) {
  std::vector<double> a, b, ratios;
  bool oursFirst = true;
  for (auto _ : state) {
    double ta = 0, tb = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool runOurs = (turn == 0) == oursFirst;
      prepare();
      (runOurs ? ta : tb) = runOurs ? TimeOf(ours) : TimeOf(reference);
    }
    oursFirst = !oursFirst;
    state.SetIterationTime(ta);
    a.push_back(ta);
    b.push_back(tb);
    if (tb > 0) ratios.push_back(ta / tb);
  }
  state.counters["ours_us"] = Median(a) * 1e6;
  state.counters["ref_us"] = Median(b) * 1e6;
  state.counters["ratio"] = Median(ratios);
}

template <typename Ours, typename Reference>
void RunPaired(benchmark::State& state, Ours ours, Reference reference) {
  RunPaired(state, ours, reference, [] {});
}

}  // namespace gvbench
