// The quest popup over its template and the stored lists: row order, claims on the stored records,
// the point chests and their rule, and the go-now routes that need no other screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/QuestNames.h"
#include "data/USER_DATA.h"
#include "equipment/EquipmentManager.h"
#include "events/quests/QuestPopup.h"
#include "framework/UIHelper.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/EventsTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

// The `claimed` argument goes into UnlockedStatus, so in these records a true flag means the
// reward was already taken, not that it can be taken. The id is also the description, which lets a
// test recognise a row on screen by its txtDescription.
AchievementData Row(const char* id, int points, int target, int current, bool claimed) {
  AchievementData q;
  q.AchievementID = id;
  q.Title = std::string("title ") + id;
  q.Description = id;
  q.Points = points;
  q.ProgressTarget = target;
  q.ProgressCurrent = current;
  q.UnlockedStatus = claimed;
  return q;
}

using events_test::Copies;

class QuestPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l.Start();
  }
  // Looked up on every call, so a test that relaunches reads the instance that is current at that
  // moment.
  GlobalConfig& store() { return *GlobalConfig::Instance(); }
  // The show animation ends and the daily tab is set up.
  QuestPopup& Open() { return l.Open<QuestPopup>("QuestPopup"); }
  static std::vector<QuestElementUI*> Rows(const engine::GameObject& parent) {
    std::vector<QuestElementUI*> rows;
    const engine::Transform& t = parent.transform();
    for (int i = 0; i < t.childCount(); ++i) {
      engine::GameObject& child = t.GetChild(i)->gameObject();
      // A destroyed row stays among its parent's children until the frame ends. Without this
      // check, rows replaced earlier in the same frame would be listed beside their successors and
      // shift the indexes the tests rely on.
      if (!child.IsDestroyPending()) rows.push_back(child.GetComponent<QuestElementUI>());
    }
    return rows;
  }
  events_test::Launches l;
};

TEST_F(QuestPopupTest, ClaimableRowsComeFirstThenRowsInProgressThenClaimedOnes) {
  const std::vector<AchievementData> stored = {Row("claimed", 10, 1, 1, true), Row("A", 10, 2, 2, false),
                                               Row("busy", 10, 5, 1, false), Row("B", 10, 1, 3, false)};
  // The result holds indexes into the stored list, not records. A (2 of 2) and B (3 of 1) can be
  // claimed and keep their stored order, giving 1 and 3; busy (1 of 5) follows as 2, and the
  // claimed row 0 goes last.
  EXPECT_EQ(QuestPopup::SortedRows(stored), (std::vector<int>{1, 3, 2, 0}));
  store().dailyQuestDatas = stored;
  QuestPopup& p = Open();
  const std::vector<QuestElementUI*> rows = Rows(*p.transParentElement);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->txtDescription->text, "A");
  EXPECT_EQ(rows[3]->txtDescription->text, "claimed");
  EXPECT_TRUE(rows[0]->btnClaim->gameObject().activeSelf());
  EXPECT_FALSE(rows[0]->btnGoNow->gameObject().activeSelf());
  EXPECT_TRUE(rows[2]->btnGoNow->gameObject().activeSelf());
  EXPECT_TRUE(rows[3]->objClaimed->activeSelf());
  EXPECT_FALSE(rows[3]->btnClaim->gameObject().activeSelf());
  // Progress past the target shows as written, with a full bar.
  EXPECT_EQ(rows[1]->txtProgressValue->text, "3/1");
  EXPECT_FLOAT_EQ(rows[1]->sliProgress->Value(), 1);
  // Only the claimed row's 10 points count towards the total; the 20 points waiting in A and B do
  // not.
  EXPECT_EQ(p.txtTotalPoint->text, "10");
}

TEST_F(QuestPopupTest, ChestsOpenEveryTwentyPointsAndFallBackWhenThePointsDo) {
  // Chest states are 0 locked, 1 open and 2 claimed, and chest i needs 20 * (i + 1) claimed
  // points. So 39 opens one chest, 40 opens two, and 101 opens no more than 100 does. In the last
  // case 20 points still cover the first chest, which stays claimed.
  const struct { int claimedPoints; std::vector<int> before; std::vector<int> after; } cases[] = {
      {39, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
      {40, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}},
      {100, {2, 0, 0, 0, 0}, {2, 1, 1, 1, 1}},
      {101, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
      {20, {2, 2, 1, 0, 0}, {2, 0, 0, 0, 0}},  // a claimed chest returns to locked when the points fall
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.claimedPoints);
    // One claimed row carries all the points, so the weekly total equals claimedPoints exactly.
    store().weekQuestDatas = {Row("w", c.claimedPoints, 1, 1, true)};
    store().listChestWeekly = c.before;
    store().SaveDataChest(1);
    QuestPopup& p = Open();
    // Opening the popup sets up the daily tab, so the weekly one has to be pressed before its
    // chests are compared.
    p.btnWeekly->Press();
    EXPECT_EQ(store().listChestWeekly, c.after);
    p.Close();
    // Lets the closing popup go away before the next case opens another.
    l.Frames(30);
  }
}

