// The enemy pool: prewarmed copies per id of the level's set, first-free hand-out, copies of
// element 0 only when allowed, the update stamps, and requests for ids it keeps no list for.
#include <gtest/gtest.h>

#include "battle/enemies/EnemiesManager.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/enemies/EnemyController.h"
#include "platform/engine/Log.h"
#include "tests/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

// Builds a small enemy pool and checks how it hands out, copies, stamps and takes back enemies.
// The level's ids and the manager's templates are set first, because the pool fills its lists from
// them when it comes up; one frame then lets it do so. Tests ask for enemies through the Melee
// helper or the pool's direct spawn calls, and free one by making it inactive or killing it. Each
// test builds its own world, so no list or stamp carries over.
struct PoolWorld : BattleWorld {
  EnemiesPooling* pool = nullptr;

  // Melee ids 0 and 3 and ranged id 1 of the level set; the templates come from the game.
  PoolWorld() {
    // The gap between the ids matters: ids 1 and 2 have templates but are not in the level's set,
    // which the test for unknown ids relies on.
    game->EnemiesOnLevel.meleEnemies = {0, 3};
    game->EnemiesOnLevel.rangeEnemies = {1};
    auto& manager = engine::GameObject::Create("EnemiesManager").AddComponent<EnemiesManager>();
    // Four entries, the last repeating the first, so that the level's highest melee id, 3, still
    // has a template; the ranged list has two for id 1.
    manager.MeleEnemies = {"Battle/Enemies/Melee0", "Battle/Enemies/Melee1", "Battle/Enemies/Melee2",
                           "Battle/Enemies/Melee0"};
    manager.RangeEnemies = {"Battle/Enemies/Range0", "Battle/Enemies/Range0"};
    pool = &engine::GameObject::Create("EnemiesPooling").AddComponent<EnemiesPooling>();
    eng.Frames(1);
  }

  // The callback writes through the caller's pointer, and tests read it right after the call, so
  // they rely on the pool answering before SpawEnemy returns.
  EnemyController* Melee(int id, bool* served = nullptr) {
    return pool->SpawEnemy(true, id, {1, 0, 2}, [served](bool ok) {
      if (served) *served = ok;
    });
  }
};

TEST(EnemyPoolTest, PrewarmsSixteenPerMeleeIdAndSixPerRangedIdInactive) {
  PoolWorld w;
  // Two melee ids with 16 copies and one ranged id with 6: 2 * 16 + 6 = 38.
  EXPECT_EQ(w.pool->gameObject().Children().size(), 38u);
  EXPECT_EQ(w.pool->MeleEnemies[0].size(), 16u);
  EXPECT_EQ(w.pool->MeleEnemies[3].size(), 16u);
  EXPECT_EQ(w.pool->RangeEnemies[1].size(), 6u);
  for (const auto& child : w.pool->gameObject().Children()) EXPECT_FALSE(child->activeSelf());
  // The lists are full after the first frame, but the game is told it is loaded only later, by
  // frame 66 at the latest.
  EXPECT_FALSE(w.game->isLoaded);
  w.eng.Frames(65);
  EXPECT_TRUE(w.game->isLoaded);
}

TEST(EnemyPoolTest, HandsOutTheFirstInactiveEnemyAtThePosition) {
  PoolWorld w;
  bool served = false;
  EnemyController* first = w.Melee(0, &served);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(served);
  EXPECT_EQ(first, w.pool->MeleEnemies[0][0].Get());
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->transform().position(), (engine::Vec3{1, 0, 2}));
  EnemyController* second = w.Melee(0);
  EXPECT_EQ(second, w.pool->MeleEnemies[0][1].Get());
  // Elements 0 and 2 onward are free now, so getting the first one back shows that the search
  // starts at the front instead of going on from the last hand-out.
  first->gameObject().SetActive(false);
  EXPECT_EQ(w.Melee(0), first);
  EXPECT_TRUE(w.pool->_isHadObject);
}

