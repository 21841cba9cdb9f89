// Times steps of the battle benchmarks with the library meter installed: this thread's CPU time of
// each step (the figure), its wall time, and the wall time spent inside the physics and navigation
// calls it made, with the number of calls of each kind. Set beside each other, the game's and the
// raw side's counts show whether the raw side asks the libraries for the same work as the game,
// and the library time inside the game's own steps is that work measured where it really happens.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/StepTiming.h"
#include "platform/physics/LibraryMeter.h"

namespace bench {

struct MeteredSteps {
  using Meter = engine::LibraryMeter;
  std::vector<double> cpu, wall, library;  // ms per step
  std::array<uint64_t, Meter::kCalls> calls{};  // over every step timed
  std::array<uint64_t, Meter::kCalls> last{};   // in the last step timed

  template <class Work>
  double Time(Work&& work) {
    meter_.Clear();
    Meter::Install(&meter_);
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuMs();
    work();
    const double took = CpuMs() - cpuStart;
    const auto wallEnd = std::chrono::steady_clock::now();
    Meter::Install(nullptr);
    cpu.push_back(took);
    wall.push_back(std::chrono::duration<double, std::milli>(wallEnd - wallStart).count());
    library.push_back(meter_.ms);
    last = meter_.calls;
    for (size_t k = 0; k < calls.size(); ++k) calls[k] += last[k];
    return took;
  }

  void Clear() { *this = MeteredSteps{}; }

  // Calls of each kind per step, as counters named "<prefix><kind>".
  void ReportCalls(benchmark::State& state, const std::string& prefix) const {
    static const char* const kNames[Meter::kCalls] = {"step",  "body", "pose", "ray",  "overlap",
                                                      "sweep", "move", "path", "crowd", "agent"};
    const double steps = cpu.empty() ? 1.0 : static_cast<double>(cpu.size());
    for (size_t k = 0; k < calls.size(); ++k)
      state.counters[prefix + kNames[k]] = static_cast<double>(calls[k]) / steps;
  }

 private:
  Meter meter_;
};

// A side's figures as the counters "<prefix>mean_ms" and "<prefix>p99_ms".
inline void ReportStats(benchmark::State& state, const std::string& prefix, const StepStats& s) {
  state.counters[prefix + "mean_ms"] = s.mean;
  state.counters[prefix + "p99_ms"] = s.p99;
}

// Mean over mean and p99 over p99 (0 where the second side has none).
inline StepStats Ratio(const StepStats& a, const StepStats& b) {
  return {b.mean > 0 ? a.mean / b.mean : 0, b.p99 > 0 ? a.p99 / b.p99 : 0};
}

}  // namespace bench
