// Energy refill, saved countdowns and ad-offer limits over restarts and pauses.
#include <gtest/gtest.h>

#include "data/AdTimer.h"
#include "data/EnergySystem.h"
#include "data/FreeAdsTimer.h"
#include "data/OfflineTime.h"
#include "data/SpecialRewardTimer.h"
#include "data/TimerConfig.h"
#include "data/USER_DATA.h"
#include "platform/engine/GameObject.h"
#include "tests/data/launch/LaunchTestSupport.h"

namespace {

using launch_test::Launches;
namespace Prefs = engine::PlayerPrefs;

// The first two numbers are what the store holds at the shutdown, with the countdown in seconds to
// the next point. The wanted pair is what the next launch must show.
struct EnergyCase {
  const char* name;
  int energy;
  int countdown;
  int secondsAway;
  int wantEnergy;
  int wantCountdown;
};

class EnergyOfflineTest : public testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyOfflineTest, CatchesUpOnTheTimeAwayOnce) {
  const EnergyCase& c = GetParam();
  Launches l;
  l.Launch();
  Prefs::SetInt(USER_DATA::Energy, c.energy);
  Prefs::SetInt(EnergySystem::CurTimeKey, c.countdown);
  // The stamp is written at the old time and the clock then moves on, so the second Launch() sees
  // exactly secondsAway between them. The stored energy and countdown carry over through the
  // preferences.
  OfflineTime::MarkShutdown(l.now);
  l.now = l.now.AddSeconds(c.secondsAway);
  l.Launch();
  EnergySystem& energy = engine::GameObject::Create("Energy").AddComponent<EnergySystem>();
  l.Frames(1);
  EXPECT_EQ(energy.Energy(), c.wantEnergy);
  EXPECT_EQ(energy.CurTime(), c.wantCountdown);
  // A second energy object in the same launch (another screen) gains nothing again.
  engine::GameObject::Create("Energy2").AddComponent<EnergySystem>();
  l.Frames(1);
  EXPECT_EQ(energy.Energy(), c.wantEnergy);
}

// Each whole minute away gives a point and the leftover seconds shorten the countdown. 150 s is 2
// points and 30 s over: a countdown of 100 becomes 70, while one of 20 runs out, gives a third
// point and continues at 20 - 30 + 60 = 50. In the capped row 600 s would give 10 points, but 49
// stops at 50, and with nothing left over the countdown stays at 300.
INSTANTIATE_TEST_SUITE_P(Energy, EnergyOfflineTest,
                         testing::Values(EnergyCase{"LeftoverBelowCountdown", 10, 100, 150, 12, 70},
                                         EnergyCase{"LeftoverPastCountdown", 10, 20, 150, 13, 50},
                                         EnergyCase{"CappedAtMax", 49, 300, 600, 50, 300},
                                         EnergyCase{"NeverStored", 10, 100, 0, 10, 100}),
                         [](const testing::TestParamInfo<EnergyCase>& info) { return std::string(info.param.name); });

TEST(EnergyOnlineTest, RefillsPerPeriodAndKeepsCountingAtTheCap) {
  Launches l;
  l.Launch();
  EnergySystem& energy = engine::GameObject::Create("Energy").AddComponent<EnergySystem>();
  // Set before any frame runs, so the first period is already 3 seconds long.
  energy.rechargeTime = 3;
  Prefs::SetInt(USER_DATA::Energy, 48);
  Prefs::SetInt(EnergySystem::CurTimeKey, 3);
  std::vector<std::pair<int, int>> seen;
  EnergySystem::OnChangeEnergy.Connect(&energy, [&](int e, int left) { seen.emplace_back(e, left); });
  // The extra 0.05 s makes sure the sixth one-second tick falls inside the span. Two periods of 3
  // s take the energy from 48 to 50.
  l.Seconds(6.05f);
  EXPECT_EQ(energy.Energy(), 50);
  l.Seconds(3);
  EXPECT_EQ(energy.Energy(), 50);  // the cap holds
  ASSERT_GE(seen.size(), 9u);
  // There is one report per second, so index 2 is the end of the first period: a point is added
  // and the countdown is back at 3. Index 8 ends the third period, where the energy stays at 50
  // but the countdown still restarts.
  EXPECT_EQ(seen[2], std::make_pair(49, 3));
  EXPECT_EQ(seen[8], std::make_pair(50, 3));
}

