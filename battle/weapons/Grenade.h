// A thrown grenade: it tumbles along its arc and blows up on the first ground, obstacle, wall or
// enemy it touches, with the damage and radius its pool gave it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

class Grenade : public engine::Component {
 public:
  // Blasts stand this high above the ground.
  static constexpr float kBlastHeight = 1;

  float rotationSpeed = 360;  // degrees per second of tumbling
  float explosionDmg = 0;
  float radius = 0;
  engine::Ref<engine::Rigidbody> rb;

  void Seek(float dmg, float blastRadius) {
    explosionDmg = dmg;
    radius = blastRadius;
  }

  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContact(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContact(other); }

  static void Describe(engine::Fields<Grenade>& f) { f("rotationSpeed", &Grenade::rotationSpeed); }

  // Turns a projectile's local angles by its forward vector times the speed, as thrown things spin.
  static void Spin(engine::Transform& t, float speed);

 private:
  void OnContact(engine::Collider& other);
};
