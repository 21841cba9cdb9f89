// The heroine's life in a run: set-up from the equipment totals, invulnerability windows, death
// and revive, the low-health and hurt feedback, regeneration, heals and in-run levels.
#include <gtest/gtest.h>

#include <vector>

#include "battle/heroine/HealingGameplayButton.h"
#include "battle/skills/SkillSelctionManager.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "platform/engine/Engine.h"
#include "tests/battle/heroine/HeroTestSupport.h"
#include "tests/equipment/WornGrades.h"

namespace hero_test {
namespace {

// Plays the heroine through real runs: grades are worn first, StartRun fills her record from them,
// and hits, heals and drops then act on that record while frames pass. Most waits are counted in
// steps of 0.05 s and end just before or just after a timer is due, so both sides of its limit are
// checked. A starter heroine has 300 health and 30 damage, which most of the numbers build on. The
// HUD, healing button and skill panel exist only in the tests that create them.
constexpr float kStep = 0.05f;

TEST(HeroineSetupTest, FillsTheRecordFromTheEquipmentTotals) {
  HeroWorld w;
  using K = IEquipment_TYPE;
  using D = Grade_Def_Type;
  equipment_test::WearGrades(K::ARMOR, {{D::AddArmor, 4}, {D::ReduceEnemyDamage, 10}});
  equipment_test::WearGrades(K::BELT, {{D::ImmortalTime, 2.5f}, {D::ReduceMiniBossDamage, 20}, {D::TotalHP, 10}});
  equipment_test::WearGrades(K::SHOE, {{D::Healing, 1.5f}, {D::ReduceBossDamage, 30}, {D::PlayerSpeed, 10}});
  equipment_test::WearGrades(K::GUN, {{Grade_Attack_Type::Damage, 50}});
  // The evolution index set below is 1, which takes in this single entry and its 15 % speed.
  GlobalConfig::Instance()->specialEvoData.data = {{SpecialEvoIdentity::IncreasePlayerSpeed, 15, "", "", 0, 0}};
  w.User().SetPlayerSpecialEvoIndex(1);
  const EquipmentManager* equipment = EquipmentManager::Instance();
  // The totals are cut to whole numbers, as the record is expected to hold them.
  const int atk = static_cast<int>(equipment->TotalAttackByEquipment());
  const int hp = static_cast<int>(equipment->TotalHPByEquipment());
  EXPECT_GT(atk, 30);   // above a new player's, who wears only the first gun
  EXPECT_GT(hp, 300);
  GamePanel& hud = w.Hud();
  // The bar starts half full, so the 0 checked later shows that set-up cleared it.
  hud.playerExpBar->SetFillAmount(0.5f);
  w.StartRun();
  w.eng.Frames(10);
  EXPECT_EQ(w.User().PlayerATK(), atk);
  EXPECT_EQ(w.User().PlayerHP(), hp);
  const IAttributes& a = w.Attr();
  EXPECT_EQ(a.Damage, atk);
  EXPECT_EQ(a.Health, hp);
  EXPECT_EQ(a.MaxHealth, hp);
  EXPECT_EQ(a.Armor, 4);
  EXPECT_EQ(a.immortalTime, 3);  // whole seconds of the grades, plus the base second
  EXPECT_FLOAT_EQ(a.healingPerSecond, 1.5f);
  EXPECT_NEAR(a.reduceBeatenPercent.x, 10, 1e-4);
  EXPECT_NEAR(a.reduceBeatenPercent.y, 20, 1e-4);
  EXPECT_NEAR(a.reduceBeatenPercent.z, 30, 1e-4);
  // The shoes' 10 % and the evolution's 15 % are added before they multiply: 4 x 1.25 = 5, not 4 x
  // 1.1 x 1.15.
  EXPECT_FLOAT_EQ(w.hero->playerMovement->moveSpeed, 4 * 1.25f);
  EXPECT_EQ(w.Data().nextLvRequire, 200);
  EXPECT_EQ(hud.txtPlayerLv->text, "Lv.1");
  EXPECT_FLOAT_EQ(hud.playerExpBar->fillAmount, 0) << "no experience yet";
  EXPECT_EQ(w.Data().ExpLoot, 10);
  ASSERT_TRUE(w.Data().weaponPlayer);
  EXPECT_TRUE(w.Data().weaponPlayer->gameObject().activeSelf());
  EXPECT_TRUE(w.hero->isLive);
}

TEST(HeroineSetupTest, ANewPlayerHasTheStarterKit) {
  HeroWorld w;
  w.StartRun();
  EXPECT_EQ(w.Attr().Damage, 30);
  EXPECT_EQ(w.Attr().MaxHealth, 300);
  EXPECT_EQ(w.Attr().Armor, 0);
  // With no grades worn, only the base second of invulnerability is left.
  EXPECT_EQ(w.Attr().immortalTime, 1);
}

TEST(HeroineHitTest, LandedHitStartsAOneSecondWindow) {
  HeroWorld w;
  GamePanel& hud = w.Hud();
  w.StartRun();
  w.hero->Beaten(EnemyMode::Normal, 20);
  EXPECT_EQ(w.Attr().Health, 280);
  EXPECT_TRUE(w.Attr().immortal);
  EXPECT_TRUE(hud.hurtWarning->activeSelf());
  w.hero->Beaten(EnemyMode::Normal, 20);
  EXPECT_EQ(w.Attr().Health, 280);  // ignored inside the window
  // 18 frames are 0.9 s, still inside the window; 4 more make 1.1 s.
  w.eng.Frames(18, kStep);
  EXPECT_TRUE(w.Attr().immortal);
  w.eng.Frames(4, kStep);
  EXPECT_FALSE(w.Attr().immortal);
  EXPECT_FALSE(hud.hurtWarning->activeSelf());
  EXPECT_EQ(w.TimesShown(hud.hurtWarning), 1) << "the ignored hit showed nothing";
  w.hero->Beaten(EnemyMode::Normal, 20);
  EXPECT_EQ(w.Attr().Health, 260);
}

TEST(HeroineHitTest, LowHealthOffersTheHealingButton) {
  HeroWorld w;
  HealingGameplayButton& offer = engine::GameObject::Create("Heal").AddComponent<HealingGameplayButton>();
  w.StartRun();
  w.hero->Beaten(EnemyMode::Normal, 200);
  EXPECT_FALSE(offer.isShowing);
  // The first hit leaves 100 of 300, about 33 %, so nothing is offered yet. These 1.25 s let its
  // window run out, or the second hit would be ignored.
  w.eng.Frames(25, kStep);
  w.hero->Beaten(EnemyMode::Normal, 11);  // 100 - 11 = 89 of 300 is below 30 %
  EXPECT_TRUE(offer.isShowing);
}

// No HUD is created here, so there is no panel to offer a revive and the game is over at once.
TEST(HeroineDeathTest, WithoutARevivePanelDeathEndsTheRun) {
  HeroWorld w;
  w.StartRun();
  w.hero->Beaten(EnemyMode::Boss, 1000);
  EXPECT_EQ(w.Attr().Health, 0);
  EXPECT_FALSE(w.hero->isLive);
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_OVER);
  EXPECT_TRUE(w.hero->GetComponent<engine::BoxCollider>()->isTrigger);
}

TEST(HeroineDeathTest, HitsAfterDeathOfferNoSecondRevive) {
  HeroWorld w;
  GamePanel& hud = w.Hud();
  w.StartRun();
  hud.revivalTimesAllowed = 2;
  w.hero->Beaten(EnemyMode::Normal, 1000);
  EXPECT_TRUE(hud.defeatPanel->activeSelf()) << "the revive offer begins";
  // 1.5 s outlast the hurt window, so it is her being dead, not invulnerability, that stops the
  // second hit. Another offer would have used up the second allowed revive.
  w.eng.Frames(30, kStep);
  w.hero->Beaten(EnemyMode::Normal, 1000);
  w.eng.Frames(30, kStep);
  EXPECT_EQ(w.TimesShown(hud.defeatPanel), 1);
  EXPECT_EQ(hud.revivalTimesAllowed, 1);
}

TEST(HeroineDeathTest, ReviveRestoresFullHealthAndFourSecondsOfCover) {
  HeroWorld w;
  w.StartRun();
  w.hero->Beaten(EnemyMode::Normal, 1000);
  // The revive offer holds the game still, then she comes back.
  engine::Time::SetTimeScale(0);
  w.eng.Frames(10, kStep);
  engine::Time::SetTimeScale(1);
  // The maximum is raised while she is down, so the revive has to fill her to the new one: 300 +
  // 10 % = 330.
  w.Data().IncreaseMaxHealthInPercentage(10);
  w.hero->GameRevival();
  EXPECT_TRUE(w.hero->isLive);
  EXPECT_FLOAT_EQ(w.Attr().Health, 330);
  // The death hit's shorter window ends inside the revive's and must not end it.
  w.eng.Frames(78, kStep);
  EXPECT_TRUE(w.Attr().immortal);
  w.eng.Frames(4, kStep);
  EXPECT_FALSE(w.Attr().immortal);
}

TEST(HeroineHealTest, RegenerationNeverPassesTheMaximum) {
  HeroWorld w;
  equipment_test::WearGrades(IEquipment_TYPE::SHOE, {{Grade_Def_Type::Healing, 60}});
  w.StartRun();
  const float max = w.Attr().MaxHealth;  // the worn shoes add to the starter 300
  EXPECT_GT(max, 300);
  w.Attr().Health = 100;
  // Half a second at 60 a second adds 30. The tolerance allows for the share given in single
  // frames.
  w.eng.Frames(10, kStep);
  EXPECT_NEAR(w.Attr().Health, 130, 0.5f);
  // Health is pushed above the maximum on purpose; the next frame's regeneration must bring it
  // back down.
  w.Attr().Health = max + 100;
  w.eng.Frames(1, kStep);
  EXPECT_EQ(w.Attr().Health, max);
}

TEST(HeroineHealTest, HealOverTimeGivesFiveTenthsOneSecondApart) {
  HeroWorld w;
  w.StartRun();
  w.Attr().Health = 10;
  w.hero->Healing();
  const struct {
    int frames;
    float health;
  } steps[] = {{9, 10}, {2, 40}, {20, 70}, {20, 100}, {20, 130}, {20, 160}, {20, 160}};
  for (const auto& s : steps) {
    w.eng.Frames(s.frames, kStep);
    SCOPED_TRACE(engine::Time::time());
    EXPECT_FLOAT_EQ(w.Attr().Health, s.health);
  }
}

TEST(HeroineLevelTest, TwentiethDropReachesLevelTwoAndDropsTheSurplus) {
  HeroWorld w;
  // The panel must exist before its Instance is read and before the level is gained.
  engine::Instantiate("Battle/SkillPanel");
  w.StartRun();
  SkillSelctionManager* draft = SkillSelctionManager::Instance();
  for (int i = 0; i < 19; ++i) w.Data().UpdateExp();
  EXPECT_EQ(w.Data().currentLevel, 1);
  EXPECT_EQ(w.Data().currentExp, 190);
  w.Data().UpdateExp();
  EXPECT_EQ(w.Data().currentLevel, 2);
  EXPECT_EQ(w.Data().currentExp, 0);
  EXPECT_EQ(w.Data().nextLvRequire, 500);
  // The draft opens with a delay: still closed after 0.25 s, open by 0.35 s.
  w.eng.Frames(5, kStep);
  EXPECT_FALSE(draft->IsOpen());
  w.eng.Frames(2, kStep);
  EXPECT_TRUE(draft->IsOpen());
  // 600 against the 500 needed gives a single level, and the 100 left over are not carried on.
  w.Data().ExpLoot = 600;
  w.Data().UpdateExp();
  EXPECT_EQ(w.Data().currentLevel, 3);
  EXPECT_EQ(w.Data().currentExp, 0);
  EXPECT_EQ(w.Data().nextLvRequire, 700);
}

TEST(HeroineLevelTest, ExpLootTruncatesAndGoldPercentIsReplaced) {
  HeroWorld w;
  w.StartRun();
  // 10 raised by 15 % is 11.5, kept as 11. The 5.9 below is cut to 5 in the same way, for all
  // three enemy modes.
  w.Data().IncreaseExpLootInPercentage(15);
  EXPECT_EQ(w.Data().ExpLoot, 11);
  w.Data().IncreaseCoinInPercentage(10);
  // The second gold percentage takes the place of the first, so the result is 20, not 30.
  w.Data().IncreaseCoinInPercentage(20);
  EXPECT_EQ(w.Data().CoinPerCent, 20);
  w.Data().ReduceBeatenDamageInPercentage(5.9f);
  EXPECT_EQ(w.Attr().reduceBeatenPercent, (engine::Vec3{5, 5, 5}));
}

}  // namespace
}  // namespace hero_test
