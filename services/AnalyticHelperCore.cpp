#include "services/AnalyticHelperCore.h"

#include <utility>

namespace {
AnalyticHelperCore::Observer& CurrentObserver() {
  static AnalyticHelperCore::Observer observer;
  return observer;
}
}  // namespace

void AnalyticHelperCore::LogEvent(const std::string& name, const std::string& parameter,
                                  const std::string& value) {
  if (auto& observer = CurrentObserver()) observer(AnalyticEventRecord{name, parameter, value});
}

AnalyticHelperCore::Observer AnalyticHelperCore::SetObserver(Observer observer) {
  return std::exchange(CurrentObserver(), std::move(observer));
}
