// One quest row of the beginner missions popup: name, progress bar, points and cash, and a button
// that goes to where the quest advances, claims it, or shows it claimed.
#pragma once

#include <string>

#include "events/missions/BeginnerMissionData.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BeginnerQuestElement : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> questNameText;
  engine::Ref<engine::Image> fillProgress;
  engine::Ref<engine::Text> questProgressText;
  engine::Ref<engine::Text> rewardPoint;
  engine::Ref<engine::Text> rewardCash;
  engine::Ref<engine::GameObject> cashGlow;
  engine::Ref<engine::Text> btnLabel;
  // 0 go, 1 claimable, 2 claimed.
  BeginnerMissionData::State state = BeginnerMissionData::State::Incomplete;
  BeginnerMissionID missionID = BeginnerMissionID::LoginFor;
  int day = 0;  // the mission day whose quest the row shows
  // The button's looks: go somewhere, go to battle, claim, claimed.
  engine::Color goColor = engine::Color::FromBytes(61, 139, 253, 255);
  engine::Color goToBattleColor = engine::Color::FromBytes(232, 93, 76, 255);
  engine::Color claimColor = engine::Color::FromBytes(76, 187, 96, 255);
  engine::Color claimedColor = engine::Color::FromBytes(110, 116, 130, 255);

  void OnCreated() override;
  void Setup(const BeginnerMissionData& data, int dayIndex);
  void SetState(int condition);
  void SetVisual();
  void OnBtnClicked();
  void OnGoButton();

  static void Describe(engine::Fields<BeginnerQuestElement>& f) {
    f("btn", &BeginnerQuestElement::btn)("questNameText", &BeginnerQuestElement::questNameText)(
        "fillProgress", &BeginnerQuestElement::fillProgress)("questProgressText", &BeginnerQuestElement::questProgressText)(
        "rewardPoint", &BeginnerQuestElement::rewardPoint)("rewardCash", &BeginnerQuestElement::rewardCash)(
        "cashGlow", &BeginnerQuestElement::cashGlow)("btnLabel", &BeginnerQuestElement::btnLabel)(
        "goColor", &BeginnerQuestElement::goColor)("goToBattleColor", &BeginnerQuestElement::goToBattleColor)(
        "claimColor", &BeginnerQuestElement::claimColor)("claimedColor", &BeginnerQuestElement::claimedColor);
  }
};
