/*
 * Switches the parts of the overlay on and off: showing it first clears both contents, then turns
 * on the wanted one and the dark image, and the close button hides all three again.
 */
#include "services/OverlayUI.h"

#include "services/SoundManager.h"

void OverlayUI::Describe(engine::Fields<OverlayUI>& f) {
  f("imgBlack", &OverlayUI::imgBlack)("textLoading", &OverlayUI::textLoading)("objNotify", &OverlayUI::objNotify)(
      "textNotify", &OverlayUI::textNotify)("btnClose", &OverlayUI::btnClose);
}

void OverlayUI::OnFirstFrame() {
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnBtnClose(); });
}

void OverlayUI::ShowOverlay(const std::string& content, bool isNotify) {
  // Both contents are hidden first, so that going from loading to a notice, or back, does not
  // leave the two on screen together.
  if (textLoading) textLoading->SetActive(false);
  if (objNotify) objNotify->SetActive(false);
  if (isNotify) ShowNotify(content);
  else ShowLoading();
  if (imgBlack) imgBlack->SetEnabled(true);
}

void OverlayUI::ShowNotify(const std::string& content) {
  if (objNotify) objNotify->SetActive(true);
  if (textNotify) textNotify->SetText(content);
}

void OverlayUI::ShowLoading() {
  if (textLoading) textLoading->SetActive(true);
}

void OverlayUI::OnBtnClose() {
  // The click sound is optional: without a SoundManager the overlay still closes.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayGameButton();
  if (imgBlack) imgBlack->SetEnabled(false);
  if (objNotify) objNotify->SetActive(false);
  if (textLoading) textLoading->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(OverlayUI)
