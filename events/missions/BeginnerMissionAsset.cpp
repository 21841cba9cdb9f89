/*
 * Keeps quest progress, quest claims and point thresholds in PlayerPrefs, and works out the
 * mission day from a countdown timer. Init has to run first: it clears the quests if the timer was
 * not started, sets the day and fills the quest lists from the prefs. Progress is keyed by quest
 * kind alone, but claims by kind and day, so a kind listed on several days shares one count and is
 * claimed on each. Claimed quests add points, and points open the thresholds.
 */
#include "events/missions/BeginnerMissionAsset.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/TimerConfig.h"
#include "data/UserConfigs.h"
#include "events/rewards/RewardGrants.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/SoundManager.h"

namespace Prefs = engine::PlayerPrefs;

namespace {

constexpr int kArmor = 3;
constexpr int kGun = 0;
// The fourth definition of its kind, rank S counted from 1, at level 1.
constexpr int kPrizeDefinition = 3;
constexpr int kRankSFromOne = 4;

// The result tells ClaimThresholdPoint whether the grant worked; the sound plays before that is
// known.
bool MetalChest(int pulls) {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenChest();
  return RewardGrants::OpenSupplyBox(RewardGrants::Box::Metal, pulls, false);
}

bool PrizeCopy(int kind) {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
  return RewardGrants::AddEquipment(kind, kPrizeDefinition, kRankSFromOne, 1);
}

}  // namespace

BeginnerMissionAsset::BeginnerMissionAsset() {
  // Each threshold is paired with the function that pays it, so nothing is granted before the
  // claim calls it. A threshold without an entry here cannot be claimed.
  thresholdPointReward = {
      {100, [] { return MetalChest(1); }}, {200, [] { return MetalChest(2); }},
      {300, [] { return MetalChest(3); }}, {400, [] { return MetalChest(4); }},
      {500, [] { return MetalChest(5); }}, {700, [] { return PrizeCopy(kArmor); }},
      {1200, [] { return MetalChest(6); }}, {1500, [] { return PrizeCopy(kGun); }},
  };
}

std::string BeginnerMissionAsset::ProgressKey(BeginnerMissionID id) {
  return ProgressKeyPrefix + std::to_string(static_cast<int>(id));
}
std::string BeginnerMissionAsset::StateKey(BeginnerMissionID id, int day) {
  // Kind and day are joined without a separator, which stays unambiguous while the day is a single
  // digit: kind 12 on day 3 ends in 123, and the last character is the day.
  return ProgressStateKeyPrefix + std::to_string(static_cast<int>(id)) + std::to_string(day);
}
std::string BeginnerMissionAsset::ThresholdKey(int point) { return ThresholdKeyPrefix + std::to_string(point); }

TimerItem* BeginnerMissionAsset::Timer() {
  TimerConfig* timers = TimerConfig::Instance();
  // A list too short to hold the index gives null, which CheckActiveTime takes as missions off.
  if (!timers || static_cast<int>(timers->listTimer.size()) <= kTimerIndex) return nullptr;
  return &timers->listTimer[kTimerIndex];
}

// ---------------------------------------------------------------- launch and days

void BeginnerMissionAsset::Init() {
  // The timer check may reset stored progress, so the lists are filled from the prefs only after
  // it.
  CheckActiveTime();
  RefreshAllQuests();
  helper.Setup(this);
  helper.CheckUserLevel();
}

void BeginnerMissionAsset::CheckActiveTime() {
  TimerItem* timer = Timer();
  if (!timer) {
    engine::Log::Warning("BeginnerMissionAsset: the scene's timers have no beginner-mission row; the missions stay off");
    isActive = false;
    return;
  }
  // A timer not yet started means a fresh run, so progress and claims left in the prefs are
  // cleared. This is asked before the timer is initialised below.
  if (!timer->IsStarted()) {
    for (int day = 0; day < kDays; ++day) {
      for (const BeginnerMissionData& quest : GetQuest(day)) {
        Prefs::SetInt(ProgressKey(quest.id), 0);
        SetQuestState(day, quest.id, State::Incomplete);
      }
    }
  }
  TimerConfig::Instance()->TimerItemInitialize(kTimerIndex);
  if (timer->curTime < 1) {
    isActive = false;
    return;
  }
  CheckAtDay();
}

