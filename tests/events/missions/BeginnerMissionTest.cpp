// The beginner missions' rules: the mission day from timer 3, the hooks and their gates, claims
// against the per-kind progress, and the point thresholds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/UserConfigs.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AnalyticHelperCore.h"
#include "tests/data/launch/LaunchTestSupport.h"
#include "tests/events/EventsTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;
using ID = BeginnerMissionID;
using State = BeginnerMissionData::State;

// The mission timer counts in seconds, so day borders are multiples of this.
constexpr int kDay = 86400;

class BeginnerMissionTest : public ::testing::Test {
 protected:
  void SetUp() override { l.Start(); }
  BeginnerMissionAsset& m() { return l.missions(); }
  BeginnerMissionHelper& hooks() { return m().helper; }
  // Timer 3 at `secondsLeft`, as its countdown would have left it.
  void AtSecondsLeft(int secondsLeft) {
    // Setting the time alone moves nothing: the mission day is worked out in CheckAtDay, which has
    // to follow.
    l.missionTimer().curTime = secondsLeft;
    m().CheckAtDay();
  }
  // Puts a copy of the given code on a kind (0 takes the kind's equipment off).
  static void Wear(int kind, int code) {
    // Works on the first definition of the kind. A code is (rank + 1) * 100 + level, so 101 is the
    // lowest rank at level 1 and 215 the next rank at level 15.
    IEquipment& item = EquipmentManager::Instance()->GetListItem(kind)->at(0);
    if (code == 0) {
      item.SetEquipIndex(-1);
      return;
    }
    // The list is replaced by this one copy, so index 0 is sure to mean it and copies from earlier
    // steps cannot be worn by mistake.
    item.items = {code};
    item.SetEquipID(0);
    item.SetEquipIndex(0);
  }
  static int Copies() { return events_test::Copies(); }
  static BeginnerMissionData Quest(ID id, int condition, int points = 10, int cash = 5) {
    // The name and current progress keep their defaults; progress is read from the store shared by
    // the kind.
    BeginnerMissionData q;
    q.id = id;
    q.condition = condition;
    q.pointReward = points;
    q.cashReward = cash;
    return q;
  }
  events_test::Launches l;
};

// Goes through the built-in quests of all seven days. A condition of 0 would be complete from the
// start, so the test demands a positive one.
TEST_F(BeginnerMissionTest, AFreshInstallStartsTheNineDayTimerWithNothingDone) {
  EXPECT_TRUE(l.missionTimer().IsStarted());
  EXPECT_EQ(l.missionTimer().curTime, 9 * kDay);
  EXPECT_TRUE(m().isActive);
  EXPECT_EQ(m().atDay, -1);  // the full length is still left
  EXPECT_EQ(BeginnerMissionAsset::GetCurrentPoint(), 0);
  for (int day = 0; day < BeginnerMissionAsset::kDays; ++day) {
    for (const BeginnerMissionData& q : m().GetQuest(day)) {
      EXPECT_EQ(BeginnerMissionAsset::GetQuestState(day, q.id), State::Incomplete);
      EXPECT_FALSE(q.name.empty());
      EXPECT_GT(q.condition, 0);
    }
  }
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::ReachLv), 1);  // level 0 shows as 1
}

// The day is 8 minus the whole days left: 3 * kDay - 1 seconds hold two whole days and give day 6.
// The day shown is that value kept within 0 to 6, while DaysLeft uses the unclamped one and
// reaches 9 at the start.
TEST_F(BeginnerMissionTest, TheMissionDayFollowsTheSecondsLeft) {
  // The rows run in order and share the stored login count, which is the day plus one up to 7. The
  // last rows read 7 because an earlier row stored it, so moving them to the front would change
  // their result.
  const struct { int secondsLeft; int atDay; int loginFor; int shownDay; } cases[] = {
      {9 * kDay, -1, 0, 0},          // the first second: the popup still opens on day 0
      {9 * kDay - 1, 0, 1, 0},       {8 * kDay, 0, 1, 0},     {8 * kDay - 1, 1, 2, 1},
      {3 * kDay - 1, 6, 7, 6},       {2 * kDay, 6, 7, 6},
      {2 * kDay - 1, 7, 7, 6},       // below two days left the login count keeps its last value
      {kDay, 7, 7, 6},               {kDay - 1, 8, 7, 6},    {1, 8, 7, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    AtSecondsLeft(c.secondsLeft);
    EXPECT_EQ(m().atDay, c.atDay);
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::LoginFor), c.loginFor);
    EXPECT_EQ(m().GetDay(), c.shownDay);
    EXPECT_EQ(m().DaysLeft(), 8 - c.atDay);
    EXPECT_TRUE(m().isActive);
  }
  // Every copy of the login quest follows the stored count.
  for (int day = 0; day < BeginnerMissionAsset::kDays; ++day)
    for (const BeginnerMissionData& q : m().GetQuest(day))
      if (q.id == ID::LoginFor) {
        // The quest objects carry their own progress field, which must agree with the stored count
        // on each day that lists the quest.
        EXPECT_EQ(q.currentProgress, 7);
      }
}

