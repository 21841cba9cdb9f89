// The beginner missions screen: seven day tabs, the selected day's quests as rows, the points total
// with a bar of one segment per threshold, and the eight threshold rewards. The rules and the
// stored state are BeginnerMissionAsset's; the opener calls Setup on the new popup.
#pragma once

#include <string>
#include <vector>

#include "events/missions/BeginnerDaySectionElement.h"
#include "events/missions/BeginnerQuestElement.h"
#include "events/missions/ThresholdPointRewardElement.h"
#include "framework/PopupUI.h"
#include "platform/tween/Tween.h"

class BeginnerMissionAsset;

class BeginnerMissionPopup : public PopupUI<BeginnerMissionPopup> {
 public:
  static constexpr float kFillTime = 0.5f;

  engine::Ref<engine::Button> closeButton;
  std::string questElementTemplate = "Popups/Elements/BeginnerQuestElement";
  std::vector<engine::Ref<ThresholdPointRewardElement>> thresholdPoints;
  std::vector<engine::Ref<BeginnerQuestElement>> questElements;  // the rows now shown
  std::vector<engine::Ref<BeginnerDaySectionElement>> daySectionElements;
  std::vector<engine::Ref<engine::Image>> fillRewards;
  engine::Ref<engine::Text> currentPoint;
  engine::Ref<engine::GameObject> questParentHolder;
  float rowSpacing = 12;
  int daySelected = 0;

  static void Describe(engine::Fields<BeginnerMissionPopup>& f);

  void OnCreated() override;
  void Setup();
  void SetupDaySectionSelection(int day);
  void SetupQuests(int day);
  void ClearQuests();
  void SetFillProgress();
  void SetupThresholdPoint();
  void OnCloseButtonClicked();

  static BeginnerMissionAsset& Missions();

 private:
  std::vector<engine::Tween> fillTweens_;
};
