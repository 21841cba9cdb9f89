// The game-wide store that lives while the app runs: the editor-set data the game reads (quest
// definitions, spawn assets, the talent table and offer catalogue) and the progress that belongs
// to no single screen (quest lists, point chests, the login calendar, challenge and stage-reward
// states). SetProgressQuest is the one way any subsystem advances a quest.
#pragma once

#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "data/GameEnums.h"
#include "data/LoginRecords.h"
#include "data/QuestRecords.h"
#include "data/SpawnAssets.h"
#include "events/missions/BeginnerMissionAsset.h"
#include "equipment/SpecialEvoAssetData.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/DateTime.h"

class CharacterQuirkConfig;

class GlobalConfig : public Tesk_PersistentSingleton<GlobalConfig> {
 public:
  static constexpr const char* DataChallengeBtn = "DataChallengeBtn";
  static constexpr const char* DataStageReward = "DataStageReward";
  static constexpr const char* UpdateDatsQuestTimes = "UpdateDatsQuestTimes";
  static constexpr const char* DailyChestKey = "DailyChest";
  static constexpr const char* WeeklyChestKey = "WeeklyChest";
  static constexpr const char* ArchiementChestKey = "ArchiementChest";
  static constexpr const char* DailyTodayKey = "DailyToday";
  static constexpr const char* TotalDailyKey = "TotalDaily";
  static constexpr const char* LastDayLogKey = "LastDayLog";
  // The whole date of the last processed login day; "LastDayLog" keeps only its day of the month.
  static constexpr const char* LastDayLogDateKey = "LastDayLogDate";
  static constexpr const char* TodayLoginKey = "TodayLogin";
  static constexpr const char* TotalLoginRewardKey = "TotalLoginReward";
  static constexpr int kChests = 5;
  static constexpr int kCalendarDays = 7;
  static constexpr int kMilestones = 10;

  // ---- editor-set (content asset paths under content/) ----
  engine::Ref<CharacterQuirkConfig> charactersQuirk;
  std::string mmDailyQuestAsset = "data/quests/DailyQuests.json";
  std::string mmWeeklyQuestAsset = "data/quests/WeeklyQuests.json";
  std::string mmAchivementQuestAsset = "data/quests/Achievements.json";
  std::string talentJsonAsset = "data/TalentTable.json";
  std::string iapJsonAsset = "data/OfferCatalogue.json";
  std::vector<std::string> challengeDataAssets = {"data/challenge/Challenge00.json", "data/challenge/Challenge01.json",
                                                  "data/challenge/Challenge02.json"};
  std::string listRewardStageAsset = "data/StageRewards.json";
  std::string enemyDailyModeAsset = "data/DailyModeSpawn.json";
  std::string rewardTotalAsset = "data/LoginMilestones.json";
  std::string beginnerMissionAsset = "data/BeginnerMissions.json";
  std::string specialEvoAsset = "data/SpecialEvolutions.json";
  std::vector<int> listValuePiggy;

  // ---- loaded from the editor-set assets ----
  MMAchievementList mmDailyQuestDatas;
  MMAchievementList mmWeeklyQuestDatas;
  MMAchievementList mmAchivementQuestDatas;
  std::string talentJsonData;
  std::vector<TalentLevelModel> arrTalentsData;
  std::string iapJsonData;
  std::vector<IAPProductModel> listIapProducts;
  std::vector<EnemyChallengeSpawnAsset> challengeDataList;
  std::vector<StageReward> listRewardStage;
  EnemyDailyModeData enemyDailyModeData;
  std::vector<RewardTotalData> rewardTotalDatas;
  BeginnerMissionAsset beginnerMission;
  SpecialEvoAssetData specialEvoData;

  // ---- stored ----
  std::vector<AchievementData> dailyQuestDatas;
  std::vector<AchievementData> weekQuestDatas;
  std::vector<AchievementData> achievementQuestDatas;
  std::vector<int> listChestDaily = std::vector<int>(kChests, 0);
  std::vector<int> listChestWeekly = std::vector<int>(kChests, 0);
  std::vector<int> listChestArchievement = std::vector<int>(kChests, 0);

  // ---- memory ----
  bool isAdmin = false;
  ModelChallengePlay challengePlayed;
  DAILY_MODE_TYPE modeType = DAILY_MODE_TYPE::EASY;
  DailyModeReward rewardMissionDaily;
  RewardClaim rewardClaimned;
  std::vector<int> rewardDailyChestPointRequests = {2, 4, 6, 8, 10};
  bool HPBarActive = true;
  bool GameUIActive = true;
  ItemDataTutor itemDataTutor;
  bool isNewDay = false;
  ModelItem itemForX2Reward;
  bool isShowWarning = false;

  void OnCreated() override;

  void SetProgressQuest(QUESTTYPE type, const std::string& questID, int quatity);
  void SaveQuestData(QUESTTYPE type);
  std::vector<AchievementData>* QuestList(QUESTTYPE type);

  void GetDataChest(int type);
  void SaveDataChest(int type);
  std::vector<int>* ChestList(int type);

  std::vector<DailyData> DailyTodayDatas();
  void SetDailyTodayDatas(const std::vector<DailyData>& value);
  void SetDailyTodayListItemCanClaim(int _index);
  std::vector<RewardDailyData> TotalRewardDatas();
  void SetTotalRewardDatas(const std::vector<RewardDailyData>& value);

  int lastDayLogin() const;
  void SetLastDayLogin(int value);
  // Today was not yet processed as a login day: its day of the month differs from "LastDayLog",
  // or, when the whole date was stored, the date differs (a return on the same day of a later
  // month is a new day too).
  bool IsNewLoginDay() const;
  // Remembers today as processed.
  void MarkLoginDay();
  int todayLogin() const;
  void SetTodayLogin(int value);
  int totalLoginReward() const;
  void SetTotalLoginReward(int value);

  void SaveDataStateChallenge(int level, int idBtn, int stateValue);
  void SetDataStageReward(int stage, int valueStatus);

  static int GetIso8601WeekOfYear(const engine::DateTime& time);
  static std::string ChallengeStateKey(int stage, int difficulty);
  static std::string StageRewardKey(int stage);

  static void Describe(engine::Fields<GlobalConfig>& f);

 private:
  void LoadAssets();
  void SetUpQuest();
  void LoadQuestList(QUESTTYPE type, const MMAchievementList& definitions);
  void ResetChests(int type);

  std::vector<DailyData> dailyToday;
  std::vector<RewardDailyData> dailyTotal;
  bool dailyTodayGened = false;
  bool dailyTotalGened = false;
};
