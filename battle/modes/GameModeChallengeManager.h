// The challenge director, in a challenge stage (no rooms): ten minutes of survival on the
// schedule of the stage's spawn asset. A steady stream of ordinary enemies, timed groups of
// melee enemies, mini-boss waves from its own store, a mini-boss every two minutes and boss
// groups at minutes 5 and 9, never more than 200 spawned enemies alive; the run is won at the
// ten-minute mark of the HUD's countdown.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/run/IGameSubscriber.h"
#include "data/SpawnAssets.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

class EnemyController;

class GameModeChallengeManager : public Tesk_Singleton<GameModeChallengeManager>, public IGameSubscriber {
 public:
  static constexpr int challengeTimeDuration = 10;
  static constexpr int enemySpawnCap = 200;
  // Two interval rows a minute, the first before the first event.
  static constexpr int kSpawnTimeRows = 2 * challengeTimeDuration;
  static constexpr int kCopiesPerMiniBoss = 2;
  static constexpr float kCapWait = 1;

  // ---- editor-set ----
  std::vector<engine::Ref<engine::GameObject>> enemySpawnPosList;

  // ---- run ----
  std::vector<engine::Ref<EnemyController>> pooledMiniBossesList;
  engine::Vec3 randomSpawnPosSelected;
  int meleeSpawnedCount = 0;
  float normalSpawnEachTime = 0.2f;
  int callCount = 0;
  int numbersOfNormalWave = 0;

  // The half-minute event of the HUD's countdown (elapsed minutes, 0 or 30 seconds).
  static std::function<void(int, int)>& OnTimeChanged();

  void OnCreated() override;
  void OnDestroyed() override;

  void GamePrepare() override {}
  void GameStart() override;
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override { StopNormalStream(); }
  void GameCompleted() override { StopNormalStream(); }

  void OnInGameTimeChanged(int _atMinute, int _seconds);
  void SetNormalEnemySpawnTime();
  void SpawnWaveOfMiniBosses(int qty);
  void SpawnMiniBoss(int index);
  void CheckToSpawnBoss(int minute);
  void SpawnBoss(int index);
  // Spawned enemies not killed yet, wave mini-bosses included.
  int AliveCount() const;
  // The stage's spawn asset; none when the stage played has none.
  const EnemyChallengeSpawnAsset* Asset() const;

  static void Describe(engine::Fields<GameModeChallengeManager>& f) {
    f("enemySpawnPosList", &GameModeChallengeManager::enemySpawnPosList);
  }

 private:
  engine::Routine IESpawnNormalEnemy();
  engine::Routine IESpawnNormalEnemyWave(NormalEnemySpawnWave wave);
  void StopNormalStream();
  void CacheMiniBosses();
  // One ordinary enemy from the pools at its own spawn position; false when none came.
  bool SpawnOrdinary(bool melee);
  std::optional<engine::Vec3> RandomPos();
  void Store(EnemyController* enemy, int templateId);

  engine::RoutineHandle stream_;
  // The template each stored mini-boss was copied from: new wave copies come from it, fresh.
  std::vector<int> storedTemplate_;
  bool warnedPoints_ = false;
  bool warnedNoMelee_ = false;
};
