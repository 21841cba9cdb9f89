// An experience seed dropped by a dead enemy; its pull towards the heroine and its pickup
// belong to the experience drops.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class ExperienceSeed : public engine::Component {
 public:
  static void Describe(engine::Fields<ExperienceSeed>& f) {}
};
