// What the battle benchmarks time steps with: this thread's CPU time, so other work on a busy
// machine does not lengthen a step, and the mean and 99th percentile of a run of steps.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct StepStats {
  double mean = 0;
  double p99 = 0;
  // Sorts the times in place.
  static StepStats Of(std::vector<double>& ms) {
    StepStats s;
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    for (double m : ms) s.mean += m;
    s.mean /= static_cast<double>(ms.size());
    s.p99 = ms[std::min(ms.size() - 1, static_cast<size_t>(static_cast<double>(ms.size()) * 0.99))];
    return s;
  }
};

}  // namespace bench
