// The first level for the result popups' tests: loaded, with its run prepared, and rewarded videos
// answered as a test says (the no-ads answer of a manager without an ad network).
#pragma once

#include <gtest/gtest.h>

#include "battle/results/ResultLinks.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "framework/UIHelper.h"
#include "platform/engine/SceneManager.h"
#include "services/AdsManager.h"
#include "services/LoadingPanel.h"
#include "tests/battle/BattleTestSupport.h"

namespace results_test {

class LevelTest : public testing::Test {
 protected:
  void SetUp() override {
    ResultLinks::Reset();
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
    w.eng.Frames(2);
    w.game = OnGameManager::Instance();
    ads = &engine::GameObject::Create("Ads").AddComponent<AdsManager>();
    Videos(false);
  }
  void TearDown() override {
    AdsManager::SetContext({});
    ResultLinks::Reset();
  }
  // Every rewarded video from now on is watched to the end, or none is available.
  void Videos(bool watched) {
    AdsManager::Context c;
    c.isNoAds = [watched] { return watched; };
    AdsManager::SetContext(c);
  }
  template <class T>
  T& Open(const char* name) {
    EXPECT_NE(UIHelper::ShowPopUp(name), nullptr);
    w.eng.Frames(30);  // past the show animation
    return *T::instance();
  }
  int Coins() { return DataManager::Instance()->Coin.GetValue(); }
  int Energy() { return w.User().CurrentEnergy(); }
  int GoldFromStages() { return w.User().TotalGoldEarnFromStage(); }
  bool Loading() { return LoadingPanel::Instance()->IsLoading(); }

  battle_test::BattleWorld w;
  AdsManager* ads = nullptr;
};

}  // namespace results_test
