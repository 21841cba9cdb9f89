// An engine over a scratch content folder holding the game's sound and music templates and
// clips, with the analytics back end taken as ready and the events that reach it collected.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "services/AnalyticHelperCore.h"
#include "support/TestContent.h"

namespace sound_test {

// Every event that reached the analytics back end since the last SoundEngine was made.
std::vector<AnalyticEventRecord>& LoggedEvents();

// While it lives, the back end counts as ready and its events go to LoggedEvents().
class AnalyticsCapture {
 public:
  AnalyticsCapture();
  ~AnalyticsCapture();
  AnalyticsCapture(const AnalyticsCapture&) = delete;
  AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

 private:
  AnalyticHelperCore::Observer previous_;
};

class SoundEngine {
 public:
  SoundEngine() {
    namespace fs = std::filesystem;
    // The mixer path without a sound card, unless the caller chose a driver.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path game = fs::path(GAME_SOURCE_DIR) / "content";
    fs::create_directories(eng.content.path() / "templates");
    for (const char* name : {"SoundManager.json", "MusicPlayer.json"})
      fs::copy_file(game / "templates" / name, eng.content.path() / "templates" / name);
    fs::copy(game / "audio", eng.content.path() / "audio", fs::copy_options::recursive);
    LoggedEvents().clear();
  }

  template <class T>
  T& Make(const std::string& templateName) {
    engine::GameObject* go = engine::Instantiate(templateName);
    return *go->GetComponent<T>();
  }

  testing_support::TestEngine eng;
  AnalyticsCapture analytics;
  std::vector<AnalyticEventRecord>& events = LoggedEvents();
};

}  // namespace sound_test
