/*
 * Connects the update prompt's two buttons: one opens the app's store address, the other closes
 * the prompt. Updating does not close the prompt here.
 */
#include "framework/ForceUpdate.h"

#include "services/AppHelper.h"
#include "services/SoundManager.h"
#include "services/UrlOpener.h"

namespace TeskSDK::UI {

void ForceUpdate::Describe(engine::Fields<ForceUpdate>& f) {
  PopupUI::Describe(f);
  f("updateNowBtn", &ForceUpdate::updateNowBtn)("closePopUpBtn", &ForceUpdate::closePopUpBtn);
}

void ForceUpdate::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (updateNowBtn) updateNowBtn->onClick.Connect(this, [this] { OnButtonUpdateClick(); });
  if (closePopUpBtn) closePopUpBtn->onClick.Connect(this, [this] { OnButtonCloseClick(); });
}

void ForceUpdate::OnFirstFrame() {
  // Switched on at the first frame, so the prompt can be dismissed even if the layout has the
  // button hidden.
  if (closePopUpBtn) closePopUpBtn->gameObject().SetActive(true);
}

void ForceUpdate::OnButtonUpdateClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayGameButton();
  UrlOpener::Open(AppHelper::GetAppUrl());
}

ENGINE_REGISTER_COMPONENT(ForceUpdate)

}  // namespace TeskSDK::UI
