// The login calendar over the days: which day opens, when the cycle and the points start over, what
// each day pays, and the milestone chests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "events/calendar/DailyRewardPopUp.h"
#include "events/calendar/LoginCalendar.h"
#include "framework/UIHelper.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/EventsTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;
constexpr int kDay = 86400;

using events_test::Copies;

// Time is driven by l.now. A test moves it and runs LoginCalendar::ProcessNewDay, directly or by
// opening the popup, then reads the result from the GlobalConfig and UserData singletons.
class LoginCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override { l.Start(); }
  GlobalConfig& store() { return *GlobalConfig::Instance(); }
  UserData& user() { return *DataManager::Instance()->userData; }
  // Index 0 is day one. Comparing the whole list shows not just that the expected day is open but
  // that the other six are closed.
  std::vector<bool> Claimable() {
    std::vector<bool> out;
    for (int d = 0; d < LoginCalendar::kDays; ++d) out.push_back(LoginCalendar::CanClaimDay(d));
    return out;
  }
  // Opens the calendar as the battle tab does, which runs the new-day step.
  DailyRewardPopUp& Open() { return l.Open<DailyRewardPopUp>("DailyRewardPopUp"); }
  // Moves the clock to the same hour of the next day and runs the new-day step without a popup.
  void NextDay() {
    l.now = l.now.AddDays(1);
    LoginCalendar::ProcessNewDay();
  }
  // todayLogin counts from 1 and ClaimDay from 0, so on day 7 this claims index 6. A failed
  // assertion here returns from this helper and not from the calling test.
  void ClaimToday() { ASSERT_TRUE(LoginCalendar::ClaimDay(store().todayLogin() - 1)); }
  events_test::Launches l;
};

TEST_F(LoginCalendarTest, TheFirstOpeningOpensDayOneAndCountsTheLogin) {
  // These three settings leave yesterday's state behind, a used free turn, a raised daily level
  // and a timer partly run, so that the resets checked below can be seen.
  user().SetFreeTurnMission(1, 0);
  user().UpLevelDailyMode(3, 2);
  TimerItem& dayTimer = TimerConfig::Instance()->listTimer[LoginCalendar::kTimerIndex];
  dayTimer.curTime = 100;
  DailyRewardPopUp& p = Open();
  EXPECT_EQ(store().todayLogin(), 1);
  EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(user().TotalLoginDays(), 1);
  // The stored value is the day of the month of l.now, which starts on the 14th.
  EXPECT_EQ(store().lastDayLogin(), 14);
  EXPECT_TRUE(user().CanPlayFreeMission(1));
  EXPECT_EQ(user().GetCurrentLevelDailyMode(2), 0);
  EXPECT_FALSE(dayTimer.IsStarted());
  EXPECT_EQ(dayTimer.curTime, dayTimer.MaxTime());
  EXPECT_TRUE(p.rewardDailyRewardElementUIs[0]->rewardBtn->activeSelf());
  EXPECT_FALSE(p.rewardDailyRewardElementUIs[1]->rewardBtn->activeSelf());

  // The same day again changes nothing.
  p.Close();
  l.Frames(30);
  // The clock has not moved since the first opening, so the new-day step runs again and must
  // recognise the same day.
  Open();
  EXPECT_EQ(store().todayLogin(), 1);
  EXPECT_EQ(user().TotalLoginDays(), 1);
}

TEST_F(LoginCalendarTest, AnUnclaimedDayHoldsTheCycleAndOnlyTheCurrentDayCanBeClaimed) {
  LoginCalendar::ProcessNewDay();
  // Two further days pass without a claim. The login count rises to 3 while the cycle waits on day
  // one.
  NextDay();
  NextDay();
  EXPECT_EQ(store().todayLogin(), 1);
  EXPECT_EQ(user().TotalLoginDays(), 3);
  ClaimToday();
  EXPECT_FALSE(LoginCalendar::ClaimDay(0));  // once
  EXPECT_FALSE(LoginCalendar::ClaimDay(1));  // not opened yet
  // The indexes run from 0 to 6, so 7 is just past the last day.
  EXPECT_FALSE(LoginCalendar::ClaimDay(7));
  NextDay();
  EXPECT_EQ(Claimable(), (std::vector<bool>{false, true, false, false, false, false, false}));
  // Four days have been counted but one claim was made: points come from claims, not from logins.
  EXPECT_EQ(store().totalLoginReward(), 1);
}

