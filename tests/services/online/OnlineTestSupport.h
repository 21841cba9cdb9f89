// Shared set-up of the online-service tests: an engine over temporary folders with service
// settings that answer fast, and the process-wide start-up state reset for each test.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/AnalyticsBackend.h"
#include "services/AdsManager.h"
#include "services/AnalyticHelperCore.h"
#include "services/AnalyticsBootstrap.h"
#include "services/OnGameAnalytic.h"
#include "support/TestContent.h"

namespace online_test {

inline const char* kFastSettings = R"({
  "app": {"productName": "Test Heroine"},
  "analytics": {"checkFrames": 1},
  "ads": {"sdkKey": "test-key", "rewardedAdUnitId": "rw", "interstitialAdUnitId": "in", "bannerAdUnitId": "bn",
          "initFrames": 1, "showSeconds": 1, "revenue": 0.01,
          "rewarded": {"latency": 0.1}, "interstitial": {"latency": 0.1}, "banner": {"latency": 0.1}}
})";

// Collects the single-parameter events that reach the analytics back end.
struct EventLog {
  std::vector<AnalyticEventRecord> events;
  AnalyticHelperCore::Observer previous;
  EventLog() {
    previous = AnalyticHelperCore::SetObserver([this](const AnalyticEventRecord& e) { events.push_back(e); });
  }
  ~EventLog() { AnalyticHelperCore::SetObserver(previous); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.name);
    return out;
  }
  bool Has(const std::string& name) const {
    for (const auto& e : events)
      if (e.name == name) return true;
    return false;
  }
};

struct OnlineEngine : testing_support::TestEngine {
  OnlineEngine() {
    AnalyticsBootstrap::ResetProcessState();
    AdsManager::SetContext({});
    OnGameAnalytic::SetContext({});
    data.Write("services.json", kFastSettings);
  }
  ~OnlineEngine() {
    eng.reset();
    AnalyticsBootstrap::ResetProcessState();
  }
  // Starts analytics with the given check outcome and waits for its answer.
  void StartAnalytics(engine::DependencyStatus status = engine::DependencyStatus::Available) {
    engine::AnalyticsBackend::Get().ScriptDependencyCheck(status, 1);
    engine::GameObject::Create("Analytics").AddComponent<AnalyticsBootstrap>();
    Frames(1);
  }
};

}  // namespace online_test
