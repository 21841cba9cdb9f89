/*
 * Checks what the game reports to analytics, attribution and the social SDK: which events pass the
 * start-up gate, how run events are named, how revenue text is computed and when the social SDK is
 * activated. OnlineEngine resets the process-wide start-up state, so a test that expects analytics
 * events must first start the back end and let a frame deliver its answer. EventLog then records
 * what gets through, while attribution is read straight from its SDK and does not wait for
 * analytics.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "OnlineTestSupport.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/SocialSdk.h"
#include "services/AnalyticHelper.h"
#include "services/AttributionManager.h"
#include "services/SocialSdkInit.h"

using online_test::EventLog;
using online_test::OnlineEngine;

namespace {

struct GateCase {
  const char* name;
  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
  engine::DependencyStatus status;
  // When true, the event is logged before a single frame has run, so the dependency check cannot
  // have answered yet.
  bool logBeforeAnswer;
  bool logged;
};

class LogEventGateTest : public testing::TestWithParam<GateCase> {};

TEST_P(LogEventGateTest, DropsUntilTheBackEndIsReady) {
  const GateCase& c = GetParam();
  OnlineEngine eng;
  EventLog log;
  // The answer is scripted before the bootstrap component exists, because that component starts
  // the check.
  engine::AnalyticsBackend::Get().ScriptDependencyCheck(c.status, 1);
  engine::GameObject::Create("Analytics").AddComponent<AnalyticsBootstrap>();
  if (!c.logBeforeAnswer) eng.Frames(1);
  AnalyticHelperCore::LogEvent("Button_Click", "ButtonClickPos", "quest_popup");
  // The extra frames let the back end become ready after an early event, which shows that a
  // dropped event is not queued and sent later.
  eng.Frames(3);
  EXPECT_EQ(log.Has("Button_Click"), c.logged);
  EXPECT_EQ(engine::AnalyticsBackend::Get().EventsNamed("Button_Click").size(), c.logged ? 1u : 0u);
}

// The failure case logs after the answer has arrived, so it proves that the gate needs a
// successful check and not merely a finished one.
INSTANTIATE_TEST_SUITE_P(
    Start, LogEventGateTest,
    testing::Values(GateCase{"FirstFrameIsDropped", engine::DependencyStatus::Available, true, false},
                    GateCase{"AfterReadyIsLogged", engine::DependencyStatus::Available, false, true},
                    GateCase{"AfterFailureIsDropped", engine::DependencyStatus::UnavailableMissing, false, false}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(AnalyticsBootstrapTest, ReportsOnceAndCompletesItsTask) {
  for (auto status : {engine::DependencyStatus::Available, engine::DependencyStatus::UnavailableOther}) {
    SCOPED_TRACE(engine::AnalyticsBackend::StatusName(status));
    OnlineEngine eng;
    engine::AnalyticsBackend::Get().ScriptDependencyCheck(status, 2);
    auto& first = engine::GameObject::Create("A").AddComponent<AnalyticsBootstrap>();
    std::vector<bool> raised;
    first.onInitialized.Connect([&](bool ready) { raised.push_back(ready); });
    engine::GameObject::Create("B").AddComponent<AnalyticsBootstrap>();  // a later copy starts no check
    // No frame has run since the components were added, so the two-frame check is still open.
    EXPECT_EQ(AnalyticsBootstrap::backendStatus, BackendStatus::Init);
    eng.Frames(4);
    const bool ready = status == engine::DependencyStatus::Available;
    EXPECT_EQ(raised, std::vector<bool>{ready});
    EXPECT_EQ(AnalyticsBootstrap::IsReady(), ready);
    EXPECT_EQ(first.isReady, ready);
    // The task completes on failure as well, so code waiting for it can go on without analytics.
    EXPECT_TRUE(first.theTask.IsCompleted());
  }
}

struct RunCase {
  const char* name;
  friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
  std::string mode;
  std::string scene;
  std::string dailyType;
  int dailyLevel;
  enum Op { Prepare, Retry, Over, Clear } op;
  float timer;
  int room;
  // Listed in the order of logging; the comparison is exact, so an additional event fails the
  // case.
  std::vector<std::string> expected;  // "Event|Param|Value"
};

class RunEventsTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunEventsTest, NamesAndLevels) {
  const RunCase& c = GetParam();
  OnlineEngine eng;
  eng.StartAnalytics();
  // The functions refer to the case itself, which GoogleTest keeps alive for the whole test. The
  // last two supply the stage and level numbers for attribution, separate from the level text in
  // the analytics events.
  OnGameAnalytic::SetContext({[&] { return c.mode; }, [&] { return c.scene; }, [&] { return c.dailyType; },
                              [&] { return c.dailyLevel; }, [] { return 1; }, [] { return 2; }});
  EventLog log;
  OnGameAnalytic& run = AnalyticHelper::OnGame;
  switch (c.op) {
    case RunCase::Prepare: run.LogGamePrepare(); break;
    case RunCase::Retry: run.LogGameRetry(); break;
    case RunCase::Over: run.LogGameOver(c.timer, c.room); break;
    case RunCase::Clear: run.LogGameClear(c.timer); break;
  }
  std::vector<std::string> got;
  for (const auto& e : log.events) got.push_back(e.name + "|" + e.parameter + "|" + e.value);
  EXPECT_EQ(got, c.expected);
}

// Daily builds its level text from type and number, as in HARD_2, where the other modes use the
// scene name. A Campaign loss in room 3 of 01_02 adds a second event with 01_02_3, while a
// Challenge loss sends one event. A clear time of 125 s is written as 02:05, two minutes and five
// seconds.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunEventsTest,
    testing::Values(
        RunCase{"CampaignPlay", "Campaign", "01_02", "", 0, RunCase::Prepare, 0, 0, {"Campaign_Play|Level|01_02"}},
        RunCase{"AdventureRetry", "Adventure", "02_00", "", 0, RunCase::Retry, 0, 0, {"Adventure_Retry|Level|02_00"}},
        RunCase{"CampaignLoseWithRoom", "Campaign", "01_02", "", 0, RunCase::Over, 40, 3,
                {"Campaign_Lose|Level|01_02", "Campaign_Lose_Room|Level|01_02_3"}},
        RunCase{"ChallengeLoseOnly", "Challenge", "Challenge_01", "", 0, RunCase::Over, 40, 3, {"Challenge_Lose|Level|Challenge_01"}},
        RunCase{"DailyClearHard2", "Daily", "Daily_01", "HARD", 2, RunCase::Clear, 125, 0,
                {"Daily_Clear|Level|HARD_2", "Daily_Clear_Timer|Time|02:05"}},
        RunCase{"DailyPlayNormal3", "Daily", "Daily_01", "NORMAL", 3, RunCase::Prepare, 0, 0, {"Daily_Play|Level|NORMAL_3"}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(RunEventsTest, ClearReportsTheLevelAchievedToAttribution) {
  OnlineEngine eng;  // attribution does not wait for analytics
  // The two daily functions may be null here because a Campaign run does not need them.
  OnGameAnalytic::SetContext({[] { return std::string("Campaign"); }, [] { return std::string("01_02"); }, nullptr,
                              nullptr, [] { return 1; }, [] { return 3; }});
  AnalyticHelper::OnGame.LogGameClear(125);
  auto events = engine::AttributionSdk::Get().EventsNamed("af_level_achieved");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].values["af_stage"], "1");
  EXPECT_EQ(events[0].values["af_level"], "3");
  EXPECT_EQ(events[0].values["af_score"], "125");
  EXPECT_EQ(AnalyticHelper::OnGame.level, "01_02");
}

// Switches the C and C++ locales to one with a decimal comma when the machine has one.
struct CommaLocale {
  std::locale previous;
  std::string previousC;
  bool active = false;
  CommaLocale() {
    // A null argument only queries the locale. The text is copied because a later setlocale call
    // may overwrite the returned buffer.
    previousC = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"}) {
      // The std::locale constructor throws for a name the machine does not have; the loop then
      // tries the next one. If none has a decimal comma, active stays false and the test runs in
      // the current locale.
      try {
        std::locale l(name);
        if (std::use_facet<std::numpunct<char>>(l).decimal_point() != ',') continue;
        previous = std::locale::global(l);
        std::setlocale(LC_ALL, name);
        active = true;
        return;
      } catch (const std::exception&) {
      }
    }
  }
  ~CommaLocale() {
    if (!active) return;
    // Setting a named C++ locale globally also changes the C locale, so the C locale is restored
    // last.
    std::locale::global(previous);
    std::setlocale(LC_ALL, previousC.c_str());
  }
};

TEST(AttributionManagerTest, RevenueIsExactDecimalText) {
  CommaLocale comma;  // the text must not follow the device's number format
  struct Case {
    const char* price;
    const char* revenue;
  };
  // Revenue is 63 percent of the price: 4.99 times 0.63 is 3.1437, and 5 gives 3.15 without
  // trailing zeros. Empty, negative and non-numeric prices give empty text, and so does a price
  // with a decimal comma.
  const Case cases[] = {{"4.99", "3.1437"}, {"5", "3.15"}, {"0.99", "0.6237"}, {"19.99", "12.5937"},
                        {"", ""},           {"1,99", ""},  {"-1", ""},         {"abc", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(AttributionManager::GetRevenue(std::string_view(c.price)), c.revenue);
  }
  EXPECT_EQ(AttributionManager::GetRevenue(4.99), "3.1437");
}

TEST(AttributionManagerTest, PurchaseEvent) {
  OnlineEngine eng;
  AttributionManager::PurchaseEvent({"com.game.pack1", "4.99", "EUR"});
  auto events = engine::AttributionSdk::Get().EventsNamed("af_purchase");
  ASSERT_EQ(events.size(), 1u);
  // The event carries the reduced revenue, not the price paid, while the currency is passed on
  // unconverted.
  EXPECT_EQ(events[0].values["af_revenue"], "3.1437");
  EXPECT_EQ(events[0].values["af_content_id"], "com.game.pack1");
  EXPECT_EQ(events[0].values["af_currency"], "EUR");
}

// Creating the component activates nothing; the first frame does. Going into pause adds no
// activation, coming back adds one, and the SDK is still initialised just once.
TEST(SocialSdkInitTest, ActivatesAtLaunchAndOnResume) {
  OnlineEngine eng;
  auto& init = engine::GameObject::Create("Social").AddComponent<SocialSdkInit>();
  engine::SocialSdk& sdk = engine::SocialSdk::Get();
  EXPECT_EQ(sdk.activations(), 0);
  eng.Frames(1);
  EXPECT_EQ(sdk.activations(), 1);
  init.OnAppPause(true);
  EXPECT_EQ(sdk.activations(), 1);
  init.OnAppPause(false);
  EXPECT_EQ(sdk.activations(), 2);
  EXPECT_EQ(sdk.initCalls(), 1);
}

}  // namespace
