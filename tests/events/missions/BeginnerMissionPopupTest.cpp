// The beginner missions popup over its template: which day tabs open, where the red dots go, the
// bar's segments, and a claim from a row.
#include <gtest/gtest.h>

#include <vector>

#include "events/missions/BeginnerMissionPopup.h"
#include "framework/UIHelper.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/EventsTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;
using ID = BeginnerMissionID;
using State = BeginnerMissionData::State;
// Seconds in a day, the unit the mission timer counts in.
constexpr int kDay = 86400;

class BeginnerMissionPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l.Start();
  }
  BeginnerMissionAsset& m() { return l.missions(); }
  void OnMissionDay(int day) {
    // Puts the timer on the last second of the wanted day. Day 3 gives 5 * 86400 = 432000 seconds;
    // one second less would already be day 4.
    l.missionTimer().curTime = (8 - day) * kDay;
    m().CheckAtDay();
  }
  BeginnerMissionPopup& Open() {
    // The checks here are EXPECT, as ASSERT needs a function that returns void. A failed lookup is
    // therefore reported, but does not stop the helper.
    EXPECT_NE(UIHelper::ShowPopUp("BeginnerMissionPopup"), nullptr);
    BeginnerMissionPopup* popup = BeginnerMissionPopup::instance();
    EXPECT_NE(popup, nullptr);
    // Setup runs after the day, points and quests have been prepared, so tests change those before
    // calling Open.
    popup->Setup();
    l.Frames(40);  // entry animation and the bar's tween
    return *popup;
  }
  static std::vector<float> Fills(const BeginnerMissionPopup& p) {
    std::vector<float> out;
    // An unset image reads as -1, which no expected fill equals, so the list keeps its length and
    // the gap shows up as a failure.
    for (const auto& f : p.fillRewards) out.push_back(f ? f->fillAmount : -1);
    return out;
  }
  events_test::Launches l;
};

TEST_F(BeginnerMissionPopupTest, DaysUpToTheMissionDayOpenAndTheCurrentOneIsSelected) {
  // Day 8 lies past the seven tabs, so the last one, 6, is selected and none is locked.
  const struct { int atDay; int selected; } cases[] = {{0, 0}, {3, 3}, {6, 6}, {8, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.atDay);
    OnMissionDay(c.atDay);
    BeginnerMissionPopup& p = Open();
    ASSERT_EQ(p.daySectionElements.size(), 7u);
    EXPECT_EQ(p.daySelected, c.selected);
    for (int d = 0; d < 7; ++d) {
      const BeginnerDaySectionElement& tab = *p.daySectionElements[d];
      EXPECT_EQ(tab.locked, d > c.selected) << d;
      EXPECT_EQ(tab.locker->activeSelf(), d > c.selected) << d;
    }
    // A locked tab ignores taps.
    if (c.selected < 6) {
      p.daySectionElements[6]->btn->Press();
      EXPECT_EQ(p.daySelected, c.selected);
    }
    p.Close();
    l.Frames(40);
  }
}

// The three quests share one kill count. Twenty kills meet the targets of 10 on the first and
// fourth days, but not the 500 of the second.
TEST_F(BeginnerMissionPopupTest, RedDotsMarkEarlierDaysWithSomethingToClaim) {
  OnMissionDay(3);
  m().firstDayQuests = {{ID::KillMonster, "a", 0, 10, 10, 5}};
  m().secondDayQuests = {{ID::KillMonster, "b", 0, 500, 10, 5}};
  m().fourthDayQuests = {{ID::KillMonster, "c", 0, 10, 10, 5}};
  m().helper.CheckKillMonsters(20);
  BeginnerMissionPopup& p = Open();
  EXPECT_TRUE(p.daySectionElements[0]->noti->activeSelf());
  EXPECT_FALSE(p.daySectionElements[1]->noti->activeSelf());  // not reached yet
  EXPECT_FALSE(p.daySectionElements[3]->noti->activeSelf());  // the selected tab never shows one
  EXPECT_FALSE(p.daySectionElements[5]->noti->activeSelf());

  // Moving to another tab hands the dot over: day 0 loses it although its reward is still
  // unclaimed, and day 3, no longer selected, now shows its own.
  p.daySectionElements[0]->btn->Press();
  EXPECT_EQ(p.daySelected, 0);
  EXPECT_FALSE(p.daySectionElements[0]->noti->activeSelf());
  EXPECT_TRUE(p.daySectionElements[3]->noti->activeSelf());
}

