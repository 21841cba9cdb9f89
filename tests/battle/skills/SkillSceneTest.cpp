// Every attack skill at its top level in the first level's own content: each one, picked in a
// run, shows itself among the enemies within a few seconds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "battle/enemies/EnemyController.h"
#include "battle/heroine/Player.h"
#include "battle/pools/DroneBulletPooling.h"
#include "battle/pools/DroneSBulletPooling.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/pools/ExplosiveMinePooling.h"
#include "battle/pools/LightningExplosionPooling.h"
#include "battle/pools/MolotovFirePooling.h"
#include "battle/pools/NadePooling.h"
#include "battle/pools/RocketPooling.h"
#include "battle/skills/attack/BioShield.h"
#include "battle/skills/attack/DecoyObject.h"
#include "battle/skills/attack/ExplosiveMineSkill.h"
#include "battle/skills/SkillSelctionManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Screen.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

// Plays one run in the loaded level and checks that each listed skill effect turns up at least
// once. The test prepares and starts the game, raises the attack cards, sets four sturdy enemies
// around the heroine, then steps the engine while polling one check per effect. Most checks go
// through AnyActive, which looks for a live, active object in a pool's list; the decoy and shield
// are read directly. The run must be prepared and started before the player and the card list are
// used.
template <class T>
bool AnyActive(const std::vector<engine::Ref<T>>& list) {
  for (const auto& e : list)
    if (e && e->gameObject().activeSelf()) return true;
  return false;
}

TEST(SkillSceneTest, EveryAttackSkillShowsItselfInTheLevel) {
  battle_test::BattleWorld w;
  engine::LogCapture capture;
  ASSERT_NO_FATAL_FAILURE(battle_test::LoadLevelOnHeadlessScreen());
  w.eng.Frames(2);
  OnGameManager* game = OnGameManager::Instance();
  game->GamePrepare();
  w.eng.Frames(2);
  game->GameStart();
  w.eng.Frames(1);
  Player& hero = *Player::Instance();
  // The heroine must last through the whole watch with enemies close by, so damage may not end the
  // run.
  hero.playerData->attributes.immortal = true;
  SkillSelctionManager& draft = *SkillSelctionManager::Instance();
  // Levels are raised until the card itself reports its top, so no level count is fixed here. The
  // base skill is left as the run set it.
  for (const auto& row : draft.listSkillCard)
    if (row.skillCard->IsAttack() && row.skillCard != draft.baseSkill)
      while (!row.skillCard->IsTopLevel()) row.skillCard->LevelUp();
  // The first mine would come ten seconds after the pick; the scene need not wait for it.
  engine::FindObjectOfType<ExplosiveMineSkill>()->nextTimeToAttack = 0;
  // The four enemies stand in a row 6 units along z from her starting point, at x offsets -6, -2,
  // 2 and 6.
  const engine::Vec3 at = hero.transform().position();
  for (int i = 0; i < 4; ++i) {
    EnemyController* e = EnemiesPooling::Instance()->SpawEnemy(true, 0, at + engine::Vec3{-6.0f + 4 * i, 0, 6}, nullptr);
    ASSERT_NE(e, nullptr);
    e->SetUpEnemy(1);
    e->isCanPlayerDetect = true;
    // A million health keeps the targets standing under top-level skills. It is set after
    // SetUpEnemy so that the setup cannot replace it.
    e->enemyData->MaxHealth = e->enemyData->Health = 1e6f;
  }

  // The checks look up their pool or object at each call, so they see the state of the current
  // frame.
  const std::map<std::string, std::function<bool()>> shows = {
      {"grenade", [] { return AnyActive(NadePooling::Instance()->nades); }},
      {"rocket", [] { return AnyActive(RocketPooling::Instance()->rockets); }},
      {"lightning", [] { return AnyActive(LightningExplosionPooling::Instance()->lightningExplosion); }},
      {"molotov fire", [] { return AnyActive(MolotovFirePooling::Instance()->molotovFires); }},
      {"mine", [] { return AnyActive(ExplosiveMinePooling::Instance()->GetMines()); }},
      {"drone bullet", [] { return AnyActive(DroneBulletPooling::Instance()->droneBullets); }},
      {"drone shell", [] { return AnyActive(DroneSBulletPooling::Instance()->rockets); }},
      {"decoy", [] { return DecoyObject::Instance()->isSpawned; }},
      {"shield", [] { return engine::FindObjectOfType<BioShield>()->ShieldObj->activeSelf(); }},
  };
  std::map<std::string, bool> seen;
  // With SKILL_SCENE_SHOTS set to a folder, a few moments are saved there to look at.
  const char* shots = std::getenv("SKILL_SCENE_SHOTS");
  for (int frame = 0; frame < 60 * 6; ++frame) {
    // The shot is requested before the frame is stepped. With 360 frames this gives six files,
    // skills0.png to skills300.png.
    if (shots && frame % 60 == 0)
      engine::Screen::Of().RequestScreenshot(std::string(shots) + "/skills" + std::to_string(frame) + ".png");
    w.eng.Frames(1);
    // A hit is kept for good, because an effect may be active for just a few frames. Once seen,
    // its check is no longer called.
    for (const auto& [name, shown] : shows) seen[name] = seen[name] || shown();
  }
  for (const auto& [name, shown] : shows) EXPECT_TRUE(seen[name]) << name;
  // "rror" matches both "Error" and "error". The capture began before the level was loaded, so
  // messages from loading count too.
  EXPECT_FALSE(capture.Contains("rror")) << capture.Text();
}

}  // namespace
