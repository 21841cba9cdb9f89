// The decoy the radar skill drops: while it stands, enemies make for it instead of the heroine;
// it spins for its life time, then bursts, stunning the enemies around it, and a moment later
// stops drawing them. There is one per battle scene; it stays active between deployments.
#pragma once

#include "battle/heroine/IAttributes.h"
#include "battle/weapons/GrenadeExplosion.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class DecoyObject : public Tesk_Singleton<DecoyObject> {
 public:
  static constexpr float kHealth = 50;
  static constexpr float kSpinDegreesPerSecond = 100;
  static constexpr float kFadeAfterBurst = 0.2f;

  bool isSpawned = false;  // it stands and draws enemies
  engine::Ref<engine::GameObject> modelObj;
  engine::Ref<GrenadeExplosion> explosion;  // the burst
  IAttributes attributes;
  bool isStunBoss = false;
  float _stunTime = 3;
  float _lifeTime = 0;
  bool isExplosived = false;
  float timer = 0;
  engine::Ref<engine::GameObject> xoay;  // the spinning part

  void SetUp(float lifeTime, float radius, float stunTime, bool stunBoss);
  void Explosive();

  void OnCreated() override;
  void OnDestroyed() override;
  void Tick() override;

  static void Describe(engine::Fields<DecoyObject>& f) {
    f("modelObj", &DecoyObject::modelObj);
    f("explosion", &DecoyObject::explosion);
    f("xoay", &DecoyObject::xoay);
  }
};
