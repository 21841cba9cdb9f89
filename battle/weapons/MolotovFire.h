// The fire a molotov leaves on the ground, with its flame effect.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class MolotovFire : public engine::Component {
 public:
  engine::Ref<engine::GameObject> molotovFireFx;

  static void Describe(engine::Fields<MolotovFire>& f) { f("molotovFireFx", &MolotovFire::molotovFireFx); }
};
