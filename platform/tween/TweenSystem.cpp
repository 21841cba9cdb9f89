/*
 * Keeps running tweens alive through shared ownership and steps them once in each AfterRoutines
 * call. Add stamps a tween with its frame, the step skips it until a later frame, and ended tweens
 * are dropped after the loop. The kill calls only mark tweens as ended and leave removal to that
 * step.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/tween/TweenCore.h"

namespace engine {

TweenSystem& TweenSystem::Current() { return Engine::Current().GetOrAddSystem<TweenSystem>(); }

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  tween->SetCreatedFrame(Engine::Current().waitFrame());
  tweens_.push_back(std::move(tween));
}

int TweenSystem::KillAll(bool complete) {
  // Completion callbacks may start or kill tweens, so work on a copy.
  auto snapshot = tweens_;
  int n = 0;
  for (auto& t : snapshot)
    if (t->IsActive()) {
      // Activity is tested just before each kill, so a tween already ended by an earlier callback
      // is not counted. Tweens started by callbacks are not in the copy and survive.
      t->Kill(complete);
      ++n;
    }
  return n;
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
  auto snapshot = tweens_;
  int n = 0;
  for (auto& t : snapshot)
    if (t->IsActive() && t->TargetIs(target)) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

size_t TweenSystem::ActiveCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); });
}

size_t TweenSystem::ActiveCountOf(const Object& target) const {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->IsActive() && t->TargetIs(target); });
}

void TweenSystem::AfterRoutines() {
  Engine& eng = Engine::Current();
  const int64_t frame = eng.frameCount();
  const float scaled = eng.deltaTime();
  const float unscaled = eng.unscaledDeltaTime();
  // Tweens made by completion callbacks are appended past `count` and wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A callback may append and reallocate the vector, so a copied pointer is used, not a
    // reference.
    std::shared_ptr<TweenCore> t = tweens_[i];
    if (t->createdFrame() >= frame) continue;
    t->Advance(t->unscaled() ? unscaled : scaled);
  }
  std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
}

}  // namespace engine
