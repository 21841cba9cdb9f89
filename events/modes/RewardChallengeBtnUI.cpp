/*
 * Shows one difficulty's state and passes its taps on. Setup stores the stage and position, draws
 * the stored state and connects the buttons; a tap sends the same pair to the static callbacks.
 * The button changes no record itself: the panel behind the callback does, and calls ShowState to
 * redraw it.
 */
#include "events/modes/RewardChallengeBtnUI.h"

#include "data/GlobalConfig.h"
#include "events/modes/ChallengePanel.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"

ENGINE_REGISTER_COMPONENT(RewardChallengeBtnUI)

void RewardChallengeBtnUI::Setup(int stage, int idBtn) {
  _level = stage;
  _idBtn = idBtn;
  if (engine::Image* image = bg.Get()) {
    // The stage pictures belong to the panel. Without a panel or a picture for this stage, the
    // background stays as it is.
    const ChallengePanel* panel = ChallengePanel::HasInstance() ? ChallengePanel::Instance() : nullptr;
    if (panel && stage >= 0 && stage < static_cast<int>(panel->mapSprite.size())) image->sprite = panel->mapSprite[stage];
  }
  const GlobalConfig* config = GlobalConfig::Instance();
  // The caller must pass a stage and position that exist in challengeDataList, because both are
  // used directly as indices.
  ShowState(config->challengeDataList[stage].challengeDifficultyList[idBtn].stateMode);
  // Setup can be repeated for another stage without connecting the clicks twice.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = btnPlay.Get()) b->onClick.Connect(this, [this] { OnClickPlayBtn(); });
  if (engine::Button* b = btnClaim.Get()) b->onClick.Connect(this, [this] { OnClickClaimBtn(); });
}

void RewardChallengeBtnUI::ShowState(ChallengeStateMode state) {
  _state = state;
  switch (state) {
    case ChallengeStateMode::Locked: SetLockUI(); break;
    case ChallengeStateMode::Unlocked: SetUnlockUI(); break;
    // A won difficulty shows openObj with the claim button, whereas an unlocked one shows just the
    // play button.
    case ChallengeStateMode::Completed: SetOpenUI(); break;
    case ChallengeStateMode::Claimed: SetClaimUI(); break;
  }
}

void RewardChallengeBtnUI::SetUI(bool isLock, bool isOpen, bool isClaim, bool isPlayBtn, bool isClaimBtn) {
  home_ui::Show(claimedObj, isClaim);
  home_ui::Show(openObj, isOpen);
  home_ui::Show(lockObj, isLock);
  home_ui::Show(btnPlay, isPlayBtn);
  home_ui::Show(btnClaim, isClaimBtn);
}

void RewardChallengeBtnUI::OnClickPlayBtn() {
  home_ui::Click();
  if (OnClickPlay) OnClickPlay(_level, _idBtn);
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiChallenge);
}

void RewardChallengeBtnUI::OnClickClaimBtn() {
  home_ui::Click();
  // The claim runs before the notification check, so the check comes after any change of state.
  if (OnClickClaim) OnClickClaim(_level, _idBtn);
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiChallenge);
}
