// What the prize wheel landed on: its picture, name and amount.
#pragma once

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ShowRewardWheel : public PopupUI<ShowRewardWheel> {
 public:
  engine::Ref<engine::Image> previewReward;
  engine::Ref<engine::Text> amountText, labelText;
  engine::Ref<engine::Button> closeButton;

  void OnCreated() override;
  // Piece `index` of the game's wheel pieces.
  void ShowReward(int index);

  static void Describe(engine::Fields<ShowRewardWheel>& f);
};