TEST_F(BeginnerMissionTest, TheTimerRunningOutEndsTheMissionsOnlyAtTheNextLaunch) {
  // Three seconds are left, and the frames that follow cover a little over four at 60 a second.
  l.missionTimer().curTime = 3;
  l.Frames(4 * 60 + 5);  // the countdown reaches 0 while the game runs
  EXPECT_EQ(l.missionTimer().curTime, 0);
  m().CheckAtDay();
  // Running CheckAtDay at 0 must not end the missions in the middle of a session. The hooks still
  // count until the game is started again.
  EXPECT_TRUE(m().isActive);
  hooks().CheckKillMonsters(5);
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::KillMonster), 5);

  BeginnerMissionAsset::SetQuestState(0, ID::KillMonster, State::Claimed);
  // The launch finds the timer already at 0, and that is what turns isActive off. From here the
  // hooks leave the stored progress as it is.
  l.Relaunch(60);
  EXPECT_FALSE(m().isActive);
  hooks().CheckKillMonsters(5);
  hooks().CheckGoldObtain(100);
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::KillMonster), 5);
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::ObtainGold), 0);
  // What was stored stays: the over state clears nothing.
  EXPECT_EQ(BeginnerMissionAsset::GetQuestState(0, ID::KillMonster), State::Claimed);
}

// Two kill reports of 30 and 25 give 55, so that hook adds. The level hook takes no amount: it
// reads the stored level 6 and sets the progress to the shown level 7.
TEST_F(BeginnerMissionTest, CountingHooksAddAndSettingHooksSet) {
  AtSecondsLeft(8 * kDay);
  hooks().CheckKillMonsters(30);
  hooks().CheckKillMonsters(25);
  hooks().CheckGoldObtain(700);
  hooks().CheckCashObtain(40);
  hooks().CheckCompleteNormalEvo(1);
  hooks().CheckCompleteSpecialEvo(2);
  engine::PlayerPrefs::SetInt(UserConfigs::UserLevelString, 6);
  hooks().CheckUserLevel();
  const std::map<ID, int> expected = {{ID::KillMonster, 55}, {ID::ObtainGold, 700}, {ID::ObtainCash, 40},
                                      {ID::CompleteNormalEvo, 1}, {ID::CompleteSpecialEvo, 2}, {ID::ReachLv, 7}};
  for (const auto& [id, value] : expected) EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(id), value) << static_cast<int>(id);

  // The switch is tested by itself here, with time still on the timer, so nothing but the flag can
  // block the hook.
  m().isActive = false;
  hooks().CheckKillMonsters(1000);
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::KillMonster), 55);
}

