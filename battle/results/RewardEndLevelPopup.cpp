/*
 * Shows the coin amount, lets the decline button in after a delay, and pays through
 * OnClaimComplete. That method sets claimed_, pays, slides the board out and closes when the slide
 * ends. The amount is not stored: the label and the payment each ask RunReward for it.
 */
#include "battle/results/RewardEndLevelPopup.h"

#include "battle/results/RunReward.h"
#include "events/rewards/RewardGrants.h"
#include "services/NumberExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(RewardEndLevelPopup)

namespace {
void Click() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
}
}  // namespace

void RewardEndLevelPopup::Describe(engine::Fields<RewardEndLevelPopup>& f) {
  PopupUI::Describe(f);
  f("btnCLaimX2", &RewardEndLevelPopup::btnCLaimX2)("btnNothank", &RewardEndLevelPopup::btnNothank)(
      "boardObj", &RewardEndLevelPopup::boardObj)("txtCoin", &RewardEndLevelPopup::txtCoin)(
      "equipmentReward", &RewardEndLevelPopup::equipmentReward)("holderItemRw", &RewardEndLevelPopup::holderItemRw);
}

void RewardEndLevelPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (btnCLaimX2) btnCLaimX2->onClick.Connect(this, [] { Click(); });
  if (btnNothank)
    btnNothank->onClick.Connect(this, [this] {
      Click();
      OnClaimComplete(false);
      btnNothank->gameObject().SetActive(false);
    });
}

void RewardEndLevelPopup::WillShowContent() {
  if (txtCoin) txtCoin->SetText("+" + NumberExtension::FormatNumber(RunReward::EndLevelCoins()));
  if (btnNothank) {
    // Hidden until IEShowDecline brings it in, so declining is not possible at first.
    btnNothank->gameObject().SetActive(false);
    StartRoutine(IEShowDecline());
  }
}

engine::Routine RewardEndLevelPopup::IEShowDecline() {
  // Real time, as the popup's own animations: the board may be opened while the game is paused.
  co_await engine::WaitForRealSeconds{kDeclineDelay};
  // The claim may have been made during the wait; a board that has paid must not bring the button
  // back.
  if (!btnNothank || claimed_) co_return;
  btnNothank->gameObject().SetActive(true);
  // Like the wait above, this move has to go on while the game is paused.
  engine::Tween::LocalMoveY(btnNothank->transform(), kDeclineY, kDeclineMoveTime).SetUpdate(true);
}

void RewardEndLevelPopup::OnClaimComplete(bool isX2) {
  // The board pays once, whichever button got there first.
  if (claimed_) return;
  claimed_ = true;
  // With an end-level amount of 50, the double claim adds 100 and the plain one 50.
  RewardGrants::AddCoin((isX2 ? 2 : 1) * RunReward::EndLevelCoins(), kSource);
  engine::GameObject* board = boardObj.Get();
  // Without a board there is no slide whose end could close the popup, so it closes at once.
  if (!board) {
    Close();
    return;
  }
  engine::Tween::LocalMove(board->transform(), engine::Vec3{0, kBoardOutY, 0}, kBoardOutTime)
      .SetUpdate(true)
      .OnComplete([this] { Close(); });
}