TEST_F(LoginCalendarTest, TheCycleStartsOverOnlyAfterItsSeventhDayIsClaimed) {
  LoginCalendar::ProcessNewDay();
  // Each round claims the open day and moves on, so after k rounds todayLogin is k + 1 and six
  // rounds reach day 7 with nothing claimed on it.
  for (int d = 0; d < 6; ++d) {
    ClaimToday();
    NextDay();
  }
  EXPECT_EQ(store().todayLogin(), 7);
  NextDay();  // the seventh day was not claimed: it stays the one to claim
  EXPECT_EQ(store().todayLogin(), 7);
  EXPECT_EQ(Claimable(), (std::vector<bool>{false, false, false, false, false, false, true}));
  ClaimToday();
  NextDay();
  EXPECT_EQ(store().todayLogin(), 1);
  EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false, false, false, false, false}));
  // Starting over also clears the claimed flags of the finished cycle; otherwise its days could
  // not be claimed again.
  for (const DailyData& d : store().DailyTodayDatas()) EXPECT_FALSE(d.isClaim);
}

TEST_F(LoginCalendarTest, AFullTrackStartsOverOnlyOnceItsChestsAreTaken) {
  // Ten points fill the track.
  store().SetTotalLoginReward(10);
  // The list is a copy, so the changed flags take effect through SetTotalRewardDatas below.
  std::vector<RewardDailyData> claims = store().TotalRewardDatas();
  for (int k = 0; k < 3; ++k) claims[k].isClaim = true;  // the 8 and 10 chests are still there
  store().SetTotalRewardDatas(claims);
  LoginCalendar::ProcessNewDay();
  EXPECT_EQ(store().totalLoginReward(), 10);
  // Claiming a day now keeps the track full rather than losing the chests.
  ClaimToday();
  EXPECT_EQ(store().totalLoginReward(), 10);
  EXPECT_TRUE(LoginCalendar::ClaimMilestone(3));
  EXPECT_TRUE(LoginCalendar::ClaimMilestone(4));
  // The points and the chest flags are cleared by the new-day step, once the last two chests have
  // been claimed.
  NextDay();
  EXPECT_EQ(store().totalLoginReward(), 0);
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(LoginCalendar::IsMilestoneClaimed(k)) << k;
}

TEST_F(LoginCalendarTest, ClaimingADayOnAFullTakenTrackLeavesNoPoints) {
  store().SetTotalLoginReward(10);
  std::vector<RewardDailyData> claims = store().TotalRewardDatas();
  for (RewardDailyData& c : claims) c.isClaim = true;
  store().SetTotalRewardDatas(claims);
  store().SetTotalLoginReward(10);
  // The state is put together by hand because ProcessNewDay would itself start a full, taken track
  // over, and the claim would then never meet one.
  store().SetLastDayLogin(l.now.Day());  // today is already processed
  // ClaimToday derives its index from todayLogin, and the next line opens that same index 0. The
  // two have to agree.
  store().SetTodayLogin(1);
  store().SetDailyTodayListItemCanClaim(0);
  ClaimToday();
  // The result is 0 and not 1: the claim that starts the track over leaves no point of its own.
  EXPECT_EQ(store().totalLoginReward(), 0);
  EXPECT_FALSE(LoginCalendar::IsMilestoneClaimed(0));
}

TEST_F(LoginCalendarTest, AReturnOnTheSameDayOfALaterMonthIsANewDay) {
  LoginCalendar::ProcessNewDay();
  ClaimToday();
  // The start was 14 March, so the day number is the same a month later. Comparing the day of the
  // month alone would take this for the same day and keep day two closed.
  l.now = engine::DateTime(2024, 4, 14, 9, 0, 0);
  EXPECT_TRUE(LoginCalendar::ProcessNewDay());
  EXPECT_EQ(store().todayLogin(), 2);
  EXPECT_EQ(Prefs::GetInt(GlobalConfig::LastDayLogKey), 14);  // still the day of the month
  EXPECT_FALSE(LoginCalendar::ProcessNewDay());
}

