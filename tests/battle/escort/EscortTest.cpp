// The escort level: the companion's guards counted with the run, her freeing, her follow cycles
// and walk to the gate (also across a pause), and her hurt window.
#include <gtest/gtest.h>

#include "battle/enemies/EnemyController.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/escort/HandleGirl.h"
#include "battle/escort/HotGirl.h"
#include "battle/heroine/HeroineLinks.h"
#include "battle/heroine/Player.h"
#include "battle/run/BattleLinks.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestContent.h"

namespace {

class EscortTest : public testing::Test {
 protected:
  void SetUp() override {
    BattleLinks::Reset();
    HeroineLinks::Reset();
    EnemyLinks::Reset();
    GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Campaign);
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadScene("00_01", &error)) << error;
    eng.Frames(2);
    game = OnGameManager::Instance();
    girl = HotGirl::Instance();
    game->GamePrepare();
    eng.Frames(3);
  }
  void TearDown() override {
    BattleLinks::Reset();
    HeroineLinks::Reset();
    EnemyLinks::Reset();
  }
  int Guards() {
    int n = 0;
    for (EnemyController* e : engine::FindObjectsOfType<EnemyController>())
      if (engine::Vec3::Distance(e->transform().position(), girl->handleGirl->transform().position()) < 4) ++n;
    return n;
  }
  // The run under way and the companion freed. The room's enemies may not end it while a case
  // waits out her rests: the heroine shrugs off their hits.
  void Free() {
    girl->handleGirl->Setup();
    game->GameStart();
    Player::Instance()->playerData->StartImmortal(60);
  }

  testing_support::TestEngine eng{true};
  OnGameManager* game = nullptr;
  HotGirl* girl = nullptr;
};

TEST_F(EscortTest, TheGuardsStandAtTheSpotAndCountWithTheRun) {
  EXPECT_TRUE(game->isHotGirlMode);
  EXPECT_EQ(Guards(), 3);
  // The set-up's fresh count is made before they come, so they are in it.
  EXPECT_GE(game->totalEnemy, 3);
  EXPECT_FALSE(girl->isActive);
  EXPECT_FALSE(girl->agent->IsActiveAndEnabled()) << "captive, she stands still";
}

TEST_F(EscortTest, FreeingHappensOnceAndTheSpotGoes) {
  Free();
  EXPECT_TRUE(girl->isActive);
  EXPECT_FALSE(girl->handleGirl->gameObject().activeSelf());
  EXPECT_FALSE(girl->chainGo->activeSelf());
  EXPECT_TRUE(girl->agent->IsActiveAndEnabled());
}

TEST_F(EscortTest, SheFollowsInCyclesOfWalkAndRest) {
  Free();
  eng.Frames(2);
  EXPECT_TRUE(girl->isMoving);
  EXPECT_FLOAT_EQ(girl->agent->speed, HotGirl::kSpeed);
  // Put her next to the heroine: she rests 2 s, even once the heroine has gone on, then follows.
  engine::Transform& hero = Player::Instance()->transform();
  girl->agent->Warp(hero.position() + engine::Vec3{1, 0, 0});
  eng.Frames(2);
  EXPECT_FALSE(girl->isMoving);
  hero.SetPosition(hero.position() + engine::Vec3{0, 0, 8});
  eng.Frames(100);
  EXPECT_FALSE(girl->isMoving) << "still resting";
  EXPECT_FLOAT_EQ(girl->agent->speed, 0);
  eng.Frames(25);
  EXPECT_TRUE(girl->isMoving);
  EXPECT_FLOAT_EQ(girl->agent->speed, HotGirl::kSpeed);
}

TEST_F(EscortTest, APauseOnTheWayToTheGateDoesNotStrandHer) {
  Free();
  eng.Frames(2);
  girl->SetMovingToGate();
  ASSERT_TRUE(girl->isMovingToGate);
  game->GamePause();
  eng.Frames(2);
  EXPECT_FLOAT_EQ(girl->agent->speed, 0);
  game->GameResume();
  eng.Frames(2);
  EXPECT_FLOAT_EQ(girl->agent->speed, HotGirl::kSpeed) << "she walks on to the door";
  EXPECT_TRUE(girl->isMovingToGate);
  BattleLinks::hotGirlStartNewRun();  // the next room opens
  EXPECT_FALSE(girl->isMovingToGate);
}

TEST_F(EscortTest, HitsWithinTwoSecondsMakeOneHurtWindow) {
  Free();
  for (int i = 0; i < 10; ++i) {
    EnemyLinks::companionBeaten(10);
    EXPECT_TRUE(girl->immortal);
    eng.Frames(6);
  }
  // The window ends 2 s after the first hit: the later ones did not start or stretch it.
  eng.Frames(66);
  EXPECT_FALSE(girl->immortal);
  EXPECT_FALSE(girl->iconHelp->activeSelf());
  EnemyLinks::companionBeaten(10);
  EXPECT_TRUE(girl->immortal) << "a hit after the window starts another";
}

TEST_F(EscortTest, ABossMarkerCloserThanThreeUnitsMakesHerFollow) {
  Free();
  eng.Frames(2);
  girl->isMoving = false;
  const engine::Vec3 at = girl->transform().position();
  EnemyLinks::companionAvoidBossSkill(at + engine::Vec3{3, 0, 0});
  EXPECT_FALSE(girl->isMoving);
  EnemyLinks::companionAvoidBossSkill(at + engine::Vec3{2.9f, 0, 0});
  EXPECT_TRUE(girl->isMoving);
}

}  // namespace
