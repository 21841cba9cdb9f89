/*
 * Runs a challenge stage from two sources. GameStart starts a routine that spawns ordinary enemies
 * one after another, and the HUD's time event enters through OnInGameTimeChanged, which changes
 * that routine's interval, starts timed melee groups, calls the mini-boss and boss spawns, and
 * completes the run at the last mark. Both work on the run's totalEnemy and killedEnemy, whose
 * difference holds back the ordinary spawns, so a spawn must be counted exactly once. Mini-bosses
 * are kept in a store and reused by later waves once inactive.
 */
#include "battle/modes/GameModeChallengeManager.h"

#include "battle/enemies/EnemiesManager.h"
#include "battle/enemies/EnemyController.h"
#include "battle/heroine/Player.h"
#include "battle/heroine/PlayerMovement.h"
#include "battle/hud/GamePanel.h"
#include "battle/hud/HudLinks.h"
#include "battle/modes/ModeSpawning.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/run/OnGameManager.h"
#include "data/GlobalConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_COMPONENT(GameModeChallengeManager)

namespace {
constexpr const char* kWho = "GameModeChallengeManager";
OnGameManager* Game() { return OnGameManager::Instance(); }
EnemiesManager* Enemies() { return EnemiesManager::Instance(); }
}  // namespace

std::function<void(int, int)>& GameModeChallengeManager::OnTimeChanged() { return HudLinks::challengeTimeChanged; }

// The stage number is the index into challengeDataList. Null for a number outside it, so callers
// test the result before use.
const EnemyChallengeSpawnAsset* GameModeChallengeManager::Asset() const {
  const std::vector<EnemyChallengeSpawnAsset>& list = GlobalConfig::Instance()->challengeDataList;
  const int stage = GlobalConfig::Instance()->challengePlayed.stage;
  return stage >= 0 && stage < static_cast<int>(list.size()) ? &list[static_cast<size_t>(stage)] : nullptr;
}

void GameModeChallengeManager::OnCreated() {
  Tesk_Singleton::OnCreated();
  Game()->AddSubcriber(this);
  OnTimeChanged() = [](int m, int s) {
    if (HasInstance()) Instance()->OnInGameTimeChanged(m, s);
  };
  const EnemyChallengeSpawnAsset* asset = Asset();
  if (!asset) {
    engine::Log::Error(std::string(kWho) + ": no spawn asset for challenge stage " +
                       std::to_string(GlobalConfig::Instance()->challengePlayed.stage) + "; nothing is spawned");
  } else if (static_cast<int>(asset->generalSpawnTime.size()) < kSpawnTimeRows) {
    engine::Log::Error(std::string(kWho) + ": generalSpawnTime has " + std::to_string(asset->generalSpawnTime.size()) +
                       " rows, " + std::to_string(kSpawnTimeRows) + " needed; the last row stands for the missing ones");
  }
  CacheMiniBosses();
  if (engine::Transform* hero = Game()->Heroine()) hero->SetPosition({});
}

void GameModeChallengeManager::OnDestroyed() {
  // The countdown's event ends with the stage: a later scene's HUD must not reach a destroyed
  // director.
  if (_instance.Get() == this) OnTimeChanged() = [](int, int) {};
}

// Fills the store before play: with 3 templates and 2 copies each, storedTemplate_ becomes 0, 0,
// 1, 1, 2, 2. A template that fails is given up after one warning, as its next copy would fail
// alike.
void GameModeChallengeManager::CacheMiniBosses() {
  const std::vector<std::string>& list = Enemies()->MiniBoss;
  for (int id = 0; id < static_cast<int>(list.size()); ++id)
    for (int copy = 0; copy < kCopiesPerMiniBoss; ++copy) {
      std::string error;
      engine::GameObject* go = engine::Instantiate(list[static_cast<size_t>(id)], &transform(), &error);
      EnemyController* enemy = go ? go->GetComponent<EnemyController>() : nullptr;
      if (!enemy) {
        engine::Log::Warning(std::string(kWho) + ": mini-boss template '" + list[static_cast<size_t>(id)] + "' " +
                             (go ? "has no EnemyController" : error));
        if (go) engine::Destroy(*go);
        break;
      }
      go->SetActive(false);
      Store(enemy, id);
    }
}

// Both lists grow together, so one index names an enemy and its template id; adding to one alone
// would break that pairing.
void GameModeChallengeManager::Store(EnemyController* enemy, int templateId) {
  pooledMiniBossesList.emplace_back(enemy);
  storedTemplate_.push_back(templateId);
}

// With 230 counted as spawned and 35 killed this gives 195, below the cap of 200. A spawn left
// uncounted would lower it and let in extra enemies.
int GameModeChallengeManager::AliveCount() const { return Game()->totalEnemy - Game()->killedEnemy; }

