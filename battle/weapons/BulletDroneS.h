// The seeking bullet of the strong drone: its blast damage and radius once it is sent.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class BulletDroneS : public engine::Component {
 public:
  float damage = 0;
  float radius = 0;

  void Seek(float dmg, float blastRadius) {
    damage = dmg;
    radius = blastRadius;
  }

  static void Describe(engine::Fields<BulletDroneS>& f) {}
};
