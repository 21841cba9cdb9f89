/*
 * Runs the offer as a chain: Show grows the button and then starts the tint, a tap pauses the run
 * and requests a video, and the video's callback resumes the run, heals and calls Hide. isShowing
 * tells the end-of-run events whether there is an offer to withdraw.
 */
#include "battle/heroine/HealingGameplayButton.h"

#include "battle/heroine/Player.h"
#include "battle/run/OnGameManager.h"
#include "platform/tween/Tween.h"
#include "services/AdsManager.h"
#include "services/ApplicationInfo.h"

ENGINE_REGISTER_COMPONENT(HealingGameplayButton)

void HealingGameplayButton::OnFirstFrame() {
  if (selfButton) {
    // Show animates from this scale up to 1, so it must be set before the first showing.
    selfButton->transform().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    selfButton->onClick.Connect(this, [this] { OnSelfButtonClicked(); });
    selfButton->gameObject().SetActive(false);
  }
  if (effectPanel) effectPanel->gameObject().SetActive(false);
  if (OnGameManager::HasInstance()) OnGameManager::Instance()->AddSubcriber(this);
}

void HealingGameplayButton::Show() {
  isShowing = true;
  if (!selfButton) return;
  selfButton->gameObject().SetActive(true);
  engine::Tween::Scale(selfButton->transform(), 1, 1).SetEase(engine::Ease::InOutElastic).OnComplete([this] {
    engine::Image* tint = effectPanel.Get();
    if (!tint) return;
    tint->gameObject().SetActive(true);
    // With -1 loops the pulse has no end of its own; Hide has to kill it.
    engine::Tween::ColorTo(
        *tint, [tint] { return tint->color; }, [tint](engine::Color c) { tint->color = c; }, {1, 0, 0, 1}, 1)
        .SetEase(engine::Ease::InBounce)
        .SetLoops(-1, engine::LoopType::Yoyo);
  });
}

void HealingGameplayButton::Hide() {
  isShowing = false;
  if (engine::Image* tint = effectPanel.Get()) {
    engine::Tween::KillTweensOf(*tint, true);
    tint->gameObject().SetActive(false);
  }
  if (!selfButton) return;
  engine::Tween::Scale(selfButton->transform(), kHiddenScale, 0.5f)
      .SetEase(engine::Ease::InOutElastic)
      .OnComplete([this] {
        // The button stays active through the half-second shrink and is switched off only when
        // that completes.
        if (selfButton) selfButton->gameObject().SetActive(false);
      });
}

void HealingGameplayButton::OnSelfButtonClicked() {
  if (!ApplicationInfo::Current().internetReachable) return;
  // After her death or the run's end there is nothing to heal and no run to pause.
  if (OnGameManager::Instance()->IsEnded() || !Player::HasInstance() || !Player::Instance()->isLive) return;
  OnGameManager::Instance()->GamePause();
  // The callback may run after this button is destroyed, so it holds a reference it can check
  // instead of a bare this.
  engine::Ref<HealingGameplayButton> self(this);
  AdsManager::Instance()->ShowRewardedVideo("game_healing", [self](bool earned) {
    // Resuming comes before the earned check, so an unfinished video doesn't leave the run paused.
    OnGameManager::Instance()->GameResume();
    if (!earned) return;
    if (Player::HasInstance()) Player::Instance()->HealByPercent(100);
    if (HealingGameplayButton* button = self.Get()) button->Hide();
  });
}
