// A text message. With its close button shown only the button closes it; without one any press
// on the popup does. The same class serves the small message look ("SmallMessagePopup").
#pragma once

#include <string>

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace TeskSDK::UI {

class MessagePopup : public PopupUI<MessagePopup>, public engine::PointerDownHandler {
 public:
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> _closeBtn;

  static void Describe(engine::Fields<MessagePopup>& f);

  void OnCreated() override;
  void Set(const std::string& msg, bool showCloseButton);
  // New text; an auto-closing message starts its countdown again.
  void UpdateMsg(const std::string& msg);
  // The message's own close: the counted click, then the exit animation, whether or not the
  // popup is active. The automatic close still goes through the base's Close().
  void OnButtonCloseClick();

  void OnPointerDown(engine::PointerEventData& data) override;

 private:
  bool CloseButtonShown() const;
};

}  // namespace TeskSDK::UI

using TeskSDK::UI::MessagePopup;
