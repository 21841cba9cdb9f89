// Eases its object after a target: each frame it covers the share timeFollow x frame time of
// the way to the target's position plus an offset.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class PetFollow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> targetTransfrom;
  float timeFollow = 5;
  engine::Vec3 offsetTf;

  void Tick() override;

  static void Describe(engine::Fields<PetFollow>& f) {
    f("targetTransfrom", &PetFollow::targetTransfrom)("timeFollow", &PetFollow::timeFollow)("offsetTf", &PetFollow::offsetTf);
  }
};
