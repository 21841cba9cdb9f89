/*
 * Moves a player through a repeating seven-day login cycle and a track of login points, both held
 * in GlobalConfig, so the functions here keep no state of their own. ProcessNewDay opens at most
 * one day per new login day, ClaimDay pays that day and turns it into points, and the point total
 * decides which milestone chests ClaimMilestone will open. Both claims repeat their own checks,
 * pay first and only then write the claimed flag back, so a reward that reports failure leaves its
 * day or milestone claimable.
 */
#include "events/calendar/LoginCalendar.h"

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/TimerConfig.h"
#include "events/rewards/RewardGrants.h"
#include "home/HomeUi.h"
#include "services/SoundManager.h"

namespace {

GlobalConfig& Store() { return *GlobalConfig::Instance(); }

constexpr int kGun = 0;

void ChestSound() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenChest();
}

}  // namespace

bool LoginCalendar::ProcessNewDay() {
  GlobalConfig& store = Store();
  if (!store.IsNewLoginDay()) return false;
  // The total passes the full mark only when no reached chest is waiting, because a lower total
  // would put that chest out of reach again.
  if (store.totalLoginReward() == kMaxPoints && !HasUnclaimedReachedMilestone()) store.SetTotalLoginReward(kMaxPoints + 1);
  if (store.todayLogin() == kDays && store.DailyTodayDatas()[kDays - 1].isClaim) store.SetTodayLogin(kDays + 1);
  // Read after the possible cycle write above, so the next step works on the position the store
  // now holds.
  const int t = store.todayLogin();
  // An unclaimed day holds the cycle: with t = 3 and index 2 unclaimed, nothing opens and day 3
  // stays on offer. Testing t == 0 first keeps index -1 from being read.
  if (t < kDays && (t == 0 || store.DailyTodayDatas()[t - 1].isClaim)) {
    store.SetDailyTodayListItemCanClaim(t);
    store.SetTodayLogin(t + 1);
  }
  if (UserData* user = DataManager::Instance()->userData.Get()) {
    user->SetTotalLoginDays(user->TotalLoginDays() + 1);
    user->ResetAllModeDailyMission();
  }
  // Marked even when no calendar day opened, so the login-day count and the mission reset above
  // are not repeated by a later call that day.
  store.MarkLoginDay();
  if (TimerConfig::HasInstance()) TimerConfig::Instance()->ResetTimer(kTimerIndex);
  return true;
}

bool LoginCalendar::CanClaimDay(int day) {
  if (day < 0 || day >= kDays) return false;
  const DailyData data = Store().DailyTodayDatas()[day];
  // The index counts from 0 but todayLogin from 1: index 2 is on offer only while todayLogin is 3.
  return !data.isClaim && data.canClaim && day + 1 == Store().todayLogin();
}

bool LoginCalendar::ClaimDay(int day) {
  if (!CanClaimDay(day)) return false;
  GlobalConfig& store = Store();
  // PayDayReward counts days from 1. When it returns false, neither the points nor the claimed
  // flag change.
  if (!PayDayReward(day + 1)) return false;
  std::vector<DailyData> days = store.DailyTodayDatas();
  // The record's type field serves as the day's point value. With 10 points stored and 1 added, 11
  // is cut back to 10 while a reached chest is unclaimed, otherwise 11 is stored.
  const int points = store.totalLoginReward() + days[day].type;
  // A full track starts over only once its reached chests are taken; until then it stays full.
  if (points > kMaxPoints && HasUnclaimedReachedMilestone()) store.SetTotalLoginReward(kMaxPoints);
  else store.SetTotalLoginReward(points);
  days[day].isClaim = true;
  // The flag was set on a local copy, so the claim counts only once the list is handed back.
  store.SetDailyTodayDatas(days);
  return true;
}

bool LoginCalendar::PayDayReward(int dayNumber) {
  switch (dayNumber) {
    case 1:
      home_ui::Click("reward_dailyReward");
      RewardGrants::AddGem(80, "dailyreward_day1");
      return true;
    case 2:
      home_ui::Click("reward_dailyReward");
      RewardGrants::AddCoin(2000, "dailyreward_day2");
      return true;
    case 3:
      home_ui::Click();
      RewardGrants::AddGem(200, "dailyreward_day3");
      return true;
    case 4:
      ChestSound();
      return RewardGrants::OpenSupplyBox(RewardGrants::Box::Silver, 5, true);
    case 5:
      home_ui::Click();
      RewardGrants::AddGem(300, "dailyreward_day5");
      return true;
    case 6:
      home_ui::Click();
      return RewardGrants::AddBooks(kGun, 20);
    case 7:
      // Straight to the balances: the seventh day does not count for the beginner missions.
      RewardGrants::AddCashDirect(500, "dailyreward_day7");
      RewardGrants::AddCoinDirect(5000, "dailyreward_day7");
      RewardGrants::AddBooks(kGun, 30);
      ChestSound();
      return RewardGrants::OpenSupplyBox(RewardGrants::Box::Metal, 5, true);
    default:
      return false;
  }
}

int LoginCalendar::PointRequest(int milestone) {
  const std::vector<int>& needs = Store().rewardDailyChestPointRequests;
  return milestone >= 0 && milestone < static_cast<int>(needs.size()) ? needs[milestone] : 0;
}

bool LoginCalendar::IsMilestoneClaimed(int milestone) {
  const std::vector<RewardDailyData> claims = Store().TotalRewardDatas();
  return milestone >= 0 && milestone < static_cast<int>(claims.size()) && claims[milestone].isClaim;
}

bool LoginCalendar::CanClaimMilestone(int milestone) {
  const int need = PointRequest(milestone);
  // A negative index or one past the request list gives a need of 0 and is refused here. The size
  // test is still needed because IsMilestoneClaimed answers false past the claim list, which
  // ClaimMilestone indexes.
  return need > 0 && Store().totalLoginReward() >= need && !IsMilestoneClaimed(milestone) &&
         milestone < static_cast<int>(Store().TotalRewardDatas().size());
}

bool LoginCalendar::ClaimMilestone(int milestone) {
  if (!CanClaimMilestone(milestone)) return false;
  ChestSound();
  if (!RewardGrants::OpenSupplyBox(RewardGrants::Box::ChestDaily, milestone + 1, true)) return false;
  // The stored list is read at the claim, so another milestone's claim is never overwritten.
  std::vector<RewardDailyData> claims = Store().TotalRewardDatas();
  claims[milestone].isClaim = true;
  Store().SetTotalRewardDatas(claims);
  return true;
}

bool LoginCalendar::HasUnclaimedReachedMilestone() {
  const int points = Store().totalLoginReward();
  const std::vector<RewardDailyData> claims = Store().TotalRewardDatas();
  const std::vector<int>& needs = Store().rewardDailyChestPointRequests;
  // Stops at the shorter list, and a need of 0 or less never counts as reached.
  for (size_t k = 0; k < needs.size() && k < claims.size(); ++k)
    if (needs[k] > 0 && points >= needs[k] && !claims[k].isClaim) return true;
  return false;
}
