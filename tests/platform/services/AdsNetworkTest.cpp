/*
 * Drives the simulated ad network frame by frame and checks which events it raises and in what
 * order. The fixture writes short timings to the settings file, sets a key, starts the SDK and
 * runs one frame, so its tests begin after initialisation. Loads and shows only report their
 * outcome as frames advance, so each test runs enough simulated time before it looks at the
 * recorded events. Banners are checked through their stored parameters and visibility instead.
 */
#include "platform/services/AdsNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestContent.h"

using engine::AdFormat;
using engine::AdsNetwork;
using testing_support::TestEngine;

namespace {

// Records the rewarded events in order.
struct Recorder {
  std::vector<std::string> events;
  // The handlers capture this, so a Recorder must stay in place and outlive any event raised while
  // it is connected.
  explicit Recorder(AdsNetwork::Events& e) {
    e.loaded.Connect([this](const std::string&, const engine::AdInfo&) { events.push_back("loaded"); });
    e.loadFailed.Connect([this](const std::string&, const engine::AdError&) { events.push_back("loadFailed"); });
    e.displayed.Connect([this](const std::string&, const engine::AdInfo&) { events.push_back("displayed"); });
    e.displayFailed.Connect([this](const std::string&, const engine::AdError&, const engine::AdInfo&) { events.push_back("displayFailed"); });
    e.clicked.Connect([this](const std::string&, const engine::AdInfo&) { events.push_back("clicked"); });
    e.revenuePaid.Connect([this](const std::string&, const engine::AdInfo&) { events.push_back("revenue"); });
    e.rewardReceived.Connect([this](const std::string&, const engine::AdInfo&) { events.push_back("reward"); });
    e.hidden.Connect([this](const std::string&, const engine::AdInfo&) { events.push_back("hidden"); });
  }
};

class AdsNetworkTest : public testing::Test {
 protected:
  void SetUp() override {
    // The settings are in place before the SDK starts. With initFrames at 1, the single frame at
    // the end of SetUp is enough to finish initialisation.
    eng.data.Write("services.json", R"({"ads": {"initFrames": 1, "showSeconds": 1, "rewarded": {"latency": 0.1}}})");
    net = &AdsNetwork::Get();
    net->SetSdkKey("test-key");
    net->InitializeSdk();
    eng.Frames(1);
  }
  void LoadRewarded() {
    net->LoadRewardedAd("unit");
    // Twelve frames of 0.01 s make 0.12 s, just past the configured rewarded latency of 0.1 s.
    eng.Frames(12, 0.01f);
  }
  TestEngine eng;
  AdsNetwork* net = nullptr;
};

TEST(AdsNetworkInitTest, InitialisesFramesLaterAndOnlyWithAKey) {
  for (const char* key : {"test-key", ""}) {
    SCOPED_TRACE(key);
    TestEngine eng;
    AdsNetwork& net = AdsNetwork::Get();
    // With a delay of two frames, the check after one frame must still say no, and the one after
    // five must say yes if there is a key. An empty key must never initialise or raise the signal.
    net.SetInitFrames(2);
    int raised = 0;
    net.sdkInitialized.Connect([&] { ++raised; });
    net.SetSdkKey(key);
    net.InitializeSdk();
    eng.Frames(1);
    EXPECT_FALSE(net.IsInitialized());
    eng.Frames(4);
    EXPECT_EQ(net.IsInitialized(), *key != 0);
    EXPECT_EQ(raised, *key != 0 ? 1 : 0);
  }
}

TEST_F(AdsNetworkTest, FillDecidesTheLoad) {
  // One recorder spans both loads, so the final list also proves that a failed load does not block
  // a later one for the same unit.
  Recorder rec(net->rewarded);
  net->SetFill(AdFormat::Rewarded, false);
  LoadRewarded();
  EXPECT_FALSE(net->IsRewardedAdReady("unit"));
  net->SetFill(AdFormat::Rewarded, true);
  LoadRewarded();
  EXPECT_TRUE(net->IsRewardedAdReady("unit"));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"loadFailed", "loaded"}));
}

TEST_F(AdsNetworkTest, ShowScripts) {
  struct Case {
    const char* name;
    engine::AdShowScript script;
    bool ready;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"complete", engine::AdShowScript::Complete, true, {"displayed", "revenue", "reward", "hidden"}},
      {"closedEarly", engine::AdShowScript::ClosedEarly, true, {"displayed", "revenue", "hidden"}},
      {"displayFail", engine::AdShowScript::DisplayFail, true, {"displayFailed"}},
      {"notReady", engine::AdShowScript::Complete, false, {"displayFailed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.ready) LoadRewarded();
    // Connected after the load, so "loaded" does not appear in the expected lists.
    Recorder rec(net->rewarded);
    net->ScriptNextShow(AdFormat::Rewarded, c.script);
    // "other" is never loaded, so the notReady case has to fail even though its script says
    // Complete.
    net->ShowRewardedAd(c.ready ? "unit" : "other");
    EXPECT_TRUE(rec.events.empty());  // never inside the call
    // This is 1.5 s of simulated time, enough for the 1 s show to end.
    eng.Frames(150, 0.01f);
    EXPECT_EQ(rec.events, c.events);
    EXPECT_FALSE(net->IsShowing(AdFormat::Rewarded));
    // Replaces the event set so that the next round cannot call handlers of this round's recorder,
    // which is destroyed at the end of the loop body.
    net->rewarded = {};
  }
}

TEST_F(AdsNetworkTest, PresenterDecidesWhenTheAdCloses) {
  struct Presenter : engine::AdPresenter {
    std::function<void(bool)> close;
    std::string placement;
    void Present(AdFormat, const std::string& p, float, std::function<void(bool)> closed) override {
      placement = p;
      // Keeps the callback instead of calling it, which leaves the moment of closing to the test.
      close = std::move(closed);
    }
  } presenter;
  net->SetPresenter(&presenter);
  net->LoadInterstitial("inter");
  eng.Frames(60, 0.01f);
  Recorder rec(net->interstitial);
  net->ShowInterstitial("inter", "after_win");
  // Six seconds go by, well past showSeconds, yet the ad must still be showing because the
  // presenter has not closed it.
  eng.Frames(600, 0.01f);
  EXPECT_EQ(presenter.placement, "after_win");
  EXPECT_TRUE(net->IsShowing(AdFormat::Interstitial));
  presenter.close(true);
  presenter.close(true);  // a second close is ignored
  eng.Frames(1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"displayed", "revenue", "hidden"}));
  // The presenter is a local while the engine belongs to the fixture and lives longer, so the
  // pointer has to be cleared before the test returns.
  net->SetPresenter(nullptr);
}

TEST_F(AdsNetworkTest, BannerKeepsItsParametersAndVisibility) {
  net->CreateBanner("b", engine::BannerPosition::BottomCenter);
  net->SetBannerExtraParameter("b", "adaptive_banner", "false");
  net->SetBannerBackgroundColor("b", engine::Color::White());
  EXPECT_EQ(net->BannerParameter("b", "adaptive_banner"), "false");
  // White is stored as text with its alpha, giving four FF pairs.
  EXPECT_EQ(net->BannerParameter("b", "background"), "#FFFFFFFF");
  EXPECT_EQ(net->BannerParameter("b", "position"), "bottom_center");
  net->ShowBanner("b");
  EXPECT_TRUE(net->IsBannerShown("b"));
  net->HideBanner("b");
  EXPECT_FALSE(net->IsBannerShown("b"));
}

}  // namespace
