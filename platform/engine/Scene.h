// A loaded scene: a named list of root objects. Scenes are loaded by name from content
// (content/scenes/<name>.json) through SceneManager.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  bool isLoaded() const { return loaded_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// The progress of an asynchronous scene load. Progress runs to 0.9 while the scene is built;
// when `allowSceneActivation` is false it waits there, and activation takes it to 1.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool allowSceneActivation = true;
  // Runs once when the load is done (at once if it already is); also on failure.
  void OnCompleted(std::function<void(AsyncOperation&)> fn);

 // Engine-internal: the loader reports through these.
  void SetProgress(float p) { progress_ = p; }
  void SetError(std::string e) { error_ = std::move(e); }
  void Finish();

 private:
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
