// The heroine's health bar above her in a run: its fill is her health over her maximum, its
// colour runs from red when empty to green when full, and it faces the way the camera does.
#pragma once

#include "battle/heroine/PlayerData.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CameraRig.h"
#include "platform/ui/WorldDrawable.h"

class Billboard : public engine::WorldDrawable {
 public:
  engine::Ref<PlayerData> player;
  // The fill image's state: how much of the bar is full and in which colour.
  float healthBarFill = 1;
  engine::Color healthBarColor{0, 1, 0, 1};
  float lerpSpeed = 0;
  engine::Vec2 size{110, 12};

  // Fill = hp / maxHP (0 when there is no maximum), colour by the clamped fill.
  void HealthBarFiller(float hp, float maxHP);
  void ColorChanger(float health, float maxHealth);
  void ShowUIHP(bool isShow) { gameObject().SetActive(isShow); }
  static bool DisplayHealthPoint(float health, int pointNumber) { return health <= pointNumber * 10.0f; }

  void LateTick() override;
  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;

  static void Describe(engine::Fields<Billboard>& f) {
    WorldDrawable::Describe(f);
    f("player", &Billboard::player);
    f("size", &Billboard::size);
  }

 private:
  static float Ratio(float hp, float maxHP) { return maxHP > 0 ? hp / maxHP : 0.0f; }
  engine::Ref<engine::CameraRig> cam_;
};
