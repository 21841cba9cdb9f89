// Splits a fixed step into its parts for the benchmarks: a marker system stamps the time when
// the step reaches its place in the system order, so the gaps between markers placed around the
// real systems (navigation crowd, physics world) time each of them.
#pragma once

#include <chrono>

#include "platform/engine/Engine.h"

namespace bench {

using Clock = std::chrono::steady_clock;

class StepMarker : public engine::EngineSystem {
 public:
  StepMarker(int order, Clock::time_point& stamp) : order_(order), stamp_(stamp) {}
  void FixedStep(float) override { stamp_ = Clock::now(); }
  int Order() const override { return order_; }

 private:
  int order_;
  Clock::time_point& stamp_;
};

inline double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace bench