std::optional<engine::Vec3> GameModeChallengeManager::RandomPos() {
  engine::Transform* hero = Game()->Heroine();
  // Distance 5 fits and 40 does not. For points at 3, 12 and 60 the one at 12 is taken; with only
  // 3 and 60, DrawPoint falls back to 60.
  std::optional<engine::Vec3> pos = ModeSpawning::DrawPoint(
      enemySpawnPosList, hero ? hero->position() : engine::Vec3{}, [](float d) { return d >= 5 && d < 40; }, kWho,
      warnedPoints_);
  if (pos) randomSpawnPosSelected = *pos;
  return pos;
}

void GameModeChallengeManager::SetNormalEnemySpawnTime() {
  const EnemyChallengeSpawnAsset* asset = Asset();
  if (!asset || asset->generalSpawnTime.empty()) return;
  // Row 0 serves until the first time event. A count beyond the table stays on its last row: with
  // 4 rows, callCount 7 reads row 3. The lower clamp keeps a negative count from turning into a
  // huge index.
  const size_t row = std::min(static_cast<size_t>(std::max(callCount, 0)), asset->generalSpawnTime.size() - 1);
  normalSpawnEachTime = asset->generalSpawnTime[row].normalEnemySpawnBetweenEachTimeInAMinute;
}

void GameModeChallengeManager::GameStart() {
  SetNormalEnemySpawnTime();
  // One stream per run, whatever starts it again.
  if (!stream_) stream_ = StartRoutine(IESpawnNormalEnemy());
  if (Player::HasInstance())
    if (PlayerMovement* move = Player::Instance()->playerMovement.Get()) move->DeActiveArrow();
}

void GameModeChallengeManager::StopNormalStream() {
  StopRoutine(stream_);
  // The empty handle lets a later GameStart start a new stream.
  stream_ = {};
}

// The result tells the callers whether an enemy really came, since they advance the melee count
// only then. The pool's callback does the counting in totalEnemy.
bool GameModeChallengeManager::SpawnOrdinary(bool melee) {
  const std::vector<std::string>& list = melee ? Enemies()->MeleEnemies : Enemies()->RangeEnemies;
  if (list.empty()) {
    if (!warnedNoMelee_) engine::Log::Warning(std::string(kWho) + ": no " + (melee ? "melee" : "ranged") + " templates");
    warnedNoMelee_ = true;
    return false;
  }
  const std::optional<engine::Vec3> pos = RandomPos();
  if (!pos) return false;
  const int id = engine::Random::Range(0, static_cast<int>(list.size()));
  EnemyController* enemy = EnemiesPooling::Instance()->SpawEnemy(melee, id, *pos, [](bool ok) {
    if (ok) Game()->totalEnemy += 1;
  });
  if (!enemy) return false;
  enemy->isCanPlayerDetect = true;
  enemy->SetUpEnemy(1);
  return true;
}

// With a ratio of 3 the stream gives three melee enemies, then one ranged, then starts over. A
// failed spawn leaves the counter alone, so the same kind is tried again after the next wait.
engine::Routine GameModeChallengeManager::IESpawnNormalEnemy() {
  const EnemyChallengeSpawnAsset* asset = Asset();
  const int ratio = asset ? asset->meleeToRangeEnemySpawnRatio : 50;
  for (;;) {
    // The cap is read before the wait: the spawn after the wait goes ahead.
    if (AliveCount() >= enemySpawnCap) {
      co_await engine::WaitForSeconds{kCapWait};
      continue;
    }
    // The interval is read anew on each pass, so a change applies from the next wait on.
    co_await engine::WaitForSeconds{normalSpawnEachTime};
    if (meleeSpawnedCount < ratio) {
      if (SpawnOrdinary(true)) meleeSpawnedCount += 1;
    } else if (SpawnOrdinary(false)) {
      meleeSpawnedCount = 0;
    }
  }
}

// The row is taken by value because the routine outlives the call that started it. With 3 waves, 5
// enemies and an idle time of 4 seconds, groups come 4, 8 and 12 seconds after the start, later if
// the cap holds them back.
engine::Routine GameModeChallengeManager::IESpawnNormalEnemyWave(NormalEnemySpawnWave wave) {
  while (numbersOfNormalWave > 0) {
    if (AliveCount() >= enemySpawnCap) {
      co_await engine::WaitForSeconds{kCapWait};
      continue;
    }
    co_await engine::WaitForSeconds{wave.idleTimeInBetweenWaves};
    for (int i = 0; i < wave.qty; ++i)
      if (SpawnOrdinary(true)) meleeSpawnedCount += 1;
    numbersOfNormalWave -= 1;
  }
}

