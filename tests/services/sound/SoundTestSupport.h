// An engine over a scratch content folder holding the game's sound and music templates and
// clips, with the analytics events that reach AnalyticHelperCore::LogEvent collected. The
// analytics start-up is not part of these tests: SoundTestSupport.cpp stands in for LogEvent.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "services/AnalyticHelperCore.h"
#include "support/TestContent.h"

namespace sound_test {

// Every event given to AnalyticHelperCore::LogEvent since the last SoundEngine was made.
std::vector<AnalyticEventRecord>& LoggedEvents();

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
  std::vector<AnalyticEventRecord>& events = LoggedEvents();
};

}  // namespace sound_test
