/*
 * Keeps an enemy's shown and full health as slider values and draws their ratio through WorldBar.
 * The first frame applies the global visibility setting and finds the camera that each late tick
 * then faces.
 */
#include "battle/effects/HpBar.h"

#include "battle/effects/WorldBar.h"
#include "data/GlobalConfig.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(HpBar)

void HpBar::SetMaxHealth(float health) {
  sliderMaxValue = health;
  // A new maximum also refills the bar, so a lower current health has to be set after this call.
  sliderValue = health;
}

void HpBar::ShowUIHpBar(bool isShow) { gameObject().SetActive(isShow); }

// The check avoids dividing by zero; 16 of 64 gives 0.25.
float HpBar::Fill() const { return sliderMaxValue > 0 ? sliderValue / sliderMaxValue : 0.0f; }

void HpBar::OnFirstFrame() {
  // With no GlobalConfig present the bar is shown.
  gameObject().SetActive(!GlobalConfig::HasInstance() || GlobalConfig::Instance()->HPBarActive);
  cam = engine::Ref<engine::CameraRig>(engine::FindObjectOfType<engine::CameraRig>());
}

void HpBar::LateTick() {
  if (cam) WorldBar::FaceCamera(transform(), cam->transform().rotation());
}

void HpBar::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  // This stops the drawing alone; the object stays active and keeps turning to the camera.
  if (!sliderShown) return;
  WorldBar::Draw(renderer, camera, transform().position(), size, Fill(), fillColor);
}
