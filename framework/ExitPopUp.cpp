/*
 * Connects the two answers of the quit question, yes to a quit request and no straight to Close.
 */
#include "framework/ExitPopUp.h"

#include "services/SoundManager.h"

namespace TeskSDK::UI {

void ExitPopUp::Describe(engine::Fields<ExitPopUp>& f) {
  PopupUI::Describe(f);
  f("yesButton", &ExitPopUp::yesButton)("noButton", &ExitPopUp::noButton);
}

void ExitPopUp::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (yesButton) yesButton->onClick.Connect(this, [this] { OnButtonYesClick(); });
  if (noButton) noButton->onClick.Connect(this, [this] { Close(); });
}

void ExitPopUp::OnButtonYesClick() {
  // The sound is optional: without a SoundManager the quit request still goes out.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayGameButton();
  engine::Engine::Current().RequestQuit();
}

ENGINE_REGISTER_COMPONENT(ExitPopUp)

}  // namespace TeskSDK::UI
