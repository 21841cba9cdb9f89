// The heroine's world-space health bar: its fill follows her health, its colour runs from red
// (empty) to green (full), and it turns with the camera so it always reads flat on screen.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace engine {
class CameraRig;
}

class Billboard : public engine::Component {
 public:
  engine::Ref<engine::Image> healthBar;
  float lerpSpeed = 0;

  void LateTick() override;

  // Fill = hp / maxHP; a bar without a maximum shows empty.
  void HealthBarFiller(float hp, float maxHP);
  void ColorChanger(float health, float maxHealth);
  void ShowUIHP(bool isShow) { gameObject().SetActive(isShow); }
  static bool DisplayHealthPoint(float health, int pointNumber) { return health <= static_cast<float>(pointNumber) * 10; }
  // (1 - r, r, 0, 1) with r = health / maxHealth clamped to 0..1; red without a maximum.
  static engine::Color HealthColor(float health, float maxHealth);
  static float HealthRatio(float health, float maxHealth);

  static void Describe(engine::Fields<Billboard>& f) {
    f("healthBar", &Billboard::healthBar)("lerpSpeed", &Billboard::lerpSpeed);
  }

 private:
  engine::Ref<engine::CameraRig> camera_;
};
