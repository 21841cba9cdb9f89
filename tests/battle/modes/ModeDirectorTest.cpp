// The two mode directors in their own arenas: the daily difficulties' spawns and goals, the
// challenge schedule under its alive cap, and content that would have them loop, crash or
// outlive their scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/enemies/EnemiesManager.h"
#include "battle/enemies/EnemyController.h"
#include "battle/hud/HudLinks.h"
#include "battle/modes/DailyModeManager.h"
#include "battle/modes/GameModeChallengeManager.h"
#include "battle/modes/ModeSpawning.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/run/BattleLinks.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/GlobalConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestContent.h"

namespace {

// The active enemies of one class in the scene.
std::vector<EnemyController*> Alive(EnemyMode mode) {
  std::vector<EnemyController*> out;
  for (EnemyController* e : engine::FindObjectsOfType<EnemyController>())
    if (!e->isDead && e->mode() == mode) out.push_back(e);
  return out;
}

class ModeWorld : public testing::Test {
 protected:
  void SetUp() override {
    BattleLinks::Reset();
    HudLinks::Reset();
    // The game's configs live in the launch scene and outlive every later one; bare ones made
    // here would go with the arena's load, and with them the mode and data set before it.
    GlobalConfig::Instance()->gameObject().KeepAcrossScenes();
    GameModeConfigs::Instance()->gameObject().KeepAcrossScenes();
  }
  void TearDown() override {
    BattleLinks::Reset();
    HudLinks::Reset();
  }
  void Load(GAME_MODE mode, const char* scene) {
    GameModeConfigs::Instance()->SetupCurrentMode(mode);
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene, &error)) << error;
    eng.Frames(2);
    game = OnGameManager::Instance();
  }
  // `arena` changes the loaded arena before the run is prepared.
  void Daily(DAILY_MODE_TYPE type, const std::function<void()>& arena = {}) {
    GlobalConfig::Instance()->modeType = type;
    Load(GAME_MODE::Daily, "Daily");
    if (arena) arena();
    game->GamePrepare();
    eng.Frames(2);  // the run tells its subscribers in the next frame
    game->GameStart();
  }
  void Challenge() {
    GlobalConfig::Instance()->challengePlayed = ModelChallengePlay(0, 0);
    Load(GAME_MODE::Challenge, "00");
    game->GamePrepare();
    eng.Frames(2);
    game->GameStart();
  }

  testing_support::TestEngine eng{true};
  OnGameManager* game = nullptr;
};

// ---- the daily director ----

TEST_F(ModeWorld, DailyHardPlacesADifferentBossAtPrepareAndAfterEachKillAndTheThirdWins) {
  Daily(DAILY_MODE_TYPE::HARD);
  const size_t kinds = EnemiesManager::Instance()->Bosses.size();
  ASSERT_GE(kinds, 4u) << "a boss for the start and one after each of the three kills";
  std::vector<std::string> seen;
  for (int kill = 0; kill <= 3; ++kill) {
    if (kill > 0) Alive(EnemyMode::Boss).front()->Die();
    // The kill's spawn comes before the goal check, so a new one stands even at the win.
    ASSERT_EQ(Alive(EnemyMode::Boss).size(), 1u) << "kill " << kill;
    const std::string name = Alive(EnemyMode::Boss).front()->gameObject().name();
    EXPECT_EQ(std::find(seen.begin(), seen.end(), name), seen.end()) << name << " came twice";
    seen.push_back(name);
    EXPECT_EQ(DailyModeManager::Instance()->bossIndex.size(), kinds - 1 - static_cast<size_t>(kill));
    EXPECT_EQ(game->game_State == GAME_STATE::GAME_COMPLETE, kill == 3) << "kill " << kill;
  }
}

TEST_F(ModeWorld, DailyHardWithFewerBossesThanKillsPlacesNoneOnceAllHaveCome) {
  engine::LogCapture log;
  Daily(DAILY_MODE_TYPE::HARD, [] { EnemiesManager::Instance()->Bosses.resize(2); });
  EXPECT_EQ(DailyModeManager::Instance()->bossIndex.size(), 1u) << "the ids follow the templates there are";
  Alive(EnemyMode::Boss).front()->Die();
  ASSERT_EQ(Alive(EnemyMode::Boss).size(), 1u);
  Alive(EnemyMode::Boss).front()->Die();
  EXPECT_TRUE(Alive(EnemyMode::Boss).empty());
  EXPECT_TRUE(log.Contains("every boss template has been used")) << log.Text();
}

