/*
 * OnCreated sets the toggle from GlobalConfig and wires the controls. A change of the toggle goes
 * to GlobalData and to GlobalConfig, whose flag WillShowContent reads to decide whether the code
 * panel is needed.
 */
#include "home/admin/AdminPopup.h"

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/GlobalData.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(AdminPopup)

void AdminPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (engine::Toggle* t = tgIsAdmin.Get()) {
    // Set without notifying, so showing the present value does not count as a change to be stored.
    t->SetIsOnWithoutNotify(GlobalConfig::Instance()->isAdmin);
    t->onValueChanged.Connect(this, [this](bool isOn) { OnAdminToggleValueChanged(isOn); });
  }
  if (engine::Button* b = btnGoto.Get()) b->onClick.Connect(this, [this] { OnGotoStageButtonClicked(); });
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(this, [this] { Close(); });
}

void AdminPopup::WillShowContent() {
  PopupUI::WillShowContent();
  // Once the switch is on for this launch, the code is not asked again.
  home_ui::Show(loginContent, !GlobalConfig::Instance()->isAdmin);
}

void AdminPopup::OnAdminToggleValueChanged(bool isOn) {
  // With no GlobalData the switch still works for this session through GlobalConfig.
  if (GlobalData* global = DataManager::Instance()->globalData.Get()) global->SetIsAdmin(isOn);
  GlobalConfig::Instance()->isAdmin = isOn;
}

void AdminPopup::OnGotoStageButtonClicked() { home_ui::Click(); }
