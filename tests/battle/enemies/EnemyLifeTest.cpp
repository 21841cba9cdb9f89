// An enemy's hits and death: the death boundary at 1 health, one-hit kills, the stun rule, the
// order of the death's effects in each mode, and no second death for a dead enemy.
#include <gtest/gtest.h>

#include "battle/enemies/EnemyController.h"
#include "battle/run/OnGameManager.h"
#include "data/GlobalConfig.h"
#include "tests/battle/enemies/EnemyTestSupport.h"
#include "tests/equipment/WornGrades.h"

namespace enemy_test {
namespace {

struct HitCase {
  const char* name;
  const char* tpl;
  float health, damage;
  bool oneHit;
  bool dies;
  float healthAfter;
};

class EnemyHitTest : public testing::TestWithParam<HitCase> {};

// The kill counter is checked with the health, so a hit that only empties the bar without running
// the death would fail.
TEST_P(EnemyHitTest, DiesAtOneHealthOrLess) {
  const HitCase& c = GetParam();
  EnemyWorld w;
  EnemyController& e = w.Spawn(c.tpl, {0, 0, 6});
  // Set after the spawn, so the row's health replaces the template's.
  e.enemyData->Health = c.health;
  // The arguments are the damage, whether the hit is critical, whether it may stun, the hit's own
  // stun time (-1 for none) and whether it is a one-hit kill.
  e.Beaten(c.damage, false, false, -1, c.oneHit);
  EXPECT_EQ(e.isDead, c.dies);
  EXPECT_EQ(e.gameObject().activeSelf(), !c.dies);
  EXPECT_FLOAT_EQ(e.enemyData->Health, c.healthAfter);
  EXPECT_EQ(w.game->killedEnemy, c.dies ? 1 : 0);
}

// The limit is checked on the health left: 2 - 0.5 = 1.5 lives, while 1.5 - 0.5 = 1 dies. A dead
// enemy's health ends at 0, not at the 1 that was left or at 50 - 500. A mini boss ignores the
// one-hit flag and takes the plain 30, ending at 70.
INSTANTIATE_TEST_SUITE_P(
    Hits, EnemyHitTest,
    testing::Values(HitCase{"AboveOneLives", "Battle/Enemies/Melee0", 2, 0.5f, false, false, 1.5f},
                    HitCase{"ExactlyOneDies", "Battle/Enemies/Melee0", 1.5f, 0.5f, false, true, 0},
                    HitCase{"OverkillEndsAtZero", "Battle/Enemies/Melee0", 50, 500, false, true, 0},
                    HitCase{"ZeroDamageLeavesHealth", "Battle/Enemies/Melee0", 50, 0, false, false, 50},
                    HitCase{"OneHitKillsANormalEnemy", "Battle/Enemies/Melee0", 100, 1, true, true, 0},
                    HitCase{"OneHitOnAMiniBossIsAPlainHit", "Battle/Enemies/MiniBoss0", 100, 30, true, false, 70}),
    [](const testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

TEST(EnemyHitTest, HitsShowTheirNumberAndTheBarFromTheFirstHitOn) {
  EnemyWorld w;
  EnemyController& e = w.Spawn("Battle/Enemies/Melee0", {0, 0, 6});
  HpBar& bar = *e.enemyData->hpBar;
  EXPECT_FALSE(bar.gameObject().activeSelf()) << "a normal enemy's bar waits for its first hit";
  e.Beaten(0, false, false, -1, false);
  EXPECT_FALSE(bar.gameObject().activeSelf()) << "a hit of nothing shows nothing";
  e.Beaten(25, true, false, -1, false);
  EXPECT_TRUE(bar.gameObject().activeSelf());
  // The hit of nothing left the health full, so 25 of 100 is all that is gone.
  EXPECT_FLOAT_EQ(bar.Fill(), 0.75f);
  FloatingText* number = w.numbers->floatingTexts[0].Get();
  ASSERT_TRUE(number->gameObject().activeSelf());
  EXPECT_EQ(number->text, "25");
  EXPECT_TRUE(number->critical);
  EXPECT_TRUE(w.crits->CritsDamageEffects[0]->gameObject().activeSelf()) << "a critical hit bursts";

  EnemyController& boss = w.Spawn("Battle/Enemies/Boss0", {6, 0, 6});
  EXPECT_TRUE(boss.enemyData->hpBar->gameObject().activeSelf()) << "bosses show theirs from the start";
  GlobalConfig::Instance()->HPBarActive = false;
  EnemyController& other = w.Spawn("Battle/Enemies/Melee1", {-6, 0, 6});
  other.Beaten(10, false, false, -1, false);
  EXPECT_FALSE(other.enemyData->hpBar->gameObject().activeSelf()) << "the bar switch hides them all";
  // The switch sits in a shared config, so it is put back for whatever runs next.
  GlobalConfig::Instance()->HPBarActive = true;
}

struct StunCase {
  const char* name;
  const char* tpl;
  float normalStun, miniBossStun;  // equipped seconds
  bool canBeStunned;
  float stunTime;
  float stunnedFor;  // 0: not stunned
};

class StunRuleTest : public testing::TestWithParam<StunCase> {};

TEST_P(StunRuleTest, StunsForTheEquippedSecondsAboveOne) {
  const StunCase& c = GetParam();
  EnemyWorld w;
  // Both stun columns are worn at once, so a row shows which of them its enemy reads.
  equipment_test::WearGrades(IEquipment_TYPE::GUN, {{Grade_Attack_Type::StunEnemies, c.normalStun},
                                                    {Grade_Attack_Type::StunMiniBoss, c.miniBossStun}});
  EnemyController& e = w.Spawn(c.tpl, {0, 0, 8});
  e.Beaten(1, false, c.canBeStunned, c.stunTime, false);
  EXPECT_EQ(e.isStunned, c.stunnedFor > 0);
  // Rows without a stun end here; the checks below are about how a stun starts and ends.
  if (c.stunnedFor <= 0) return;
  EXPECT_FALSE(e.chasing);
  EXPECT_TRUE(e.stunedPartical->gameObject().activeSelf());
  // At 0.02 s a step, 50 steps make a second. A stun of 1.5 s is 75 steps, so it must still hold
  // at 73 and be over at 77.
  w.eng.Frames(static_cast<int>(c.stunnedFor * 50) - 2, 0.02f);
  EXPECT_TRUE(e.isStunned);
  w.eng.Frames(4, 0.02f);
  EXPECT_FALSE(e.isStunned);
  EXPECT_TRUE(e.chasing);
  EXPECT_FALSE(e.stunedPartical->gameObject().activeSelf());
}

// The equipped seconds and the hit's own time are added, and the sum must be above 1. Exactly 1
// does nothing, while 0.5 + 0.75 = 1.25 stuns for all of 1.25 s. A mini boss reads only its own
// column, so 1.5 in the normal one does not touch it, and a boss resists even 5 + 3.
INSTANTIATE_TEST_SUITE_P(
    Stuns, StunRuleTest,
    testing::Values(StunCase{"ExactlyOneSecondNeverStuns", "Battle/Enemies/Melee0", 1, 0, true, -1, 0},
                    StunCase{"BulletsUseTheEquippedTime", "Battle/Enemies/Melee0", 1.5f, 0, true, -1, 1.5f},
                    StunCase{"ASkillAddsItsOwnTime", "Battle/Enemies/Melee0", 0.5f, 0, true, 0.75f, 1.25f},
                    StunCase{"NotStunnableHits", "Battle/Enemies/Melee0", 3, 3, false, -1, 0},
                    StunCase{"MiniBossNeedsItsOwnColumn", "Battle/Enemies/MiniBoss0", 1.5f, 0, true, -1, 0},
                    StunCase{"MiniBossStunnedByItsColumn", "Battle/Enemies/MiniBoss0", 0, 2, true, -1, 2},
                    StunCase{"BossesAreNeverStunned", "Battle/Enemies/Boss0", 5, 5, true, 3, 0}),
    [](const testing::TestParamInfo<StunCase>& i) { return std::string(i.param.name); });

TEST(StunRuleTest, ASecondStunChangesNothingAndAnAttackPauseCannotEndOne) {
  EnemyWorld w;
  // Above the limit of 1, and long enough to outlast the attack pause by more than a second.
  equipment_test::WearGrades(IEquipment_TYPE::GUN, {{Grade_Attack_Type::StunEnemies, 2}});
  EnemyController& e = w.Spawn("Battle/Enemies/Melee0", {0, 0, 8});
  // Its attack pause (1 s) ends in the middle of the stun that follows.
  e.Attack();
  // Counted from the attack, the stun starts at 0.2 s and should end at 2.2 s.
  w.eng.Frames(10, 0.02f);
  e.Beaten(1, false, true, -1, false);
  ASSERT_TRUE(e.isStunned);
  w.eng.Frames(25, 0.02f);
  // This hit comes at 0.7 s and carries 3 s of its own. If it restarted or lengthened the stun,
  // the enemy would still be held at the last check.
  e.Beaten(1, false, true, 3, false);
  w.eng.Frames(30, 0.02f);
  // It is now 1.3 s, past the end of the pause at 1 s. A pause that set the enemy chasing without
  // looking at the stun would show here.
  EXPECT_TRUE(e.isStunned) << "the attack pause ended, the stun goes on";
  EXPECT_FALSE(e.chasing);
  EXPECT_EQ(e.agent->speed, 0);
  // These steps lead to 2.3 s, just after the first stun's end.
  w.eng.Frames(50, 0.02f);
  EXPECT_FALSE(e.isStunned) << "the first stun ends at its own time";
  EXPECT_TRUE(e.chasing);
}

TEST(EnemyDeathTest, ADeadEnemyIsNeverKilledTwice) {
  EnemyWorld w;
  EnemyController& e = w.Spawn("Battle/Enemies/Melee0", {0, 0, 6});
  // The user's total can already hold earlier kills, so it is compared as a difference.
  const int killedBefore = w.User().TotalEnemyKilled();
  e.Beaten(1000, false, false, -1, false);
  // A second bullet of the same step, a stale target, a one-hit roll and a direct call.
  e.Beaten(1000, false, false, -1, false);
  e.Beaten(1, false, false, -1, true);
  e.Die();
  EXPECT_EQ(w.game->killedEnemy, 1);
  // A repeated death would drop another seed, so one seed shows that the drop ran once as well.
  EXPECT_EQ(w.ActiveSeeds(), 1);
  EXPECT_EQ(w.User().TotalEnemyKilled(), killedBefore + 1);
  // An inactive enemy takes no hits at all.
  EnemyController& parked = w.Spawn("Battle/Enemies/Melee0", {3, 0, 6});
  parked.gameObject().SetActive(false);
  parked.Beaten(1000, false, false, -1, false);
  // Being inactive is enough to refuse the hit, even though this enemy never died.
  EXPECT_FALSE(parked.isDead);
  EXPECT_EQ(w.game->killedEnemy, 1);
}

// Says what a death brings in one kind of run: whether a seed drops, whether the room counts as
// cleared and whether the run is won.
struct DeathCase {
  const char* name;
  GAME_MODE run;
  const char* tpl;
  bool seed;
  bool roomCleared;
  bool won;
};

class DeathOrderTest : public testing::TestWithParam<DeathCase> {};

// Looks at the world when the run is won.
struct Watch : engine::Component, IGameSubscriber {
  // Must be set before the run can be won, because calling an empty std::function throws.
  std::function<void()> onWin;
  void GamePrepare() override {}
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override {}
  void GameCompleted() override { onWin(); }
};

// Gives the quest's progress, or -1 if the list has no quest with that id. The test then skips the
// check for it.
int Quest(QUESTTYPE type, const std::string& id) {
  for (const AchievementData& q : *GlobalConfig::Instance()->QuestList(type))
    if (q.AchievementID == id) return q.ProgressCurrent;
  return -1;
}

TEST_P(DeathOrderTest, CountsDropsClearsThenRecords) {
  const DeathCase& c = GetParam();
  EnemyWorld w;
  GameModeConfigs::Instance()->SetupCurrentMode(c.run);
  // Lowered first, so that finding it raised afterwards can only come from the death.
  w.game->_isClearedRoom = false;
  EnemyController& e = w.Spawn(c.tpl, {0, 0, 6});
  const int bosses = w.User().TotalBossDefeat(), kills = w.User().TotalEnemyKilled();
  const int week01 = Quest(QUESTTYPE::Weekly, "Week_01"), daily11 = Quest(QUESTTYPE::Daily, "Daily_11");
  // What the run's end sees: the kill counted, the seed dropped, the statistics not yet.
  struct Seen {
    bool called = false;
    int killed = 0, seeds = 0, bossesDefeated = 0;
    bool enemyActive = false;
  } seen;
  w.game->GameStart();
  auto& watch = engine::GameObject::Create("Watch").AddComponent<Watch>();
  watch.onWin = [&] {
    // The values are copied inside the callback, while Die is still running. Read after Die
    // returned, they could not show what came before the win and what after.
    seen = {true, w.game->killedEnemy, w.ActiveSeeds(), w.User().TotalBossDefeat(), e.gameObject().activeSelf()};
  };
  w.game->AddSubcriber(&watch);

  // Called directly, so no hit, number or health bar plays a part in the order.
  e.Die();
  EXPECT_EQ(w.game->killedEnemy, 1);
  EXPECT_EQ(w.ActiveSeeds(), c.seed ? 1 : 0);
  EXPECT_EQ(w.game->_isClearedRoom, c.roomCleared);
  EXPECT_EQ(seen.called, c.won);
  // Only a won run filled the snapshot; in the other rows it still holds its defaults.
  if (c.won) {
    EXPECT_EQ(seen.killed, 1);
    EXPECT_EQ(seen.seeds, 1);
    EXPECT_EQ(seen.bossesDefeated, bosses) << "statistics come after the win";
    // The enemy is switched off only after the win has been announced; the last line of the test
    // sees it gone.
    EXPECT_TRUE(seen.enemyActive);
  }
  const bool boss = e.mode() == EnemyMode::Boss;
  // A boss raises both totals, its own and the general one, and the modes that give no reward
  // still count it.
  EXPECT_EQ(w.User().TotalBossDefeat(), bosses + (boss ? 1 : 0));
  EXPECT_EQ(w.User().TotalEnemyKilled(), kills + 1);
  if (week01 >= 0) {
    EXPECT_EQ(Quest(QUESTTYPE::Weekly, "Week_01"), week01 + 1);
  }
  if (daily11 >= 0) {
    EXPECT_EQ(Quest(QUESTTYPE::Daily, "Daily_11"), daily11 + 1);
  }
  EXPECT_FALSE(e.gameObject().activeSelf());
}

// The same boss wins a campaign, only drops a seed in a challenge and drops nothing in the daily
// mode, so the mode decides and not the enemy alone. A mini boss in the campaign clears the room
// without ending the run.
INSTANTIATE_TEST_SUITE_P(
    Deaths, DeathOrderTest,
    testing::Values(DeathCase{"CampaignEnemy", GAME_MODE::Campaign, "Battle/Enemies/Melee0", true, false, false},
                    DeathCase{"CampaignMiniBossClearsTheRoom", GAME_MODE::Campaign, "Battle/Enemies/MiniBoss0", true,
                              true, false},
                    DeathCase{"CampaignBossWins", GAME_MODE::Campaign, "Battle/Enemies/Boss0", true, false, true},
                    DeathCase{"ChallengeBossOnlyDrops", GAME_MODE::Challenge, "Battle/Enemies/Boss0", true, false,
                              false},
                    DeathCase{"DailyBossDropsNothing", GAME_MODE::Daily, "Battle/Enemies/Boss0", false, false, false}),
    [](const testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace enemy_test
