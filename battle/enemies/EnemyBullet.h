// An enemy's bullet as its pool arms it: the damage it carries and how long it flies.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class EnemyBullet : public engine::Component {
 public:
  static constexpr float kLifeTime = 2.5f;
  float damage = 0;
  float lifeTime = 0;

  void SetUp(float Atk, float multiplier) {
    damage = Atk * multiplier;
    lifeTime = kLifeTime;
  }

  static void Describe(engine::Fields<EnemyBullet>& f) {}
};
