#include "tests/services/sound/SoundTestSupport.h"

namespace sound_test {

std::vector<AnalyticEventRecord>& LoggedEvents() {
  static std::vector<AnalyticEventRecord> events;
  return events;
}

}  // namespace sound_test

void AnalyticHelperCore::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  sound_test::LoggedEvents().push_back(AnalyticEventRecord{name, parameter, value});
}
