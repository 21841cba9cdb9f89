// A battle world with the heroine made from her template, enemies from theirs, and a bullet
// pool, so her rules run against the real physics and content.
#pragma once

#include <string>

#include "battle/enemies/EnemyController.h"
#include "battle/heroine/HeroineLinks.h"
#include "battle/heroine/Player.h"
#include "battle/pools/PlayerBulletPooling.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "tests/battle/BattleTestSupport.h"

namespace hero_test {

struct HeroWorld : battle_test::BattleWorld {
  Player* hero = nullptr;

  explicit HeroWorld(bool withHeroine = true) {
    HeroineLinks::Reset();
    if (!withHeroine) return;
    engine::GameObject* go = engine::Instantiate("Battle/Heroine");
    EXPECT_NE(go, nullptr);
    hero = go ? go->GetComponent<Player>() : nullptr;
  }
  ~HeroWorld() { HeroineLinks::Reset(); }

  PlayerData& Data() { return *hero->playerData; }
  IAttributes& Attr() { return hero->playerData->attributes; }

  // Prepared and started, as a tap would start the run.
  void StartRun() {
    eng.Frames(1);
    game->GamePrepare();
    eng.Frames(2);
    game->GameStart();
    eng.Frames(1);
  }

  PlayerBulletPooling& Bullets(int amount = 6) {
    auto& pool = engine::GameObject::Create("PlayerBulletPooling").AddComponent<PlayerBulletPooling>();
    pool.bulletsToSpawn = {"Battle/Pool/PlayerBullet", "Battle/Pool/PlayerBullet", "Battle/Pool/PlayerBullet"};
    pool.startBulletAmount = amount;
    return pool;
  }

  EnemyController& Enemy(engine::Vec3 at, const std::string& tpl = "Battle/Enemies/Melee0") {
    engine::GameObject* go = engine::Instantiate(tpl);
    go->transform().SetPosition(at);
    go->SetActive(true);
    auto* enemy = go->GetComponent<EnemyController>();
    enemy->SetUpEnemy(1);
    enemy->isCanPlayerDetect = true;
    return *enemy;
  }

  engine::GameObject& Wall(engine::Vec3 at, engine::Vec3 size) {
    auto& go = engine::GameObject::Create("Wall");
    go.SetTag("Wall");
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider>().size = size;
    return go;
  }
};

}  // namespace hero_test
