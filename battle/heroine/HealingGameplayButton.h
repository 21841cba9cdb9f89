// The in-run healing offer: a button that grows in and a pulsing red tint over the screen; a tap
// pauses the run for a rewarded video, and a watched video heals the heroine to full and takes
// the offer away. Without a network the tap does nothing; a run that has ended takes the offer
// away, since there is no one left to heal.
#pragma once

#include "battle/run/IGameSubscriber.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class HealingGameplayButton : public engine::Component, public IGameSubscriber {
 public:
  static constexpr float kHiddenScale = 0.1f;

  engine::Ref<engine::Button> selfButton;
  engine::Ref<engine::Image> effectPanel;
  bool isShowing = false;

  void Show();
  void Hide();
  void OnSelfButtonClicked();

  void OnFirstFrame() override;

  void GamePrepare() override {}
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override { Withdraw(); }
  void GameCompleted() override { Withdraw(); }

  static void Describe(engine::Fields<HealingGameplayButton>& f) {
    f("selfButton", &HealingGameplayButton::selfButton);
    f("effectPanel", &HealingGameplayButton::effectPanel);
  }

 private:
  void Withdraw() {
    if (isShowing) Hide();
  }
};
