// Tweens as game code makes them: a handle to one running tween, and the calls that start them.
// Every tween has a target object (a game object, or a component); once the target is destroyed
// the tween ends silently and never touches it or runs its completion. The handle is weak: it
// does not keep the tween alive, and calls on an ended tween do nothing.
//
//   Tween::LocalMoveY(window, 0, 0.3f).SetUpdate(true).OnComplete([this] { DidShowContent(); });
//   Tween::To<float>(image, [&] { return image.fillAmount(); },
//                    [&](float v) { image.SetFillAmount(v); }, 1.0f, 0.5f);
//
// Getters and setters are only called while the target lives, so they may capture the target.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueTweenCore.h"

namespace engine {

class Tween {
 public:
  Tween() = default;

  // ---- settings, for chaining right after the tween is made ----
  Tween SetEase(Ease ease) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  // Real (unscaled) time keeps the tween running while the game is paused (time scale 0).
  Tween SetUpdate(bool unscaledTime) const;
  Tween OnComplete(std::function<void()> action) const;

  // Ends the tween; with `complete` it jumps to its end value and runs its completion first.
  void Kill(bool complete = false) const;
  bool IsActive() const;

  // ---- any value through a getter and a setter (float, Vec2, Vec3 or Color) ----
  template <class T>
  static Tween To(Object& target, std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, engine::Color>,
                  "tweens animate float, Vec2, Vec3 or Color values");
    return Start(std::make_shared<ValueTweenCore<T>>(target, std::move(getter), std::move(setter), end, duration));
  }
  // Colour of anything that has one (an image, a label, a shape).
  static Tween ColorTo(Object& target, std::function<engine::Color()> getter,
                     std::function<void(engine::Color)> setter, engine::Color end, float duration);
  // Only the alpha of the colour; the other channels are left as they are at each step.
  static Tween Fade(Object& target, std::function<engine::Color()> getter,
                    std::function<void(engine::Color)> setter, float endAlpha, float duration);

  // ---- transforms (the target is the transform's object) ----
  static Tween Move(Transform& t, Vec3 end, float duration);
  static Tween LocalMove(Transform& t, Vec3 end, float duration);
  // Single coordinates leave the other two free for other code to change meanwhile.
  static Tween LocalMoveX(Transform& t, float end, float duration);
  static Tween LocalMoveY(Transform& t, float end, float duration);
  static Tween Scale(Transform& t, float uniformEnd, float duration);
  static Tween Scale(Transform& t, Vec3 end, float duration);
  // Euler angles in degrees, by the shortest way.
  static Tween Rotate(Transform& t, Vec3 endEuler, float duration);
  static Tween LocalRotate(Transform& t, Vec3 endEuler, float duration);
  // Shakes the local position around where it is when the shake starts, and comes back there:
  // about `vibrato` moves a second of up to `strength` units, each turned up to `randomness`
  // degrees off the reverse of the last; with `fadeOut` the moves shrink and slow to the end.
  static Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);

  // ---- ending many at once; both return how many tweens they ended ----
  static int KillTweensOf(const Object& target, bool complete = false);
  static int KillTweensOf(Transform& t, bool complete = false);
  static int KillAll(bool complete = false);

 private:
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
  static Tween Start(std::shared_ptr<TweenCore> core);

  std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
