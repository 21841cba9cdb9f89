// Stands for the draft panel's animation event: a while after the panel opens (real time, since
// the draft stops game time) it lets the new-card border move again and shows the badge.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class StopAnimBorderSkill : public engine::Component {
 public:
  float eventTime = 1.0f;  // seconds after the panel is shown

  void OnActivated() override { elapsed_ = 0; fired_ = false; }
  void Tick() override;
  void HidePanelNewSkin();

  static void Describe(engine::Fields<StopAnimBorderSkill>& f) { f("eventTime", &StopAnimBorderSkill::eventTime); }

 private:
  float elapsed_ = 0;
  bool fired_ = false;
};
