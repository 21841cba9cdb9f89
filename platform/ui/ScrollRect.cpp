/*
 * Scrolls by changing the content's anchoredPosition. During a drag the pointer's travel sets it;
 * afterwards LateTick carries on with inertia and brings the content back inside by spring or
 * clamp, depending on movementType. Both measure the overshoot with BoundsOffset, in logical
 * pixels with y down, then divide by ParentScale and flip y to get anchored units. Changes pass
 * through MoveContent, which respects the axis switches and raises onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {

// Resistance past the edge: the further out, the less the content follows the finger.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but stays below it. For a view of 1000, a stretch of 200 gives
  // about 99 and a stretch of 1000 about 355.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A polynomial approximation of exp(-x), which keeps the spring stable at large time steps.
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Both sides are true when a rising value has passed the target, and both false when a falling
  // one has reached or passed it. Stopping there prevents a swing around the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

Vec2 ScrollRect::ParentScale() const {
  RectTransform* c = content.Get();
  if (!c || !c->gameObject().Parent()) return {1, 1};
  // The scale of the content's parent, not the content's own, because anchoredPosition is counted
  // in the parent's units. Zero becomes 1, as callers divide by it.
  Vec2 s = ScreenLayoutOf(*c->gameObject().Parent()).scale;
  return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}

Vec2 ScrollRect::ViewportSize() const {
  RectTransform* v = View();
  if (!v) return {};
  Rect r = v->ScreenRect();
  Vec2 s = ParentScale();
  return {r.width / s.x, r.height / s.y};
}

Vec2 ScrollRect::BoundsOffset() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return {};
  const Rect cr = c->ScreenRect(), vr = v->ScreenRect();
  // Returns the shift that brings the content back inside. With a viewport from 0 to 500 and
  // content 800 long, a start at 30 gives -30, a start at -350 (end at 450) gives 50, and a start
  // at -100 gives 0.
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    if (cSize <= vSize) return vMin - cMin;  // short content rests at the start
    if (cMin > vMin) return vMin - cMin;
    if (cMin + cSize < vMin + vSize) return (vMin + vSize) - (cMin + cSize);
    return 0.0f;
  };
  Vec2 out;
  if (horizontal) out.x = axis(cr.x, cr.width, vr.x, vr.width);
  if (vertical) out.y = axis(cr.y, cr.height, vr.y, vr.height);
  return out;
}

float ScrollRect::VerticalScrollPosition() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return 0;
  return (v->ScreenRect().y - c->ScreenRect().y) / ParentScale().y;
}

float ScrollRect::HorizontalScrollPosition() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return 0;
  return (v->ScreenRect().x - c->ScreenRect().x) / ParentScale().x;
}

void ScrollRect::MoveContent(Vec2 anchored) {
  RectTransform* c = content.Get();
  if (!c || !std::isfinite(anchored.x) || !std::isfinite(anchored.y)) return;
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  // Lets LateTick call this every frame at rest without waking the listeners.
  if (anchored == c->anchoredPosition) return;
  c->anchoredPosition = anchored;
  onValueChanged.Raise();
}

void ScrollRect::SetVerticalScrollPosition(float position) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 a = c->anchoredPosition;
  a.y += position - VerticalScrollPosition();  // anchors count y upwards: up scrolls down
  // MoveContent would discard the y change while vertical is off, so the switch is turned on for
  // the call. Listeners run inside that call and see it on.
  bool was = vertical;
  vertical = true;
  MoveContent(a);
  vertical = was;
}

void ScrollRect::SetHorizontalScrollPosition(float position) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 a = c->anchoredPosition;
  a.x -= position - HorizontalScrollPosition();
  bool was = horizontal;
  horizontal = true;
  MoveContent(a);
  horizontal = was;
}

bool ScrollRect::TakesDrag(Vec2 travel) const {
  // A tie counts as vertical: travel {5, 5} is taken by a vertical-only view and refused by a
  // horizontal-only one.
  const bool sideways = std::abs(travel.x) > std::abs(travel.y);
  if (horizontal && !vertical) return sideways;
  if (vertical && !horizontal) return !sideways;
  return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* c = content.Get();
  if (!c) return;
  dragging_ = true;
  velocity_ = {};
  dragStartPointer_ = data.position;
  dragStartContent_ = c->anchoredPosition;
  lastContent_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* c = content.Get();
  if (!dragging_ || !c) return;
  const Vec2 s = ParentScale();
  const Vec2 d = data.position - dragStartPointer_;
  // Measured from the start of the drag rather than from the last event, so the edge corrections
  // below do not add up and moving back retraces the same path.
  Vec2 target = dragStartContent_ + Vec2{d.x / s.x, -d.y / s.y};
  // The content has to be moved first, because BoundsOffset measures it where it is now laid out.
  MoveContent(target);
  if (movementType == MovementType::Unrestricted) return;
  // Past the edge: clamp, or let it follow with growing resistance.
  Vec2 off = BoundsOffset();
  if (off.x == 0 && off.y == 0) return;
  Vec2 view = ViewportSize();
  Vec2 fix{off.x / s.x, -off.y / s.y};  // back-inside correction in anchored units
  if (movementType == MovementType::Elastic) {
    if (off.x != 0) fix.x += RubberDelta(-fix.x, view.x);
    // Part of the correction is given back. Content pulled 200 past the top of a 1000 high view
    // has fix.y = 200, RubberDelta returns about -99, and so it stays about 99 outside.
    if (off.y != 0) fix.y += RubberDelta(-fix.y, view.y);
  }
  MoveContent(c->anchoredPosition + fix);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDeactivated() {
  // The end of a drag may not arrive after deactivation, and a dragging_ left set would keep
  // LateTick from ever settling the content.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateTick() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = Engine::Current().unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    if (inertia) {
      Vec2 v = (c->anchoredPosition - lastContent_) / dt;
      // Blending smooths out jitter, so one odd frame does not decide the fling: at 60 frames per
      // second the newest speed weighs about 0.17, and from a dt of 0.1 upwards it counts fully.
      velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    lastContent_ = c->anchoredPosition;
    return;
  }
  const Vec2 s = ParentScale();
  const Vec2 off = BoundsOffset();
  Vec2 fix{off.x / s.x, -off.y / s.y};
  Vec2 pos = c->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    float& p = axis == 0 ? pos.x : pos.y;
    float& v = axis == 0 ? velocity_.x : velocity_.y;
    float f = axis == 0 ? fix.x : fix.y;
    if (movementType == MovementType::Elastic && f != 0) {
      p = SmoothDamp(p, p + f, v, elasticity, dt);
      if (std::fabs(v) < 1) v = 0;
    } else if (inertia) {
      // decelerationRate is the share of speed left after one second, whatever the frame rate: at
      // 0.25, half the speed remains after half a second.
      v *= std::pow(decelerationRate, dt);
      if (std::fabs(v) < 1) v = 0;
      p += v * dt;
    } else {
      v = 0;
    }
  }
  MoveContent(pos);
  if (movementType == MovementType::Clamped) {
    // Measured again after the move. Only the axis that hit an edge loses its speed, so the other
    // one keeps gliding.
    Vec2 o = BoundsOffset();
    if (o.x != 0 || o.y != 0) {
      MoveContent(c->anchoredPosition + Vec2{o.x / s.x, -o.y / s.y});
      if (o.x != 0) velocity_.x = 0;
      if (o.y != 0) velocity_.y = 0;
    }
  }
  lastContent_ = c->anchoredPosition;
}

ENGINE_REGISTER_COMPONENT(ScrollRect)

}  // namespace engine
