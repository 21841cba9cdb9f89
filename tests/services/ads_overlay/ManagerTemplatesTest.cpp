// The templates of the persistent managers that the launch scene holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/services/AdsNetwork.h"
#include "services/AnalyticHelper.h"
#include "services/NotificationManager.h"
#include "services/SocialSdkInit.h"
#include "tests/services/ads_overlay/AdOverlayTestSupport.h"

namespace ads_overlay_test {
namespace {

// Gives the component check one plain signature for every type, so the table below can store it
// next to the template name.
template <class T>
bool Has(const engine::GameObject& go) {
  return go.GetComponent<T>() != nullptr;
}

TEST(ManagerTemplates, LoadWithoutErrorsAndStayAcrossScenes) {
  const struct {
    const char* name;
    std::function<bool(const engine::GameObject&)> holdsManager;
  } cases[] = {
      {"AnalyticsBootstrap", Has<AnalyticsBootstrap>},
      {"AnalyticHelper", Has<AnalyticHelper>},
      {"SocialSdkInit", Has<SocialSdkInit>},
      {"NotificationManager", Has<NotificationManager>},
      {"AdsManager", Has<AdsManager>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each template keeps one manager's state out of the next case. It already
    // places an AdsManager, so that case instantiates a second one.
    OverlayWorld w;
    std::string error;
    engine::GameObject* go = engine::Instantiate(c.name, nullptr, &error);
    ASSERT_NE(go, nullptr) << error;
    // A template can load and still report a problem, so the message must be empty as well.
    EXPECT_EQ(error, "");
    EXPECT_EQ(go->name(), c.name);
    EXPECT_TRUE(c.holdsManager(*go));
    EXPECT_TRUE(go->IsKeptAcrossScenes());
    // Runs a few frames with the new manager in place, beyond merely creating it.
    w.Frames(3);
  }
}

TEST(ManagerTemplates, AdsManagerWiresItsControllersAndOverlay) {
  OverlayWorld w;
  ASSERT_NE(w.ads, nullptr);
  // Stops here if a reference is unset, because the lines below dereference all three.
  ASSERT_TRUE(w.ads->interstitial && w.ads->reward && w.ads->banner);
  // The ad unit identifiers are configuration, not template content.
  EXPECT_EQ(w.ads->interstitial->adUnitId, "in");
  EXPECT_EQ(w.ads->reward->adUnitId, "rw");
  EXPECT_EQ(w.ads->banner->bannerAdUnitId, "bn");
  ASSERT_NE(w.overlay, nullptr);
  // Compares addresses: the overlay must watch the very banner controller that the manager drives,
  // not another of the same type.
  EXPECT_EQ(w.overlay->bannerAds.Get(), w.ads->banner.Get());
  // The world's setup ran 0.3 s of frames, longer than the 0.1 s load latency, so the first video
  // is ready.
  EXPECT_TRUE(engine::AdsNetwork::Get().IsRewardedAdReady("rw"));
}

}  // namespace
}  // namespace ads_overlay_test
