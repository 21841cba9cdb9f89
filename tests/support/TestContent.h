// Test helpers: a throw-away content folder and data folder, and an engine that uses them.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/Engine.h"

namespace testing_support {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("game-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  void Write(const std::string& rel, const std::string& text) const {
    auto p = path_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};

// An engine over a temporary content folder (or the game's own content) and data folder.
struct TestEngine {
  explicit TestEngine(bool gameContent = false) {
    engine::EngineConfig cfg;
    cfg.contentRoot = gameContent ? std::string(GAME_SOURCE_DIR) + "/content" : content.str();
    cfg.dataDir = data.str();
    cfg.seed = 12345;
    eng = std::make_unique<engine::Engine>(cfg);
  }
  ~TestEngine() { eng.reset(); }
  engine::Engine& operator*() { return *eng; }
  engine::Engine* operator->() { return eng.get(); }
  void Frames(int n, float dt = 1.0f / 60.0f) { eng->RunFrames(n, dt); }

  TempDir content;
  TempDir data;
  std::unique_ptr<engine::Engine> eng;
};

}  // namespace testing_support
