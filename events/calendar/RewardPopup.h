// The popup of one reward waiting in the player data (GlobalConfig.rewardClaimned). Gold and gems
// wait for the claim, or for the doubled claim after a rewarded video; design books and an item
// are granted as the popup opens. Every grant takes the record with it, so a reward is paid once
// however often the popup is opened; the popup closes a moment after a claim.
#pragma once

#include "data/LoginRecords.h"
#include "events/calendar/RewardDailyElement.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"

class RewardPopup : public PopupUI<RewardPopup> {
 public:
  static constexpr float kCloseDelay = 0.2f;
  static constexpr int kBooks = 6;
  static constexpr const char* kSource = "result_claim";
  static constexpr const char* kDoubleVideo = "home_claimx2";

  engine::Ref<RewardDailyElement> rewardElement;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Button> btnClaimX2;

  static void Describe(engine::Fields<RewardPopup>& f);

  void OnCreated() override;
  void OnActivated() override;
  // Reads the record: shows gold or gems to claim, or grants the books or the item at once.
  void SetUp();
  void OnClaimClicked();
  // After a watched video twice the amount; an unwatched one changes nothing.
  void OnClaimX2Clicked();

  // The waiting gold or gems, `times` over, and the record emptied; false when none waits.
  static bool PayCurrency(int times);
  // The waiting books or item, and the record emptied; false when none waits.
  static bool GrantItems();
  // An empty record: the cleared one, or gold or gems of no amount.
  static bool IsEmpty(const RewardClaim& record);

 private:
  void CloseSoon();
  bool waitingForVideo_ = false;
  bool closing_ = false;
};
