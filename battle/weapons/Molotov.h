// A thrown molotov bottle: it tumbles along its arc and, where it breaks on the ground, an
// obstacle or a wall, leaves a fire that burns enemies standing in it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

class Molotov : public engine::Component {
 public:
  // Seconds the broken bottle stays before it returns to its pool.
  static constexpr float kBreakTime = 0.2f;

  float rotationSpeed = 360;
  float molotovFireDmg = 0;
  engine::Ref<engine::Rigidbody> rb;
  float timeLife = 0;
  float _radius = 0;
  float _fireVfxRadius = 1;

  // The fire it will leave: damage per physics step, seconds, radius, flame effect scale.
  void Seek(float dmg, float fireTime, float fireRadius, float vfxScale);

  void OnCreated() override;
  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::Fields<Molotov>& f) { f("rotationSpeed", &Molotov::rotationSpeed); }
};
