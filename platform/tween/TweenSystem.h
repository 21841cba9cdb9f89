// Runs the tweens of the current engine: every frame, after the routines and delayed calls that
// are due, each live tween advances by the frame's game delta or, when it was set to unscaled
// time, by the real delta. A tween first advances in the frame after the one it was made in.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class TweenCore;

class TweenSystem : public EngineSystem {
 public:
  // The system of the current engine, added on first use.
  static TweenSystem& Current();

  void Add(std::shared_ptr<TweenCore> tween);
  // Both return how many live tweens they ended.
  int KillAll(bool complete);
  int KillTweensOf(const Object& target, bool complete);
  // Live tweens (those whose target has gone are dropped in the next frame).
  size_t ActiveCount() const;
  size_t ActiveCountOf(const Object& target) const;

  void AfterRoutines() override;

 private:
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
