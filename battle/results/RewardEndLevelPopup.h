// A coin board that pays the end-of-level coin amount, opened by name (no step of a run opens it:
// the result popups pay a run). Its decline button appears after a moment and pays the plain
// amount once; the board then slides away and the popup closes.
#pragma once

#include <array>
#include <vector>

#include "equipment/IEquipmentReward.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RewardEndLevelPopup : public PopupUI<RewardEndLevelPopup> {
 public:
  static constexpr float kDeclineDelay = 3;
  static constexpr float kDeclineY = -650;
  static constexpr float kDeclineMoveTime = 0.5f;
  static constexpr float kBoardOutY = 2500;
  static constexpr float kBoardOutTime = 0.7f;
  static constexpr const char* kSource = "result";

  engine::Ref<engine::Button> btnCLaimX2;
  engine::Ref<engine::Button> btnNothank;
  engine::Ref<engine::GameObject> boardObj;
  engine::Ref<engine::Text> txtCoin;
  // Item rows as the win popup has them; the board fills none, so it shows no items and pays none.
  engine::Ref<IEquipmentReward> equipmentReward;
  engine::Ref<engine::GameObject> holderItemRw;
  std::array<int, 6> arr{}, arr1{}, arr2{};
  std::vector<engine::Ref<IEquipmentReward>> itemsForAnim;

  static void Describe(engine::Fields<RewardEndLevelPopup>& f);

  void OnCreated() override;
  void WillShowContent() override;
  // Pays the end-level coins (twice with isX2), then slides the board out and closes.
  void OnClaimComplete(bool isX2);

  bool HasClaimed() const { return claimed_; }

 private:
  engine::Routine IEShowDecline();
  bool claimed_ = false;
};
