// The escort's captive spot: its guards stand at the spot's points once the run is set up, and
// the heroine touching it frees the companion and clears the spot away.
#pragma once

#include <vector>

#include "battle/run/IGameSubscriber.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

class EnemyController;

class HandleGirl : public engine::Component, public IGameSubscriber {
 public:
  std::vector<engine::Ref<engine::GameObject>> listSpawnPoint;
  engine::Ref<EnemyController> enemy;

  void OnFirstFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collider& other) override { OnTriggerEnter(other); }

  void SpawnWaitingEnemy();
  void Setup();

  // The guards are placed once the run's set-up has counted its enemies afresh, so they are
  // counted too, and once the enemy pool has made its copies.
  void GamePrepare() override;
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override {}
  void GameCompleted() override {}

  static void Describe(engine::Fields<HandleGirl>& f) { f("listSpawnPoint", &HandleGirl::listSpawnPoint); }

 private:
  engine::Routine GuardsAfterSetUp();
  bool guarded_ = false;
};
