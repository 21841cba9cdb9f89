// The data layer's launches, with the process-wide state of the remote configuration and the
// analytics start-up put back before each launch.
#pragma once

#include <string>

#include "data/DataLinks.h"
#include "platform/prefs/PlayerPrefs.h"
#include "data/RemoteConfig.h"
#include "services/AnalyticsBootstrap.h"
#include "tests/data/DataTestSupport.h"

namespace launch_test {

class Launches : public data_test::Launches {
 public:
  void Frames(int n, float dt = 1.0f / 60.0f) { eng->RunFrames(n, dt); }
  void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f), 0.02f); }

 protected:
  void BeforeStart() override {
    DataLinks::Reset();
    RemoteConfig::ResetProcessState();
    AnalyticsBootstrap::ResetProcessState();
  }
};

}  // namespace launch_test