TEST_F(QuestPopupTest, AnOpenedChestIsStoredAtOnceAndSurvivesARestart) {
  store().weekQuestDatas = {Row("w", 40, 1, 1, true)};
  // The relaunch below reads the lists back from the preferences, so the 40 points must be stored
  // as well as held in memory.
  store().SaveQuestData(QUESTTYPE::Weekly);
  QuestPopup& p = Open();
  p.btnWeekly->Press();
  l.Relaunch(60);  // the popup never shown again
  EXPECT_EQ(store().listChestWeekly, (std::vector<int>{1, 1, 0, 0, 0}));
}

TEST_F(QuestPopupTest, AChestClaimGrantsItsPullsOnce) {
  store().dailyQuestDatas = {Row("d", 40, 1, 1, true)};
  QuestPopup& p = Open();
  ChestRewardTotalQuest& second = *p.chestRewardTotalQuests[1];
  ASSERT_TRUE(second.EventClickChestRqt);
  const int before = Copies();
  second.button->Press();
  EXPECT_EQ(Copies(), before + 2);
  EXPECT_EQ(store().listChestDaily, (std::vector<int>{1, 2, 0, 0, 0}));
  EXPECT_EQ(Prefs::GetString("DailyChest"), "[1,2,0,0,0]");
  // The claim drops the handler, so the next press has no claim to run. The direct ClickChestRqt
  // call further down does not depend on the handler and must be turned away by the chest's state.
  EXPECT_FALSE(second.EventClickChestRqt);
  EXPECT_TRUE(second.objChestOpen->activeSelf());
  second.button->Press();
  p.chestRewardTotalQuests[2]->button->Press();  // locked
  p.ClickChestRqt(1);                            // already claimed
  EXPECT_EQ(Copies(), before + 2);
}

TEST_F(QuestPopupTest, ClaimsMarkTheStoredRecordAndOnlyAchievementsPay) {
  store().dailyQuestDatas = {Row("Daily_x", 10, 1, 1, false)};
  store().achievementQuestDatas = {Row("mission_x", 50, 1, 1, false)};
  const int cash = DataManager::Instance()->Cash.GetValue();
  QuestPopup& p = Open();
  // Forgets what opening the popup logged, so the list compared below holds the claim's event
  // alone.
  l.events.clear();
  Rows(*p.transParentElement)[0]->btnClaim->Press();
  l.Frames(1);
  EXPECT_TRUE(store().dailyQuestDatas[0].UnlockedStatus);
  EXPECT_NE(Prefs::GetString(USER_DATA::DailiesQuestData).find("\"UnlockedStatus\":true"), std::string::npos);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash);
  EXPECT_EQ(p.txtTotalPoint->text, "10");
  EXPECT_EQ(l.events, std::vector<std::string>{"Quest_DAILY/Quest_DAILY_Name/title Daily_x"});

  p.btnArchievement->Press();
  QuestElementUI* achievement = Rows(*p.transParentElementAchieve)[0];
  EXPECT_TRUE(achievement->cashObj->activeSelf());
  achievement->btnClaim->Press();
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash + 50);
  EXPECT_EQ(l.events.back(), "Quest_ARCHIEMENT/Quest_ARCHIEMENT_Name/title mission_x");
  // Called directly, past the button. No frame has run since the claim, so the row object is still
  // there to be called.
  achievement->OnClaimClicked();  // a second claim of the same row
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash + 50);
  EXPECT_FALSE(p.achievementNoti->activeSelf());
}

TEST_F(QuestPopupTest, TabDotsShowWhatCanBeClaimed) {
  store().dailyQuestDatas = {Row("d", 10, 1, 0, false)};
  store().weekQuestDatas = {Row("w", 10, 1, 1, false)};
  store().achievementQuestDatas = {Row("a", 10, 1, 0, false)};
  store().listChestArchievement = {0, 0, 0, 0, 0};
  QuestPopup& p = Open();
  EXPECT_FALSE(p.dailyNoti->activeSelf());
  EXPECT_TRUE(p.weeklyNoti->activeSelf());
  EXPECT_FALSE(p.achievementNoti->activeSelf());
  // A target of 0 is done at once.
  store().dailyQuestDatas = {Row("zero", 10, 0, 0, false)};
  // The dots are worked out again from the stored lists, without reopening the popup.
  p.CheckNoties();
  EXPECT_TRUE(p.dailyNoti->activeSelf());
}

}  // namespace