TEST_F(ModeWorld, DailyNormalPlacesTwoMiniBossesAfterEveryEvenKillAndTheTenthWins) {
  Daily(DAILY_MODE_TYPE::NORMAL);
  ASSERT_EQ(Alive(EnemyMode::MiniBoss).size(), 2u);
  EXPECT_EQ(game->totalEnemy, 2);
  for (int kill = 1; kill <= 10; ++kill) {
    const size_t before = Alive(EnemyMode::MiniBoss).size();
    Alive(EnemyMode::MiniBoss).front()->Die();
    const size_t after = Alive(EnemyMode::MiniBoss).size();
    EXPECT_EQ(after, before - 1 + (kill % 2 == 0 ? 2 : 0)) << "kill " << kill;
    EXPECT_EQ(game->game_State == GAME_STATE::GAME_COMPLETE, kill == 10) << "kill " << kill;
  }
}

TEST_F(ModeWorld, DailyEasyOpensWithItsGroupAndEachTickAtFullMeleeRateSpawnsItsCount) {
  GlobalConfig::Instance()->enemyDailyModeData.listWaveSpawnEnemy = {WaveSpawnEnemy{4, 0, 1.0f, 2.0f, 3}};
  Daily(DAILY_MODE_TYPE::EASY);
  EXPECT_EQ(game->totalEnemy, 4);
  EXPECT_FLOAT_EQ(DailyModeManager::Instance()->rateBuff, 1) << "daily level 0";
  eng.Frames(245);  // two ticks of 2 s (the first one came due just after the start)
  EXPECT_EQ(game->totalEnemy, 4 + 2 * 3);
  game->GamePause();
  eng.Frames(240);
  EXPECT_EQ(game->totalEnemy, 10) << "no ticks while paused";
}

TEST_F(ModeWorld, TheDailyHooksEndWithTheArena) {
  Daily(DAILY_MODE_TYPE::HARD);
  ASSERT_TRUE(BattleLinks::dailySpawnEnemy);
  EXPECT_FLOAT_EQ(HudLinks::dailyDuration(), 1.5f);
  ASSERT_TRUE(engine::SceneManager::LoadScene("00_00"));
  eng.Frames(2);
  EXPECT_FALSE(BattleLinks::dailySpawnEnemy) << "a later scene's kills reach no destroyed director";
}

// ---- spawn points ----

TEST(ModeSpawningTest, ADrawEndsWhenNoPointFitsAndTakesTheFarthest) {
  testing_support::TestEngine eng;
  std::vector<engine::Ref<engine::GameObject>> points;
  for (float x : {5.0f, 15.0f, 20.0f}) {
    engine::GameObject& p = engine::GameObject::Create("P");
    p.transform().SetPosition({x, 0, 0});
    points.emplace_back(&p);
  }
  struct Case {
    float min;
    std::vector<float> allowed;
  };
  // Strictly farther than the distance: the point at exactly 15 is refused.
  for (const Case& c : {Case{15, {20}}, Case{4, {5, 15, 20}}, Case{25, {20}}}) {
    bool warned = false;
    engine::LogCapture log;
    for (int i = 0; i < 20; ++i) {
      auto p = ModeSpawning::DrawPoint(points, {}, [&](float d) { return d > c.min; }, "Test", warned);
      ASSERT_TRUE(p);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), p->x), c.allowed.end()) << c.min << ": " << p->x;
    }
    EXPECT_EQ(warned, c.min == 25) << c.min;
  }
  bool warned = false;
  EXPECT_FALSE(ModeSpawning::DrawPoint({}, {}, [](float) { return true; }, "Test", warned));
  EXPECT_TRUE(warned);
}

// ---- the challenge director ----

TEST_F(ModeWorld, TheChallengeStreamWaitsAtTheCapAndSpawnsAgainOnceKillsBringItBelow) {
  Challenge();
  GameModeChallengeManager* director = GameModeChallengeManager::Instance();
  director->GameOver();  // the stream again, from a full arena
  game->totalEnemy = GameModeChallengeManager::enemySpawnCap;  // as if 200 were alive
  game->killedEnemy = 0;
  director->GameStart();
  eng.Frames(600);
  EXPECT_EQ(director->AliveCount(), 200) << "nothing spawns at the cap";
  game->killedEnemy = 1;
  eng.Frames(60 + static_cast<int>(director->normalSpawnEachTime * 60) + 10);
  EXPECT_EQ(director->AliveCount(), 200) << "one more after the next check and one interval";
}

TEST_F(ModeWorld, TheChallengeStreamSpawnsFiftyMeleeThenOneRanged) {
  Challenge();
  GameModeChallengeManager* director = GameModeChallengeManager::Instance();
  director->GameOver();
  director->meleeSpawnedCount = 49;
  director->GameStart();  // the stream again, from a count of 49, one spawn every 2 s
  const int start = game->totalEnemy;
  eng.Frames(130);
  EXPECT_EQ(director->meleeSpawnedCount, 50) << "the 50th melee enemy";
  eng.Frames(120);
  EXPECT_EQ(director->meleeSpawnedCount, 0) << "then a ranged one";
  EXPECT_EQ(game->totalEnemy, start + 2);
}

