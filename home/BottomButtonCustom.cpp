/*
 * Passes a tap on to the handler with this button's identity and changes no look itself; the
 * handler's owner decides that and calls SetActiveButton.
 */
#include "home/BottomButtonCustom.h"

#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(BottomButtonCustom)

void BottomButtonCustom::OnFirstFrame() {
  if (engine::Button* b = button.Get()) b->onClick.Connect(this, [this] { OnButtonClicked(); });
}

void BottomButtonCustom::OnButtonClicked() {
  home_ui::Click();
  if (EvtButtonClicked) EvtButtonClicked(botBtnIdentity);
}

void BottomButtonCustom::SetActiveButton(bool isActive) {
  home_ui::Show(objDeSelect, !isActive);
  home_ui::Show(objSelect, isActive);
  home_ui::Show(objPanel, isActive);
}
