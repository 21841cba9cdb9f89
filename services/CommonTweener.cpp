/*
 * Starts engine tweens with fixed easing and hands over the callback, keeping no state of its own.
 * InSine starts slowly and gains speed, while OutElastic swings past the target before settling.
 */
#include "services/CommonTweener.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

using engine::Ease;
using engine::Tween;

void CommonTweener::TweenScaleTo(engine::Transform& transform, float toValue, Callback callBack, float duration) {
  Tween::Scale(transform, toValue, duration).SetEase(Ease::InSine).OnComplete(std::move(callBack));
}

void CommonTweener::TweenFromToScale(engine::Transform& transform, float fromValue, float toValue, float duration,
                                     Callback call) {
  // Set before the tween is made, so that it starts from this size. From 0 to 1 the scale briefly
  // exceeds 1 on the way.
  transform.SetLocalScale({fromValue, fromValue, fromValue});
  Tween::Scale(transform, toValue, duration).SetEase(Ease::OutElastic).OnComplete(std::move(call));
}

void CommonTweener::TweenShakePosition(engine::Transform& transform, Callback callBack) {
  Tween::ShakePosition(transform, 0.5f, 5, 10, 90, true).OnComplete(std::move(callBack));
}

// The end position is relative to the parent here, while TweenMovePosition takes a world position.
void CommonTweener::TweenMoveLocalPosition(engine::Transform& transform, engine::Vec3 endPos, Callback callBack,
                                           float duration) {
  Tween::LocalMove(transform, endPos, duration).SetEase(Ease::InSine).OnComplete(std::move(callBack));
}

void CommonTweener::TweenMovePosition(engine::Transform& transform, engine::Vec3 endPos, Callback callBack,
                                      float duration) {
  Tween::Move(transform, endPos, duration).SetEase(Ease::InSine).OnComplete(std::move(callBack));
}

// Reaches tweens started anywhere in the game, not just those made here; KillTween limits this to
// one transform.
void CommonTweener::KillAllTween() { Tween::KillAll(false); }

void CommonTweener::KillTween(engine::Transform& transform) { Tween::KillTweensOf(transform, false); }
