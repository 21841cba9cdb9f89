// What the run set-up waits for on equipment: every total and grade sum the heroine reads when a
// run is prepared, over a store holding 500 owned copies with all six kinds worn at high ranks;
// and one merge in a definition holding a hundred of those copies, saved to the store.
#include <benchmark/benchmark.h>

#include <string>

#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "equipment/MergeUtilities.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/support/TestContent.h"

namespace {

constexpr int kCopies = 500;
constexpr int kMergeDefinitionCopies = 100;

struct Store {
  testing_support::TempDir data;
  std::unique_ptr<engine::Engine> eng;
  EquipmentManager* manager = nullptr;

  Store() {
    engine::Log::SetEnabled(false);
    engine::EngineConfig cfg;
    cfg.contentRoot = std::string(GAME_SOURCE_DIR) + "/content";
    cfg.dataDir = data.str();
    cfg.seed = 1;
    eng = std::make_unique<engine::Engine>(cfg);
    engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    GlobalConfig::Instance()->charactersQuirk = &engine::GameObject::Create("Characters").AddComponent<CharacterQuirkConfig>();
    manager = &engine::GameObject::Create("EquipmentManager").AddComponent<EquipmentManager>();
    // A hundred copies in gun 0 (the merge's definition), the rest spread over the others.
    int given = 0;
    for (int i = 0; i < kMergeDefinitionCopies; ++i, ++given) manager->AddItem(0, RANK_TYPE::SS, 30, 0, 1);
    for (int n = 0; given < kCopies; ++n, ++given) manager->AddItem(n % 6, static_cast<RANK_TYPE>(n % 6), 1 + n % 10, (n / 6) % 5, 1);
    for (int kind = 0; kind < 6; ++kind) {
      IEquipment& worn = (*manager->GetListItem(kind))[4];
      worn.AddItem(RankFromOne(RANK_TYPE::SSS), 40);
      worn.SetEquipID(4);
      worn.SetEquipIndex(static_cast<int>(worn.items.size()) - 1);
    }
    eng->RunFrames(1);  // commit the grants
  }
};

void BM_RunSetupTotals(benchmark::State& state) {
  Store store;
  const EquipmentManager& m = *store.manager;
  const GradleSkillHandler& g = m.gradleSkillHandler;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.GetGunID());
    benchmark::DoNotOptimize(m.TotalAttackByEquipment());
    benchmark::DoNotOptimize(m.TotalHPByEquipment());
    benchmark::DoNotOptimize(g.GetHpSkillArmorAdded());
    benchmark::DoNotOptimize(m.GetImmortalTime());
    benchmark::DoNotOptimize(m.GetRegenHPPerSecond());
    benchmark::DoNotOptimize(m.GetReduceDamageByEquiped());
    benchmark::DoNotOptimize(g.GetHpSkillPlayerSpeedPercent());
    benchmark::DoNotOptimize(g.GetAttackSkilllAtkSpeedPercentByOne());
    benchmark::DoNotOptimize(m.TotalCritDamageRatio());
    benchmark::DoNotOptimize(m.TotalCritDamagePercent());
    benchmark::DoNotOptimize(g.GetAttackSkillOneHitChance());
  }
}
BENCHMARK(BM_RunSetupTotals)->Unit(benchmark::kMicrosecond);

void BM_OneMerge(benchmark::State& state) {
  Store store;
  IEquipment& gun = (*store.manager->GetListItem(0))[0];
  const std::vector<int> before = gun.items;
  bool merged = false;
  for (auto _ : state) {
    MergeUtilities::MergeItem(gun, 10, 11, 12, [&](bool ok) { merged = ok; });
    state.PauseTiming();
    if (!merged) state.SkipWithError("the merge was refused");
    gun.items = before;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OneMerge)->Unit(benchmark::kMicrosecond);

}  // namespace
