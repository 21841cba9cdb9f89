// A mine laid at the heroine's feet: the first enemy to touch it sets it off; it returns to its
// pool, leaves a blast and tells the mine skill that a place is free.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class ExplosiveMine : public engine::Component {
 public:
  std::function<void()> callback;
  float damg = 0;
  float radius = 0;

  void Setup(float dmg, float blastRadius, std::function<void()> call) {
    damg = dmg;
    radius = blastRadius;
    callback = std::move(call);
  }

  void OnCreated() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::Fields<ExplosiveMine>& f) {}
};
