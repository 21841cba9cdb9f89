/*
 * Spawns the daily arena's enemies according to the difficulty in GlobalConfig. GamePrepare sets
 * the multiplier and the boss list, then places the first enemies. After that EASY is driven by
 * Tick while _isStarted is set, whereas NORMAL and HARD leave a callback in
 * BattleLinks::dailySpawnEnemy that places the next group. Positions come from GetPosAvailable,
 * and successful spawns are added to the run's enemy count.
 */
#include "battle/modes/DailyModeManager.h"

#include <numeric>

#include "battle/enemies/EnemiesManager.h"
#include "battle/enemies/EnemyController.h"
#include "battle/hud/HudLinks.h"
#include "battle/modes/ModeSpawning.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/run/BattleLinks.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

ENGINE_REGISTER_COMPONENT(DailyModeManager)

namespace {
OnGameManager* Game() { return OnGameManager::Instance(); }
DAILY_MODE_TYPE Difficulty() { return GlobalConfig::Instance()->modeType; }
engine::Transform* Parent(const engine::Ref<engine::GameObject>& go) { return go ? &go->transform() : nullptr; }
}  // namespace

void DailyModeManager::OnCreated() {
  Tesk_Singleton::OnCreated();
  enemySpawnData = GlobalConfig::Instance()->enemyDailyModeData;
  if (enemySpawnData.listWaveSpawnEnemy.empty())
    engine::Log::Warning("DailyModeManager: the daily spawn data has no wave row; EASY spawns nothing");
  Game()->AddSubcriber(this);
  InstallLinks();
}

void DailyModeManager::InstallLinks() {
  // The lambda looks the instance up at call time and falls back to 1.5 when there is none, so it
  // holds no pointer to a director.
  HudLinks::dailyDuration = [] { return HasInstance() ? Instance()->duration : 1.5f; };
}

// Only the registered instance clears the links; a duplicate being destroyed leaves the living
// one's hooks in place.
void DailyModeManager::OnDestroyed() {
  // The run's hooks end with the arena: a later scene's kills must not reach a destroyed director.
  if (_instance.Get() != this) return;
  BattleLinks::dailySpawnEnemy = nullptr;
  HudLinks::dailyDuration = [] { return 1.5f; };
}

const WaveSpawnEnemy* DailyModeManager::Wave() const {
  return enemySpawnData.listWaveSpawnEnemy.empty() ? nullptr : &enemySpawnData.listWaveSpawnEnemy.front();
}

engine::Vec3 DailyModeManager::HeroinePosition() const {
  engine::Transform* hero = Game()->Heroine();
  return hero ? hero->position() : engine::Vec3{};
}

std::optional<engine::Vec3> DailyModeManager::GetPosAvailable() {
  const float min = distanceCheck;
  return ModeSpawning::DrawPoint(listPosSpawnEnemy, HeroinePosition(), [min](float d) { return d > min; },
                                 "DailyModeManager", warnedPoints_);
}

void DailyModeManager::GamePrepare() {
  UserData* user = DataManager::Instance()->userData.Get();
  // Must precede the switch, whose spawns use rateBuff. A stored level of 0, or no user data,
  // gives 1; level 3 gives 4.
  rateBuff = static_cast<float>((user ? user->GetCurrentLevelDailyMode(static_cast<int>(Difficulty())) : 0) + 1);
  // Every boss template once per run, however many the arena has.
  bossIndex.resize(EnemiesManager::Instance()->Bosses.size());
  // Refilled on every prepare, so bosses used in the previous run can come again. Six templates
  // give 0, 1, 2, 3, 4, 5.
  std::iota(bossIndex.begin(), bossIndex.end(), 0);
  switch (Difficulty()) {
    case DAILY_MODE_TYPE::EASY:
      // Clears a hook that an earlier NORMAL or HARD run may have left.
      BattleLinks::dailySpawnEnemy = nullptr;
      InitializedEasy();
      break;
    case DAILY_MODE_TYPE::NORMAL:
      SpawnMiniBoss(2);
      BattleLinks::dailySpawnEnemy = [] {
        if (HasInstance()) Instance()->DoSpawnMiniBoss();
      };
      break;
    case DAILY_MODE_TYPE::HARD:
      DoSpawnBoss();
      BattleLinks::dailySpawnEnemy = [] {
        if (HasInstance()) Instance()->DoSpawnBoss();
      };
      break;
  }
  _isStarted = false;
}

