// One point-threshold reward of the beginner missions popup: closed until the points reach it,
// glowing while it can be claimed, open and checked once claimed.
#pragma once

#include "events/missions/BeginnerMissionData.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ThresholdPointRewardElement : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> open;
  engine::Ref<engine::GameObject> close;
  engine::Ref<engine::Text> pointText;
  engine::Ref<engine::GameObject> check;
  engine::Ref<engine::GameObject> glowForRewarding;
  // An equipment prize keeps its own picture: its open and closed looks are never switched.
  bool isEquipment = false;
  BeginnerMissionData::State state = BeginnerMissionData::State::Incomplete;
  int point = 0;

  void OnCreated() override;
  void Setup(int thresholdPoint);
  void OnBtnClicked();

  static void Describe(engine::Fields<ThresholdPointRewardElement>& f) {
    f("btn", &ThresholdPointRewardElement::btn)("open", &ThresholdPointRewardElement::open)(
        "close", &ThresholdPointRewardElement::close)("pointText", &ThresholdPointRewardElement::pointText)(
        "check", &ThresholdPointRewardElement::check)("glowForRewarding", &ThresholdPointRewardElement::glowForRewarding)(
        "isEquipment", &ThresholdPointRewardElement::isEquipment);
  }
};
