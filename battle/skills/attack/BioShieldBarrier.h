// The bio shield's own effect: enemy bullets that reach it are stopped there.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class BioShieldBarrier : public engine::Component {
 public:
  // Bullets stopped since the shield went up.
  int stopped = 0;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::Fields<BioShieldBarrier>& f) {}
};
