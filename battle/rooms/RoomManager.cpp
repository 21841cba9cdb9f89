/*
 * Runs one room's spawning from set-up to its closing enemy. Setup works out the batch list,
 * SpawnWaitingEnemy fills the spawn points with undetectable enemies, and StartSpawnEnemy makes
 * those detectable and begins the batches. Each SpawnPass spawns one batch and starts the next,
 * until the list runs out. Setup must come first, since it clears the enemy list and supplies the
 * batches and their timing.
 */
#include "battle/rooms/RoomManager.h"

#include <string>

#include "battle/rooms/Door.h"
#include "battle/enemies/EnemiesManager.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/enemies/EnemyController.h"
#include "battle/hud/GamePanel.h"
#include "battle/run/OnGameManager.h"
#include "battle/rooms/RoomUtilities.h"
#include "data/LevelsConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_COMPONENT(RoomManager)

void RoomManager::Setup(int roomIndex) {
  SpawnningList.clear();
  _roomIndex = roomIndex;
  LevelsConfig& level = *LevelsConfig::Instance();
  // Later rooms grow linearly: with EnemyAmount 10 and AddPerRoom 5, room 2 gets 10 + 2 * 5 = 20
  // enemies.
  enemiesAmounts = level.EnemyAmount + roomIndex * level.AddPerRoom;
  listEnemyOnRoom.clear();
  isStopSpawn = false;
  warnedNearPoints_ = false;
  warnedNoPoints_ = false;
  warnedNoIds_ = false;
  SpawnningList = RoomUtilities::GetListSpawner(enemiesAmounts, roomIndex);
  // The room's time is shared equally between batches: 30 seconds over 5 batches gives 6 seconds
  // each. An empty list keeps the previous value and avoids a division by zero.
  if (!SpawnningList.empty())
    timerSpawn = static_cast<float>(level.TimerSpawnPerRoom) / static_cast<float>(SpawnningList.size());
}

void RoomManager::Place(EnemyController& enemy, bool detectable, bool randomYaw) {
  enemy.isCanPlayerDetect = detectable;
  if (randomYaw) enemy.transform().SetEulerAngles({0, static_cast<float>(engine::Random::Range(0, 180)), 0});
  // Set-up comes before activation here and in SpawnClosing; keep that order.
  enemy.SetUpEnemy(1);
  enemy.gameObject().SetActive(true);
  listEnemyOnRoom.emplace_back(&enemy);
}

void RoomManager::SpawnWaitingEnemy() {
  isStopSpawn = false;
  listEnemyOnRoom.clear();
  OnGameManager* game = OnGameManager::Instance();
  for (const auto& point : listSpawnPoint) {
    if (!point) continue;
    // Waiting enemies are melee with id 0, not drawn from the level's id lists. The run's total
    // rises only when the pool reports success.
    EnemyController* enemy =
        EnemiesPooling::Instance()->SpawEnemy(true, 0, point->transform().position(), [game](bool ok) {
          if (ok) game->AddEnemySpawned();
        });
    if (enemy) Place(*enemy, false, true);
  }
}

void RoomManager::StartSpawnEnemy(bool isLast) {
  isStopSpawn = false;
  isSpawningBoss = false;
  isLastRoom = isLast;
  countSpawntimer = 0;
  // The enemies placed by SpawnWaitingEnemy were hidden from the player's detection until now.
  for (const auto& enemy : listEnemyOnRoom)
    if (enemy) enemy->isCanPlayerDetect = true;
  StartRoutine(SpawnPass(_enemyPerSec));
}

engine::Routine RoomManager::SpawnPass(int amount) {
  // A batch spreads over timerSpawn: 3 enemies in 6 seconds appear 2 seconds apart, the first
  // after a wait of 2.
  const float interval = amount > 0 ? timerSpawn / static_cast<float>(amount) : 0.0f;
  OnGameManager* game = OnGameManager::Instance();
  const EnemySpawnAsset& set = game->EnemiesOnLevel;
  for (int i = 0; i < amount; ++i) {
    if (isStopSpawn) continue;
    // A room without live spawn points skips the enemy before the wait, so it costs no time.
    if (!DrawSpawnPosition(_tmpPos)) continue;
    const int r = engine::Random::Range(0, 999);
    const bool mele = isSpawnMele();
    const std::vector<int>& ids = mele ? set.meleEnemies : set.rangeEnemies;
    if (mele)
      mele_count += 1;
    else
      range_count += 1;
    co_await engine::WaitForSeconds{interval};
    if (ids.empty()) {
      if (warnedNoIds_) continue;
      warnedNoIds_ = true;
      engine::Log::Warning("RoomManager '" + gameObject().name() + "': the level lists no " +
                           (mele ? "melee" : "ranged") + " enemy ids; its enemies are skipped");
      continue;
    }
    // The modulo fits the draw to a list of any length above zero: r = 500 with 7 ids picks index
    // 3. The empty list was skipped above.
    const int id = ids[static_cast<size_t>(r) % ids.size()];
    EnemyController* enemy = EnemiesPooling::Instance()->SpawEnemy(mele, id, _tmpPos, [game](bool ok) {
      if (ok) game->AddEnemySpawned();
    });
    if (enemy) Place(*enemy, true, true);
  }
  if (isStopSpawn) co_return;
  // In a fresh room _enemyPerSec is 0, so the first pass spawns nothing and comes straight here to
  // fetch batch 0. Each later pass takes the next batch until countSpawntimer reaches the list's
  // size.
  if (countSpawntimer < static_cast<int>(SpawnningList.size())) {
    _enemyPerSec = SpawnningList[static_cast<size_t>(countSpawntimer)];
    countSpawntimer += 1;
    StartRoutine(SpawnPass(_enemyPerSec));
    co_return;
  }
  // isLastRoom marks the pass a room runs after the heroine has moved on, and that pass gets no
  // boss or mini-boss.
  if (!isLastRoom) {
    if (game->IsLastRoom())
      SpawnBoss();
    else
      SpawnMiniBoss();
  }
  isStopSpawn = true;
}

