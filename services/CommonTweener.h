// One-call tweens of a transform for screens and effects. They run on game time, so they stand
// still while the game is paused; the callback (may be empty) runs when the tween completes.
#pragma once

#include <functional>

#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

class CommonTweener {
 public:
  using Callback = std::function<void()>;

  static void TweenScaleTo(engine::Transform& transform, float toValue, Callback callBack, float duration);
  // Jumps to `fromValue` at once, then springs to `toValue`.
  static void TweenFromToScale(engine::Transform& transform, float fromValue, float toValue, float duration,
                               Callback call);
  static void TweenShakePosition(engine::Transform& transform, Callback callBack);
  static void TweenMoveLocalPosition(engine::Transform& transform, engine::Vec3 endPos, Callback callBack,
                                     float duration);
  static void TweenMovePosition(engine::Transform& transform, engine::Vec3 endPos, Callback callBack, float duration);
  // Both end tweens without completing them (no jump to the end, no callback).
  static void KillAllTween();
  static void KillTween(engine::Transform& transform);
};
