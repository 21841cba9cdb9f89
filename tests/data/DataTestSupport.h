// A launch of the game's data layer over a data folder that outlives single engines, with the
// calendar clock set by the test.
#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "data/DataLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "tests/support/TestContent.h"

namespace data_test {

// The C library's time zone while it lives (POSIX rules such as "EST5" or "JST-9").
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old, hadOne_ = true;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (hadOne_) ::setenv("TZ", previous_.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::string previous_;
  bool hadOne_ = false;
};

class Launches {
 public:
  Launches() {
    DataLinks::Reset();
    engine::Clock::SetNowOverride([this] { return now; });
  }
  virtual ~Launches() {
    eng.reset();
    engine::Clock::SetNowOverride({});
    engine::Log::SetEnabled(true);
    DataLinks::Reset();
  }
  // Ends the current engine (committing its writes) and starts a fresh one on the same folder.
  engine::Engine& Launch(const std::string& contentRoot = std::string(GAME_SOURCE_DIR) + "/content") {
    eng.reset();
    engine::Log::SetEnabled(true);
    BeforeStart();
    engine::EngineConfig cfg;
    cfg.contentRoot = contentRoot;
    cfg.dataDir = data.str();
    cfg.seed = 1;
    eng = std::make_unique<engine::Engine>(cfg);
    return *eng;
  }
  template <class T>
  T& Create() {
    return engine::GameObject::Create(typeid(T).name()).AddComponent<T>();
  }

  engine::DateTime now{2024, 3, 14, 12, 0, 0};
  testing_support::TempDir data;
  std::unique_ptr<engine::Engine> eng;

 protected:
  // Runs between the old engine's end and the new one's start (process-wide state to put back).
  virtual void BeforeStart() {}
};

}  // namespace data_test