void GameModeChallengeManager::OnInGameTimeChanged(int m, int s) {
  // The last mark of the countdown: minute 10, or the end of a shortened clock.
  if (m * 60 + s == static_cast<int>(GamePanel::challengeSeconds)) {
    Game()->GameCompleted();
    return;
  }
  callCount += 1;
  SetNormalEnemySpawnTime();
  const EnemyChallengeSpawnAsset* asset = Asset();
  if (!asset) return;
  const float second = static_cast<float>(m * 60 + s);
  // Whole seconds of this size are exact as floats, so == works, but a row starts only when its
  // time falls on an event: with marks every 30 seconds, 90 matches and 100 does not. The first
  // matching row wins.
  for (const NormalEnemySpawnWave& wave : asset->normalWaves)
    if (wave.atTimeInSeconds == second) {
      numbersOfNormalWave = wave.numberOfWavesIn;
      StartRoutine(IESpawnNormalEnemyWave(wave));
      break;
    }
  if (s != 0) return;
  for (const MiniBossesWave& wave : asset->minibossesWave)
    if (wave.atTimeInMinute == m) SpawnWaveOfMiniBosses(wave.qty);
  // Zero is even too and would ask for row -1. Minutes 2, 4, 6 and 8 ask for rows 0, 1, 2 and 3.
  if (m == 0) return;
  if (m % 2 == 0) SpawnMiniBoss(m / 2 - 1);
  CheckToSpawnBoss(m);
}

void GameModeChallengeManager::SpawnWaveOfMiniBosses(int qty) {
  if (GamePanel::HasInstance()) GamePanel::Instance()->ShowBossWarning();
  int placed = 0;
  auto place = [this](EnemyController& enemy, engine::Vec3 pos) {
    enemy.transform().SetPosition(pos);
    enemy.isCanPlayerDetect = true;
    enemy.gameObject().SetActive(true);
    enemy.SetUpEnemy(1);
    // Its death counts as a kill, so its life counts as spawned: the alive count stays true.
    Game()->totalEnemy += 1;
  };
  // Idle stored enemies go first and new copies fill the gap: for qty 5 with 3 idle, two are made
  // below. Store runs only in the second loop, since growing the list here would invalidate this
  // iteration.
  for (const engine::Ref<EnemyController>& stored : pooledMiniBossesList) {
    if (placed >= qty) break;
    EnemyController* enemy = stored.Get();
    if (!enemy || enemy->gameObject().activeSelf()) continue;
    const std::optional<engine::Vec3> pos = RandomPos();
    if (!pos) return;
    place(*enemy, *pos);
    ++placed;
  }
  for (; placed < qty; ++placed) {
    // A fresh copy of a stored one's template, never of a live (and hurt) enemy.
    const std::vector<std::string>& list = Enemies()->MiniBoss;
    // Drawing from the stored ids favours templates stored more often. With no store and no
    // templates, -1 makes CopyEnemy warn and return null.
    const int id = !storedTemplate_.empty()
                       ? storedTemplate_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(storedTemplate_.size())))]
                       : (list.empty() ? -1 : engine::Random::Range(0, static_cast<int>(list.size())));
    const std::optional<engine::Vec3> pos = RandomPos();
    if (!pos) return;
    EnemyController* enemy = ModeSpawning::CopyEnemy(list, id, "mini-boss", &transform(), *pos, 1, kWho);
    if (!enemy) return;
    Game()->totalEnemy += 1;
    Store(enemy, id);
  }
}

void GameModeChallengeManager::SpawnMiniBoss(int index) {
  const EnemyChallengeSpawnAsset* asset = Asset();
  if (!asset) return;
  const std::vector<int>& ids = asset->miniBossSpawnEveryTwoMinutesIdList;
  if (index < 0 || index >= static_cast<int>(ids.size())) {
    engine::Log::Warning(std::string(kWho) + ": no two-minute mini-boss at row " + std::to_string(index));
    return;
  }
  const std::optional<engine::Vec3> pos = RandomPos();
  if (!pos) return;
  const int id = ids[static_cast<size_t>(index)];
  EnemyController* enemy = ModeSpawning::CopyEnemy(Enemies()->MiniBoss, id, "mini-boss", &transform(), *pos, 1, kWho);
  if (!enemy) return;
  Store(enemy, id);
  Game()->totalEnemy += 1;
}

void GameModeChallengeManager::CheckToSpawnBoss(int minute) {
  const EnemyChallengeSpawnAsset* asset = Asset();
  if (!asset || asset->bossSpawnEveryFiveMinutesIdList.empty()) return;
  // Of 3 rows, minute 5 takes the first and minute 9 the third; a single row serves both.
  if (minute == 5) SpawnBoss(0);
  else if (minute == 9) SpawnBoss(static_cast<int>(asset->bossSpawnEveryFiveMinutesIdList.size()) - 1);
}

void GameModeChallengeManager::SpawnBoss(int index) {
  const EnemyChallengeSpawnAsset* asset = Asset();
  if (!asset || index < 0 || index >= static_cast<int>(asset->bossSpawnEveryFiveMinutesIdList.size())) return;
  const std::optional<engine::Vec3> pos = RandomPos();
  if (!pos) return;
  if (GamePanel::HasInstance()) GamePanel::Instance()->ShowBossWarning();
  // The bosses of the group share the one position, and a failed copy skips that boss alone.
  for (int id : asset->bossSpawnEveryFiveMinutesIdList[static_cast<size_t>(index)].bossIds) {
    EnemyController* boss = ModeSpawning::CopyEnemy(Enemies()->Bosses, id, "boss", nullptr, *pos, 1, kWho);
    if (!boss) continue;
    boss->transform().SetRotation(engine::Quat());
    Game()->totalEnemy += 1;
  }
}