// A segment runs from one threshold to the next, the first from 0. For 250 the third is (250 -
// 200) / 100 = 0.5. For 950 the seventh is (950 - 700) / (1200 - 700) = 0.5, so segments differ in
// how many points they hold.
TEST_F(BeginnerMissionPopupTest, TheBarFillsSegmentBySegment) {
  const struct { int total; std::vector<float> fills; } cases[] = {
      {50, {0.5f, 0, 0, 0, 0, 0, 0, 0}},
      {100, {1, 0, 0, 0, 0, 0, 0, 0}},  // reached, not passed
      {250, {1, 1, 0.5f, 0, 0, 0, 0, 0}},
      {950, {1, 1, 1, 1, 1, 1, 0.5f, 0}},
      {1500, {1, 1, 1, 1, 1, 1, 1, 1}},
      {1570, {1, 1, 1, 1, 1, 1, 1, 1}},  // past the last threshold
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    // Stored before Open, since the bar is filled when the popup is set up.
    Prefs::SetInt(BeginnerMissionAsset::PointKey, c.total);
    BeginnerMissionPopup& p = Open();
    const std::vector<float> fills = Fills(p);
    ASSERT_EQ(fills.size(), c.fills.size());
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-4) << i;
    EXPECT_EQ(p.currentPoint->text, std::to_string(c.total));
    p.Close();
    l.Frames(40);
  }
}

// The three rows cover the cases a row can start in: no progress, target met exactly, and a target
// of 0, where progress over target cannot be divided.
TEST_F(BeginnerMissionPopupTest, ClaimingARowRebuildsTheDayAndUpdatesPointsAndThresholds) {
  m().firstDayQuests = {{ID::ObtainGold, "gold", 0, 100, 60, 5}, {ID::KillMonster, "kill", 0, 10, 50, 5},
                        {ID::LoginFor, "zero", 0, 0, 5, 5}};
  m().helper.CheckKillMonsters(10);
  BeginnerMissionPopup& p = Open();
  ASSERT_EQ(p.questElements.size(), 3u);
  EXPECT_EQ(p.questElements[0]->state, State::Incomplete);
  EXPECT_FLOAT_EQ(p.questElements[0]->fillProgress->fillAmount, 0);
  EXPECT_EQ(p.questElements[1]->state, State::Completed);
  // A target of 0 reads full and claimable.
  EXPECT_FLOAT_EQ(p.questElements[2]->fillProgress->fillAmount, 1);
  EXPECT_EQ(p.questElements[2]->state, State::Completed);

  p.questElements[1]->btn->Press();
  // Gives the destroyed rows a frame to disappear, so the container's child count below shows the
  // new rows alone.
  l.Frames(1);
  ASSERT_EQ(p.questElements.size(), 3u);  // the old rows went with the rebuild
  for (const auto& row : p.questElements) ASSERT_TRUE(row);
  EXPECT_EQ(p.questElements[1]->missionID, ID::KillMonster);
  EXPECT_EQ(p.questElements[1]->state, State::Claimed);
  EXPECT_EQ(p.questElements[1]->btnLabel->text, "CLAIMED");
  EXPECT_EQ(p.currentPoint->text, "50");
  EXPECT_EQ(p.questParentHolder->transform().childCount(), 3);

  // If the claimed row paid again, the total below would be 105 and not 50 + 5 = 55.
  p.questElements[1]->btn->Press();  // claimed: nothing
  p.questElements[2]->btn->Press();
  l.Frames(40);
  EXPECT_EQ(BeginnerMissionAsset::GetCurrentPoint(), 55);
  // Writing the stored points directly changes nothing on screen, so the thresholds have to be set
  // up again before their state is read.
  Prefs::SetInt(BeginnerMissionAsset::PointKey, 100);
  p.SetupThresholdPoint();
  ThresholdPointRewardElement& first = *p.thresholdPoints[0];
  EXPECT_EQ(first.state, State::Completed);
  EXPECT_TRUE(first.glowForRewarding->activeSelf());
  first.btn->Press();
  EXPECT_TRUE(BeginnerMissionAsset::IsThresholdPointClaimed(100));
  EXPECT_EQ(first.state, State::Claimed);
  EXPECT_TRUE(first.check->activeSelf());
  EXPECT_TRUE(first.open->activeSelf());
  EXPECT_FALSE(first.glowForRewarding->activeSelf());
  // The equipment prizes keep their looks whatever their state.
  ThresholdPointRewardElement& prize = *p.thresholdPoints[5];
  EXPECT_TRUE(prize.isEquipment);
  EXPECT_EQ(prize.state, State::Incomplete);
  EXPECT_TRUE(prize.open->activeSelf());
}

}  // namespace