TEST(EnergyPauseTest, ResumeAddsWholeMinutesOnce) {
  Launches l;
  engine::Engine& e = l.Launch();
  Prefs::SetInt(USER_DATA::Energy, 10);
  EnergySystem& energy = engine::GameObject::Create("Energy").AddComponent<EnergySystem>();
  l.Frames(1);
  e.SendAppPause(true);
  // 5 min 59 s gives 5 points, since a minute that is not complete adds none.
  l.now = l.now.AddSeconds(5 * 60 + 59);
  e.SendAppPause(false);
  EXPECT_EQ(energy.Energy(), 15);
  // Neither a focus event after the resume nor a new energy object may count the same pause again.
  e.SendAppFocus(true);
  engine::GameObject::Create("Energy2").AddComponent<EnergySystem>();
  l.Frames(1);
  EXPECT_EQ(energy.Energy(), 15);
}

// Rows: 0 started on its own, 1 waits for its owner, 2 initialised by its owner only.
TimerConfig& MakeTimers() {
  engine::GameObject& go = engine::GameObject::Create("Timers");
  // The object stays inactive while the rows are filled in, so the timers set themselves up from
  // complete rows when it is activated at the end.
  go.SetActive(false);
  TimerConfig& t = go.AddComponent<TimerConfig>();
  t.listTimer.resize(3);
  t.listTimer[0].name = "T0";
  t.listTimer[0].days = 1;
  t.listTimer[0].isStartAwake = true;
  t.listTimer[0].canReset = true;
  t.listTimer[1].name = "T1";
  t.listTimer[1].days = 1;
  t.listTimer[2].name = "T2";
  t.listTimer[2].days = 7;
  // Activation leaves this row alone. Its saved seconds are only read when TimerItemInitialize is
  // called for it.
  t.listTimer[2].canNotBeInstantInitialized = true;
  go.SetActive(true);
  return t;
}

// A row that waits for its owner still gets its full length of 1 day = 86400 s, but has no routine
// and so does not move. After two ticks only row 0 has changed, to 86398.
TEST(TimerConfigTest, InitialLengthsAndStartFlags) {
  Launches l;
  l.Launch();
  TimerConfig& t = MakeTimers();
  EXPECT_EQ(t.listTimer[0].curTime, 86400);
  EXPECT_TRUE(t.listTimer[0].IsStarted());
  EXPECT_EQ(t.listTimer[1].curTime, 86400);
  EXPECT_FALSE(t.listTimer[1].IsStarted());
  EXPECT_FALSE(t.HasRoutine(1));
  l.Seconds(2.01f);
  EXPECT_EQ(t.listTimer[0].curTime, 86398);
  EXPECT_EQ(t.listTimer[1].curTime, 86400);
}

TEST(TimerConfigTest, SurvivesARestartAndLosesTheTimeAwayOnce) {
  Launches l;
  l.Launch();
  {
    TimerConfig& t = MakeTimers();
    // Overwrites the length given at set-up, so the quit stores 3600 instead of a full day.
    t.listTimer[0].curTime = 3600;
    l.Frames(1);
    l.eng->SendAppQuit();
  }
  l.now = l.now.AddSeconds(1000);
  l.Launch();
  TimerConfig& t = MakeTimers();
  // The time away is taken off during set-up, before any frame: 3600 - 1000 = 2600.
  EXPECT_EQ(t.listTimer[0].curTime, 2600);
  std::vector<std::pair<int, int>> reports;
  t.listTimer[0].OnTimerChange.Connect(&t, [&](int h, int m) { reports.emplace_back(h, m); });
  l.Seconds(1.01f);
  ASSERT_EQ(reports.size(), 1u);
  // The first tick leaves 2599 s, which is 43 min 19 s. The report carries hours and whole minutes
  // and drops the seconds.
  EXPECT_EQ(reports[0], std::make_pair(0, 43));
  // An owner starting its row mid-session does not lose the previous session's time away again.
  t.RunTimer(0);
  // Taking the 1000 s off a second time would leave 1599.
  EXPECT_EQ(t.listTimer[0].curTime, 2599);
}

TEST(TimerConfigTest, PauseShortensCountingRowsAndKeepsUninitialisedRows) {
  Launches l;
  engine::Engine& e = l.Launch();
  // Saved before the timers exist, as if an earlier session had left row 2 running with 5000 s to
  // go.
  Prefs::SetInt("T2", 5000);
  Prefs::SetInt("T2IsStarted", 1);
  TimerConfig& t = MakeTimers();
  t.listTimer[0].curTime = 500;
  e.SendAppPause(true);
  l.now = l.now.AddSeconds(30);
  e.SendAppPause(false);
  EXPECT_EQ(t.listTimer[0].curTime, 470);
  // The pause stores the rows, but row 2 has not read its saved value yet. Writing it out now
  // would replace the 5000 s with a number that was never loaded.
  EXPECT_EQ(Prefs::GetInt("T2"), 5000);  // never initialised here: its saved seconds stay
  // Starting the row again after the resume must not take off the 30 s of the pause a second time.
  t.RunTimer(0);
  EXPECT_EQ(t.listTimer[0].curTime, 470);
}

