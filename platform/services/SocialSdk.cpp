/*
 * Queues each initialisation's completion and runs it from the next BeginFrame; app activations
 * count only after that.
 */
#include "platform/services/SocialSdk.h"

#include "platform/engine/Log.h"

namespace engine {

SocialSdk& SocialSdk::Get() { return Engine::Current().GetOrAddSystem<SocialSdk>(); }

void SocialSdk::Init(std::function<void()> onInitialized, std::function<void(bool)> onHideApp) {
  ++initCalls_;
  onHide_ = std::move(onHideApp);
  Log::Info("SocialSdk: initialising");
  pending_.push_back([this, then = std::move(onInitialized)] {
    initialized_ = true;
    Log::Info("SocialSdk: initialised");
    if (then) then();
  });
}

void SocialSdk::ActivateApp() {
  if (!initialized_) {
    Log::Warning("SocialSdk: app activation reported before initialisation; ignored");
    return;
  }
  ++activations_;
  Log::Info("SocialSdk: app activated");
}

void SocialSdk::BeginFrame() {
  if (pending_.empty()) return;
  // The list is moved out first, so a callback that calls Init again queues for the next frame
  // instead of changing the vector being looped over.
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& fn : due) fn();
}

}  // namespace engine
