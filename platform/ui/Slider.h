// A value between a minimum and a maximum, shown by stretching the fill rectangle and placing the
// handle along the slider; the player sets it by pressing or dragging along the slider's own
// rectangle. Health bars use it for display only (not interactable).
#pragma once

#include "platform/engine/Signal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public DragHandler, public BeginDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Signal<float> onValueChanged;

  static void Describe(Fields<Slider>& f) {
    Selectable::Describe(f);
    f("minValue", &Slider::minValue)("maxValue", &Slider::maxValue)("value", &Slider::value)(
        "wholeNumbers", &Slider::wholeNumbers)("direction", &Slider::direction)("fillRect", &Slider::fillRect)(
        "handleRect", &Slider::handleRect);
  }

  float Value() const { return value; }
  // Clamped to the range (and rounded with wholeNumbers); listeners hear of real changes only.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The maximum moves first, so the value is clamped against the new range.
  void SetMaxValue(float max);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override {}
  void OnDrag(PointerEventData& data) override;
  void OnFirstFrame() override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vec2 position);
};

}  // namespace engine
