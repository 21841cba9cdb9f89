// The in-run healing offer: a button that grows in and a pulsing red tint over the screen; a tap
// pauses the run for a rewarded video, and a watched video heals the heroine to full and takes
// the offer away. Without a network the tap does nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class HealingGameplayButton : public engine::Component {
 public:
  static constexpr float kHiddenScale = 0.1f;

  engine::Ref<engine::Button> selfButton;
  engine::Ref<engine::Image> effectPanel;
  bool isShowing = false;

  void Show();
  void Hide();
  void OnSelfButtonClicked();

  void OnFirstFrame() override;

  static void Describe(engine::Fields<HealingGameplayButton>& f) {
    f("selfButton", &HealingGameplayButton::selfButton);
    f("effectPanel", &HealingGameplayButton::effectPanel);
  }
};
