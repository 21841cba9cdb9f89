// The single analytics entry every subsystem calls. Events reach the analytics back end once
// its start-up (AnalyticsBootstrap) reports it ready; before that, and for the whole process
// when the back end is unavailable, they are dropped (no queue). The ad-revenue events and the
// interstitial show go to the back end directly (LogEventDirect).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/services/AnalyticsBackend.h"

class AnalyticHelper;

struct AnalyticEventRecord {
  std::string name;
  std::string parameter;
  std::string value;
};

namespace Tesk::Framework::SDKs::Analytic {

class AnalyticHelperCore : public Tesk_PersistentSingleton<AnalyticHelper> {
 public:
  static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
  static void LogEvent(const std::string& name) { LogEvent(name, "", ""); }
  // Straight to the back end, whatever the start-up said.
  static void LogEventDirect(const std::string& name, const std::string& parameter, const std::string& value);
  static void LogEventDirect(const std::string& name, std::vector<engine::AnalyticsParameter> parameters);

  // Sees every single-parameter event that reaches the back end (tests, diagnostics). Returns
  // the previous observer.
  using Observer = std::function<void(const AnalyticEventRecord&)>;
  static Observer SetObserver(Observer observer);
};

}  // namespace Tesk::Framework::SDKs::Analytic

using Tesk::Framework::SDKs::Analytic::AnalyticHelperCore;

// The singleton base needs the complete deriving type.
#include "services/AnalyticHelper.h"
