#include "tests/services/sound/SoundTestSupport.h"

#include <utility>

#include "services/AnalyticsBootstrap.h"

namespace sound_test {

std::vector<AnalyticEventRecord>& LoggedEvents() {
  static std::vector<AnalyticEventRecord> events;
  return events;
}

AnalyticsCapture::AnalyticsCapture() {
  // The start-up check is not what these tests are about: the back end counts as ready.
  AnalyticsBootstrap::backendStatus = BackendStatus::Ready;
  previous_ = AnalyticHelperCore::SetObserver([](const AnalyticEventRecord& e) { LoggedEvents().push_back(e); });
}

AnalyticsCapture::~AnalyticsCapture() {
  AnalyticHelperCore::SetObserver(std::move(previous_));
  AnalyticsBootstrap::ResetProcessState();
}

}  // namespace sound_test
