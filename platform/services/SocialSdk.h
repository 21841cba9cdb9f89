// Stand-in for the social SDK: initialisation (answered on the main thread a frame later) and
// app-activation reports, each written to the engine log and counted.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class SocialSdk : public EngineSystem {
 public:
  static SocialSdk& Get();

  bool IsInitialized() const { return initialized_; }
  // `onInitialized` runs once initialisation completes; `onHideApp(shown)` when the SDK covers
  // the app (never, for the stand-in).
  void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideApp);
  void ActivateApp();
  int activations() const { return activations_; }
  int initCalls() const { return initCalls_; }

  void BeginFrame() override;

 private:
  bool initialized_ = false;
  int activations_ = 0;
  int initCalls_ = 0;
  std::vector<std::function<void()>> pending_;
  std::function<void(bool)> onHide_;
};

}  // namespace engine
