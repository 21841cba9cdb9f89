/*
 * Does all its work in Tick and stays put while no target is set.
 */
#include "battle/escort/PetFollow.h"

#include <algorithm>

#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(PetFollow)

void PetFollow::Tick() {
  if (!targetTransfrom) return;
  const engine::Vec3 p = transform().position();
  const engine::Vec3 q = targetTransfrom->transform().position() + offsetTf;
  // The clamp prevents overshooting: at timeFollow 5, a 0.3 s frame gives 1.5, cut to 1.
  const float share = std::clamp(engine::Time::deltaTime() * timeFollow, 0.0f, 1.0f);
  transform().SetPosition(p + (q - p) * share);
}
