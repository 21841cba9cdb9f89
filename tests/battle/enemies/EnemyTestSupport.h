// A battle world with a walkable floor, the heroine from her template, the game's enemy
// templates and the pools an enemy's death and hits reach (seeds, damage numbers, effects).
#pragma once

#include <string>

#include "battle/enemies/EnemyController.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/pools/CritDamageEffectPooling.h"
#include "battle/pools/EnemyBulletPooling.h"
#include "battle/pools/ExpObjPooling.h"
#include "battle/pools/FloatingDamageTextPooling.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshSurface.h"
#include "tests/battle/heroine/HeroTestSupport.h"

namespace enemy_test {

struct EnemyWorld : hero_test::HeroWorld {
  ExpObjPooling* seeds = nullptr;
  FloatingDamageTextPooling* numbers = nullptr;
  CritDamageEffectPooling* crits = nullptr;
  EnemyBulletPooling* enemyBullets = nullptr;

  explicit EnemyWorld(bool withHeroine = true) : HeroWorld(withHeroine) {
    EnemyLinks::Reset();
    seeds = &Pool<ExpObjPooling, ExperienceSeed>("Battle/Pool/ExpSeed", &ExpObjPooling::expObjs, 4);
    numbers = &Pool<FloatingDamageTextPooling, FloatingText>("Battle/Pool/FloatingText",
                                                             &FloatingDamageTextPooling::floatingTexts, 4);
    crits = &Pool<CritDamageEffectPooling, engine::ParticleSystem>("Battle/Pool/CritFx",
                                                                    &CritDamageEffectPooling::CritsDamageEffects, 2);
    enemyBullets = &Pool<EnemyBulletPooling, EnemyBullet>("Battle/Pool/EnemyBullet", &EnemyBulletPooling::Bullets, 4);
  }
  ~EnemyWorld() { EnemyLinks::Reset(); }

  // The floor's navigation mesh, built from whatever walls exist when it is called.
  void Floor(float size = 40) {
    auto& level = engine::GameObject::Create("Level");
    auto& surface = level.AddComponent<engine::NavMeshSurface>();
    surface.obstacleTags = {"Wall", "Obstacle"};
    surface.size = {size, 0, size};
    level.SetActive(false);
    level.SetActive(true);
  }

  // An enemy from its template at `at`, set up and made a target, as a spawner does.
  EnemyController& Spawn(const std::string& tpl, engine::Vec3 at, float multiplier = 1) {
    engine::GameObject* go = engine::Instantiate(tpl);
    EXPECT_NE(go, nullptr) << tpl;
    go->transform().SetPosition(at);
    go->SetActive(true);
    auto* enemy = go->GetComponent<EnemyController>();
    enemy->SetUpEnemy(multiplier);
    enemy->isCanPlayerDetect = true;
    return *enemy;
  }

  int ActiveSeeds() const {
    int n = 0;
    for (const auto& s : seeds->expObjs) n += s && s->gameObject().activeSelf();
    return n;
  }

  template <class P, class Item>
  P& Pool(const std::string& tpl, std::vector<engine::Ref<Item>> P::*list, int count) {
    auto& pool = engine::GameObject::Create(tpl).AddComponent<P>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* go = engine::Instantiate(tpl, &pool.transform());
      go->SetActive(false);
      (pool.*list).emplace_back(go->GetComponent<Item>());
    }
    return pool;
  }
};

}  // namespace enemy_test
