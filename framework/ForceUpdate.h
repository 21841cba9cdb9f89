// Prompts the player to get the new version from the store; the prompt can always be dismissed.
#pragma once

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"

namespace TeskSDK::UI {

class ForceUpdate : public PopupUI<ForceUpdate> {
 public:
  engine::Ref<engine::Button> updateNowBtn;
  engine::Ref<engine::Button> closePopUpBtn;

  static void Describe(engine::Fields<ForceUpdate>& f);

  void OnCreated() override;
  void OnFirstFrame() override;
  // Opens the store page through the checked link opener.
  void OnButtonUpdateClick();
  void OnButtonCloseClick() { Close(); }
};

}  // namespace TeskSDK::UI

using TeskSDK::UI::ForceUpdate;
