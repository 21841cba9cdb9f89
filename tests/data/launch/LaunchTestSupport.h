// Launches over one data folder with a test clock, and the process-wide state of the remote
// configuration and analytics start-up put back before each launch.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/DataLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "data/RemoteConfig.h"
#include "services/AnalyticsBootstrap.h"
#include "tests/support/TestContent.h"

namespace launch_test {

class Launches {
 public:
  Launches() {
    DataLinks::Reset();
    engine::Clock::SetNowOverride([this] { return now; });
  }
  ~Launches() {
    eng.reset();
    engine::Clock::SetNowOverride({});
    engine::Log::SetEnabled(true);
    DataLinks::Reset();
  }
  // Ends the current engine (committing its writes) and starts a fresh process on the same data.
  engine::Engine& Launch(const std::string& contentRoot = std::string(GAME_SOURCE_DIR) + "/content") {
    eng.reset();
    engine::Log::SetEnabled(true);
    DataLinks::Reset();
    RemoteConfig::ResetProcessState();
    AnalyticsBootstrap::ResetProcessState();
    engine::EngineConfig cfg;
    cfg.contentRoot = contentRoot;
    cfg.dataDir = data.str();
    cfg.seed = 1;
    eng = std::make_unique<engine::Engine>(cfg);
    return *eng;
  }
  void Frames(int n, float dt = 1.0f / 60.0f) { eng->RunFrames(n, dt); }
  void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f), 0.02f); }

  engine::DateTime now{2024, 3, 14, 12, 0, 0};
  testing_support::TempDir data;
  std::unique_ptr<engine::Engine> eng;
};

}  // namespace launch_test
