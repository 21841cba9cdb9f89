// Asks before the game quits: yes quits, no closes the question.
#pragma once

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"

namespace TeskSDK::UI {

class ExitPopUp : public PopupUI<ExitPopUp> {
 public:
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;

  static void Describe(engine::Fields<ExitPopUp>& f);

  void OnCreated() override;
  void OnButtonYesClick();
  void OnButtonNoClick() { Close(); }
};

}  // namespace TeskSDK::UI

using TeskSDK::UI::ExitPopUp;
