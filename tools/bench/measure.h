#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace merrowin {

/// Times `work` in each iteration, after the untimed `prepare`, and reports the 99th percentile as `p99_ms`: a player
/// notices the slow frames, not the mean. Register the benchmark with `UseManualTime`.
void measure(benchmark::State& state, auto prepare, auto work) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> seconds;
  for ([[maybe_unused]] const auto iteration : state) {
    prepare();
    const Clock::time_point start = Clock::now();
    work();
    state.SetIterationTime(seconds.emplace_back(std::chrono::duration<double>(Clock::now() - start).count()));
  }
  std::ranges::sort(seconds);
  state.counters["p99_ms"] = 1000 * seconds[(seconds.size() - 1) * 99 / 100];
}

}  // namespace merrowin
