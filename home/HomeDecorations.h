// Small looping looks and the rewarded-video button component of the home templates.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/PopupUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// An image that shows one of its sprites and pulses to 1.8 times its size and back, forever.
class Anim2DControl : public engine::Component {
 public:
  static constexpr float kPulseScale = 1.8f;
  std::vector<std::string> sprites;
  int chooseSprite = 0;
  float duration = 1;

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Describe(engine::Fields<Anim2DControl>& f) {
    f("sprites", &Anim2DControl::sprites)("chooseSprite", &Anim2DControl::chooseSprite)("duration", &Anim2DControl::duration);
  }
};

// An offer button whose glow turns slowly while it is animated.
class ButtonPackUI : public engine::Component {
 public:
  engine::Ref<engine::Image> glowImg;
  engine::Ref<engine::Image> bonusImg;
  bool isAnimate = true;
  float speedRot = 30;  // degrees per second
  float durationScale = 0;

  void Tick() override;

  static void Describe(engine::Fields<ButtonPackUI>& f) {
    f("glowImg", &ButtonPackUI::glowImg)("bonusImg", &ButtonPackUI::bonusImg)("isAnimate", &ButtonPackUI::isAnimate)(
        "speedRot", &ButtonPackUI::speedRot)("durationScale", &ButtonPackUI::durationScale);
  }
};

// A rewarded-video button: its disabled look is hidden again every second while it is active.
class VideoButtonUI : public engine::Component {
 public:
  float checkingAdTimer = 1;
  engine::Ref<engine::Button> btnVideo;
  engine::Ref<engine::Button> btnDisable;
  std::string buttonname = "unlock_character";
  std::map<std::string, std::string> paramss;

  void OnCreated() override;
  void OnActivated() override { Count(); }
  void Tick() override { Count(); }
  void OnButtonDisableClicked();
  void CheckRewardAdAvalibale();

  static void Describe(engine::Fields<VideoButtonUI>& f) {
    f("btnVideo", &VideoButtonUI::btnVideo)("btnDisable", &VideoButtonUI::btnDisable)("buttonname", &VideoButtonUI::buttonname);
  }

 private:
  void Count();
};

// A popup type of the character screens with no behaviour of its own.
class UnlockCharacterPopup : public PopupUI<UnlockCharacterPopup> {
 public:
  static void Describe(engine::Fields<UnlockCharacterPopup>& f) { PopupUI::Describe(f); }
};
