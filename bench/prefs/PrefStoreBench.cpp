// Preference store costs as the game pays them: a frame's worth of writes followed by a commit,
// and opening the store at launch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under /tmp, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/prefs_bench_XXXXXX";
    if (mkdtemp(pattern)) path_ = pattern;
  }
  ~TempFolder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("pref.key." + std::to_string(i));
  return keys;
}

void Write(engine::PrefStore& store, const std::string& key, int i) {
  switch (i % 3) {
    case 0:
      store.SetInt(key, i);
      break;
    case 1:
      store.SetFloat(key, static_cast<float>(i) * 0.25f);
      break;
    default:
      store.SetString(key, "value " + std::to_string(i));
      break;
  }
}

// 10,000 single-key writes spread over 600 frames (about 17 a frame), each frame ending with
// Commit(); `per_write` is the whole cost, commits included, divided by the writes.
void BM_WritesOverFrames(benchmark::State& state) {
  constexpr int kWrites = 10000;
  constexpr int kFrames = 600;
  const std::vector<std::string> keys = Keys(1000);
  TempFolder folder;
  engine::PrefStore store;
  if (!store.Open(folder.Path())) {
    state.SkipWithError("cannot open the store");
    return;
  }
  for (auto _ : state) {
    int written = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const int end = (frame + 1) * kWrites / kFrames;
      for (; written < end; ++written) Write(store, keys[written % keys.size()], written);
      if (!store.Commit()) {
        state.SkipWithError("commit failed");
        return;
      }
    }
  }
  state.counters["per_write"] =
      benchmark::Counter(static_cast<double>(kWrites), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_WritesOverFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// Open() of a store holding 2,000 keys, the file written once beforehand (so it sits in the
// page cache: this is the cost of the SQLite checks and of loading, not of the disk).
void BM_OpenWith2000Keys(benchmark::State& state) {
  const std::vector<std::string> keys = Keys(2000);
  TempFolder folder;
  {
    engine::PrefStore store;
    store.Open(folder.Path());
    for (std::size_t i = 0; i < keys.size(); ++i) Write(store, keys[i], static_cast<int>(i));
    store.Close();
  }
  for (auto _ : state) {
    engine::PrefStore store;
    const auto start = std::chrono::steady_clock::now();
    const bool opened = store.Open(folder.Path());
    const auto stop = std::chrono::steady_clock::now();
    if (!opened || !store.HasKey(keys.back())) {
      state.SkipWithError("store did not load");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
}
BENCHMARK(BM_OpenWith2000Keys)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
