// A throw-away content folder with two small scenes and the game's own loading and overlay
// templates, so that scene changes can be run and timed.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/SceneManager.h"
#include "tests/support/TestContent.h"

namespace loading_test {

inline std::string GameTemplate(const std::string& name) {
  std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/templates/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct LoadingWorld {
  LoadingWorld() {
    eng.content.Write("scenes/First.json", R"({"objects": [{"name": "InFirst"}]})");
    eng.content.Write("scenes/Second.json", R"({"objects": [{"name": "InSecond"}, {"name": "AlsoInSecond"}]})");
    eng.content.Write("templates/LoadingPanel.json", GameTemplate("LoadingPanel"));
    eng.content.Write("templates/OverlayUI.json", GameTemplate("OverlayUI"));
    engine::SceneManager::LoadScene("First");
  }
  testing_support::TestEngine eng;
};

}  // namespace loading_test