// Each hook is refused three times for one reason at a time (too early, a piece missing, the gun
// too weak) before it is accepted, so a failure points at the condition that broke.
TEST_F(BeginnerMissionTest, EquipmentHooksNeedTheWholeSetAndTheirMissionDay) {
  auto wear = [](int rank, int level) {
    for (int kind = 0; kind < 6; ++kind) Wear(kind, (rank + 1) * 100 + level);
  };
  using Hook = void (BeginnerMissionHelper::*)();
  const struct {
    // rank and level describe a set that just qualifies, shortRank and shortLevel one that just
    // fails. RankB passes at code 201 and fails at 110: a high level does not make up for rank.
    // Lv15 passes at 215 and fails at 214.
    const char* name; Hook hook; ID id; int minDay; int rank, level; int shortRank, shortLevel;
  } cases[] = {
      {"Lv5", &BeginnerMissionHelper::CheckEquipWearLv5, ID::WearFullLv5Equip, 1, 0, 5, 0, 4},
      {"RankB", &BeginnerMissionHelper::CheckEquipWearRankB, ID::WearFullRankBEquip, 2, 1, 1, 0, 10},
      {"Lv10", &BeginnerMissionHelper::CheckEquipWearLv10, ID::WearFullLv10Equip, 3, 0, 10, 0, 9},
      {"RankA", &BeginnerMissionHelper::CheckEquipWearRankA, ID::WearFullRankAEquip, 4, 2, 1, 1, 20},
      {"Lv15", &BeginnerMissionHelper::CheckEquipWearLv15, ID::WearFullLv15Equip, 5, 1, 15, 1, 14},
      {"RankS", &BeginnerMissionHelper::CheckEquipWearRankS, ID::WearFullRankSEquip, 6, 3, 1, 2, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The full set is on before the day check, so the day alone can be what refuses it.
    wear(c.rank, c.level);
    AtSecondsLeft((9 - c.minDay) * kDay);  // the day before the quest's day
    (hooks().*c.hook)();
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(c.id), 0);
    // From here on the day is right: 8 - minDay whole days are left, which makes the mission day
    // equal to minDay.
    AtSecondsLeft((8 - c.minDay) * kDay);
    Wear(5, 0);  // the shoes taken off
    (hooks().*c.hook)();
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(c.id), 0);
    wear(c.rank, c.level);
    // One weak piece among six is enough to refuse the set, so the hook has to look at the lowest
    // piece and not at an average or at the first match.
    Wear(0, (c.shortRank + 1) * 100 + c.shortLevel);  // the gun just short
    (hooks().*c.hook)();
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(c.id), 0);
    wear(c.rank, c.level);
    (hooks().*c.hook)();
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(c.id), 1);
    // Taking the set off later never clears the quest.
    wear(0, 1);
    (hooks().*c.hook)();
    // The worn pieces are now at rank 0 and level 1, below all six demands, so a hook that wrote
    // its result both ways would set this back to 0.
    EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(c.id), 1);
  }
}

// Kinds 1 to 5 are dressed and kind 0, the gun, is bare. This hook asks less than the rank and
// level ones, which do count the gun.
TEST_F(BeginnerMissionTest, AFullSetIgnoresTheGunAndAStaleIndexIsBare) {
  for (int kind = 1; kind < 6; ++kind) Wear(kind, 101);
  Wear(0, 0);
  // The kind has a single copy, so index 4 points past its list. The hook must check the range as
  // well as the -1 that marks a bare kind.
  EquipmentManager::Instance()->GetListItem(3)->at(0).SetEquipIndex(4);  // no such copy
  hooks().CheckEquipWearFull();
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::WearFullEquip), 0);
  // The set is complete now, so the refusal that follows comes from isActive alone.
  Wear(3, 101);
  m().isActive = false;
  hooks().CheckEquipWearFull();
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::WearFullEquip), 0);
  m().isActive = true;
  hooks().CheckEquipWearFull();  // on the first mission day already
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::WearFullEquip), 1);
}

// One stored kill count serves both days, while the claim is stored per day. 300 kills complete
// the first day's 100 but not the fourth's 500, and claiming one leaves the other open.
TEST_F(BeginnerMissionTest, ProgressIsSharedPerKindAndEachDayClaimsOnce) {
  m().firstDayQuests = {Quest(ID::KillMonster, 100, 80, 15)};
  m().fourthDayQuests = {Quest(ID::KillMonster, 500, 40, 25), Quest(ID::ObtainGold, 50)};
  AtSecondsLeft(5 * kDay - 1);  // mission day 3
  l.events.clear();
  // Balances are compared with this starting value, since a launch may leave cash on the account.
  const int cash = DataManager::Instance()->Cash.GetValue();

  hooks().CheckKillMonsters(300);
  EXPECT_EQ(m().GetQuest(3)[0].currentProgress, 300);  // 300/500 on day 3
  EXPECT_TRUE(BeginnerMissionAsset::IsClaimable(0, m().GetQuest(0)[0]));
  EXPECT_FALSE(BeginnerMissionAsset::IsClaimable(3, m().GetQuest(3)[0]));
  EXPECT_FALSE(m().AddReward(3, ID::KillMonster));  // not reached yet

  EXPECT_TRUE(m().AddReward(0, ID::KillMonster));
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash + 15);
  EXPECT_EQ(BeginnerMissionAsset::GetCurrentPoint(), 80);
  // The reward passes through the same cash hook as other gains, so claiming one quest can move an
  // ObtainCash quest forward.
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::ObtainCash), 15);  // the quest's cash is a gain too
  EXPECT_EQ(l.events, std::vector<std::string>{"Earn_CashCurrency/Where/beginner_quest_cash_reward"});
  EXPECT_TRUE(BeginnerMissionAsset::IsClaimed(0, ID::KillMonster));
  EXPECT_FALSE(BeginnerMissionAsset::IsClaimed(3, ID::KillMonster));

  // A second claim must fail without paying: the cash total below allows for 15 + 25 = 40 and the
  // points for 80 + 40 = 120.
  EXPECT_FALSE(m().AddReward(0, ID::KillMonster));  // once only
  hooks().CheckKillMonsters(250);  // progress keeps counting past every target
  // 300 + 250 is stored as 550 and not cut at 500, because another day may ask for more of the
  // same kind.
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::KillMonster), 550);
  EXPECT_TRUE(m().AddReward(3, ID::KillMonster));
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash + 40);
  EXPECT_EQ(BeginnerMissionAsset::GetCurrentPoint(), 120);
}

