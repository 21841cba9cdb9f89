/*
 * Tests the ad overlay first by calling Present directly, then through AdsManager and the ads
 * network, and last as a banner strip. Present reports once through its callback: true when the
 * seconds ran out, false when the ad was closed early or refused. Frames last 0.1 s of real time,
 * so a 3 second ad ends on its 30th frame even with the time scale at 0. The flow tests follow
 * that result on to the caller's answer, the reward count and the loading of the next ad.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/services/AdsNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/services/ads_overlay/AdOverlayTestSupport.h"

namespace ads_overlay_test {
namespace {

using engine::AdFormat;
using engine::AdsNetwork;

// ButtonPress calls the close button directly, while ScreenTap sends pointer input to its centre
// and so also depends on the button being reachable on screen.
enum class Closing { RunsOut, ButtonPress, ScreenTap };

struct PresentCase {
  const char* name;
  AdFormat format;
  float timeScale;
  Closing closing;
  bool watched;
  // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
  // the struct.
  friend void PrintTo(const PresentCase& c, std::ostream* os) { *os << c.name; }
};

class OverlayPresentTest : public testing::TestWithParam<PresentCase> {};

TEST_P(OverlayPresentTest, ClosesOnceWithWhetherItWasWatched) {
  const PresentCase& c = GetParam();
  OverlayWorld w;
  ASSERT_NE(w.overlay, nullptr);
  w.eng->SetTimeScale(c.timeScale);
  std::optional<bool> watched;
  int calls = 0;
  w.overlay->Present(c.format, "home_play", 3, [&](bool v) {
    watched = v;
    ++calls;
  });
  ASSERT_TRUE(w.overlay->IsShowing());
  EXPECT_TRUE(w.TopCanvasIs(AdOverlay::kSortOrder));

  w.Frames(10);  // 1 s of real time
  EXPECT_NEAR(w.overlay->SecondsLeft(), 2.0f, 1e-3f);
  switch (c.closing) {
    case Closing::RunsOut:
      // 10 + 19 = 29 frames, or 2.9 s: the ad must still be open. The next frame reaches 3 s and
      // closes it.
      w.Frames(19);
      ASSERT_FALSE(watched.has_value()) << "closed before its seconds were up";
      w.Frames(1);
      break;
    case Closing::ButtonPress: w.overlay->CloseButton()->Press(); break;
    case Closing::ScreenTap: w.Tap(w.CenterOf(*w.overlay->CloseButton())); break;
  }
  ASSERT_TRUE(watched.has_value());
  EXPECT_EQ(*watched, c.watched);
  EXPECT_FALSE(w.overlay->IsShowing());
  EXPECT_FALSE(w.TopCanvasIs(AdOverlay::kSortOrder));
  w.overlay->CloseButton()->Press();  // a stray tap on the hidden layer
  // Another 4 s, longer than the whole ad, so a timer left running after an early close would show
  // up as a second call.
  w.Frames(40);
  EXPECT_EQ(calls, 1);
}

// Each way of closing runs once at normal speed and once paused, and once for each format. The
// case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Closings, OverlayPresentTest,
    testing::Values(PresentCase{"InterstitialRunsOut", AdFormat::Interstitial, 1, Closing::RunsOut, true},
                    PresentCase{"RewardedRunsOutWhilePaused", AdFormat::Rewarded, 0, Closing::RunsOut, true},
                    PresentCase{"InterstitialButtonPress", AdFormat::Interstitial, 1, Closing::ButtonPress, false},
                    PresentCase{"RewardedButtonPressWhilePaused", AdFormat::Rewarded, 0, Closing::ButtonPress, false},
                    PresentCase{"RewardedScreenTap", AdFormat::Rewarded, 1, Closing::ScreenTap, false},
                    PresentCase{"InterstitialScreenTapWhilePaused", AdFormat::Interstitial, 0, Closing::ScreenTap,
                                false}),
    [](const testing::TestParamInfo<PresentCase>& info) { return std::string(info.param.name); });

TEST(OverlayLayer, NamesTheAdCountsDownAndTakesEveryTap) {
  OverlayWorld w;
  ASSERT_NE(w.overlay, nullptr);
  // A game button under the ad, covering the whole screen.
  engine::GameObject& game = engine::GameObject::Create("Game");
  // A high order for a game canvas; the overlay must still lie above it and take the taps.
  game.AddComponent<engine::Canvas>().sortOrder = 1000;
  engine::GameObject& under = engine::GameObject::Create("Under", &game.transform());
  under.AddComponent<engine::RectTransform>().StretchToParent();
  under.AddComponent<engine::Image>();
  int gameTaps = 0;
  under.AddComponent<engine::Button>().onClick.Connect([&] { ++gameTaps; });

  const struct {
    AdFormat format;
    const char* placement;
    const char* shown;
  } cases[] = {
      {AdFormat::Interstitial, "win", "win"},
      // Rewarded videos come without a placement.
      {AdFormat::Rewarded, "", "rewarded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    std::optional<bool> watched;
    w.overlay->Present(c.format, c.placement, 3, [&](bool v) { watched = v; });
    auto texts = w.overlay->gameObject().GetComponentsInChildren<engine::Text>();
    auto textOf = [&](const char* name) {
      for (engine::Text* t : texts)
        if (t->gameObject().name() == name) return t->text;
      return std::string("<none>");
    };
    EXPECT_EQ(textOf("Title"), "Ad");
    EXPECT_EQ(textOf("Placement"), c.shown);
    EXPECT_EQ(textOf("Countdown"), "3");
    // The countdown rounds up: 2.9 s left shows 3, exactly 2.0 s after ten frames shows 2, and 0.5
    // s after 25 frames shows 1.
    w.Frames(1);
    EXPECT_EQ(textOf("Countdown"), "3");
    w.Frames(9);
    EXPECT_EQ(textOf("Countdown"), "2");
    w.Frames(15);
    EXPECT_EQ(textOf("Countdown"), "1");
    w.Tap({360, 1100});
    EXPECT_EQ(gameTaps, 0);
    EXPECT_FALSE(watched.has_value());
    // The tap took two frames, so this makes 25 + 2 + 5 = 32, just past the 30 that the ad lasts.
    w.Frames(5);
    EXPECT_EQ(watched, std::optional<bool>(true));
  }
  w.Tap({360, 1100});
  EXPECT_EQ(gameTaps, 1);  // once the ad is gone the game takes taps again
}

TEST(OverlayLayer, ASecondAdWhileOneIsUpIsTurnedAwayUnwatched) {
  OverlayWorld w;
  ASSERT_NE(w.overlay, nullptr);
  std::optional<bool> first, second;
  w.overlay->Present(AdFormat::Rewarded, "", 3, [&](bool v) { first = v; });
  w.Frames(10);
  w.overlay->Present(AdFormat::Interstitial, "win", 3, [&](bool v) { second = v; });
  // The refusal arrives inside Present, before any frame runs.
  EXPECT_EQ(second, std::optional<bool>(false));
  EXPECT_FALSE(first.has_value());
  // 10 + 20 = 30 frames since the first ad opened; had the second call restarted the timer, the
  // first would still be up.
  w.Frames(20);
  EXPECT_EQ(first, std::optional<bool>(true));  // the first keeps its own seconds
}

TEST(OverlayLayer, GoingAwayClosesTheAdUnwatchedAndHandsBackTheBuiltInTimer) {
  OverlayWorld w;
  ASSERT_NE(w.overlay, nullptr);
  std::optional<bool> watched;
  w.overlay->Present(AdFormat::Interstitial, "win", 3, [&](bool v) { watched = v; });
  w.overlay->gameObject().SetActive(false);
  // Deactivating the object answers at once, so a caller waiting for the ad isn't left hanging.
  EXPECT_EQ(watched, std::optional<bool>(false));

  // The network closes the next ad by itself after its seconds, whatever the time scale.
  w.eng->SetTimeScale(0);
  Answers answers;
  w.ads->interstitial->ShowInterstitial(answers.Callback(), "win");
  w.Frames(2);
  EXPECT_TRUE(AdsNetwork::Get().IsShowing(AdFormat::Interstitial));
  // 37 frames in all, or 3.7 s, which is past the 3 showSeconds of the settings.
  w.Frames(35);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
}

// Through the ads stack: the overlay decides whether a rewarded video pays.
struct FlowCase {
  const char* name;
  AdFormat format;
  bool closeEarly;
  // A list rather than a single flag, so a missing or repeated answer fails as well as a wrong
  // one.
  std::vector<bool> answers;
  int rewardsPaid;
  friend void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }
};

class OverlayFlowTest : public testing::TestWithParam<FlowCase> {};

TEST_P(OverlayFlowTest, AnswersTheCallerAsTheOverlayClosed) {
  const FlowCase& c = GetParam();
  OverlayWorld w;
  ASSERT_NE(w.ads, nullptr);
  AdsNetwork& net = AdsNetwork::Get();
  w.eng->SetTimeScale(0);  // ads are watched from a paused game
  Answers answers;
  if (c.format == AdFormat::Rewarded) w.ads->ShowRewardedVideo("home_play", answers.Callback());
  else w.ads->interstitial->ShowInterstitial(answers.Callback(), "win");
  // The overlay is checked a frame after the request, not straight after the call.
  w.Frames(1);
  ASSERT_TRUE(w.overlay->IsShowing());
  EXPECT_TRUE(net.IsShowing(c.format));

  w.Frames(10);
  // An early tap comes about 1 s into the ad; otherwise the frames add up to 1 + 10 + 20 = 31,
  // past its end.
  if (c.closeEarly) w.Tap(w.CenterOf(*w.overlay->CloseButton()));
  else w.Frames(20);
  w.Frames(2);
  EXPECT_FALSE(w.overlay->IsShowing());
  EXPECT_FALSE(net.IsShowing(c.format));
  EXPECT_EQ(answers.got, c.answers);
  EXPECT_EQ(AdsManager::TimeShowReward(), c.rewardsPaid);
  // The controller loads the next one, so the player is not left without ads.
  w.Frames(3);
  // Three frames are 0.3 s, enough for the 0.1 s load latency in the settings.
  EXPECT_TRUE(c.format == AdFormat::Rewarded ? net.IsRewardedAdReady("rw") : net.IsInterstitialReady("in"));
}

// Only the rewarded format passes on an early close as false. An interstitial answers true either
// way, so its caller carries on, and it never counts as a reward.
INSTANTIATE_TEST_SUITE_P(
    Flows, OverlayFlowTest,
    testing::Values(FlowCase{"RewardedWatched", AdFormat::Rewarded, false, {true}, 1},
                    // A video closed before its end pays nothing.
                    FlowCase{"RewardedClosedEarly", AdFormat::Rewarded, true, {false}, 0},
                    FlowCase{"InterstitialWatched", AdFormat::Interstitial, false, {true}, 0},
                    FlowCase{"InterstitialClosedEarly", AdFormat::Interstitial, true, {true}, 0}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST(OverlayBanner, AThinStripAtTheBottomWhileTheBannerIsUp) {
  OverlayWorld w;
  ASSERT_NE(w.ads, nullptr);
  // Looks the strip up afresh on each call, as the first child of the canvas one order below the
  // ad layer. Null means that no such canvas is on screen.
  auto strip = [&]() -> engine::GameObject* {
    for (engine::Canvas* c : w.screen.SortedCanvases())
      if (c->sortOrder == AdOverlay::kSortOrder - 1) return c->gameObject().Children().front().get();
    return nullptr;
  };
  EXPECT_EQ(strip(), nullptr);
  w.ads->ShowBanner();
  w.Frames(1);
  ASSERT_NE(strip(), nullptr);
  EXPECT_TRUE(w.overlay->IsBannerShown());
  const engine::Rect r = strip()->GetComponent<engine::RectTransform>()->ScreenRect();
  // Full width and the bottom 100 of the 1280 rows.
  EXPECT_EQ(r, (engine::Rect{0, 1180, 720, 100}));

  // A full-screen ad covers the banner; the banner is back when the ad is gone.
  w.overlay->Present(AdFormat::Interstitial, "win", 1, nullptr);
  EXPECT_TRUE(w.TopCanvasIs(AdOverlay::kSortOrder));
  // 1.1 s, just past the one-second ad.
  w.Frames(11);
  EXPECT_TRUE(w.TopCanvasIs(AdOverlay::kSortOrder - 1));

  w.ads->HideBanner();
  w.Frames(1);
  EXPECT_EQ(strip(), nullptr);

  // The context is static and outlives this test's objects; the OverlayWorld destructor sets it
  // back to empty, so later tests see ads again.
  AdsManager::SetContext({[] { return true; }, {}, {}, {}, {}});  // no-ads bought
  w.ads->ShowBanner();
  w.Frames(1);
  EXPECT_EQ(strip(), nullptr);
}

}  // namespace
}  // namespace ads_overlay_test
