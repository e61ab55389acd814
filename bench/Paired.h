#pragma once
// Our path and its reference timed in turn within one benchmark: each
// iteration runs both, so a drift of the machine's speed moves both alike.
// The benchmark's own time is ours; the counters give the medians of both,
// in microseconds, and the median of the pairs' ratios (ours / reference).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace gvbench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs `ours` and `reference` once per iteration, in alternating order,
// each after an untimed `prepare`. Register the benchmark with UseManualTime().
template <typename Ours, typename Reference, typename Prepare>
void RunPaired(benchmark::State& state, Ours ours, Reference reference, Prepare prepare) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> a, b, ratios;
  bool oursFirst = true;
  for (auto _ : state) {
    double ta = 0, tb = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool runOurs = (turn == 0) == oursFirst;
      prepare();
      const auto t0 = Clock::now();
      if (runOurs)
        ours();
      else
        reference();
      const double t = std::chrono::duration<double>(Clock::now() - t0).count();
      (runOurs ? ta : tb) = t;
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
