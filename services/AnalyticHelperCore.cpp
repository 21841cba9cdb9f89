#include "services/AnalyticHelperCore.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "services/AnalyticsBootstrap.h"

namespace Tesk::Framework::SDKs::Analytic {

namespace {
AnalyticHelperCore::Observer& CurrentObserver() {
  static AnalyticHelperCore::Observer observer;
  return observer;
}
}  // namespace

void AnalyticHelperCore::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  // Reads the process-wide status rather than the bootstrap's instance: looking the instance up
  // could make a bare bootstrap and start a second check.
  if (!AnalyticsBootstrap::IsReady()) return;
  LogEventDirect(name, parameter, value);
}

void AnalyticHelperCore::LogEventDirect(const std::string& name, const std::string& parameter, const std::string& value) {
  if (engine::Engine::HasCurrent()) engine::AnalyticsBackend::Get().LogEvent(name, parameter, value);
  if (auto& observer = CurrentObserver()) observer(AnalyticEventRecord{name, parameter, value});
}

void AnalyticHelperCore::LogEventDirect(const std::string& name, std::vector<engine::AnalyticsParameter> parameters) {
  if (!engine::Engine::HasCurrent()) return;
  engine::AnalyticsBackend::Get().LogEvent(name, std::move(parameters));
}

AnalyticHelperCore::Observer AnalyticHelperCore::SetObserver(Observer observer) {
  return std::exchange(CurrentObserver(), std::move(observer));
}

}  // namespace Tesk::Framework::SDKs::Analytic
