/*
 * Drives the ad manager and its rewarded, interstitial and banner controllers against a scripted
 * ad network, and checks when an ad is requested, how the caller is answered and what is reported.
 * A scene brings up analytics and the controllers, then a test sets the context or scripts the
 * next show, makes a request and steps frames until the ad has run its course. Answers are
 * collected in a list, so that no answer, one answer and a repeated answer can be told apart.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/AttributionSdk.h"

using engine::AdFormat;
using engine::AdShowScript;
using engine::AdsNetwork;
using online_test::EventLog;
using online_test::OnlineEngine;

namespace {

// A scene with an AdsManager and its three controllers, the SDK up and the first ads loaded.
struct AdsScene : OnlineEngine {
  AdsManager* ads = nullptr;
  // The order matters: analytics must be ready or events are dropped, and the fill must be set
  // before the controllers exist, because it decides their first load. With fill false the scene
  // ends its set-up with a failed load instead of a ready ad.
  explicit AdsScene(bool fill = true) {
    StartAnalytics();
    AdsNetwork& net = AdsNetwork::Get();
    for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) net.SetFill(f, fill);
    engine::GameObject& root = engine::GameObject::Create("Ads");
    ads = &root.AddComponent<AdsManager>();
    ads->reward = &engine::GameObject::Create("Reward", &root.transform()).AddComponent<RewardAds>();
    ads->interstitial = &engine::GameObject::Create("Inter", &root.transform()).AddComponent<InterstitialAds>();
    ads->banner = &engine::GameObject::Create("Banner", &root.transform()).AddComponent<BannerAds>();
    // 30 frames of 0.01 s give 0.3 s, enough for the one start-up frame and the 0.1 s load latency
    // in the test settings.
    Frames(30, 0.01f);
  }
  // The functions capture their values by copy, so they stay valid after this call returns. The
  // context is shared by the process, and the constructor of the next OnlineEngine replaces it
  // with an empty one.
  void Context(std::string mode, int stage, int level, AdsManager::Pacing pacing, bool noAds = false) {
    AdsManager::SetContext({[noAds] { return noAds; }, [mode] { return mode; }, [stage] { return stage; },
                            [level] { return level; }, [pacing] { return pacing; }});
  }
};

// The callback stores a pointer to this object, so the object must stay alive and in place for as
// long as the request can still be answered.
struct Answers {
  std::vector<bool> got;
  std::function<void(bool)> Callback() {
    return [this](bool r) { got.push_back(r); };
  }
};

TEST(AdsControllersTest, LoadOnceTheSdkIsUp) {
  AdsScene scene;
  AdsNetwork& net = AdsNetwork::Get();
  EXPECT_TRUE(net.IsInitialized());
  EXPECT_TRUE(net.IsRewardedAdReady("rw"));
  EXPECT_TRUE(net.IsInterstitialReady("in"));
  EXPECT_EQ(net.BannerParameter("bn", "adaptive_banner"), "false");
  EXPECT_EQ(net.BannerParameter("bn", "position"), "bottom_center");
  EXPECT_EQ(net.BannerParameter("bn", "background"), "#FFFFFFFF");
  EXPECT_EQ(engine::AttributionSdk::Get().EventsNamed("af_rewarded_api_called").size(), 1u);
  EXPECT_EQ(engine::AttributionSdk::Get().EventsNamed("af_inters_api_called").size(), 1u);
}

struct PacingCase {
  const char* name;
  // GoogleTest finds this function by argument lookup and prints the case name on a failure;
  // without it the parameter would appear as raw bytes.
  friend void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }
  std::string mode;
  int stage, level;
  float timer;
  AdsManager::Pacing pacing;
  bool shown;
};

class PacingTest : public testing::TestWithParam<PacingCase> {};

// A refused request is answered false at once and keeps its timer value. An accepted one resets
// the timer at once but answers only when the ad has ended, so the list must still be empty right
// after the call.
TEST_P(PacingTest, GatesFollowTheConfiguration) {
  const PacingCase& c = GetParam();
  AdsScene scene;
  scene.Context(c.mode, c.stage, c.level, c.pacing);
  scene.ads->interTimer = c.timer;
  Answers answers;
  scene.ads->ShowInterstitial(answers.Callback(), "win");
  EXPECT_EQ(AdsNetwork::Get().ShowRequests(AdFormat::Interstitial), c.shown ? 1 : 0);
  if (c.shown) {
    EXPECT_EQ(scene.ads->interTimer, 0.0f);
    EXPECT_TRUE(answers.got.empty());
    // 200 frames of 0.01 s make 2 s, which outlasts the 1 s show in the test settings.
    scene.Frames(200, 0.01f);
    EXPECT_EQ(answers.got, std::vector<bool>{true});
  } else {
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_EQ(scene.ads->interTimer, c.timer);
  }
}

const AdsManager::Pacing kDefaults{};
// With this pacing the Daily mode loses its forced display and has to pass the stage, level and
// timer gates like a Campaign run.
const AdsManager::Pacing kNotForced{false, false, 1, 1, 300};
const AdsManager::Pacing kShortCap{false, false, 1, 1, 60};

// Each refused Campaign or Adventure case fails a single gate: a timer of 299.9 against 300, stage
// 0 with level 3, or level 0 with stage 2. A timer of exactly 300 passes, so the limit is
// inclusive. Under the defaults, Daily and Challenge show an ad even with stage, level and timer
// all at 0.
INSTANTIATE_TEST_SUITE_P(
    Interstitials, PacingTest,
    testing::Values(PacingCase{"JustBeforeCapping", "Campaign", 1, 1, 299.9f, kDefaults, false},
                    PacingCase{"AtCapping", "Campaign", 1, 1, 300.0f, kDefaults, true},
                    PacingCase{"FirstStage", "Campaign", 0, 3, 900, kDefaults, false},
                    PacingCase{"FirstLevelOfAStage", "Adventure", 2, 0, 900, kDefaults, false},
                    PacingCase{"ShorterCapping", "Campaign", 1, 1, 60, kShortCap, true},
                    PacingCase{"DailyForced", "Daily", 0, 0, 0, kDefaults, true},
                    PacingCase{"ChallengeForced", "Challenge", 0, 0, 0, kDefaults, true},
                    PacingCase{"DailyNotForcedIsPaced", "Daily", 0, 0, 0, kNotForced, false},
                    PacingCase{"DailyNotForcedPassesTheGates", "Daily", 1, 1, 300, kNotForced, true}),
    [](const testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

TEST(PacingTimerTest, RunsOnScaledGameTimeAndRestartsAfterAReward) {
  AdsScene scene;
  scene.ads->interTimer = 0;
  engine::Engine::Current().SetTimeScale(0);
  scene.Frames(60, 1.0f / 60);
  EXPECT_EQ(scene.ads->interTimer, 0.0f);
  engine::Engine::Current().SetTimeScale(1);
  scene.Frames(60, 1.0f / 60);
  // 60 frames of 1/60 s add about 1 s; the tolerance of 0.05 allows for three frames either way.
  EXPECT_NEAR(scene.ads->interTimer, 1.0f, 0.05f);
  scene.ads->interTimer = 250;
  Answers answers;
  scene.ads->ShowRewardedVideo("win_claimx2", answers.Callback());
  scene.Frames(200, 0.01f);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
  // About 2 s pass after the request, so a timer that had merely kept running would stand near
  // 252. A value below 5 proves that the reward restarted it.
  EXPECT_LT(scene.ads->interTimer, 5.0f);
}

// No frame runs between the requests and the checks, so both answers must come from inside the
// calls. The answer is true although no ad is shown, which lets the caller grant the reward or
// move on.
TEST(NoAdsTest, EveryRequestAnswersAtOnceWithoutAnAd) {
  AdsScene scene;
  AdsNetwork& net = AdsNetwork::Get();
  scene.ads->ShowBanner();
  ASSERT_TRUE(net.IsBannerShown("bn"));
  scene.Context("Campaign", 5, 5, kDefaults, true);
  // Created after the scene, so start-up events stay out of the exact comparison below, which also
  // proves that no click event is logged.
  EventLog log;
  Answers rewarded, inter;
  scene.ads->ShowRewardedVideo("home_play", rewarded.Callback());
  scene.ads->ShowInterstitial(inter.Callback(), "win");
  EXPECT_EQ(rewarded.got, std::vector<bool>{true});
  EXPECT_EQ(inter.got, std::vector<bool>{true});
  EXPECT_EQ(log.Names(), std::vector<std::string>{"RAD_NoAds"});
  EXPECT_TRUE(engine::AttributionSdk::Get().EventsNamed("af_rewarded_eligible").empty());
  EXPECT_EQ(net.ShowRequests(AdFormat::Rewarded) + net.ShowRequests(AdFormat::Interstitial), 0);
  // A banner that was up when no-ads was bought can still be taken down, and never comes back.
  scene.ads->HideBanner();
  EXPECT_FALSE(net.IsBannerShown("bn"));
  scene.ads->ShowBanner();
  EXPECT_FALSE(net.IsBannerShown("bn"));
}

struct RewardCase {
  const char* name;
  friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
  bool fill;
  AdShowScript script;
  std::vector<bool> answers;
  std::vector<std::string> events;
  // Expected from both the static counter and the manager's own field, which have to agree.
  int rewardsCounted;
};

class RewardedOutcomeTest : public testing::TestWithParam<RewardCase> {};

TEST_P(RewardedOutcomeTest, AnsweredExactlyOnce) {
  const RewardCase& c = GetParam();
  AdsScene scene(c.fill);
  AdsNetwork::Get().ScriptNextShow(AdFormat::Rewarded, c.script);
  EventLog log;
  Answers answers;
  scene.ads->ShowRewardedVideo("game_revival", answers.Callback());
  // 3 s is well past the end of a 1 s show, so a late second answer would be caught too.
  scene.Frames(300, 0.01f);
  EXPECT_EQ(answers.got, c.answers);
  EXPECT_EQ(log.Names(), c.events);
  EXPECT_EQ(AdsManager::TimeShowReward(), c.rewardsCounted);
  EXPECT_EQ(scene.ads->timeShowRw, c.rewardsCounted);
}

// RAD_Show is expected even when the display fails, so it does not prove that the player saw a
// video; RAD_Watched goes with the completed case alone. With no fill nothing is shown, RAD_Fail
// takes the place of RAD_Show and the scripted outcome plays no part.
INSTANTIATE_TEST_SUITE_P(
    Rewarded, RewardedOutcomeTest,
    testing::Values(RewardCase{"Watched", true, AdShowScript::Complete, {true}, {"RAD_Click", "RAD_Show", "RAD_Watched"}, 1},
                    RewardCase{"ClosedBeforeReward", true, AdShowScript::ClosedEarly, {false}, {"RAD_Click", "RAD_Show"}, 0},
                    RewardCase{"DisplayFailed", true, AdShowScript::DisplayFail, {false}, {"RAD_Click", "RAD_Show"}, 0},
                    RewardCase{"NoneReady", false, AdShowScript::Complete, {false}, {"RAD_Click", "RAD_Fail"}, 0}),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST(RewardedTest, ARequestWhileAVideoPlaysDoesNotTakeItsReward) {
  AdsScene scene;
  Answers first, second;
  scene.ads->ShowRewardedVideo("win_claimx2", first.Callback());
  // 0.05 s into a 1 s video, so the first request is still open when the second arrives. The
  // second is refused at once and must not replace the first caller's callback.
  scene.Frames(5, 0.01f);
  scene.ads->ShowRewardedVideo("home_play", second.Callback());
  EXPECT_EQ(second.got, std::vector<bool>{false});
  scene.Frames(300, 0.01f);
  EXPECT_EQ(first.got, std::vector<bool>{true});
  EXPECT_EQ(second.got, std::vector<bool>{false});
}

TEST(RewardedTest, RevenueReportCarriesTheFormat) {
  for (bool rewarded : {true, false}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
    AdsScene scene;
    // Daily is forced under the defaults, so the interstitial appears although stage, level and
    // timer would block a paced mode.
    scene.Context("Daily", 0, 0, kDefaults);
    if (rewarded) scene.ads->ShowRewardedVideo("home_play", nullptr);
    else scene.ads->ShowInterstitial(nullptr, "after_run");
    // Revenue is expected after 0.05 s, long before the 1 s show ends, so it does not depend on
    // the ad being closed.
    scene.Frames(5, 0.01f);
    const char* format = rewarded ? "video_reward" : "interstitial";
    auto& backend = engine::AnalyticsBackend::Get();
    for (const char* name : {"ad_impression", "ad_impression_abi"}) {
      auto events = backend.EventsNamed(name);
      ASSERT_EQ(events.size(), 1u) << name;
      EXPECT_EQ(events[0].Param("ad_format"), format);
      EXPECT_EQ(events[0].Param("currency"), "USD");
      EXPECT_EQ(events[0].Param("ad_unit_name"), rewarded ? "rw" : "in");
      EXPECT_EQ(events[0].parameters.size(), 7u);
      // The check relies on parameter order: the revenue is the sixth of seven and is a number
      // here, while attribution receives the same amount as text.
      EXPECT_DOUBLE_EQ(events[0].parameters[5].Number(), 0.01);
    }
    auto& attribution = engine::AttributionSdk::Get();
    ASSERT_EQ(attribution.Revenues().size(), 1u);
    EXPECT_EQ(attribution.Revenues()[0].values.at("ad_format"), format);
    EXPECT_EQ(attribution.Revenues()[0].values.at("value"), "0.01");
    EXPECT_EQ(attribution.EventsNamed(rewarded ? "event_rewarded_impression" : "af_inters_impression").size(), 1u);
  }
}

struct InterCase {
  const char* name;
  friend void PrintTo(const InterCase& c, std::ostream* os) { *os << c.name; }
  bool fill;
  AdShowScript script;
  std::vector<bool> answers;
  // Also decides whether a reload is checked. It is true for a failed display, since the event
  // follows the request to show.
  bool iadShow;
};

class InterstitialOutcomeTest : public testing::TestWithParam<InterCase> {};

TEST_P(InterstitialOutcomeTest, AnsweredExactlyOnceAndReloaded) {
  const InterCase& c = GetParam();
  AdsScene scene(c.fill);
  scene.Context("Challenge", 0, 0, kDefaults);
  AdsNetwork& net = AdsNetwork::Get();
  net.ScriptNextShow(AdFormat::Interstitial, c.script);
  // Taken after the scene's first load, so a higher count later means that the show led to a new
  // load request.
  const int loadsBefore = net.LoadRequests(AdFormat::Interstitial);
  Answers answers;
  scene.ads->ShowInterstitial(answers.Callback(), "after_run");
  scene.Frames(300, 0.01f);
  EXPECT_EQ(answers.got, c.answers);
  EXPECT_EQ(engine::AnalyticsBackend::Get().EventsNamed("IAD_Show").size(), c.iadShow ? 1u : 0u);
  if (c.iadShow) {
    EXPECT_GT(net.LoadRequests(AdFormat::Interstitial), loadsBefore);
  }
}

// An interstitial closed early still answers true, unlike a rewarded video, because no reward
// hangs on watching it to the end. False is left for a failed display or no ad ready.
INSTANTIATE_TEST_SUITE_P(
    Interstitial, InterstitialOutcomeTest,
    testing::Values(InterCase{"ClosedByThePlayer", true, AdShowScript::Complete, {true}, true},
                    InterCase{"ClosedEarlyStillTrue", true, AdShowScript::ClosedEarly, {true}, true},
                    InterCase{"DisplayFailed", true, AdShowScript::DisplayFail, {false}, true},
                    InterCase{"NoneReady", false, AdShowScript::Complete, {false}, false}),
    [](const testing::TestParamInfo<InterCase>& info) { return std::string(info.param.name); });

// The delay in seconds is 2 to the power of the failure count, capped at 64: 5 failures give 32, 6
// give 64, and 7 or 20 stay at 64.
TEST(BackOffTest, Delays) {
  const std::pair<int, float> cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {20, 64}};
  for (auto [failures, delay] : cases) {
    SCOPED_TRACE(failures);
    EXPECT_EQ(RewardAds::RetryDelay(failures), delay);
  }
}

TEST(BackOffTest, RetriesOnGameTimeAndASuccessResets) {
  // Without fill, the first load has already failed during set-up, so the 2 s back-off is running
  // when the test starts.
  AdsScene scene(false);
  AdsNetwork& net = AdsNetwork::Get();
  RewardAds& reward = *scene.ads->reward;
  ASSERT_EQ(reward.retryAttempt, 1);
  const int loads = net.LoadRequests(AdFormat::Rewarded);
  engine::Engine::Current().SetTimeScale(0);
  scene.Frames(300, 0.01f);
  EXPECT_EQ(net.LoadRequests(AdFormat::Rewarded), loads);  // the back-off stands still while paused
  engine::Engine::Current().SetTimeScale(1);
  scene.Frames(150, 0.01f);  // 1.5 s: not yet
  EXPECT_EQ(net.LoadRequests(AdFormat::Rewarded), loads);
  scene.Frames(100, 0.01f);  // past 2 s: the retry ran and failed again
  EXPECT_EQ(net.LoadRequests(AdFormat::Rewarded), loads + 1);
  EXPECT_EQ(reward.retryAttempt, 2);
  // Fill must return before the second back-off ends, or that retry would fail as well. The 5 s
  // that follow cover the 4 s wait and the 0.1 s load latency.
  net.SetFill(AdFormat::Rewarded, true);
  scene.Frames(500, 0.01f);  // the 4 s retry loads
  EXPECT_EQ(reward.retryAttempt, 0);
  EXPECT_TRUE(net.IsRewardedAdReady("rw"));
}

}  // namespace
