// The daily-mode panel of the home screen: three cards, one per difficulty. Closing it brings the
// bottom bar back and puts the game mode back to the campaign.
#pragma once

#include <vector>

#include "events/modes/DailyMissionElement.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class DailyEventPopup : public engine::Component {
 public:
  float durationAnim = 0.3f;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<DailyMissionElement>> listMission;
  engine::Vec3 _originPos{0, 0, 0};
  bool playStarting = false;  // a card's play is loading its run

  static void Describe(engine::Fields<DailyEventPopup>& f) {
    f("durationAnim", &DailyEventPopup::durationAnim)("btnClose", &DailyEventPopup::btnClose)(
        "listMission", &DailyEventPopup::listMission);
  }

  void OnCreated() override;
  void OnActivated() override;
  void SetupUI();
  void Close();
  void AnimateAwake();
  void AnimateClose();
};
