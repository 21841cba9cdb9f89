// Internal to the engine: the state of scene loads and the template cache.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Value.h"

namespace engine {

class SceneBuilder;

struct LoadJob {
  std::string name;
  std::string file;
  std::shared_ptr<AsyncOperation> op;
  int stage = 0;  // 0 read, 1 build roots, 2 ready
  Value doc;
  size_t nextRoot = 0;
  std::vector<std::unique_ptr<GameObject>> roots;
  std::unique_ptr<SceneBuilder> builder;
  LoadJob();
  ~LoadJob();
};

struct Engine::LoadState {
  std::deque<std::unique_ptr<LoadJob>> jobs;
  // Built by LoadScene inside a frame; they replace the scenes at its end.
  std::vector<std::unique_ptr<LoadJob>> deferred;
  std::map<std::string, std::unique_ptr<GameObject>> templates;
  std::map<int, std::function<void(Scene&)>> listeners;
  int nextListener = 1;
  int templateDepth = 0;
};

}  // namespace engine
