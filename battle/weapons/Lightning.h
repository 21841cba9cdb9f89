// A lightning strike as its pool arms it: the blast it carries and its strike effect.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class Lightning : public engine::Component {
 public:
  float explosionDmg = 0;
  float radius = 0;
  bool isSpawnFx = false;
  engine::Ref<engine::GameObject> effectLightning;

  static void Describe(engine::Fields<Lightning>& f) { f("effectLightning", &Lightning::effectLightning); }
};
