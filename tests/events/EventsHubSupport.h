// The hub for the event screens' tests: waits for scene changes to end, and rewarded videos that
// are watched or not to be had.
#pragma once

#include "platform/services/AdsNetwork.h"
#include "services/AdsManager.h"
#include "services/LoadingPanel.h"
#include "tests/home/HomeTestSupport.h"

namespace events_test {

class HubWorld : public home_test::HomeWorld {
 public:
  ~HubWorld() override { AdsManager::SetContext(AdsManager::Context{}); }

  // Until the scene is `scene` and its loading screen has gone.
  bool ArriveIn(const std::string& scene, float seconds = 15) {
    return RunUntil([&] { return home_test::ActiveScene() == scene && !LoadingPanel::Instance()->IsLoading(); }, seconds);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // Every rewarded video watched at once (as the no-ads state answers), or none to be had.
  static void Videos(bool watched) {
    AdsManager::Context context;
    context.isNoAds = [watched] { return watched; };
    AdsManager::SetContext(context);
    engine::AdsNetwork& network = engine::AdsNetwork::Get();
    network.SetFill(engine::AdFormat::Rewarded, watched);
    if (!watched) network.ScriptNextShow(engine::AdFormat::Rewarded, engine::AdShowScript::DisplayFail);
  }
};

}  // namespace events_test
