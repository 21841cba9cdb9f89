// A thrown molotov bottle; its flight and the fire it leaves belong to the molotov skill.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class Molotov : public engine::Component {
 public:
  static void Describe(engine::Fields<Molotov>& f) {}
};
