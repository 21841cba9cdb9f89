// A burst of currency icons: they pop up at one point of the screen and fly one after another to
// another point (the bar's coin or gem icon). Points are in logical screen pixels, as widgets
// report them (RectTransform::ScreenRect); ScreenCentre gives the one of any widget.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class CurrencyAnim : public engine::Component {
 public:
  static constexpr float kPopTime = 0.2f;
  static constexpr float kIconGap = 0.1f;
  static constexpr float kFlightTime = 0.5f;
  static constexpr float kEndWait = 1.1f;

  std::vector<engine::Ref<engine::GameObject>> icons;
  std::vector<engine::Vec3> iconsLocalPositions;
  engine::Vec3 punchVector{1.05f, 1.05f, 1};
  engine::Ref<engine::GameObject> parentTra;

  void OnCreated() override;

  // onUpdate runs at every step of any flying icon, onCompleteUpdate as each icon arrives,
  // onComplete once after the last one. A new burst stops the one in flight (icons already flying
  // land; those not launched stay home and its onComplete never runs).
  void PlayAnim(engine::Vec2 startPosition, engine::Vec2 endPosition, std::function<void()> onUpdate,
                std::function<void()> onCompleteUpdate, std::function<void()> onComplete);
  bool IsPlaying() const { return static_cast<bool>(_threadAnimation); }

  // The centre of a widget on the logical screen.
  static engine::Vec2 ScreenCentre(const engine::GameObject& widget);
  // The local position that puts the widget's pivot on `screenPoint`.
  static engine::Vec3 LocalPositionAt(const engine::GameObject& widget, engine::Vec2 screenPoint);

  static void Describe(engine::Fields<CurrencyAnim>& f) {
    f("icons", &CurrencyAnim::icons)("punchVector", &CurrencyAnim::punchVector)("parentTra", &CurrencyAnim::parentTra);
  }

 private:
  engine::Routine IEPlay(engine::Vec2 start, engine::Vec2 end, std::function<void()> onUpdate,
                         std::function<void()> onCompleteUpdate, std::function<void()> onComplete);
  engine::RoutineHandle _threadAnimation;
};
