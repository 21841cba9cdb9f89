// A rocket: launched nose up, it flies at a fixed speed and turns hard towards the point where its
// target stood at launch, and blows up on the ground, an obstacle, a wall or an enemy.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

class Rocket : public engine::Component {
 public:
  static constexpr float kLaunchSpeed = 40;
  static constexpr float kSpeed = 20;
  static constexpr float kTurnDegreesPerSecond = 900;
  static constexpr float kSeekDelay = 0.2f;

  float explosionDmg = 0;
  float radius = 0;
  engine::Ref<engine::Rigidbody> rb;
  bool isSpawnFx = false;
  bool isSeek = false;
  // The point it flies to, fixed at launch; set by SetFly.
  engine::Vec3 targetPos;
  bool isFlying = false;

  void Seek(float dmg, float blastRadius) {
    explosionDmg = dmg;
    radius = blastRadius;
    isSpawnFx = false;
  }
  void Seek() { isSeek = true; }
  // Launch: the target point, the launch speed along its facing, and seeking a moment later.
  void SetFly(engine::Vec3 target);

  void OnCreated() override;
  void OnFirstFrame() override { isSeek = true; }
  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContact(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContact(other); }

  static void Describe(engine::Fields<Rocket>& f) {}

 private:
  void OnContact(engine::Collider& other);
};
