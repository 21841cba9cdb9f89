// The testers' test panel over the hub: its button shows the panel and pauses the game, and a
// second tap hides it and gives the game back the time scale it had (a paused game or a skill
// draft stays paused).
#pragma once

#include "framework/Tesk_Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class AdminMode : public Tesk_Singleton<AdminMode> {
 public:
  engine::Ref<engine::Button> adminBtn;
  engine::Ref<engine::GameObject> panel;
  bool active = false;
  // What the panel tells: the time scale it will give back.
  engine::Ref<engine::Text> txtInfo;

  static void Describe(engine::Fields<AdminMode>& f) {
    f("adminBtn", &AdminMode::adminBtn)("panel", &AdminMode::panel)("active", &AdminMode::active)(
        "txtInfo", &AdminMode::txtInfo);
  }

  void OnFirstFrame() override;
  void OnDestroyed() override;

  void OnAdminBtnClick();
  void PanelActive(bool set);

 private:
  bool paused_ = false;      // this panel set the time scale to 0
  float resumeScale_ = 1;    // the time scale before it did
};
