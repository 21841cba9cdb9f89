/*
 * Counts taps on the button of its own game object: taps 1 to 5 return early, and from the sixth
 * on (6 <= 5 fails) each opens the stage select.
 */
#include "home/admin/BtnDebug.h"

#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"

ENGINE_REGISTER_COMPONENT(BtnDebug)

void BtnDebug::OnCreated() {
  selfBtn = gameObject().GetComponent<engine::Button>();
  if (engine::Button* b = selfBtn.Get()) b->onClick.Connect(this, [this] { OnTap(); });
}

void BtnDebug::OnTap() {
  if (++_count <= kTapsBeforeOpen) return;
  UIHelper::ShowPopUp(POPUP_NAME::SelectLevelPopup);
}
