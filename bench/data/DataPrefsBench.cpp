// What the player record costs through the engine: single-key writes spread over frames with the
// per-frame commit, and a cold open of a store holding a launch's worth of keys.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#ifndef GAME_SOURCE_DIR
#define GAME_SOURCE_DIR ""  // only the temporary folders of the helper are used
#endif
#include "tests/support/TestContent.h"

namespace {

engine::EngineConfig Config(const testing_support::TempDir& data, const testing_support::TempDir& content) {
  engine::EngineConfig cfg;
  cfg.dataDir = data.str();
  cfg.contentRoot = content.str();
  cfg.seed = 1;
  return cfg;
}

// 10,000 writes over 600 frames (about 17 a frame), each frame ending in its commit.
void BM_WritesOverFrames(benchmark::State& state) {
  testing_support::TempDir data, content;
  engine::Engine eng(Config(data, content));
  engine::PlayerPrefs::Store();  // opened before timing
  constexpr int kWrites = 10000;
  constexpr int kFrames = 600;
  for (auto _ : state) {
    int written = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const int until = (frame + 1) * kWrites / kFrames;
      for (; written < until; ++written) engine::PlayerPrefs::SetInt("key" + std::to_string(written % 500), written);
      eng.Step(1.0f / 60.0f);
    }
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_WritesOverFrames)->Unit(benchmark::kMillisecond);

void BM_ColdOpen2000Keys(benchmark::State& state) {
  testing_support::TempDir data;
  {
    engine::PrefStore store;
    store.Open(data.str());
    for (int i = 0; i < 2000; ++i) {
      if (i % 3 == 0) store.SetString("key" + std::to_string(i), std::string(200, 'x'));
      else store.SetInt("key" + std::to_string(i), i);
    }
    store.Close();
  }
  for (auto _ : state) {
    engine::PrefStore store;
    benchmark::DoNotOptimize(store.Open(data.str()));
    state.PauseTiming();
    store.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdOpen2000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
