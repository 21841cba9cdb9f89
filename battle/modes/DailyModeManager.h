// The daily mode's director, in the daily arena (no rooms): at EASY it keeps a stream of melee
// enemies coming, at NORMAL it places mini-bosses two at a time, at HARD one boss at a time,
// each kill of the run asking for the next ones. The goals and the countdown belong to the run
// and the HUD.
#pragma once

#include <optional>
#include <vector>

#include "battle/run/IGameSubscriber.h"
#include "data/SpawnAssets.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class DailyModeManager : public Tesk_Singleton<DailyModeManager>, public IGameSubscriber {
 public:
  // ---- editor-set ----
  // A spawn point must be farther than this from the heroine.
  float distanceCheck = 15;
  std::vector<engine::Ref<engine::GameObject>> listPosSpawnEnemy;
  // The length of a daily run, in minutes.
  float duration = 1.5f;
  engine::Ref<engine::GameObject> transformMiniBoss;
  engine::Ref<engine::GameObject> transformBoss;

  // ---- run ----
  EnemyDailyModeData enemySpawnData;
  float _curTime = 0;
  bool _isStarted = false;
  float rateBuff = 1;
  int meleeID = 0;
  int rangedID = 0;
  // The boss template ids not used yet in this run.
  std::vector<int> bossIndex;

  void OnCreated() override;
  void OnDestroyed() override;
  void Tick() override;

  void GamePrepare() override;
  void GameStart() override { _isStarted = true; }
  void GameRevival() override {}
  void GamePause() override { _isStarted = false; }
  void GameResume() override { _isStarted = true; }
  void GameOver() override { _isStarted = false; }
  void GameCompleted() override { _isStarted = false; }

  void DoSpawnMiniBoss() { SpawnMiniBoss(2); }
  void DoSpawnBoss();
  void SpawnMiniBoss(int qty);
  void InitializedEasy();
  void SpawnEnemyEveryTime();
  // A spawn point farther than distanceCheck from the heroine (the farthest one when none is).
  std::optional<engine::Vec3> GetPosAvailable();

  static void Describe(engine::Fields<DailyModeManager>& f) {
    f("distanceCheck", &DailyModeManager::distanceCheck)("listPosSpawnEnemy", &DailyModeManager::listPosSpawnEnemy)(
        "duration", &DailyModeManager::duration)("transformMiniBoss", &DailyModeManager::transformMiniBoss)(
        "transformBoss", &DailyModeManager::transformBoss);
  }

 private:
  // The first wave row, the only one the director reads; none when the data has no rows.
  const WaveSpawnEnemy* Wave() const;
  engine::Vec3 HeroinePosition() const;
  // `qty` melee enemies of template meleeID from the pool, each at its own spawn point.
  void SpawnMelee(int qty, float multiplier);
  void InstallLinks();
  bool warnedPoints_ = false;
  bool warnedNoBoss_ = false;
  bool warnedNoMelee_ = false;
};
