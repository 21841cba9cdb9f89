// The window ShowNeedMore opens when the player lacks what something costs: it says where more
// is to be had, and its close button closes it. The shop's goods are shown by the shop itself.
#pragma once

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"

namespace TeskSDK::UI {

class IAPShop : public PopupUI<IAPShop> {
 public:
  engine::Ref<engine::Button> _closeBtn;

  static void Describe(engine::Fields<IAPShop>& f);

  void OnCreated() override;
};

}  // namespace TeskSDK::UI

using TeskSDK::UI::IAPShop;
