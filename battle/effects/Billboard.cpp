/*
 * Turns health into a fill and a colour, keeps the bar facing the active camera after the frame's
 * ticks, and leaves the drawing to WorldBar.
 */
#include "battle/effects/Billboard.h"

#include <algorithm>

#include "battle/effects/WorldBar.h"
#include "battle/heroine/PlayerData.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(Billboard)

void Billboard::HealthBarFiller(float hp, float maxHP) {
  // The fill is stored unclamped; WorldBar clamps it when drawing.
  healthBarFill = Ratio(hp, maxHP);
  ColorChanger(hp, maxHP);
}

void Billboard::ColorChanger(float health, float maxHealth) {
  const float r = std::clamp(Ratio(health, maxHealth), 0.0f, 1.0f);
  // Red and green always add up to one: 30 of 120 health gives a ratio of 0.25 and the colour
  // {0.75, 0.25, 0, 1}.
  healthBarColor = {1 - r, r, 0, 1};
}

void Billboard::LateTick() {
  // Searches again when the camera is gone or switched off, so the bar follows a change of camera.
  if (!cam_ || !cam_->IsActiveAndEnabled())
    cam_ = engine::Ref<engine::CameraRig>(engine::FindObjectOfType<engine::CameraRig>());
  if (cam_) WorldBar::FaceCamera(transform(), cam_->transform().rotation());
}

void Billboard::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  WorldBar::Draw(renderer, camera, transform().position(), size, healthBarFill, healthBarColor);
}
