// Per-frame costs of the headless software renderer at the game's 720x1280 canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Built on the first call and then shared by the benchmarks here, so opening the renderer is not
// part of a timed loop. It is never deleted, and what it keeps from one benchmark carries over
// into the next.
Renderer& Headless() {
  static Renderer* renderer = [] {
    auto* r = new Renderer;
    RenderConfig config;
    config.headless = true;
    r->Open(config);
    return r;
  }();
  return *renderer;
}

// The floor for the other frame benchmarks: the same begin and end with nothing drawn between.
void BM_ClearFrame(benchmark::State& state) {
  Renderer& r = Headless();
  for (auto _ : state) {
    r.BeginFrame(Color::Black());
    r.EndFrame();
  }
}
BENCHMARK(BM_ClearFrame);

// A busy UI screen: 100 labels that stay the same from frame to frame.
void BM_CachedLabels(benchmark::State& state) {
  Renderer& r = Headless();
  TextStyle style;
  style.size = 28;
  std::string labels[100];
  // Built ahead of the loop so that string formatting is not timed. Multiplying by 37 gives 100
  // different texts, "0" to "3663".
  for (int i = 0; i < 100; ++i) labels[i] = "Label <color=#FFD700>" + std::to_string(i * 37) + "</color> gold";
  for (auto _ : state) {
    r.BeginFrame(Color::Black());
    // Four columns and 25 rows: label 99 starts at x 520, y 1210 and ends at 690, 1260, still
    // inside the canvas.
    for (int i = 0; i < 100; ++i) r.DrawText(labels[i], {10.0f + (i % 4) * 170, 10.0f + (i / 4) * 50, 170, 50}, style);
    r.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CachedLabels)->Unit(benchmark::kMicrosecond);

// A label whose text changes every frame (a countdown): layout and glyph rendering each time.
void BM_ChangingLabel(benchmark::State& state) {
  Renderer& r = Headless();
  TextStyle style;
  style.size = 28;
  int n = 0;
  for (auto _ : state) {
    // The counter makes each iteration's text new within a run. Building the string is timed too,
    // and there is no frame begin or end in the figure.
    r.DrawText("Time left " + std::to_string(n++), {0, 0, 400, 50}, style);
  }
}
BENCHMARK(BM_ChangingLabel)->Unit(benchmark::kMicrosecond);

void BM_ShapesFrame(benchmark::State& state) {
  Renderer& r = Headless();
  const Vec2 star[] = {{50, 0}, {62, 38}, {100, 38}, {69, 60}, {80, 100}, {50, 75}, {20, 100}, {31, 60}, {0, 38}, {38, 38}};
  for (auto _ : state) {
    r.BeginFrame(Color::Black());
    for (int i = 0; i < 60; ++i) {
      // Six columns of 120 fill the 720 width; the last cell, i = 59, starts at 600, 1080.
      float x = (i % 6) * 120.0f, y = (i / 6) * 120.0f;
      r.FillRoundedRect({x + 5, y + 5, 110, 110}, 20, Color{0.2f, 0.4f, 0.8f, 0.8f});
      r.FillCircle({x + 60, y + 60}, 40, Color{1, 0.5f, 0, 0.5f});
      Vec2 pts[10];
      for (int k = 0; k < 10; ++k) pts[k] = star[k] + Vec2{x + 10, y + 10};
      r.FillPolygon(pts, Color{1, 1, 0, 1});
    }
    r.EndFrame();
  }
  // 60 cells with three shapes each make 180 items.
  state.SetItemsProcessed(state.iterations() * 180);
}
BENCHMARK(BM_ShapesFrame)->Unit(benchmark::kMicrosecond);

void BM_FullScreenTranslucentRect(benchmark::State& state) {
  Renderer& r = Headless();
  for (auto _ : state) {
    r.BeginFrame(Color::Black());
    // Half alpha means that all 921,600 pixels depend on what is already there.
    r.FillRect({0, 0, 720, 1280}, Color{0.1f, 0.1f, 0.1f, 0.5f});
    r.EndFrame();
  }
}
BENCHMARK(BM_FullScreenTranslucentRect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
