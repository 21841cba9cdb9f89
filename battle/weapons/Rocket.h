// A rocket as its pool arms it: the blast it carries and the point it flies to.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class Rocket : public engine::Component {
 public:
  float explosionDmg = 0;
  float radius = 0;
  bool isSpawnFx = false;
  engine::Vec3 targetPos;
  bool isFlying = false;

  void SetFly(engine::Vec3 target) {
    targetPos = target;
    isFlying = true;
  }

  static void Describe(engine::Fields<Rocket>& f) {}
};
