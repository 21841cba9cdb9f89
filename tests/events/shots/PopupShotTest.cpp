// Each popup of the missions, quests, calendar and single rewards drawn on the headless screen in a state that
// shows all of its looks; the pictures are compared with the references beside this file by the
// popup_shot tests (tests/events/CMakeLists.txt). EVENTS_SHOT_DIR names where they are written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/UserConfigs.h"
#include "data/QuestNames.h"
#include "events/missions/BeginnerMissionPopup.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "events/EventPopups.h"
#include "events/calendar/LoginCalendar.h"
#include "events/quests/QuestPopup.h"
#include "framework/UIHelper.h"
#include "home/shop/CaughtItemsPopup.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Screen.h"
#include "tests/events/EventsTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;
using ID = BeginnerMissionID;
constexpr int kDay = 86400;

class PopupShot : public ::testing::Test {
 protected:
  void SetUp() override {
    l.Start();
    engine::RenderConfig config;
    config.headless = true;
    ASSERT_TRUE(engine::Screen::Of().Open(config)) << engine::Screen::Of().LastError();
  }
  void TearDown() override { engine::Screen::Of().Close(); }

  // Lets the entry animation and the bars' tweens end, then writes the picture.
  void Shoot(const std::string& name) {
    l.Frames(100);
    const char* dir = std::getenv("EVENTS_SHOT_DIR");
    const std::filesystem::path out = std::filesystem::path(dir && *dir ? dir : ".") / (name + ".png");
    engine::Screen::Of().RequestScreenshot(out.string());
    l.Frames(1);
    EXPECT_EQ(engine::Screen::Of().ScreenshotResult(), engine::Screen::ShotState::Written) << out;
  }

  events_test::Launches l;
};

TEST_F(PopupShot, BeginnerMissionPopup) {
  BeginnerMissionAsset& m = l.missions();
  l.missionTimer().curTime = 6 * kDay + 100;  // mission day 2
  m.CheckAtDay();
  m.helper.CheckKillMonsters(320);
  m.helper.CheckGoldObtain(2500);
  Prefs::SetInt(UserConfigs::UserLevelString, 3);
  m.helper.CheckUserLevel();
  ASSERT_TRUE(m.AddReward(0, ID::LoginFor));
  ASSERT_TRUE(m.AddReward(0, ID::KillMonster));
  Prefs::SetInt(BeginnerMissionAsset::PointKey, 250);
  ASSERT_TRUE(m.ClaimThresholdPoint(100));
  // The threshold's chest was revealed; the picture is of the missions alone.
  if (CaughtItemsPopup* chest = CaughtItemsPopup::instance()) chest->Close();
  l.Frames(60);
  ASSERT_NE(UIHelper::ShowPopUp("BeginnerMissionPopup"), nullptr);
  ASSERT_NE(BeginnerMissionPopup::instance(), nullptr);
  BeginnerMissionPopup::instance()->Setup();
  Shoot("BeginnerMissionPopup");
}

TEST_F(PopupShot, QuestPopup) {
  GlobalConfig& store = *GlobalConfig::Instance();
  const std::pair<const char*, int> progress[] = {
      {"Daily_01", 3}, {"Daily_03", 1}, {"Daily_04", 2}, {"Daily_05", 1}, {"Daily_11", 6}};
  for (const auto& [id, amount] : progress) store.SetProgressQuest(QUESTTYPE::Daily, id, amount);
  for (AchievementData& q : store.dailyQuestDatas)
    if (q.AchievementID == "Daily_00" || q.AchievementID == "Daily_03" || q.AchievementID == "Daily_04" ||
        q.AchievementID == "Daily_05")
      q.UnlockedStatus = true;
  store.SaveQuestData(QUESTTYPE::Daily);
  store.listChestDaily = {2, 1, 0, 0, 0};
  store.SaveDataChest(0);
  ASSERT_NE(UIHelper::ShowPopUp("QuestPopup"), nullptr);
  Shoot("QuestPopup");
}

TEST_F(PopupShot, DailyRewardPopUp) {
  for (int day = 0; day < 2; ++day) {
    LoginCalendar::ProcessNewDay();
    ASSERT_TRUE(LoginCalendar::ClaimDay(day));
    l.now = l.now.AddDays(1);
  }
  ASSERT_TRUE(EventPopups::Open("DailyRewardPopUp"));  // day 3 opens
  Shoot("DailyRewardPopUp");
}

TEST_F(PopupShot, AdventureChestPopup) {
  IStage& stage = LevelsConfig::Instance()->stages.at(0);
  stage.SetClearedLevelInStage(1);
  stage.SetCurrentLevelInStage(1);
  stage.SetTimePlayLevel(400, 1);  // fast enough for the first survival goal only
  stage.SetStatusAdventure(Adventure::TYPE_ADVENTURE::CLEAR_LEVEL, 1, 2);
  ASSERT_TRUE(EventPopups::Open("AdventureChestPopup"));
  Shoot("AdventureChestPopup");
}

TEST_F(PopupShot, ExpansionGrantPopup) {
  Prefs::SetInt(UserConfigs::UserLevelString, 9);  // shown as level 10
  UserData& user = *DataManager::Instance()->userData;
  user.SetStatusButtonGrant(1, 5, Status_Button::Claimed);
  user.SetStatusButtonGrant(1, 9, Status_Button::Unlock);
  ASSERT_TRUE(EventPopups::Open("ExpansionGrantPopup"));
  Shoot("ExpansionGrantPopup");
}

TEST_F(PopupShot, RewardPopup) {
  GlobalConfig::Instance()->rewardClaimned = RewardClaim(RewardDaily::Type::GOLD, 500);
  ASSERT_NE(UIHelper::ShowPopUp("RewardPopup"), nullptr);
  Shoot("RewardPopup");
}

}  // namespace