TEST(TimerConfigTest, OverdueRowEndsAtOnceAndResetRestoresTheFullLength) {
  Launches l;
  l.Launch();
  {
    TimerConfig& t = MakeTimers();
    t.listTimer[0].curTime = 500;
    l.eng->SendAppQuit();
  }
  l.now = l.now.AddSeconds(600);
  l.Launch();
  TimerConfig& t = MakeTimers();
  // The overrun is kept as a negative number, 500 - 600 = -100, and is not cut off at 0.
  EXPECT_EQ(t.listTimer[0].curTime, -100);
  EXPECT_FALSE(t.listTimer[0].isStartAwake);
  EXPECT_TRUE(t.HasRoutine(0));  // finished, still in its slot
  // A finished routine keeps its slot until the reset, which frees it, clears the started flag and
  // both sets and stores the full length.
  t.ResetTimer(0);
  EXPECT_FALSE(t.HasRoutine(0));
  EXPECT_FALSE(t.listTimer[0].IsStarted());
  EXPECT_EQ(t.listTimer[0].curTime, 86400);
  EXPECT_EQ(Prefs::GetInt("T0"), 86400);
}

TEST(TimerConfigTest, ARowItsOwnerStartsAfterALongAbsenceStartsAtFullLength) {
  Launches l;
  l.Launch();
  MakeTimers();
  l.eng->SendAppQuit();
  // Three days is longer than the one-day rows, so a row that wrongly counted the absence would
  // come out at 86400 - 259200 = -172800.
  l.now = l.now.AddDays(3);
  l.Launch();
  TimerConfig& t = MakeTimers();
  // The flag is set before RunTimer, so the started flag alone must not make the row look as if it
  // had been running during the absence.
  t.listTimer[1].SetIsStarted(true);  // the owner starts it now: it was not running while away
  t.RunTimer(1);
  EXPECT_EQ(t.listTimer[1].curTime, 86400);
  EXPECT_EQ(t.listTimer[0].curTime, 86400 - 3 * 86400) << "a row running at the quit still catches up";
  EXPECT_EQ(Prefs::GetInt("T1", -1), 86400) << "stored with its started flag";
}

// No quit: the process is killed. Rows and "TimeShutdown" were stored a second before.
TEST(TimerConfigTest, AKilledGameLosesAtMostASecondOfItsCountdowns) {
  // The clock l.now moves only where the test moves it, while l.Seconds runs frames. The two are
  // used apart here to tell ticks from elapsed time.
  Launches l;
  l.Launch();
  Prefs::SetInt("T2", 5000);
  Prefs::SetInt("T2IsStarted", 1);
  OfflineTime::MarkShutdown(l.now);
  l.now = l.now.AddSeconds(1000);
  l.Launch();
  MakeTimers();
  EXPECT_EQ(Prefs::GetInt("T0", -1), 86400) << "stored as soon as it starts";
  l.Seconds(5.0f);
  // A jump of the clock while the game runs: row 0 counts ticks and does not lose these 60 s, but
  // the stored shutdown time has to follow.
  l.now = l.now.AddSeconds(60);
  // Gives the game one more second in which to store the rows and the time. Without it the next
  // launch would measure 100 s away instead of 40.
  l.Seconds(1.01f);
  l.now = l.now.AddSeconds(40);
  l.Launch();  // no quit: only what the game stored while running survives
  TimerConfig& t = MakeTimers();
  // About 6 ticks were counted before the kill and 40 s passed after it. The range from 5 to 7
  // allows for a tick on either side of the last store.
  EXPECT_LE(t.listTimer[0].curTime, 86400 - 40 - 5);
  EXPECT_GE(t.listTimer[0].curTime, 86400 - 40 - 7);
  // The row no owner set up yet was kept current too: all 1100 s since its stamp count once.
  t.TimerItemInitialize(2);
  // 1000 s before the second launch, 60 s during it and 40 s before the third make 1100.
  EXPECT_EQ(t.listTimer[2].curTime, 5000 - 1100);
}

