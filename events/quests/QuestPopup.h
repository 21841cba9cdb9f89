// The quest screen: daily quests, weekly quests and achievements in three tabs. Finished quests are
// claimed here (achievements pay cash, quests count their points), and on the daily and weekly
// tabs every 20 points of claimed quests open one of five point chests. The lists, their rebuilds
// and all progress belong to GlobalConfig; this screen orders, shows and claims.
#pragma once

#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "events/quests/ChestRewardTotalQuest.h"
#include "events/quests/QuestElementUI.h"
#include "framework/PopupUI.h"
#include "platform/tween/Tween.h"

class QuestPopup : public PopupUI<QuestPopup> {
 public:
  enum class Type_Tab { DAILY = 0, WEEKLY = 1, ARCHIEMENT = 2 };
  static constexpr int kPointsPerChest = 20;
  static constexpr float kBarTime = 1;

  std::vector<engine::Ref<ChestRewardTotalQuest>> chestRewardTotalQuests;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> txtTotalPoint;
  engine::Ref<engine::GameObject> transParentElement;
  engine::Ref<engine::GameObject> transParentElementAchieve;
  engine::Ref<engine::GameObject> objProgressReward;
  engine::Ref<engine::Slider> sliProgressReward;
  engine::Ref<engine::Button> btnDaily, btnWeekly, btnArchievement, btnClose;
  engine::Ref<engine::GameObject> dailyNoti, weeklyNoti, achievementNoti;
  engine::Ref<engine::GameObject> contentAchieve, contentMission;
  engine::Ref<engine::Image> bgBorder;
  engine::Color spriteChest = engine::Color::FromBytes(38, 48, 67, 255);
  engine::Color spriteNoChest = engine::Color::FromBytes(44, 38, 64, 255);
  std::string questElementTemplate = "Popups/Elements/QuestElementUI";
  float rowSpacing = 10;

  Type_Tab _currentTab = Type_Tab::ARCHIEMENT;
  int _totalPoint = 0;
  std::string cachedDaily = "Daily", cachedWeekly = "Weekly", cachedAchievement = "Achievement";
  // The rows last shown of each tab: positions in the stored lists, in the shown order.
  std::vector<int> _dailyDatasPref, _weekDatasPref, _archievementDatasPref;

  static void Describe(engine::Fields<QuestPopup>& f);

  void OnCreated() override;
  void DidShowContent() override;
  void OnDailyButtonClick();
  void OnWeeklyButtonClick();
  void OnArchivementButtonClick();
  void Setup();
  void SetQuestElementInterface(QUESTTYPE type);
  void SetQuestAchievement();
  void GenNewQuestElement(QUESTTYPE type, int index, bool isChievement, engine::GameObject& parent);
  void SetGlobalListChestData(int chestType);
  void SetupUiChest(Type_Tab type);
  void SetChestReward(const std::vector<int>& list);
  void ClickChestRqt(int id);
  void CheckNoties();
  void CheckNotiArea(const std::vector<int>& chests, const std::vector<AchievementData>& quests,
                     const engine::Ref<engine::GameObject>& noti);
  static void SetActiveButton(const engine::Ref<engine::Button>& btn, bool isSelect);
  void ClearChildElement();

  // Claimable rows first, then rows in progress, then claimed rows, each in stored order.
  static std::vector<int> SortedRows(const std::vector<AchievementData>& list);
  static bool IsClaimable(const AchievementData& q) { return q.ProgressCurrent >= q.ProgressTarget && !q.UnlockedStatus; }
  static const char* TabName(Type_Tab tab);

 private:
  void SwitchTab(Type_Tab tab);
  engine::GameObject* Rows(bool achievements) const;
  engine::Tween barTween_;
};
