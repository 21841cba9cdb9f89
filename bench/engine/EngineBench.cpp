// Frame cost with many ticking objects, and the cost of copying templates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"

using namespace engine;

namespace {

// Two costs are timed here: a frame over 5000 ticking objects, and creating then destroying 1000
// copies of a template. Both use one small component that adds speed times frame time to its
// angle, 90 / 60 = 1.5 per frame. The template is written as JSON to a temporary folder that
// serves as the content root, so it must be on disk before it is instantiated by name.
class Spinner : public Component {
 public:
  float speed = 90;
  float angle = 0;
  Ref<GameObject> target;
  void Tick() override { angle += speed * Time::deltaTime(); }
  static void Describe(Fields<Spinner>& f) { f("speed", &Spinner::speed)("target", &Spinner::target); }
};

// Builds a root with nine children, so one copy is ten objects and ten components, with nine
// references naming the root. The temporary stream closes at the end of its statement, so the file
// is complete before the path is returned.
std::string ContentDir() {
  auto dir = std::filesystem::temp_directory_path() / "game-bench-content";
  std::filesystem::create_directories(dir / "templates");
  std::string children;
  for (int i = 0; i < 9; ++i)
    children += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) +
                R"(", "components": [ {"type": "Spinner", "target": {"ref": "T"}} ]})";
  std::ofstream(dir / "templates/T.json") << R"({"object": {"name": "T", "components": [ {"type": "Spinner"} ], "children": [)"
                                          << children << "]}}";
  return dir.string();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Spinner)

static void BM_FrameWith5000TickingObjects(benchmark::State& state) {
  Engine eng;
  for (int i = 0; i < 5000; ++i) GameObject::Create("o").AddComponent<Spinner>();
  // One untimed step keeps first-frame work out of the samples.
  eng.Step(1.0f / 60);
  for (auto _ : state) eng.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_FrameWith5000TickingObjects)->Unit(benchmark::kMicrosecond);

static void BM_InstantiateAndDestroy1000TemplateCopies(benchmark::State& state) {
  EngineConfig cfg;
  cfg.contentRoot = ContentDir();
  Engine eng(cfg);
  GameObject* parent = &GameObject::Create("parent");
  Instantiate("T", &parent->transform());  // load the template once
  for (auto _ : state) {
    std::vector<GameObject*> copies;
    copies.reserve(1000);
    for (int i = 0; i < 1000; ++i) copies.push_back(Instantiate("T", &parent->transform()));
    for (GameObject* c : copies) Destroy(*c);
    eng.Step(0);  // destruction happens at the frame's end
  }
}
BENCHMARK(BM_InstantiateAndDestroy1000TemplateCopies)->Unit(benchmark::kMillisecond);
