// A ranged enemy's bullet: it flies straight along its forward axis for at most 2.5 s of play,
// hurts the heroine (always as a normal enemy's hit) or the escort, stops at walls, obstacles
// and the floor, and passes through enemies. While the heroine is down it hangs where it is.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

class EnemyBullet : public engine::Component {
 public:
  static constexpr float activeTimeAllowed = 2.5f;

  engine::Ref<engine::Rigidbody> rb;
  float speed = 1;
  float _angle = 1;
  // Life left, in seconds of play.
  float timer = activeTimeAllowed;
  float _damage = 0;

  void SetUp(float damage, float angle);

  void OnCreated() override;
  void PhysicsTick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContactEnter(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContactEnter(other); }

  static void Describe(engine::Fields<EnemyBullet>& f) { f("speed", &EnemyBullet::speed); }

 private:
  void OnContactEnter(engine::Collider& other);
};