void DailyModeManager::InitializedEasy() {
  const WaveSpawnEnemy* wave = Wave();
  const int kinds = static_cast<int>(EnemiesManager::Instance()->MeleEnemies.size());
  if (!wave) return;
  if (kinds == 0) {
    if (!warnedNoMelee_) engine::Log::Warning("DailyModeManager: no melee templates; nothing is spawned");
    warnedNoMelee_ = true;
    return;
  }
  // One template is drawn for the entire opening group; SpawnMelee reads it from meleeID.
  meleeID = engine::Random::Range(0, kinds);
  SpawnMelee(wave->qtyMelee, rateBuff);
}

void DailyModeManager::SpawnMelee(int qty, float multiplier) {
  for (int i = 0; i < qty; ++i) {
    const std::optional<engine::Vec3> pos = GetPosAvailable();
    // Without any usable spawn point the remaining tries would fail too, so the loop ends; a
    // missing enemy below skips only that one.
    if (!pos) return;
    EnemyController* enemy = EnemiesPooling::Instance()->SpawMeleEnemy(meleeID, *pos, [](bool ok) {
      if (ok) Game()->AddEnemySpawned();
    });
    if (!enemy) continue;
    enemy->isCanPlayerDetect = true;
    enemy->SetUpEnemy(multiplier);
  }
}

void DailyModeManager::Tick() {
  _curTime += engine::Time::deltaTime();
  const WaveSpawnEnemy* wave = Wave();
  if (!_isStarted || Difficulty() != DAILY_MODE_TYPE::EASY || !wave || _curTime < wave->timeSpawn) return;
  SpawnEnemyEveryTime();
  // Reset to zero instead of reduced by timeSpawn: with timeSpawn 2 and a clock of 2.03, one group
  // comes and the 0.03 is dropped, so a long frame does not bring several groups.
  _curTime = 0;
}

void DailyModeManager::SpawnEnemyEveryTime() {
  const WaveSpawnEnemy* wave = Wave();
  EnemiesManager* enemies = EnemiesManager::Instance();
  const int melee = static_cast<int>(enemies->MeleEnemies.size()), ranged = static_cast<int>(enemies->RangeEnemies.size());
  if (!wave || melee == 0) {
    if (!warnedNoMelee_ && wave) engine::Log::Warning("DailyModeManager: no melee templates; nothing is spawned");
    warnedNoMelee_ = true;
    return;
  }
  const float r = engine::Random::value();
  meleeID = engine::Random::Range(0, melee);
  rangedID = ranged > 0 ? engine::Random::Range(0, ranged) : 0;
  // A tick drawn above the melee rate stays empty: the arena's pressure is its melee stream.
  if (r > wave->rateMelee) return;
  // With rateMelee 0.7, a draw of 0.5 gets here and 0.8 does not. The stream uses multiplier 1;
  // the opening group used rateBuff.
  SpawnMelee(wave->qty, 1);
}

void DailyModeManager::SpawnMiniBoss(int qty) {
  const std::vector<std::string>& list = EnemiesManager::Instance()->MiniBoss;
  for (int i = 0; i < qty; ++i) {
    if (list.empty()) {
      engine::Log::Warning("DailyModeManager: no mini-boss templates; nothing is spawned");
      return;
    }
    const std::optional<engine::Vec3> pos = GetPosAvailable();
    if (!pos) return;
    const int id = engine::Random::Range(0, static_cast<int>(list.size()));
    if (ModeSpawning::CopyEnemy(list, id, "mini-boss", Parent(transformMiniBoss), *pos, rateBuff, "DailyModeManager"))
      Game()->totalEnemy += 1;
  }
}

void DailyModeManager::DoSpawnBoss() {
  if (bossIndex.empty()) {
    // Every boss of the arena has come: the kill goal is met long before this with the content's
    // six bosses, so this is reached only with a shorter list.
    if (!warnedNoBoss_) engine::Log::Warning("DailyModeManager: every boss template has been used in this run");
    warnedNoBoss_ = true;
    return;
  }
  // The point is drawn before an id is taken, so a failed draw leaves the boss list as it was.
  const std::optional<engine::Vec3> pos = GetPosAvailable();
  if (!pos) return;
  const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bossIndex.size())));
  const int id = bossIndex[pick];
  // Drawing without replacement: from 0, 1, 2, 3 a pick of 1 leaves 0, 2, 3, so the next pick of 1
  // gives boss 2. The id is used up even when the copy below fails.
  bossIndex.erase(bossIndex.begin() + static_cast<std::ptrdiff_t>(pick));
  if (ModeSpawning::CopyEnemy(EnemiesManager::Instance()->Bosses, id, "boss", Parent(transformBoss), *pos, rateBuff,
                              "DailyModeManager"))
    Game()->AddEnemySpawned();
}