// Chooses the next enemy's kind and clears the other kind's counter, so it is not a plain query.
// SpawnPass raises the counter for the kind returned. With mele 2 and range 1 the order is melee,
// melee, ranged, then the same again. A level without ranged ids gets melee only.
bool RoomManager::isSpawnMele() {
  const EnemySpawnAsset& set = OnGameManager::Instance()->EnemiesOnLevel;
  if (set.rangeEnemies.empty()) return true;
  if (mele_count < set.mele) {
    range_count = 0;
    return true;
  }
  if (range_count < set.range) {
    mele_count = 0;
    return false;
  }
  return true;
}

engine::Vec3 RoomManager::RandomPosition() const {
  if (listSpawnPoint.empty()) return center;
  const auto& point =
      listSpawnPoint[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listSpawnPoint.size())))];
  return point ? point->transform().position() : center;
}

bool RoomManager::isPosValid(engine::Vec3 pos) {
  engine::Transform* hero = OnGameManager::Instance()->Heroine();
  // Exactly kMinSpawnDistance passes, and without a heroine every position does.
  return !hero || engine::Vec3::Distance(pos, hero->position()) >= kMinSpawnDistance;
}

bool RoomManager::DrawSpawnPosition(engine::Vec3& out) {
  int live = 0;
  for (const auto& p : listSpawnPoint) live += p ? 1 : 0;
  if (live == 0) {
    if (!warnedNoPoints_)
      engine::Log::Warning("RoomManager '" + gameObject().name() + "': no spawn points; its enemies are skipped");
    warnedNoPoints_ = true;
    return false;
  }
  // Random draws as the level intends; a room whose points all lie near the heroine would
  // otherwise keep drawing for ever, so after enough tries the farthest point is taken.
  const int tries = 8 * static_cast<int>(listSpawnPoint.size());
  // A draw can hit a destroyed point, which just uses up a try; 5 points allow 40 tries.
  for (int i = 0; i < tries; ++i) {
    const auto& p =
        listSpawnPoint[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listSpawnPoint.size())))];
    if (p && isPosValid(p->transform().position())) {
      out = p->transform().position();
      return true;
    }
  }
  engine::Transform* hero = OnGameManager::Instance()->Heroine();
  // Starting below zero lets even a point at distance 0 win. At least one point is live here, so
  // `out` is always written.
  float best = -1;
  for (const auto& p : listSpawnPoint) {
    if (!p) continue;
    const float d = hero ? engine::Vec3::Distance(p->transform().position(), hero->position()) : 0.0f;
    if (d > best) {
      best = d;
      out = p->transform().position();
    }
  }
  if (!warnedNearPoints_) {
    warnedNearPoints_ = true;
    engine::Log::Warning("RoomManager '" + gameObject().name() + "': no spawn point is " +
                         std::to_string(kMinSpawnDistance) + " units from the heroine (farthest " +
                         std::to_string(best) + "); using the farthest");
  }
  return true;
}

void RoomManager::SpawnBoss() { SpawnClosing(true); }
void RoomManager::SpawnMiniBoss() { SpawnClosing(false); }

void RoomManager::SpawnClosing(bool boss) {
  if (isSpawningBoss) return;
  engine::Vec3 pos;
  if (!DrawSpawnPosition(pos)) return;
  // Set before the template lookup, so a missing template is not tried again in this pass;
  // StartSpawnEnemy clears it. A failed position draw returns earlier and leaves it unset.
  isSpawningBoss = true;
  OnGameManager* game = OnGameManager::Instance();
  const int id = game->EnemiesOnLevel.BossID;
  EnemiesManager* enemies = EnemiesManager::Instance();
  // Bosses and mini-bosses share the level's BossID, each looked up in its own template list.
  const std::string* name = EnemiesManager::TemplateAt(boss ? enemies->Bosses : enemies->MiniBoss, id);
  if (!name) {
    engine::Log::Warning("RoomManager '" + gameObject().name() + "': no " + (boss ? "boss" : "mini-boss") +
                         " template with id " + std::to_string(id));
    return;
  }
  engine::GameObject* copy = engine::Instantiate(*name);
  EnemyController* enemy = copy ? copy->GetComponent<EnemyController>() : nullptr;
  if (!enemy) {
    engine::Log::Warning("RoomManager '" + gameObject().name() + "': template '" + *name + "' has no EnemyController");
    if (copy) engine::Destroy(*copy);
    return;
  }
  copy->transform().SetPosition(pos);
  copy->transform().SetRotation(engine::Quat());
  enemy->SetUpEnemy(1);
  enemy->isCanPlayerDetect = true;
  copy->SetActive(true);
  // This enemy is instantiated directly, not through the pool, so there is no callback to count
  // it.
  game->AddEnemySpawned();
  listEnemyOnRoom.emplace_back(enemy);
  if (boss && GamePanel::HasInstance()) GamePanel::Instance()->ShowBossWarning();
}

void RoomManager::CloseDoor() {
  if (Door* door = startDoor.Get()) door->Close();
}

// Makes this room current without the cleared check that SetRoomOpen applies; the door's leaves
// are not moved here.
void RoomManager::OpenDoor() { OnGameManager::Instance()->SetCurrentRoom(_roomIndex); }