// Day 0 exists but has no ObtainGold quest, while -1 and 7 lie on either side of the valid days.
// Each must be refused before anything is paid or stored.
TEST_F(BeginnerMissionTest, AClaimStoresNothingForAQuestItsDayDoesNotHold) {
  m().firstDayQuests = {Quest(ID::KillMonster, 1)};
  // The gold count is high enough for a claim, so the refusals come from the missing quest and not
  // from missing progress.
  hooks().CheckGoldObtain(500);
  const int cash = DataManager::Instance()->Cash.GetValue();
  for (int day : {0, -1, 7}) {
    SCOPED_TRACE(day);
    EXPECT_FALSE(m().AddReward(day, ID::ObtainGold));
    EXPECT_EQ(BeginnerMissionAsset::GetQuestState(day, ID::ObtainGold), State::Incomplete);
  }
  // A refused claim must not leave a key for a day that does not exist; it would stay in the
  // player's preferences.
  EXPECT_FALSE(Prefs::HasKey(BeginnerMissionAsset::StateKey(ID::KillMonster, -1)));
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash);
  EXPECT_EQ(BeginnerMissionAsset::GetCurrentPoint(), 0);
}

// Two comparisons that differ at equality: 100 points make the first threshold claimable, but it
// counts as passed from 101. The passed value is an index into points, with -1 for none, so 1500
// gives 6 and 1570 gives 7.
TEST_F(BeginnerMissionTest, ThresholdsAreReachedAtTheirValueAndPassedAboveIt) {
  const struct { int total; int passed; std::vector<int> claimable; } cases[] = {
      {0, -1, {}},           {99, -1, {}},          {100, -1, {100}},          {101, 0, {100}},
      {250, 1, {100, 200}},  {1500, 6, {100, 200, 300, 400, 500, 700, 1200, 1500}},
      {1570, 7, {100, 200, 300, 400, 500, 700, 1200, 1500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    // Nothing is claimed in this test, so the claimable list grows with the total and keeps the
    // lower thresholds.
    Prefs::SetInt(BeginnerMissionAsset::PointKey, c.total);
    EXPECT_EQ(m().GetLastestPassedPointIndex(), c.passed);
    std::vector<int> claimable;
    for (int p : m().points)
      if (BeginnerMissionAsset::IsThresholdPointClaimable(p)) claimable.push_back(p);
    EXPECT_EQ(claimable, c.claimable);
  }
}

TEST_F(BeginnerMissionTest, AThresholdRewardIsClaimedOnceAndOnlyWhenGranted) {
  // Starting at 20, the quest's 80 points land exactly on 100, so the threshold is reached by
  // equality through a real claim.
  Prefs::SetInt(BeginnerMissionAsset::PointKey, 20);
  m().firstDayQuests = {Quest(ID::ObtainGold, 10, 80)};
  hooks().CheckGoldObtain(10);
  ASSERT_TRUE(m().AddReward(0, ID::ObtainGold));
  EXPECT_EQ(BeginnerMissionAsset::GetCurrentPoint(), 100);
  EXPECT_TRUE(m().HasClaimableThreshold());

  // Chest contents are not fixed here, so the test counts owned copies and does not look for a
  // particular item.
  const int before = Copies();
  EXPECT_TRUE(m().ClaimThresholdPoint(100));
  EXPECT_EQ(Copies(), before + 1);  // a metal chest of one pull
  EXPECT_FALSE(m().ClaimThresholdPoint(100));
  EXPECT_FALSE(m().ClaimThresholdPoint(200));  // not reached
  EXPECT_FALSE(m().ClaimThresholdPoint(150));  // no such threshold
  EXPECT_FALSE(m().HasClaimableThreshold());
  EXPECT_EQ(Copies(), before + 1);

  // An armour list without a fourth definition cannot pay the 700 prize: it waits.
  Prefs::SetInt(BeginnerMissionAsset::PointKey, 1500);
  // A reference to the live list, so shortening it affects the claim, and assigning the saved copy
  // puts the game's own list back.
  std::vector<IEquipment>& armours = *EquipmentManager::Instance()->GetListItem(3);
  const std::vector<IEquipment> allArmours = armours;
  armours.resize(3);
  EXPECT_FALSE(m().ClaimThresholdPoint(700));
  // The threshold may be marked as claimed only after the prize has been given. Marking it first
  // would lose the prize for good.
  EXPECT_TRUE(BeginnerMissionAsset::IsThresholdPointClaimable(700));
  armours = allArmours;

  for (int p : {200, 300, 400, 500, 700, 1200, 1500}) EXPECT_TRUE(m().ClaimThresholdPoint(p)) << p;
  // The chest opened earlier gave 1. These seven claims add 2 + 3 + 4 + 5 + 6 = 20 from chests and
  // 2 equipment prizes, 23 in all.
  EXPECT_EQ(Copies(), before + 1 + (2 + 3 + 4 + 5 + 6) + 2);
  // The two prizes: rank S at level 1 on the fourth armour and the fourth gun.
  EXPECT_EQ(armours.at(3).items.back(), 401);
  EXPECT_EQ(EquipmentManager::Instance()->GetListItem(0)->at(3).items.back(), 401);
  for (int p : m().points) EXPECT_TRUE(BeginnerMissionAsset::IsThresholdPointClaimed(p)) << p;
  // Completed means reached and still waiting to be claimed, so it turns false after the claim
  // although the points are still there.
  EXPECT_FALSE(BeginnerMissionAsset::IsThresholdPointCompleted(100));
}

// Progress, a claim and points are stored first, so a relaunch that reset any of them would show.
TEST_F(BeginnerMissionTest, OnlyTheFirstStartClearsProgressAndTheDaysComeFromTheTimeAway) {
  hooks().CheckKillMonsters(40);
  BeginnerMissionAsset::SetQuestState(0, ID::LoginFor, State::Claimed);
  Prefs::SetInt(BeginnerMissionAsset::PointKey, 30);
  // Nine days less two days and an hour leave six whole days, and 8 - 6 gives day 2. The login
  // count becomes 3 although the game was started just twice: it follows the calendar and not the
  // launches.
  l.Relaunch(2 * kDay + 3600);
  EXPECT_EQ(m().atDay, 2);
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::LoginFor), 3);
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(ID::KillMonster), 40);
  EXPECT_TRUE(BeginnerMissionAsset::IsClaimed(0, ID::LoginFor));
  EXPECT_EQ(BeginnerMissionAsset::GetCurrentPoint(), 30);
  // The quest objects are filled again from the stored count at launch; without that the popup
  // would show 0 while the store holds 40.
  for (const BeginnerMissionData& q : m().GetQuest(0))
    if (q.id == ID::KillMonster) {
      EXPECT_EQ(q.currentProgress, 40);
    }
}

// The launch scene creates the timers before the global store, so the missions find their timer.
TEST(BeginnerMissionLaunch, TheLaunchSceneStartsTheMissions) {
  launch_test::Launches l;
  l.Launch();
  // Loads the scene after a launch has already run, so a timer store that does not guard against a
  // second copy would show up in the count at the end.
  ASSERT_TRUE(engine::SceneManager::LoadScene("Init"));
  const BeginnerMissionAsset& missions = GlobalConfig::Instance()->beginnerMission;
  const TimerItem& timer = TimerConfig::Instance()->listTimer.at(BeginnerMissionAsset::kTimerIndex);
  EXPECT_TRUE(timer.IsStarted());
  EXPECT_EQ(timer.curTime, BeginnerMissionAsset::totalDayDuration * kDay);
  EXPECT_TRUE(missions.isActive);
  // The helper keeps a plain pointer to its asset. It has to be the one inside GlobalConfig:
  // pointing at another instance, the hooks would read that one's isActive and day.
  EXPECT_EQ(missions.helper.asset, &missions);
  EXPECT_EQ(engine::FindObjectsOfType<TimerConfig>().size(), 1u);
}

}  // namespace