void BeginnerMissionAsset::CheckAtDay() {
  const TimerItem* timer = Timer();
  if (!timer) return;
  const int secondsLeft = timer->curTime;
  const int daysLeft = secondsLeft / kSecondsPerDay;
  // Whole days left, rounded down, are turned into a rising day index: 7 days and 5 seconds left
  // give 1, and three and a half days give 5. Less than one day gives 8, beyond the seven lists,
  // so GetDay clamps the value before it is used to pick one.
  atDay = 8 - daysLeft;
  isActive = true;
  // The login count is one more than atDay: five whole days left give 4. It is set and not added,
  // so opening the game twice in a day does not raise it, and it stops at 7 because nothing is
  // written with less than two days left.
  if (secondsLeft >= 2 * kSecondsPerDay) SetQuestProgress(9 - daysLeft, BeginnerMissionID::LoginFor);
}

int BeginnerMissionAsset::GetDay() const { return std::clamp(atDay, 0, kDays - 1); }

std::vector<BeginnerMissionData>& BeginnerMissionAsset::GetQuest(int day) {
  // The default covers day 6 and also every number out of range, so a caller with an unchecked day
  // has to test it first.
  switch (day) {
    case 0: return firstDayQuests;
    case 1: return secondDayQuests;
    case 2: return thirdDayQuests;
    case 3: return fourthDayQuests;
    case 4: return fifthDayQuests;
    case 5: return sixthDayQuests;
    default: return seventhDayQuests;
  }
}

const std::vector<BeginnerMissionData>& BeginnerMissionAsset::GetQuest(int day) const {
  // The other overload only picks a list and writes nothing, so the switch is not repeated for
  // const callers.
  return const_cast<BeginnerMissionAsset*>(this)->GetQuest(day);
}

void BeginnerMissionAsset::RefreshQuest(int day) {
  // A copy of the stored value; IsClaimable reads the prefs and not this field.
  for (BeginnerMissionData& quest : GetQuest(day)) quest.currentProgress = GetQuestProgress(quest.id);
}

void BeginnerMissionAsset::RefreshAllQuests() {
  for (int day = 0; day < kDays; ++day) RefreshQuest(day);
}

// ---------------------------------------------------------------- progress and claims

void BeginnerMissionAsset::SetQuestProgress(int value, BeginnerMissionID id) {
  Prefs::SetInt(ProgressKey(id), value);
  // All days are refreshed, since the same kind may stand in more than one list.
  RefreshAllQuests();
}

void BeginnerMissionAsset::AddQuestProgress(int add, BeginnerMissionID id) {
  // Added in 64 bits so the sum cannot wrap before it is clamped: 2147483640 plus 100 is stored as
  // 2147483647, and a sum below zero as 0.
  const int64_t sum = static_cast<int64_t>(GetQuestProgress(id)) + add;
  const int64_t top = std::numeric_limits<int32_t>::max();
  Prefs::SetInt(ProgressKey(id), static_cast<int32_t>(std::clamp<int64_t>(sum, 0, top)));
  RefreshAllQuests();
}

int BeginnerMissionAsset::GetQuestProgress(BeginnerMissionID id) { return Prefs::GetInt(ProgressKey(id), 0); }

void BeginnerMissionAsset::SetQuestState(int day, BeginnerMissionID id, State state) {
  Prefs::SetInt(StateKey(id, day), static_cast<int>(state));
}

BeginnerMissionAsset::State BeginnerMissionAsset::GetQuestState(int day, BeginnerMissionID id) {
  return static_cast<State>(Prefs::GetInt(StateKey(id, day), 0));
}

bool BeginnerMissionAsset::IsClaimable(int day, const BeginnerMissionData& quest) {
  if (GetQuestProgress(quest.id) < quest.condition) return false;
  const State state = GetQuestState(day, quest.id);
  // Completed blocks a claim just as Claimed does, so storing it merely to mark a quest as
  // finished would lose the player the reward.
  return state != State::Completed && state != State::Claimed;
}

