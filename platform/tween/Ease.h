// Easing curves for tweens: each maps the linear progress t in [0, 1] to the eased progress,
// 0 at t = 0 and 1 at t = 1; the Back and Elastic curves overshoot in between.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

class Easing {
 public:
  // The curve every tween starts with: decelerating, so short UI moves settle softly.
  static constexpr Ease kDefault = Ease::OutQuad;

  // Progress outside [0, 1] is clamped first; the ends are exact.
  static float Evaluate(Ease ease, float t);
  static const char* Name(Ease ease);
};

}  // namespace engine
