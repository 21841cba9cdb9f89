// A tween of one value reached through a getter and a setter: a float, Vec2, Vec3 or Color.
#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/tween/TweenCore.h"

namespace engine {

// Unclamped, so overshooting eases (Back, Elastic) go past the end value and come back.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
class ValueTweenCore : public TweenCore {
 public:
  ValueTweenCore(Object& target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : TweenCore(target, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Capture() override { start_ = getter_ ? getter_() : T{}; }
  void Apply(float eased) override {
    if (setter_) setter_(TweenLerp(start_, end_, eased));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine
