/*
 * Turns a health value into the fill and colour of the bar, both through HealthRatio, and lines
 * the bar up with the camera in LateTick. The ratio itself has no upper limit; only the colour
 * clamps it, so 30 of 120 gives 0.25 and the colour (0.75, 0.25, 0, 1).
 */
#include "home/Billboard.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/CameraRig.h"

ENGINE_REGISTER_COMPONENT(Billboard)

float Billboard::HealthRatio(float health, float maxHealth) {
  // Written as a negated comparison so that a NaN maximum also ends here.
  if (!(maxHealth > 0) || !std::isfinite(health) || !std::isfinite(maxHealth)) return 0;
  return health / maxHealth;
}

engine::Color Billboard::HealthColor(float health, float maxHealth) {
  const float r = std::clamp(HealthRatio(health, maxHealth), 0.0f, 1.0f);
  return {1 - r, r, 0, 1};
}

void Billboard::HealthBarFiller(float hp, float maxHP) {
  if (engine::Image* bar = healthBar.Get()) bar->SetFillAmount(HealthRatio(hp, maxHP));
  ColorChanger(hp, maxHP);
}

void Billboard::ColorChanger(float health, float maxHealth) {
  if (engine::Image* bar = healthBar.Get()) bar->color = HealthColor(health, maxHealth);
}

void Billboard::LateTick() {
  if (!camera_) camera_ = engine::FindObjectOfType<engine::CameraRig>();
  engine::CameraRig* cam = camera_.Get();
  if (!cam) return;
  const engine::Transform& c = cam->transform();
  // Aims along the camera's forward, not at the camera, so the bar stays parallel to the view off
  // centre too.
  transform().LookAt(transform().position() + c.forward(), c.up());
}
