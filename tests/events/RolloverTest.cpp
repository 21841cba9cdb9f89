// Three weeks of daily play, one launch a day: the quest lists and their point chests, the login
// calendar and the beginner missions each move on to their next day or week, and every reward of
// every period is paid exactly once (the balance at the end is the start plus what was claimed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/QuestNames.h"
#include "equipment/EquipmentManager.h"
#include "events/calendar/DailyRewardPopUp.h"
#include "events/calendar/LoginCalendar.h"
#include "events/quests/QuestPopup.h"
#include "framework/UIHelper.h"
#include "tests/events/EventsTestSupport.h"

namespace {

constexpr int kDays = 21;
const int kCalendarCash[] = {80, 0, 200, 0, 300, 0, 500};

using events_test::Copies;

class Rollover : public ::testing::Test {
 protected:
  GlobalConfig& store() { return *GlobalConfig::Instance(); }
  void Close(PopupUI<QuestPopup>& p) {
    p.Close();
    l.Frames(30);
  }
  // Claims every claimable row of the shown tab; returns how many.
  int ClaimRows(QuestPopup& p, engine::GameObject& rows) {
    int claimed = 0;
    for (bool again = true; again;) {
      again = false;
      const engine::Transform& t = rows.transform();
      for (int i = 0; i < t.childCount() && !again; ++i) {
        QuestElementUI* row = t.GetChild(i)->gameObject().GetComponent<QuestElementUI>();
        if (!row || row->gameObject().IsDestroyPending() || !row->btnClaim->gameObject().activeSelf()) continue;
        row->btnClaim->Press();
        ++claimed;
        again = true;  // the rows were rebuilt
      }
    }
    return claimed;
  }
  // Opens every chest the tab has armed, checks each gives its pulls once, and counts them.
  int ClaimChests(QuestPopup& p, const std::vector<int>& states) {
    int opened = 0;
    for (int k = 0; k < 5; ++k) {
      if (states[k] != 1) continue;
      const int copies = Copies();
      p.chestRewardTotalQuests[k]->button->Press();
      p.chestRewardTotalQuests[k]->button->Press();
      EXPECT_EQ(Copies(), copies + k + 1) << "chest " << k;
      EXPECT_EQ(states[k], 2);
      ++opened;
    }
    EXPECT_GE(opened, 1);
    return opened;
  }
  events_test::Launches l;
};

TEST_F(Rollover, ThreeWeeksOfDailyPlayPayEveryRewardOnce) {
  l.now = engine::DateTime(2024, 3, 14, 12, 0, 0);  // a Thursday
  l.Start();
  const int startCash = DataManager::Instance()->Cash.GetValue();
  int expectedCash = 0;
  int dailyChests = 0, weeklyChests = 0, missionClaims = 0, calendarClaims = 0;
  int lastWeek = GlobalConfig::GetIso8601WeekOfYear(l.now);

  for (int day = 0; day < kDays; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    if (day > 0) l.Relaunch(24 * 3600);
    const int week = GlobalConfig::GetIso8601WeekOfYear(l.now);

    // A new day starts the daily list and its chests over; a new week the weekly ones.
    EXPECT_EQ(store().listChestDaily, std::vector<int>(5, 0));
    if (week != lastWeek) {
      EXPECT_EQ(store().listChestWeekly, std::vector<int>(5, 0));
    }
    lastWeek = week;

    // The calendar: today's day of the cycle, once.
    DailyRewardPopUp& calendar = l.Open<DailyRewardPopUp>("DailyRewardPopUp");
    const int today = store().todayLogin() - 1;
    EXPECT_EQ(today, day % 7);
    EXPECT_TRUE(LoginCalendar::CanClaimDay(today));
    calendar.OnElementClaim(today);
    EXPECT_FALSE(LoginCalendar::CanClaimDay(today));
    calendar.OnElementClaim(today);
    expectedCash += kCalendarCash[today];
    ++calendarClaims;
    calendar.Close();
    l.Frames(30);

    // Daily quests: logging in and three campaign levels (and a chest opened, on chest days) give
    // points; every chest they open is taken once.
    store().SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::PlayMainStage, 3);
    QuestPopup& quests = l.Open<QuestPopup>("QuestPopup");
    EXPECT_GE(ClaimRows(quests, *quests.transParentElement), 2);
    dailyChests += ClaimChests(quests, store().listChestDaily);
    // The weekly login quest is done on the fifth login of a week.
    quests.btnWeekly->Press();
    if (ClaimRows(quests, *quests.transParentElement) > 0) weeklyChests += ClaimChests(quests, store().listChestWeekly);
    Close(quests);

    // The beginner missions: the login quest of each mission day, once; over after nine days.
    BeginnerMissionAsset& missions = l.missions();
    EXPECT_EQ(missions.isActive, day < 9);
    if (day == 0) {
      // The battle tab hears timer 3 once a second; after the first one it is mission day 0.
      l.Frames(70);
      missions.CheckAtDay();
    }
    if (day < 9) {
      EXPECT_EQ(missions.atDay, day);
    }
    if (day < 7) {
      for (const BeginnerMissionData& q : missions.GetQuest(day))
        if (q.id == BeginnerMissionID::LoginFor) expectedCash += q.cashReward;
      EXPECT_TRUE(missions.AddReward(day, BeginnerMissionID::LoginFor));
      EXPECT_FALSE(missions.AddReward(day, BeginnerMissionID::LoginFor));
      ++missionClaims;
    }
    // Nothing of an earlier mission day can be claimed twice.
    for (int earlier = 0; earlier < day && earlier < 7; ++earlier)
      EXPECT_FALSE(missions.AddReward(earlier, BeginnerMissionID::LoginFor));
  }

  EXPECT_EQ(calendarClaims, kDays);
  EXPECT_GE(dailyChests, kDays);
  EXPECT_GE(weeklyChests, 2);  // at least the two full weeks' login quests
  EXPECT_EQ(missionClaims, 7);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), startCash + expectedCash);
  EXPECT_EQ(store().totalLoginReward(), kDays % 11);  // ten points, then the track started over
}

}  // namespace
