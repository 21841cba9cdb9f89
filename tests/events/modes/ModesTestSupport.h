// The daily-mode panel and the challenge tab reached from the hub, and what a run started from
// them carries into the run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "home/BottomUI.h"
#include "tests/events/EventsHubSupport.h"

namespace modes_test {

class ModesWorld : public events_test::HubWorld {
 public:
  void TapOn(const engine::Component& c) { Tap(c.gameObject()); }
  GlobalConfig& Config() { return *GlobalConfig::Instance(); }
  int Quest(QUESTTYPE type, const std::string& id) {
    const std::vector<AchievementData>& list = type == QUESTTYPE::Daily ? Config().dailyQuestDatas : Config().weekQuestDatas;
    for (const AchievementData& q : list)
      if (q.AchievementID == id) return q.ProgressCurrent;
    ADD_FAILURE() << "no quest " << id;
    return -1;
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  // Until a run scene other than the hub is active and its loading screen has gone.
  bool InARun() {
    return RunUntil([] { return home_test::ActiveScene() != "Home" && !LoadingPanel::Instance()->IsLoading(); }, 20);
  }
};

}  // namespace modes_test