TEST_F(ModeWorld, TheTenMinuteEventWinsAndRaisesNothingElse) {
  Challenge();
  GameModeChallengeManager* director = GameModeChallengeManager::Instance();
  const int calls = director->callCount;
  const float interval = director->normalSpawnEachTime;
  HudLinks::challengeTimeChanged(10, 0);
  EXPECT_EQ(game->game_State, GAME_STATE::GAME_COMPLETE);
  EXPECT_EQ(director->callCount, calls);
  EXPECT_EQ(director->normalSpawnEachTime, interval);
  EXPECT_TRUE(Alive(EnemyMode::Boss).empty());
}

TEST_F(ModeWorld, AMiniBossWaveLargerThanTheIdleStoreAddsFreshCopiesFromTheTemplates) {
  Challenge();
  GameModeChallengeManager* director = GameModeChallengeManager::Instance();
  director->GameOver();  // the ordinary stream aside
  const int alive = director->AliveCount();
  const size_t stored = director->pooledMiniBossesList.size();
  ASSERT_EQ(stored, 2 * EnemiesManager::Instance()->MiniBoss.size());
  // A stored one is out and hurt: the new copies must not take its health.
  director->SpawnWaveOfMiniBosses(1);
  EnemyController* hurt = Alive(EnemyMode::MiniBoss).front();
  hurt->enemyData->Health = 1;
  const int total = game->totalEnemy;
  director->SpawnWaveOfMiniBosses(static_cast<int>(stored) + 2);
  EXPECT_EQ(director->pooledMiniBossesList.size(), stored + 3);
  EXPECT_EQ(Alive(EnemyMode::MiniBoss).size(), stored + 3);
  for (EnemyController* e : Alive(EnemyMode::MiniBoss)) {
    if (e != hurt) {
      EXPECT_GT(e->enemyData->Health, 1) << e->gameObject().name();
    }
  }
  // Their deaths count as kills, so they count as spawned: the alive count stays true.
  EXPECT_EQ(game->totalEnemy, total + static_cast<int>(stored) + 2);
  for (EnemyController* e : Alive(EnemyMode::MiniBoss)) e->Die();
  EXPECT_EQ(director->AliveCount(), alive) << "every mini-boss that came has gone";
}

TEST_F(ModeWorld, TheScheduleBringsMiniBossesAndBossGroupsAtTheirMinutes) {
  Challenge();
  GameModeChallengeManager* director = GameModeChallengeManager::Instance();
  director->GameOver();  // the ordinary stream aside
  struct Step {
    int m, s;
    size_t bosses;
  };
  const auto& groups = director->Asset()->bossSpawnEveryFiveMinutesIdList;
  const size_t first = groups.front().bossIds.size(), last = groups.back().bossIds.size();
  for (const Step& step : {Step{4, 30, 0}, Step{5, 0, first}, Step{6, 0, first}, Step{9, 0, first + last}}) {
    HudLinks::challengeTimeChanged(step.m, step.s);
    EXPECT_EQ(Alive(EnemyMode::Boss).size(), step.bosses) << step.m << ":" << step.s;
  }
  // Every boss of a group stands at the group's one point.
  std::vector<EnemyController*> bosses = Alive(EnemyMode::Boss);
  ASSERT_EQ(bosses.size(), first + last);
  for (size_t i = first + 1; i < bosses.size(); ++i) {
    EXPECT_EQ(bosses[i]->transform().position().x, bosses[first]->transform().position().x);
    EXPECT_EQ(bosses[i]->transform().position().z, bosses[first]->transform().position().z);
  }
  EXPECT_EQ(director->callCount, 4);
}

TEST_F(ModeWorld, AShortIntervalListIsALoadErrorAndItsLastRowStandsForTheRest) {
  GlobalConfig::Instance()->challengeDataList.at(0).generalSpawnTime.resize(3);
  engine::LogCapture log;
  Challenge();
  EXPECT_TRUE(log.Contains("generalSpawnTime has 3 rows, 20 needed")) << log.Text();
  GameModeChallengeManager* director = GameModeChallengeManager::Instance();
  director->GameOver();
  for (int i = 0; i < 6; ++i) HudLinks::challengeTimeChanged(i / 2, i % 2 ? 0 : 30);
  EXPECT_FLOAT_EQ(director->normalSpawnEachTime,
                  GlobalConfig::Instance()->challengeDataList[0].generalSpawnTime[2].normalEnemySpawnBetweenEachTimeInAMinute);
}

}  // namespace
