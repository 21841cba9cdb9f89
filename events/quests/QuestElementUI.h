// One row of the quest popup: a quest's description, progress and points, with a go-now button
// while it is in progress, a claim button once it is done, and a claimed mark after that. The row
// names its record by list and position, so a claim lands on the stored record itself.
#pragma once

#include <functional>

#include "data/GameEnums.h"
#include "data/QuestRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class QuestElementUI : public engine::Component {
 public:
  engine::Ref<engine::Button> btnGoNow;
  engine::Ref<engine::Text> txtGoNow;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Text> txtPointValue;
  engine::Ref<engine::Slider> sliProgress;
  engine::Ref<engine::Text> txtProgressValue;
  engine::Ref<engine::GameObject> objClaimed;
  engine::Ref<engine::Image> imageQuestBorder;
  engine::Ref<engine::GameObject> cashObj;
  engine::Ref<engine::GameObject> starObj;
  // The frame of a quest row and of an achievement row (colours stand in for the sprites).
  engine::Color questColor = engine::Color::FromBytes(58, 71, 99, 255);
  engine::Color achiveColor = engine::Color::FromBytes(74, 62, 104, 255);
  QuestTarget questTarget = QuestTarget::None;
  std::function<void()> EvtClaimClick;
  std::function<void()> EvtGoNowClick;
  QUESTTYPE list = QUESTTYPE::Daily;
  int index = -1;  // the record's position in its stored list
  bool isAchievement = false;

  void OnCreated() override;
  void SetUp(bool IsAchievement, QUESTTYPE type, int recordIndex, bool isReshowQuest);
  void OnClaimClicked();
  void OnGoNowClicked();
  // The shown record; null when its list no longer holds it.
  AchievementData* Record() const;

  static void Describe(engine::Fields<QuestElementUI>& f) {
    f("btnGoNow", &QuestElementUI::btnGoNow)("txtGoNow", &QuestElementUI::txtGoNow)("btnClaim", &QuestElementUI::btnClaim)(
        "txtDescription", &QuestElementUI::txtDescription)("txtPointValue", &QuestElementUI::txtPointValue)(
        "sliProgress", &QuestElementUI::sliProgress)("txtProgressValue", &QuestElementUI::txtProgressValue)(
        "objClaimed", &QuestElementUI::objClaimed)("imageQuestBorder", &QuestElementUI::imageQuestBorder)(
        "cashObj", &QuestElementUI::cashObj)("starObj", &QuestElementUI::starObj)(
        "questColor", &QuestElementUI::questColor)("achiveColor", &QuestElementUI::achiveColor);
  }
};
