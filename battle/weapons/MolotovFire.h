// The fire a molotov leaves on the ground: for its burn time it hurts every enemy standing in
// it, once per physics step, and then goes out.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/SphereCollider.h"

class MolotovFire : public engine::Component {
 public:
  engine::Ref<engine::SphereCollider> sCollider;
  engine::Ref<engine::GameObject> molotovFireFx;
  float _damage = 0;

  // Damage per physics step, burn seconds, where it burns (a blast is seen there) and its radius.
  void Seek(float dmg, float time, engine::Vec3 at, float radius);
  void DisableFire() { gameObject().SetActive(false); }

  void OnCreated() override;
  // The first step inside counts as much as every later one.
  void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(engine::Collider& other) override;

  static void Describe(engine::Fields<MolotovFire>& f) { f("molotovFireFx", &MolotovFire::molotovFireFx); }
};
