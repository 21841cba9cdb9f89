#include "home/offers/LightRotate.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(LightRotate)

void LightRotate::Tick() {
  if (secondsPerTurn <= 0) return;
  // Counted in turns, so a long stay never loses precision; clockwise, as a dial turns.
  angle_ = std::fmod(angle_ + engine::Time::deltaTime() / secondsPerTurn, 1.0f);
  gameObject().transform().SetLocalEulerAngles({0, 0, -360.0f * angle_});
}