TEST(TimerConfigTest, ARowSetUpLateInTheLaunchCatchesUpFromTheLaunchStamp) {
  Launches l;
  l.Launch();
  Prefs::SetInt("T2", 5000);
  Prefs::SetInt("T2IsStarted", 1);
  OfflineTime::MarkShutdown(l.now);
  l.now = l.now.AddSeconds(1000);
  l.Launch();
  TimerConfig& t = MakeTimers();
  l.Seconds(2.0f);
  l.now = l.now.AddSeconds(60);
  l.Seconds(2.0f);  // stored twice more meanwhile
  t.TimerItemInitialize(2);
  // 1000 s before the launch and 60 s within it. Measured from the latest stored time instead, the
  // row would lose almost nothing, because the game kept storing newer stamps while it ran.
  EXPECT_EQ(t.listTimer[2].curTime, 5000 - 1060);
  t.TimerItemInitialize(2);
  EXPECT_EQ(t.listTimer[2].curTime, 5000 - 1060) << "set up again: nothing is taken twice";
}

// The same instants seen from two time zones: quit in New York, launch again in Tokyo.
TEST(TimeAwayTest, IsTheSameInAnotherTimeZone) {
  // The zone strings put local time 5 hours behind UTC and then 9 hours ahead. Were local clock
  // readings compared, the 150 s away would grow by 14 hours, or 50400 s.
  Launches l;
  const int64_t quit = 1710417600;  // 2024-03-14 12:00:00 UTC
  {
    data_test::ScopedTimeZone zone("EST5");
    l.now = engine::DateTime::FromUnixSeconds(quit);
    l.Launch();
    Prefs::SetInt(USER_DATA::Energy, 10);
    Prefs::SetInt(EnergySystem::CurTimeKey, 100);
    TimerConfig& t = MakeTimers();
    t.listTimer[0].curTime = 3600;
    l.eng->SendAppQuit();
    // Ends the first session while its own zone is still set, so nothing of it runs under the next
    // zone.
    l.eng.reset();
  }
  data_test::ScopedTimeZone zone("JST-9");
  l.now = engine::DateTime::FromUnixSeconds(quit + 150);
  l.Launch();
  TimerConfig& t = MakeTimers();
  EnergySystem& energy = engine::GameObject::Create("Energy").AddComponent<EnergySystem>();
  l.Frames(1);
  EXPECT_EQ(t.listTimer[0].curTime, 3600 - 150);
  // The same numbers as the first offline energy case: 150 s is 2 points, and the 30 s left over
  // take the countdown from 100 to 70.
  EXPECT_EQ(energy.Energy(), 12);
  EXPECT_EQ(energy.CurTime(), 70);
}

TEST(TimerItemTest, ReportsHoursAndMinutes) {
  Launches l;
  l.Launch();
  TimerConfig& t = MakeTimers();
  t.listTimer[0].curTime = 7200;
  // No report can hold -1, so the final comparison also proves that the callback ran.
  std::pair<int, int> last{-1, -1};
  t.listTimer[0].OnTimerChange.Connect(&t, [&](int h, int m) { last = {h, m}; });
  l.Seconds(1.01f);
  // One tick leaves 7199 s, which is 1 h 59 min 59 s.
  EXPECT_EQ(last, std::make_pair(1, 59));
}

struct AdLimitCase {
  const char* name;
  int maxPerDay;
  bool noAds;
  int views;
  bool canShow;
};

class AdTimerLimitTest : public testing::TestWithParam<AdLimitCase> {};

TEST_P(AdTimerLimitTest, IsCanShow) {
  const AdLimitCase& c = GetParam();
  Launches l;
  l.Launch();
  Prefs::SetInt(USER_DATA::IsNoAds, c.noAds ? 1 : 0);
  engine::GameObject& go = engine::GameObject::Create("Ad");
  // Inactive until the id and the limit are set, so the component starts up with both in place.
  go.SetActive(false);
  AdTimer& ad = go.AddComponent<AdTimer>();
  ad.ID = "coin";
  ad.max_time_per_day = c.maxPerDay;
  go.SetActive(true);
  for (int i = 0; i < c.views; ++i) ad.Showed();
  EXPECT_EQ(ad.IsCanShow(), c.canShow);
  EXPECT_FALSE(ad.isActive());  // a view starts the cooldown
  // Just longer than the cooldown, so from here on only the daily limit decides whether the offer
  // is active.
  l.Seconds(300.01f);
  EXPECT_EQ(ad.isActive(), c.canShow);
}

// A limit of -1 means unlimited only while the no-ads flag is off, hence 10 views are still fine.
// With the flag on, or with a remote limit of 5, the third view is the last one: 2 views still
// allow another and 3 do not.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdTimerLimitTest,
    testing::Values(AdLimitCase{"UnlimitedWithoutNoAds", -1, false, 10, true}, AdLimitCase{"NoAdsBelowLimit", -1, true, 2, true},
                    AdLimitCase{"NoAdsAtLimit", -1, true, 3, false}, AdLimitCase{"RemoteFiveStillMeansThree", 5, false, 3, false},
                    AdLimitCase{"RemoteFiveBelowThree", 5, false, 2, true}),
    [](const testing::TestParamInfo<AdLimitCase>& info) { return std::string(info.param.name); });