TEST(EnemyPoolTest, CopiesElementZeroOnlyWhenAllowedAndKeepsTheCopy) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "isCreateNew" : "no copies");
    PoolWorld w;
    w.pool->isCreateNew = allowed;
    // Takes every prewarmed copy and returns none, so the next request has to either copy or fail.
    for (int i = 0; i < 16; ++i) ASSERT_NE(w.Melee(0), nullptr);
    // Starts as the opposite of the expected answer, so a callback that never runs fails the
    // check.
    bool served = !allowed;
    EnemyController* extra = w.Melee(0, &served);
    EXPECT_EQ(served, allowed);
    // False even when a copy is served: the flag tells whether a free element was found, not
    // whether the request succeeded.
    EXPECT_FALSE(w.pool->_isHadObject);
    EXPECT_EQ(extra != nullptr, allowed);
    EXPECT_EQ(w.pool->MeleEnemies[0].size(), allowed ? 17u : 16u);
    if (!allowed) continue;
    EXPECT_TRUE(extra->gameObject().activeSelf());
    EXPECT_EQ(extra->gameObject().Parent(), &w.pool->gameObject());
    EXPECT_EQ(extra->transform().position(), (engine::Vec3{1, 0, 2}));
    // The other 16 are still out, so the copy is the one free element and must come back from the
    // list.
    extra->gameObject().SetActive(false);
    EXPECT_EQ(w.Melee(0), extra);
  }
}

TEST(EnemyPoolTest, AnIdOutsideTheLevelSetGetsNothingAndALogLine) {
  PoolWorld w;
  engine::LogCapture capture;
  // Starts true so that the refusal has to be reported by the callback, not just left unset.
  bool served = true;
  EXPECT_EQ(w.Melee(1, &served), nullptr);
  EXPECT_FALSE(served);
  EXPECT_TRUE(capture.Contains("no list for melee enemy id 1")) << capture.Text();
  EXPECT_EQ(w.pool->SpawRangeEnemy(0, {}, nullptr), nullptr);
  // Asked again, it still serves nothing but says so only once per id.
  const size_t logged = capture.Text().size();
  EXPECT_EQ(w.Melee(1), nullptr);
  EXPECT_EQ(capture.Text().size(), logged);
}

TEST(EnemyPoolTest, SpawEnemyStampsCycleAndDirectSpawnsKeepTheStamp) {
  PoolWorld w;
  // Sixty requests outrun the 16 prewarmed copies; without copying, the 17th would return null and
  // be dereferenced below.
  w.pool->isCreateNew = true;
  std::vector<int> stamps;
  for (int i = 0; i < 60; ++i) stamps.push_back(w.Melee(0)->updateController);
  EXPECT_EQ(stamps.front(), 2);
  // Request i gets stamp i + 2 up to 59 at index 57, then index 58 starts again at 1 and index 59
  // gets 2: a cycle of 59 values.
  EXPECT_EQ(stamps[57], 59);
  EXPECT_EQ(stamps[58], 1);
  EXPECT_EQ(stamps[59], 2);
  // The last stamp given out was 2. Neither direct spawn advances it, so both enemies carry that
  // same value.
  EXPECT_EQ(w.pool->SpawMeleEnemy(3, {}, nullptr)->updateController, 2);
  EXPECT_EQ(w.pool->SpawRangeEnemy(1, {}, nullptr)->updateController, 2);
}

TEST(EnemyControllerTest, DiesOnceAtOneHealthAndReturnsToThePool) {
  PoolWorld w;
  EnemyController* enemy = w.Melee(0);
  enemy->SetUpEnemy(2);
  EXPECT_EQ(enemy->enemyData->MaxHealth, 200);
  // 200 - 198 leaves 2 health, which is still alive.
  enemy->Beaten(198, false, false, -1, false);
  EXPECT_TRUE(enemy->gameObject().activeSelf());
  // One more point leaves 1 health, and that already counts as dead; the threshold is 1, not 0.
  enemy->Beaten(1, false, false, -1, false);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_EQ(w.game->killedEnemy, 1);
  // Neither a further hit nor a direct Die may count the same death twice.
  enemy->Beaten(50, false, false, -1, false);
  enemy->Die();
  EXPECT_EQ(w.game->killedEnemy, 1);
  // Reused, it keeps the stats of its first set-up and only refills its health.
  EnemyController* again = w.Melee(0);
  ASSERT_EQ(again, enemy);
  again->SetUpEnemy(5);
  EXPECT_EQ(again->enemyData->Health, 200);
  // With the last argument true, a hit of 0 damage kills at full health. The kill also shows that
  // reuse cleared the dead state, since a dead enemy's hits are not counted.
  again->Beaten(0, false, false, -1, true);
  EXPECT_EQ(w.game->killedEnemy, 2);
}

}  // namespace
}  // namespace battle_test