bool BeginnerMissionAsset::HasClaimable(int day) const {
  for (const BeginnerMissionData& quest : GetQuest(day))
    if (IsClaimable(day, quest)) return true;
  return false;
}

bool BeginnerMissionAsset::AddReward(int day, BeginnerMissionID id) {
  // GetQuest would answer a day out of range with the seventh list, and the claim would then be
  // stored under a day that does not exist.
  if (day < 0 || day >= kDays) {
    engine::Log::Warning("BeginnerMissionAsset: no mission day " + std::to_string(day) + " to claim on");
    return false;
  }
  const std::vector<BeginnerMissionData>& quests = GetQuest(day);
  auto quest = std::find_if(quests.begin(), quests.end(), [id](const BeginnerMissionData& q) { return q.id == id; });
  if (quest == quests.end()) {
    engine::Log::Warning("BeginnerMissionAsset: day " + std::to_string(day) + " has no quest of kind " +
                         std::to_string(static_cast<int>(id)));
    return false;
  }
  if (!IsClaimable(day, *quest)) return false;
  // Claimed first: the cash below reports to ObtainCash, which may rebuild the lists.
  const int cash = quest->cashReward;
  const int pointsWon = quest->pointReward;
  SetQuestState(day, id, State::Claimed);
  RewardGrants::AddGem(cash, "beginner_quest_cash_reward");
  AddThresholdPoint(pointsWon);
  return true;
}

// ---------------------------------------------------------------- thresholds

void BeginnerMissionAsset::AddThresholdPoint(int point) {
  const int64_t sum = static_cast<int64_t>(GetCurrentPoint()) + point;
  Prefs::SetInt(PointKey, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
}

int BeginnerMissionAsset::GetCurrentPoint() { return Prefs::GetInt(PointKey, 0); }

void BeginnerMissionAsset::SetThresholdPointState(int point, State state) {
  Prefs::SetInt(ThresholdKey(point), static_cast<int>(state));
}

bool BeginnerMissionAsset::IsThresholdPointCompleted(int point) { return Prefs::GetInt(ThresholdKey(point), 0) == 1; }
// Compared as a plain number, so State::Claimed has to keep the value 2, or claimed thresholds
// would open again.
bool BeginnerMissionAsset::IsThresholdPointClaimed(int point) { return Prefs::GetInt(ThresholdKey(point), 0) == 2; }
bool BeginnerMissionAsset::IsThresholdPointClaimable(int point) {
  return GetCurrentPoint() >= point && !IsThresholdPointClaimed(point);
}

int BeginnerMissionAsset::GetLastestPassedPointIndex() const {
  const int total = GetCurrentPoint();
  for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
    // Strictly below the total: with thresholds 100, 200 and 300 and a total of 200 the answer is
    // index 0, although 200 can already be claimed. Searching from the end finds the highest one
    // passed only while the list rises. A total at or under the lowest gives -1.
    if (points[i] < total) {
      // The first occurrence of that threshold, should the list repeat one.
      return static_cast<int>(std::find(points.begin(), points.end(), points[i]) - points.begin());
    }
  }
  return -1;
}

bool BeginnerMissionAsset::ClaimThresholdPoint(int point) {
  if (!IsThresholdPointClaimable(point)) return false;
  auto reward = std::find_if(thresholdPointReward.begin(), thresholdPointReward.end(),
                             [point](const auto& entry) { return entry.first == point; });
  if (reward == thresholdPointReward.end() || !reward->second) return false;
  // The order is the reverse of AddReward: this grant can report failure, so the claim is stored
  // only after it worked.
  if (!reward->second()) {
    engine::Log::Warning("BeginnerMissionAsset: the reward of threshold " + std::to_string(point) +
                         " could not be granted; it stays claimable");
    return false;
  }
  SetThresholdPointState(point, State::Claimed);
  return true;
}

bool BeginnerMissionAsset::HasClaimableThreshold() const {
  // Goes by the points list and not by the reward table, so the two have to name the same
  // thresholds.
  for (int point : points)
    if (IsThresholdPointClaimable(point)) return true;
  return false;
}
