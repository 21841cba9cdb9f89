// The seven-day beginner missions: the quests of each mission day, the progress stored per quest
// kind (shared by every day that has a quest of that kind), the claim state of each day's quest,
// the points total and its eight thresholds with their rewards. The mission day follows saved
// timer 3; the missions run from its first start until a launch finds it run out.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "events/missions/BeginnerMissionData.h"
#include "events/missions/BeginnerMissionHelper.h"
#include "platform/prefs/RecordJson.h"

struct TimerItem;

class BeginnerMissionAsset {
 public:
  using State = BeginnerMissionData::State;

  static constexpr int totalDayDuration = 9;
  static constexpr int maxPoint = 1500;
  static constexpr int kDays = 7;
  static constexpr int kTimerIndex = 3;
  static constexpr int kSecondsPerDay = 86400;

  static constexpr const char* ProgressKeyPrefix = "beginnerMissionProgress";
  static constexpr const char* ProgressStateKeyPrefix = "beginnerMissionProgressState";
  static constexpr const char* PointKey = "beginnerMissionpoint";
  static constexpr const char* ThresholdKeyPrefix = "beginnerMissionState";

  // ---- editor data: the quests of mission days 0 to 6, in display order ----
  std::vector<BeginnerMissionData> firstDayQuests, secondDayQuests, thirdDayQuests, fourthDayQuests, fifthDayQuests,
      sixthDayQuests, seventhDayQuests;

  BeginnerMissionHelper helper;
  std::vector<int> points = {100, 200, 300, 400, 500, 700, 1200, 1500};
  // The reward of each threshold, in the order of `points`; a reward that could not be granted
  // answers false and leaves its threshold unclaimed.
  std::vector<std::pair<int, std::function<bool()>>> thresholdPointReward;
  bool isActive = false;
  int atDay = 0;

  BeginnerMissionAsset();

  // Launch: the first-start reset, timer 3, the day, the quests' progress copies, the level.
  void Init();
  void CheckActiveTime();
  // The mission day from timer 3's seconds left; also counts the login days.
  void CheckAtDay();
  // The day the popup opens on: atDay within 0..6 (atDay reads -1 while timer 3 still holds its
  // full length, in the first second of the missions).
  int GetDay() const;
  int DaysLeft() const { return 8 - atDay; }
  // Days 0 to 5 have their own lists; every other value gives the seventh day's.
  std::vector<BeginnerMissionData>& GetQuest(int day);
  const std::vector<BeginnerMissionData>& GetQuest(int day) const;
  void RefreshQuest(int day);
  void RefreshAllQuests();

  void SetQuestProgress(int value, BeginnerMissionID id);
  // No cap: progress keeps counting above every target.
  void AddQuestProgress(int add, BeginnerMissionID id);
  static int GetQuestProgress(BeginnerMissionID id);
  static void SetQuestState(int day, BeginnerMissionID id, State state);
  static State GetQuestState(int day, BeginnerMissionID id);
  static bool IsCompleted(int day, BeginnerMissionID id) { return GetQuestState(day, id) == State::Completed; }
  static bool IsClaimed(int day, BeginnerMissionID id) { return GetQuestState(day, id) == State::Claimed; }
  // Its kind's progress has reached the condition and day's quest is neither completed nor claimed.
  static bool IsClaimable(int day, const BeginnerMissionData& quest);
  // Any quest of the day can be claimed.
  bool HasClaimable(int day) const;

  // The claim of the quest of kind `id` on mission day `day` (0..6): pays its cash (as any cash
  // gain, so it also counts for ObtainCash) and its points, and marks it claimed. False, and
  // nothing paid or stored, when the day has no such quest or it is not claimable.
  bool AddReward(int day, BeginnerMissionID id);

  void AddThresholdPoint(int point);
  static int GetCurrentPoint();
  static void SetThresholdPointState(int point, State state);
  static bool IsThresholdPointCompleted(int point);
  static bool IsThresholdPointClaimed(int point);
  // Reached (the total is at or above it) and not claimed.
  static bool IsThresholdPointClaimable(int point);
  // Index in `points` of the highest threshold strictly below the total; -1 when none is.
  int GetLastestPassedPointIndex() const;
  // Runs a reached, unclaimed threshold's reward and marks it claimed; false when it is not
  // claimable, has no reward or its reward could not be granted.
  bool ClaimThresholdPoint(int point);
  // A reached threshold is still unclaimed.
  bool HasClaimableThreshold() const;

  static std::string ProgressKey(BeginnerMissionID id);
  static std::string StateKey(BeginnerMissionID id, int day);
  static std::string ThresholdKey(int point);

  static void Describe(engine::RecordFields<BeginnerMissionAsset>& f) {
    f.Field("firstDayQuests", &BeginnerMissionAsset::firstDayQuests)
        .Field("secondDayQuests", &BeginnerMissionAsset::secondDayQuests)
        .Field("thirdDayQuests", &BeginnerMissionAsset::thirdDayQuests)
        .Field("fourthDayQuests", &BeginnerMissionAsset::fourthDayQuests)
        .Field("fifthDayQuests", &BeginnerMissionAsset::fifthDayQuests)
        .Field("sixthDayQuests", &BeginnerMissionAsset::sixthDayQuests)
        .Field("seventhDayQuests", &BeginnerMissionAsset::seventhDayQuests);
  }

 private:
  // Timer 3's row; null when the scene's timers have none.
  static TimerItem* Timer();
};
