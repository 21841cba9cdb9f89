// A bullet of the heroine's gun or of a drone: it flies straight along its forward axis until it
// touches an enemy, an obstacle, a wall or the ground, or its flight time is up. A gun bullet rolls for a one-hit kill and
// a critical hit before handing its damage to the enemy; a drone bullet hands plain damage.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

class IBullet : public engine::Component {
 public:
  static constexpr int kShotgunKind = 2;
  // Spread of the shotgun's side bullets, in degrees: pooled bullets, and copies the pool makes
  // during the shot.
  static constexpr float kSpreadPooled = 10;
  static constexpr float kSpreadNew = 15;
  // Seconds of flight after which a bullet that met nothing returns to its pool.
  static constexpr float kLifeTime = 3;

  float speed = 20;
  float hitOffset = 0;
  engine::Ref<engine::Rigidbody> rb;
  float damage = 0;
  engine::Ref<engine::ParticleSystem> bullet;
  bool playerBullet = true;
  int id = -1;
  // 0 flies straight at the target; 1 and 2 are the shotgun's side bullets.
  int bulletID = 0;
  engine::Vec3 targetPos;
  // Flight left, in seconds of play.
  float lifeLeft = kLifeTime;

  // Faces the target on the ground plane, then turns a side bullet by the spread.
  void Aim(const engine::Transform* target, int bullet, bool fromPool = true);
  void SetBulletSize(engine::Vec3 size);
  void SetBulletID(int value) { id = value; }
  void CalculatePlayerDamage(engine::Collider& other);
  void Deactive();

  void OnCreated() override;
  void OnActivated() override;
  void PhysicsTick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContactEnter(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContactEnter(other); }

  static void Describe(engine::Fields<IBullet>& f) {
    f("speed", &IBullet::speed);
    f("hitOffset", &IBullet::hitOffset);
    f("bullet", &IBullet::bullet);
    f("playerBullet", &IBullet::playerBullet);
  }

 private:
  void OnContactEnter(engine::Collider& other);
};
