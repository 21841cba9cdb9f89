/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and handle rectangles.
 * Pointer input becomes a fraction of the slider's screen rectangle, then passes through
 * SetNormalizedValue and SetValue, which clamps, redraws and notifies in that order. Code that
 * writes the public fields directly bypasses this path, so the visuals stay as they were until the
 * next setter call.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
  if (!std::isfinite(v)) v = minValue;
  // The bounds are sorted because std::clamp requires low <= high, while a slider may run from a
  // larger minimum to a smaller maximum.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  // Avoids dividing by zero on an empty range. Otherwise the signs cancel on an inverted one: from
  // 10 to 0, value 4 gives -6 / -10 = 0.6.
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) {
  value = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float old = value;
  SetValueWithoutNotify(v);
  // Compares the stored result, not the argument: asking for 150 when already at a maximum of 100
  // raises nothing, though the visuals are still refreshed.
  if (value != old) onValueChanged.Raise(value);
}

void Slider::SetMaxValue(float max) {
  maxValue = max;
  // Lowering the maximum from 100 to 50 with the value at 80 brings it to 50 and notifies; an
  // unchanged value still needs this call to redraw its new fraction.
  SetValue(value);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  auto set = [](Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; };
  // Only the anchors along the slider's axis change. At t = 0.3 the fill spans 0 to 0.3, or 0.7 to
  // 1 when reversed.
  if (RectTransform* fill = fillRect.Get()) {
    set(fill->anchorMin, axis, reversed ? 1 - t : 0);
    set(fill->anchorMax, axis, reversed ? 1 : t);
  }
  if (RectTransform* handle = handleRect.Get()) {
    float at = reversed ? 1 - t : t;
    set(handle->anchorMin, axis, at);
    set(handle->anchorMax, axis, at);
  }
}

void Slider::SetFromPointer(Vec2 p) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->ScreenRect();
  float t = 0;
  // Screen y grows downward, so the vertical cases measure from opposite edges: with r.y = 100,
  // height 200 and p.y = 150, BottomToTop gives 0.75 and TopToBottom 0.25. A rectangle without
  // extent yields 0, the minimum.
  switch (direction) {
    case Direction::LeftToRight: t = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
    case Direction::RightToLeft: t = r.width > 0 ? (r.x + r.width - p.x) / r.width : 0; break;
    case Direction::BottomToTop: t = r.height > 0 ? (r.y + r.height - p.y) / r.height : 0; break;
    case Direction::TopToBottom: t = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  // A drag may leave the rectangle; SetNormalizedValue clamps the fraction, so the value stops at
  // the nearer end.
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnFirstFrame() {
  // Brings a value set through the field into range without notifying listeners.
  value = Clamp(value);
  UpdateVisuals();
}

ENGINE_REGISTER_COMPONENT(Slider)

}  // namespace engine
