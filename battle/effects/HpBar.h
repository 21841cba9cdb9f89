// The health bar that floats above an enemy: the enemy fills it at set-up and on hits; it always
// has the main camera's orientation, and it is drawn as a short red bar above its point.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CameraRig.h"
#include "platform/ui/WorldDrawable.h"

// The base of the fighters' floating bars; it carries nothing of its own.
class HearthBar : public engine::WorldDrawable {};

class HpBar : public HearthBar {
 public:
  engine::Ref<engine::CameraRig> cam;
  // The slider: the health shown, the full health, and whether its part of the bar is shown.
  float sliderValue = 0;
  float sliderMaxValue = 1;
  bool sliderShown = true;
  engine::Vec2 size{64, 8};
  engine::Color fillColor{0.93f, 0.22f, 0.2f, 1};

  void SetMaxHealth(float health);
  void SetHealth(float health) { sliderValue = health; }
  void ShowUIHpBar(bool isShow);
  void DisableSlider() { sliderShown = false; }
  // Shown health over full health; 0 for a bar without a maximum.
  float Fill() const;

  void OnFirstFrame() override;
  void LateTick() override;
  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;

  static void Describe(engine::Fields<HpBar>& f) {
    WorldDrawable::Describe(f);
    f("size", &HpBar::size);
    f("fillColor", &HpBar::fillColor);
  }
};
