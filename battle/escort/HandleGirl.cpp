/*
 * Guards the captive spot in two stages. After subscribing to the run's events in the first frame,
 * it answers GamePrepare with a routine that waits a frame and then takes one enemy per spawn
 * point from the pool. Contact with the player's object later leads to Setup, which activates the
 * companion and switches this object off.
 */
#include "battle/escort/HandleGirl.h"

#include "battle/enemies/EnemyController.h"
#include "battle/escort/HotGirl.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(HandleGirl)

void HandleGirl::OnFirstFrame() { OnGameManager::Instance()->AddSubcriber(this); }

void HandleGirl::GamePrepare() {
  // Once guards stand here, a later GamePrepare places no second set.
  if (!guarded_) StartRoutine(GuardsAfterSetUp());
}

engine::Routine HandleGirl::GuardsAfterSetUp() {
  // The run's set-up zeroes the enemy count right after telling the subscribers, and the pool
  // makes its copies in its first frame: both are done by the next frame.
  co_await engine::NextFrame{};
  guarded_ = true;
  SpawnWaitingEnemy();
}

void HandleGirl::SpawnWaitingEnemy() {
  for (const engine::Ref<engine::GameObject>& point : listSpawnPoint) {
    if (!point) continue;
    // The enemy total rises only when the pool reports success through the callback.
    EnemyController* guard = EnemiesPooling::Instance()->SpawEnemy(true, 0, point->transform().position(), [](bool ok) {
      if (ok) OnGameManager::Instance()->totalEnemy += 1;
    });
    if (!guard) continue;
    // Each pass overwrites this, so with three guards it ends up holding the third.
    enemy = engine::Ref<EnemyController>(guard);
    guard->isCanPlayerDetect = false;
    guard->transform().SetEulerAngles({0, static_cast<float>(engine::Random::Range(0, 180)), 0});
    guard->SetUpEnemy(1);
    guard->isCanPlayerDetect = true;
  }
}

void HandleGirl::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GAME_TAGS::TagPlayer)) return;
  if (HotGirl::HasInstance() && HotGirl::Instance()->isActive) return;
  Setup();
}

void HandleGirl::Setup() {
  if (HotGirl::HasInstance()) HotGirl::Instance()->Active();
  gameObject().SetActive(false);
}
