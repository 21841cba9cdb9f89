// Cost of a widget-heavy screen per frame: drawing a canvas of many boxes on the headless
// surface, and finding what lies under the pointer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

using namespace engine;

// `count` rows of an icon and a label, like a long shop or quest screen.
struct Scene {
  // Owns the engine for the life of the scene; `screen` is a plain pointer that the scene does not
  // free.
  std::unique_ptr<Engine> eng;
  Screen* screen = nullptr;

  explicit Scene(int count, bool open) {
    // The last argument, 0, keeps a driver already set in the environment. This has to come before
    // anything that starts SDL video.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng = std::make_unique<Engine>(EngineConfig{"", "/tmp", 1});
    screen = &Screen::Of();
    // The raycast benchmark passes false, as it draws nothing.
    if (open) {
      RenderConfig config;
      config.headless = true;
      screen->Open(config);
    }
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < count; ++i) {
      GameObject& row = GameObject::Create("Row", &canvas.transform());
      auto& rt = row.AddComponent<RectTransform>();
      rt.anchorMin = rt.anchorMax = {0, 1};
      rt.pivot = {0, 1};
      // Six boxes to a line, with lines going down as y falls: i = 7 is placed at {120, -60}.
      rt.anchoredPosition = {float(i % 6) * 120, -float(i / 6) * 60};
      rt.sizeDelta = {110, 50};
      row.AddComponent<Image>().sprite = "icon";
      GameObject& label = GameObject::Create("Label", &row.transform());
      label.AddComponent<RectTransform>().StretchToParent();
      // Only ten different texts occur, however many rows there are.
      label.AddComponent<Text>().text = "Row " + std::to_string(i % 10);
    }
  }
};

void BM_DrawCanvas(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), true);
  // A whole engine step is timed, so the figure holds the other work of a step besides drawing.
  for (auto _ : state) scene.eng->Step(1.0f / 60);
  // An item is one row, that is, an icon and its label together.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawCanvas)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_Raycast(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), false);
  // Taken once before the loop, so the sorting is not timed.
  auto canvases = scene.screen->SortedCanvases();
  float y = 0;
  for (auto _ : state) {
    // The pointer walks down in steps of 7 up to 1204, then starts again at 0, so the rays do not
    // all hit one spot.
    y = y > 1200 ? 0 : y + 7;
    benchmark::DoNotOptimize(PointerDispatcher::Raycast({355, y}, canvases));
  }
}
BENCHMARK(BM_Raycast)->Arg(120)->Arg(600);

}  // namespace
