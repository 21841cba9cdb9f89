// The strong drone's shell: it flies straight along its facing and blows up on the first enemy,
// obstacle, wall or ground it touches. A shell that meets nothing returns to its pool after a
// few seconds of flight, so misses never drain the pool.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

class BulletDroneS : public engine::Component {
 public:
  static constexpr float kLifeTime = 3;

  float damage = 0;
  float radius = 0;
  engine::Ref<engine::Rigidbody> rb;
  bool isSpawnFx = false;
  float speed = 20;
  // Flight left, in seconds.
  float lifeLeft = kLifeTime;

  void Seek(float dmg, float blastRadius) {
    damage = dmg;
    radius = blastRadius;
    isSpawnFx = false;
  }

  void OnCreated() override;
  void OnActivated() override { lifeLeft = kLifeTime; }
  void PhysicsTick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContact(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContact(other); }

  static void Describe(engine::Fields<BulletDroneS>& f) { f("speed", &BulletDroneS::speed); }

 private:
  void OnContact(engine::Collider& other);
};
