// The testers' admin popup, opened by the top bar's hidden area: the access-code panel covers
// an admin switch and a go-to-stage button until the code is typed. Nothing in the game reads
// the switch; it is stored for the testers' own tools.
#pragma once

#include "framework/PopupUI.h"
#include "home/admin/CodeField.h"
#include "home/admin/LoginContent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

class AdminPopup : public PopupUI<AdminPopup> {
 public:
  engine::Ref<LoginContent> loginContent;
  engine::Ref<engine::Toggle> tgIsAdmin;
  engine::Ref<engine::Button> btnGoto;
  engine::Ref<CodeField> tbLevel;  // typed into, not read
  engine::Ref<engine::Button> btnClose;

  static void Describe(engine::Fields<AdminPopup>& f) {
    PopupUI::Describe(f);
    f("loginContent", &AdminPopup::loginContent)("tgIsAdmin", &AdminPopup::tgIsAdmin)("btnGoto", &AdminPopup::btnGoto)(
        "tbLevel", &AdminPopup::tbLevel)("btnClose", &AdminPopup::btnClose);
  }

  void OnCreated() override;
  void WillShowContent() override;

  void OnAdminToggleValueChanged(bool isOn);
  void OnGotoStageButtonClicked();
};
