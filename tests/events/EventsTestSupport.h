// Launches of the player data with the scene's saved timers and the game's content, for the
// missions, quests and calendar: the clock is the test's, and a relaunch after moving it catches
// the timers up on the time away, as a player coming back days later would see it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/OfflineTime.h"
#include "data/RemoteConfig.h"
#include "data/TimerConfig.h"
#include "equipment/EquipmentManager.h"
#include "framework/UIHelper.h"
#include "platform/engine/SceneManager.h"
#include "services/AnalyticHelperCore.h"
#include "services/AnalyticsBootstrap.h"
#include "tests/data/DataTestSupport.h"

namespace events_test {

// Live equipment copies the player owns, of one kind or of all six.
inline int Copies(int kind) {
  int n = 0;
  for (const IEquipment& item : *EquipmentManager::Instance()->GetListItem(kind))
    for (int code : item.items) n += IEquipment::IsLiveCode(code);
  return n;
}
inline int Copies() {
  int n = 0;
  for (int kind = 0; kind < 6; ++kind) n += Copies(kind);
  return n;
}

class Launches : public data_test::Launches {
 public:
  Launches() {
    previousObserver_ = AnalyticHelperCore::SetObserver(
        [this](const AnalyticEventRecord& e) { events.push_back(e.name + "/" + e.parameter + "/" + e.value); });
  }
  ~Launches() override {
    AnalyticHelperCore::SetObserver(std::move(previousObserver_));
    AnalyticsBootstrap::ResetProcessState();
    RemoteConfig::ResetProcessState();
  }

  // The managers in the order of the launch scene: the player record, the timers, then the
  // global store, whose creation starts the beginner missions; and the object popups open under.
  void Start() {
    Launch();
    MakeDataManager();
    MakeTimers();
    GlobalConfig::Instance();
    engine::Instantiate("PopupsRoot");
  }
  // Quits (the timers and the shutdown time are stored), moves the clock on and starts again.
  void Relaunch(int64_t secondsLater) {
    eng->SendAppQuit();
    eng->RunFrames(1);
    now = now.AddSeconds(secondsLater);
    Start();
  }
  void Frames(int n, float dt = 1.0f / 60.0f) { eng->RunFrames(n, dt); }
  // Opens a popup by name and lets its entry animation end.
  template <class P>
  P& Open(const char* name) {
    EXPECT_NE(UIHelper::ShowPopUp(name), nullptr) << name;
    Frames(30);
    P* popup = P::instance();
    EXPECT_NE(popup, nullptr) << name;
    return *popup;
  }

  // Every analytics event, as "name/parameter/value".
  std::vector<std::string> events;

  BeginnerMissionAsset& missions() { return GlobalConfig::Instance()->beginnerMission; }
  TimerItem& missionTimer() { return TimerConfig::Instance()->listTimer[BeginnerMissionAsset::kTimerIndex]; }

 protected:
  void BeforeStart() override {
    // The remote fetch and the launch routing it ends with would change scenes under the test;
    // the configuration keeps its start-up values.
    RemoteConfig::inited = true;
    AnalyticsBootstrap::backendStatus = BackendStatus::Ready;
  }

 private:
  AnalyticHelperCore::Observer previousObserver_;
  static void MakeDataManager() {
    engine::GameObject& go = engine::GameObject::Create("DataManager");
    go.SetActive(false);
    DataManager& data = go.AddComponent<DataManager>();
    data.userData = &go.AddComponent<UserData>();
    data.globalData = &go.AddComponent<GlobalData>();
    go.SetActive(true);
  }
  // The rows of the launch scene's timers: 2 the calendar's day, 3 the nine mission days.
  static void MakeTimers() {
    engine::GameObject& go = engine::GameObject::Create("TimerConfig");
    go.SetActive(false);
    TimerConfig& timers = go.AddComponent<TimerConfig>();
    timers.listTimer.resize(4);
    const struct { const char* name; bool canReset; float days; bool startAwake; bool ownerStarts; } rows[] = {
        {"TimerNewbiePack", true, 3, true, false},
        {"TimerPiggyBank", true, 7, false, false},
        {"TimerDailyReward", true, 1, true, false},
        {"TimerBeginnerMissions", false, 9, true, true},
    };
    for (int i = 0; i < 4; ++i) {
      TimerItem& row = timers.listTimer[i];
      row.name = rows[i].name;
      row.canReset = rows[i].canReset;
      row.days = rows[i].days;
      row.isStartAwake = rows[i].startAwake;
      row.canNotBeInstantInitialized = rows[i].ownerStarts;
    }
    go.SetActive(true);
  }
};

}  // namespace events_test
