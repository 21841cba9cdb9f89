/*
 * Connects the close button when there is one; the rest of the window's behaviour comes from
 * PopupUI.
 */
#include "framework/IAPShop.h"

namespace TeskSDK::UI {

void IAPShop::Describe(engine::Fields<IAPShop>& f) {
  PopupUI::Describe(f);
  f("_closeBtn", &IAPShop::_closeBtn);
}

void IAPShop::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (_closeBtn) _closeBtn->onClick.Connect(this, [this] { Close(); });
}

ENGINE_REGISTER_COMPONENT(IAPShop)

}  // namespace TeskSDK::UI