// The day is stored as 14, the day the test clock shows, so the counts below belong to today and
// no daily reset clears them. All of them are written before the object becomes active and reads
// them.
SpecialRewardTimer& MakeEvo(int watched, int left) {
  Prefs::SetInt("LastDayLog", 14);
  // An offer without an id keeps its counts under "Ad_" and "Ad__Left".
  Prefs::SetInt("Ad_", watched);
  Prefs::SetInt("Ad__Left", left);
  engine::GameObject& go = engine::GameObject::Create("Evo");
  go.SetActive(false);
  SpecialRewardTimer& t = go.AddComponent<SpecialRewardTimer>();
  go.SetActive(true);
  return t;
}

struct EvoCase {
  const char* name;
  int watched;
  int left;
  int pauseSeconds;
  int wantLeft;
};

class EvoPauseTest : public testing::TestWithParam<EvoCase> {};

TEST_P(EvoPauseTest, ResumeShortensTheCooldownOnce) {
  const EvoCase& c = GetParam();
  Launches l;
  engine::Engine& e = l.Launch();
  engine::GameObject& root = engine::GameObject::Create("FreeAds");
  // Both components are added while the root is inactive, so each finds the other present when
  // they start.
  root.SetActive(false);
  FreeAdsTimer& free = root.AddComponent<FreeAdsTimer>();
  TimerConfig& timers = root.AddComponent<TimerConfig>();
  (void)timers;
  root.SetActive(true);
  SpecialRewardTimer& evo = MakeEvo(c.watched, c.left);
  // Linked before the pause, since the free-ads timer reaches the offer through this reference.
  free.evo_special = engine::Ref<SpecialRewardTimer>(&evo);
  e.SendAppPause(true);
  l.now = l.now.AddSeconds(c.pauseSeconds);
  e.SendAppPause(false);
  EXPECT_EQ(evo.CurProgressTimeLeft(), c.wantLeft);
  free.ResetTime();  // read again: the same pause is not counted twice
  EXPECT_EQ(evo.CurProgressTimeLeft(), c.wantLeft);
}

// 200 s less a pause of 50 is 150, and a pause of 500 stops at 0 instead of going negative as the
// timer rows do. Once all 3 videos are used the cooldown stands still, so 200 stays.
INSTANTIATE_TEST_SUITE_P(Evo, EvoPauseTest,
                         testing::Values(EvoCase{"LongPauseMakesReady", 1, 200, 500, 0}, EvoCase{"ShortPause", 1, 200, 50, 150},
                                         EvoCase{"AllVideosUsed", 3, 200, 50, 200}),
                         [](const testing::TestParamInfo<EvoCase>& info) { return std::string(info.param.name); });

TEST(FreeAdsTimerTest, DailyResetAndRemoteRowsByPosition) {
  Launches l;
  l.Launch();
  // Yesterday's day number, so the first frame of this launch finds a new day.
  Prefs::SetInt(FreeAdsTimer::LastDayTimerKey, 13);
  engine::GameObject& root = engine::GameObject::Create("FreeAds");
  root.SetActive(false);
  FreeAdsTimer& free = root.AddComponent<FreeAdsTimer>();
  AdTimer& coin = engine::GameObject::Create("Coin").AddComponent<AdTimer>();
  free.coin = engine::Ref<AdTimer>(&coin);
  root.SetActive(true);
  // A view before the first frame gives the daily reset something to clear. The count must be back
  // at 0 one frame later, with day 14 stored.
  coin.Showed();
  l.Frames(1);
  EXPECT_EQ(coin.showed_count(), 0);
  EXPECT_EQ(Prefs::GetInt(FreeAdsTimer::LastDayTimerKey), 14);
  coin.Showed();
  l.now = l.now.AddDays(1);  // open past midnight: counts stay until the next launch
  l.Frames(1);
  EXPECT_EQ(coin.showed_count(), 1);

  // The row holds a name, the views per day and the seconds to the next view. Being the first row,
  // it goes to the coin offer.
  RemoteConfig::Instance()->AdsTimersList = {{"coin", 2, 45}};
  free.SetupRemoteConfig();
  EXPECT_EQ(coin.max_time_per_day, 2);
  EXPECT_EQ(coin.time_to_next, 45);
}

}  // namespace
