// A mine laid at the heroine's feet: its blast and what to call when it has gone off.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class ExplosiveMine : public engine::Component {
 public:
  std::function<void()> callback;
  float damg = 0;
  float radius = 0;

  static void Describe(engine::Fields<ExplosiveMine>& f) {}
};
