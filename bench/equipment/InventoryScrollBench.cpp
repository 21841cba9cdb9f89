// The equipment tab's list while the player scrolls through 500 owned copies: each frame moves
// the list on, lays out the rows that come into sight and binds their views. The UI work of a
// frame (everything but drawing) should stay under 2 ms; the drawn variants add the software
// renderer's cost, scrolling and standing still, for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestContent.h"

namespace {

constexpr int kCopies = 500;

struct TabWithCopies {
  testing_support::TempDir data;
  std::unique_ptr<engine::Engine> eng;
  engine::RecyclingListView* list = nullptr;

  explicit TabWithCopies(bool drawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Log::SetEnabled(false);
    engine::EngineConfig cfg;
    cfg.contentRoot = std::string(GAME_SOURCE_DIR) + "/content";
    cfg.dataDir = data.str();
    cfg.seed = 1;
    eng = std::make_unique<engine::Engine>(cfg);
    engine::Screen& screen = engine::Screen::Of();
    if (drawn) {
      engine::RenderConfig config;
      config.headless = true;
      screen.Open(config);
    }
    engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    GlobalConfig::Instance()->charactersQuirk = &engine::GameObject::Create("Characters").AddComponent<CharacterQuirkConfig>();
    EquipmentManager& manager = engine::GameObject::Create("EquipmentManager").AddComponent<EquipmentManager>();
    for (int n = 0; n < kCopies; ++n) manager.AddItem(n % 6, static_cast<RANK_TYPE>(n % 6), 1 + n % 10, (n / 6) % 5, 1);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>().matchWidthOrHeight = 1;
    engine::Instantiate("Home/Tabs/Equipment", &canvas.transform());
    eng->RunFrames(2);
    list = EquipmentScrollerController::Instance()->scroller.Get();
  }
};

void Scroll(benchmark::State& state, bool drawn, float perFrame) {
  TabWithCopies tab(drawn);
  const float size = tab.list->ScrollSize();
  float position = 0;
  for (auto _ : state) {
    position += perFrame;
    if (position > size) position = 0;
    tab.list->SetScrollPosition(position);
    tab.eng->Step(1.0f / 60);
  }
  state.counters["rows"] = static_cast<double>(EquipmentScrollerController::Instance()->data.size());
  state.counters["views"] = static_cast<double>(tab.list->ActiveCellViews().size());
}

// A row per frame: rows keep coming into sight and leaving it.
void BM_ScrollInventoryFrame(benchmark::State& state) { Scroll(state, false, 200); }
BENCHMARK(BM_ScrollInventoryFrame)->Unit(benchmark::kMillisecond);

void BM_ScrollInventoryFrameDrawn(benchmark::State& state) { Scroll(state, true, 200); }
BENCHMARK(BM_ScrollInventoryFrameDrawn)->Unit(benchmark::kMillisecond);

// The same screen standing still: what drawing alone costs.
void BM_StillInventoryFrameDrawn(benchmark::State& state) { Scroll(state, true, 0); }
BENCHMARK(BM_StillInventoryFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
