#include "platform/services/AnalyticsBackend.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/AttributionSdk.h"
#include "platform/services/SocialSdk.h"
#include "support/TestContent.h"

using engine::AnalyticsBackend;
using engine::DependencyStatus;
using testing_support::TestEngine;

namespace {

// A file that cannot be opened gives an empty list, so the size checks that follow also catch a
// log that was not written.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(AnalyticsBackendTest, DependencyCheckAnswersOnLaterFrames) {
  for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
    SCOPED_TRACE(AnalyticsBackend::StatusName(status));
    TestEngine eng;
    AnalyticsBackend& backend = AnalyticsBackend::Get();
    backend.ScriptDependencyCheck(status, 3);
    // Left empty until the callback runs, which tells "no answer yet" apart from any status value.
    // With a delay of 3, two frames must leave it empty and the third must fill it.
    std::optional<DependencyStatus> answer;
    backend.CheckDependenciesAsync([&](DependencyStatus s) { answer = s; });
    eng.Frames(2);
    EXPECT_FALSE(answer.has_value());
    eng.Frames(1);
    EXPECT_EQ(answer, status);
  }
}

TEST(AnalyticsBackendTest, EventsAreWrittenAsJsonLines) {
  TestEngine eng;
  AnalyticsBackend& backend = AnalyticsBackend::Get();
  // One overload takes a single name and value, the other a list of parameters; both must end up
  // in the same log and the same event list.
  backend.LogEvent("Button_Click", "ButtonClickPos", "quest_popup");
  backend.LogEvent("ad_impression", {{"ad_format", "interstitial"}, {"value", 0.0125}});
  auto lines = Lines(backend.logPath());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(R"("event":"Button_Click")"), std::string::npos);
  EXPECT_NE(lines[0].find(R"("ButtonClickPos":"quest_popup")"), std::string::npos);
  // The number is written to the file without quotes, while Param returns it as text.
  EXPECT_NE(lines[1].find(R"("value":0.0125)"), std::string::npos);
  ASSERT_EQ(backend.Events().size(), 2u);
  EXPECT_EQ(backend.Events()[1].Param("value"), "0.0125");
  EXPECT_EQ(backend.Events()[1].Param("ad_format"), "interstitial");
}

TEST(AnalyticsBackendTest, InstanceIdIsStableForTheDataFolder) {
  // Declared outside the loop so that both launches share one folder. Each engine is destroyed at
  // the end of its round, so the second id has to match across a restart.
  testing_support::TempDir data;
  std::string first;
  for (int launch = 0; launch < 2; ++launch) {
    engine::EngineConfig cfg;
    cfg.dataDir = data.str();
    engine::Engine eng(cfg);
    const std::string id = AnalyticsBackend::Get().InstanceId();
    EXPECT_EQ(id.size(), 32u);
    if (launch == 0) first = id;
    else EXPECT_EQ(id, first);
  }
}

TEST(AttributionSdkTest, EventsAndRevenueAreLogged) {
  TestEngine eng;
  engine::AttributionSdk& sdk = engine::AttributionSdk::Get();
  sdk.SendEvent("af_inters_clicked", {{"af_inters_clicked", "af_inters_clicked"}});
  sdk.LogAdRevenue("net", "code", 0.5, "USD", {{"value", "0.5"}});
  EXPECT_EQ(sdk.EventsNamed("af_inters_clicked").size(), 1u);
  ASSERT_EQ(sdk.Revenues().size(), 1u);
  EXPECT_EQ(sdk.Revenues()[0].currency, "USD");
  // Events and ad revenue share one file, so one of each makes two lines.
  EXPECT_EQ(Lines(eng.data.str() + "/attribution.jsonl").size(), 2u);
}

TEST(SocialSdkTest, ActivationNeedsInitialisation) {
  TestEngine eng;
  engine::SocialSdk& sdk = engine::SocialSdk::Get();
  // Activation before Init must not be counted, nor held back and added later: the count is still
  // 1 after the second call.
  sdk.ActivateApp();
  EXPECT_EQ(sdk.activations(), 0);
  bool done = false;
  sdk.Init([&] { done = true; }, nullptr);
  EXPECT_FALSE(done);
  eng.Frames(1);
  EXPECT_TRUE(done);
  sdk.ActivateApp();
  EXPECT_EQ(sdk.activations(), 1);
}

}  // namespace
