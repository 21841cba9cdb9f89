/*
 * Shows a text that closes by button, by tap or by itself, depending on how it was set up.
 */
#include "framework/MessagePopup.h"

#include "services/SoundManager.h"

namespace TeskSDK::UI {

void MessagePopup::Describe(engine::Fields<MessagePopup>& f) {
  PopupUI::Describe(f);
  f("message", &MessagePopup::message)("_closeBtn", &MessagePopup::_closeBtn);
}

void MessagePopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (_closeBtn) _closeBtn->onClick.Connect(this, [this] { OnButtonCloseClick(); });
}

void MessagePopup::Set(const std::string& msg, bool showCloseButton) {
  if (message) message->SetText(msg);
  gameObject().SetActive(true);
  if (_closeBtn) _closeBtn->gameObject().SetActive(showCloseButton);
}

void MessagePopup::UpdateMsg(const std::string& msg) {
  if (message) message->SetText(msg);
  // Only a self-closing popup goes on: its running routine is stopped and started anew, so the old
  // countdown cannot close the new text early.
  if (animate != PopUpAnimate::AUTO_CLOSE) return;
  if (closeRoutine) StopRoutine(closeRoutine);
  closeRoutine = StartRoutine(IEAutoClose());
}

void MessagePopup::OnButtonCloseClick() {
  if (IsStripped()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayGameButton("close_message_popup");
  IEHidePopup();
}

bool MessagePopup::CloseButtonShown() const { return _closeBtn && _closeBtn->gameObject().activeSelf(); }

// A tap on the popup closes it only while no close button is shown; otherwise the button is the
// way out.
void MessagePopup::OnPointerDown(engine::PointerEventData&) {
  if (!CloseButtonShown()) OnButtonCloseClick();
}

ENGINE_REGISTER_COMPONENT(MessagePopup)

}  // namespace TeskSDK::UI
