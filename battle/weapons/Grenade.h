// A thrown grenade as its pool arms it: the blast it carries; its flight is a simulated body.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class Grenade : public engine::Component {
 public:
  float explosionDmg = 0;
  float radius = 0;

  static void Describe(engine::Fields<Grenade>& f) {}
};