TEST_F(LoginCalendarTest, EachDayPaysItsRewardAndOnlyTheTopBarDaysCountForTheMissions) {
  // Each field is the change caused by one claim. The last two are the progress of the beginner
  // missions for obtaining cash and gold.
  struct Paid { int cash, coins, books, copies, missionCash, missionGold; };
  // Row 7 shows the exception: it pays 500 cash and 5000 coins, yet both mission columns stay at
  // 0.
  const Paid expected[] = {
      {80, 0, 0, 0, 80, 0}, {0, 2000, 0, 0, 0, 2000}, {200, 0, 0, 0, 200, 0}, {0, 0, 0, 5, 0, 0},
      {300, 0, 0, 0, 300, 0}, {0, 0, 20, 0, 0, 0}, {500, 5000, 30, 5, 0, 0},
  };
  LoginCalendar::ProcessNewDay();
  for (int d = 0; d < 7; ++d) {
    SCOPED_TRACE(d + 1);
    const int cash = DataManager::Instance()->Cash.GetValue();
    const int coins = DataManager::Instance()->Coin.GetValue();
    const int books = EquipmentManager::Instance()->GetBookDesignValue(BookType::Gun);
    const int copies = Copies();
    const int missionCash = BeginnerMissionAsset::GetQuestProgress(BeginnerMissionID::ObtainCash);
    const int missionGold = BeginnerMissionAsset::GetQuestProgress(BeginnerMissionID::ObtainGold);
    // Emptied before each claim, so that an event found below belongs to this day.
    l.events.clear();
    ClaimToday();
    EXPECT_EQ(DataManager::Instance()->Cash.GetValue() - cash, expected[d].cash);
    EXPECT_EQ(DataManager::Instance()->Coin.GetValue() - coins, expected[d].coins);
    EXPECT_EQ(EquipmentManager::Instance()->GetBookDesignValue(BookType::Gun) - books, expected[d].books);
    EXPECT_EQ(Copies() - copies, expected[d].copies);
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(BeginnerMissionID::ObtainCash) - missionCash, expected[d].missionCash);
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(BeginnerMissionID::ObtainGold) - missionGold, expected[d].missionGold);
    // The source name counts days from 1, so d = 0 looks for dailyreward_day1. The event is
    // expected on days that pay cash and must be absent on the others.
    const std::string source = "Where/dailyreward_day" + std::to_string(d + 1);
    const bool logged = std::find(l.events.begin(), l.events.end(), "Earn_CashCurrency/" + source) != l.events.end();
    EXPECT_EQ(logged, expected[d].cash > 0);
    // The next day opens only after a claim and a date change, so without this step the following
    // ClaimToday would fail.
    NextDay();
  }
  // PayDayReward takes the day counted from 1, unlike ClaimDay, so 0 and 8 are the nearest values
  // outside the week.
  EXPECT_FALSE(LoginCalendar::PayDayReward(8));
  EXPECT_FALSE(LoginCalendar::PayDayReward(0));
}

TEST_F(LoginCalendarTest, MilestonesGiveTheirPullsOnceAndKeepEachOthersClaims) {
  store().SetTotalLoginReward(5);
  EXPECT_FALSE(LoginCalendar::ClaimMilestone(2));  // needs 6
  const int copies = Copies();
  // The second chest is claimed before the first, so that storing the first one's claim has a
  // chance to overwrite the second's. They give 2 and 1 copies, 3 in all.
  EXPECT_TRUE(LoginCalendar::ClaimMilestone(1));
  EXPECT_EQ(Copies(), copies + 2);
  EXPECT_TRUE(LoginCalendar::ClaimMilestone(0));
  EXPECT_EQ(Copies(), copies + 3);
  EXPECT_FALSE(LoginCalendar::ClaimMilestone(1));
  EXPECT_TRUE(LoginCalendar::IsMilestoneClaimed(0));
  EXPECT_TRUE(LoginCalendar::IsMilestoneClaimed(1));

  DailyRewardPopUp& p = Open();
  // With 5 points this chest is one short of its 6, so it shows canRewardImg and keeps its button
  // hidden. The claimed first chest shows opacityImg instead.
  RewardDailyUI& third = *p.rewardDaily[2];
  EXPECT_EQ(third.pointRequest, 6);
  EXPECT_TRUE(third.canRewardImg->activeSelf());
  EXPECT_FALSE(third.rewardBtnImg->activeSelf());
  EXPECT_TRUE(p.rewardDaily[0]->opacityImg->activeSelf());
  EXPECT_FALSE(p.rewardDaily[0]->canRewardImg->activeSelf());
}

TEST_F(LoginCalendarTest, TheCountdownRunsToTheEndOfTheDay) {
  // The count runs to 23:59:59 and drops the seconds. From midnight 23:59:59 remain, shown as 23h
  // 59m and not 24h 0m, and in the day's last second it reads 0h 0m.
  const struct { engine::DateTime now; const char* text; } cases[] = {
      {{2024, 3, 14, 0, 0, 0}, "Next Reward in: 23h 59m"},
      {{2024, 3, 14, 23, 0, 0}, "Next Reward in: 0h 59m"},
      {{2024, 3, 14, 23, 59, 59}, "Next Reward in: 0h 0m"},
  };
  for (const auto& c : cases) EXPECT_EQ(DailyRewardPopUp::TimeToNextDayText(c.now), c.text);
}

}  // namespace
