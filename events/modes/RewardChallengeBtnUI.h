// One difficulty of a challenge stage on the challenge tab: locked, open to play, won (its reward
// waiting) or claimed. Its taps reach the tab through two callbacks the tab sets.
#pragma once

#include <functional>

#include "data/GameEnums.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class RewardChallengeBtnUI : public engine::Component {
 public:
  using Handler = std::function<void(int stage, int idBtn)>;

  engine::Ref<engine::Button> btnClaim, btnPlay;
  engine::Ref<engine::GameObject> claimedObj, openObj, lockObj;
  engine::Ref<engine::Image> bg;
  ChallengeStateMode _state = ChallengeStateMode::Locked;
  // Set by the challenge tab that is alive, cleared when it goes.
  inline static Handler OnClickPlay;
  inline static Handler OnClickClaim;
  int _level = 0;
  int _idBtn = 0;

  static void Describe(engine::Fields<RewardChallengeBtnUI>& f) {
    f("btnClaim", &RewardChallengeBtnUI::btnClaim)("btnPlay", &RewardChallengeBtnUI::btnPlay)(
        "claimedObj", &RewardChallengeBtnUI::claimedObj)("openObj", &RewardChallengeBtnUI::openObj)(
        "lockObj", &RewardChallengeBtnUI::lockObj)("bg", &RewardChallengeBtnUI::bg);
  }

  void Setup(int stage, int idBtn);
  void SetUI(bool isLock, bool isOpen, bool isClaim, bool isPlayBtn, bool isClaimBtn);
  void SetLockUI() { SetUI(true, false, false, false, false); }
  void SetUnlockUI() { SetUI(false, false, false, true, false); }
  void SetOpenUI() { SetUI(false, true, false, false, true); }
  void SetClaimUI() { SetUI(false, false, true, false, false); }
  void ShowState(ChallengeStateMode state);
  void OnClickPlayBtn();
  void OnClickClaimBtn();

 private:
  bool wired_ = false;
};
