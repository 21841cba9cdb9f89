/*
 * Fills lists of inactive enemies on the first frame and serves spawns from them. A spawn takes
 * the first inactive entry of its id; if there is none and isCreateNew is set, it clones the first
 * entry and keeps the clone in the list. The callback, when given, hears true for an enemy handed
 * out and false for a failed spawn. OnGameManager and EnemiesManager must exist by the first
 * frame, and isLoaded is set one second after the lists are filled.
 */
#include "battle/pools/EnemiesPooling.h"

#include <string>

#include "battle/enemies/EnemiesManager.h"
#include "battle/enemies/EnemyController.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"

ENGINE_REGISTER_COMPONENT(EnemiesPooling)

void EnemiesPooling::OnFirstFrame() {
  const EnemySpawnAsset& set = OnGameManager::Instance()->EnemiesOnLevel;
  EnemiesManager* templates = EnemiesManager::Instance();
  Prewarm(MeleEnemies, templates->MeleEnemies, set.meleEnemies, kMeleCopies, "melee");
  Prewarm(RangeEnemies, templates->RangeEnemies, set.rangeEnemies, kRangeCopies, "ranged");
  StartRoutine(MarkLoaded());
}

engine::Routine EnemiesPooling::MarkLoaded() {
  co_await engine::WaitForSeconds{1.0f};
  OnGameManager::Instance()->isLoaded = true;
}

void EnemiesPooling::Prewarm(Lists& lists, const std::vector<std::string>& templates, const std::vector<int>& ids,
                             int copies, const char* kind) {
  for (int id : ids) {
    const std::string* name = EnemiesManager::TemplateAt(templates, id);
    if (!name) {
      engine::Log::Warning("EnemiesPooling: no " + std::string(kind) + " enemy template with id " + std::to_string(id));
      continue;
    }
    // An id listed twice adds to the same list, so a melee id would get 32 copies instead of 16.
    auto& list = lists[id];
    for (int i = 0; i < copies; ++i) {
      engine::GameObject* copy = engine::Instantiate(*name, &transform());
      if (!copy) break;
      // Being inactive is what marks a copy as free in Spawn.
      copy->SetActive(false);
      auto* enemy = copy->GetComponent<EnemyController>();
      if (!enemy) {
        engine::Log::Warning("EnemiesPooling: template '" + *name + "' has no EnemyController");
        engine::Destroy(*copy);
        // Further copies of this template would lack the component too, so one warning is enough.
        break;
      }
      list.emplace_back(enemy);
    }
  }
}

EnemyController* EnemiesPooling::SpawEnemy(bool isMele, int indexEnemy, engine::Vec3 pos,
                                           std::function<void(bool)> callback) {
  // The stamp runs up to 59 and then restarts at 1: 58 gives 59, 59 gives 1. It advances even if
  // the spawn then fails.
  updateController = updateController >= kStampCycle ? 1 : updateController + 1;
  return isMele ? SpawMeleEnemy(indexEnemy, pos, std::move(callback))
                : SpawRangeEnemy(indexEnemy, pos, std::move(callback));
}

EnemyController* EnemiesPooling::SpawMeleEnemy(int enemyID, engine::Vec3 pos, std::function<void(bool)> callback) {
  return Spawn(MeleEnemies, "melee", enemyID, pos, callback);
}

EnemyController* EnemiesPooling::SpawRangeEnemy(int enemyID, engine::Vec3 pos, std::function<void(bool)> callback) {
  return Spawn(RangeEnemies, "ranged", enemyID, pos, callback);
}

EnemyController* EnemiesPooling::Spawn(Lists& lists, const char* kind, int id, engine::Vec3 pos,
                                       const std::function<void(bool)>& callback) {
  auto fail = [&]() -> EnemyController* {
    if (callback) callback(false);
    return nullptr;
  };
  auto found = lists.find(id);
  if (found == lists.end() || found->second.empty()) {
    // The insert succeeds only for a new pair of kind and id, so the warning appears once; the
    // list's address tells melee from ranged.
    if (reported_.insert({&lists == &MeleEnemies, id}).second)
      engine::Log::Warning("EnemiesPooling: no list for " + std::string(kind) + " enemy id " + std::to_string(id));
    return fail();
  }
  auto& list = found->second;
  for (const auto& element : list) {
    EnemyController* enemy = element.Get();
    if (!enemy) continue;
    if (enemy->gameObject().activeSelf()) {
      _isHadObject = false;
      continue;
    }
    // Position and stamp are set while the enemy is still inactive, so both are in place when it
    // wakes.
    enemy->transform().SetPosition(pos);
    enemy->updateController = updateController;
    enemy->gameObject().SetActive(true);
    _isHadObject = true;
    if (callback) callback(true);
    return enemy;
  }
  EnemyController* original = list.front().Get();
  if (!isCreateNew || !original) return fail();
  engine::GameObject& copy = engine::Instantiate(original->gameObject(), &transform());
  // The original is active here, or the loop would have returned it, so the clone is switched off
  // until it is placed and stamped.
  copy.SetActive(false);
  auto* enemy = copy.GetComponent<EnemyController>();
  auto* agent = copy.GetComponent<engine::NavMeshAgent>();
  // The agent stays off while the copy is placed, so it starts from the new spot.
  if (agent) agent->SetEnabled(false);
  copy.transform().SetPosition(pos);
  enemy->updateController = updateController;
  if (agent) agent->SetEnabled(true);
  copy.SetActive(true);
  list.emplace_back(enemy);
  if (callback) callback(true);
  return enemy;
}
