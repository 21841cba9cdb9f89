// A scroll view: the content rectangle moves under the viewport as the pointer drags it, keeps
// gliding after release with inertia, and is held inside the viewport either hard (Clamped) or
// with a spring (Elastic). It runs on real time, so lists scroll while the game is paused.
#pragma once

#include "platform/engine/Signal.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  // The visible window; the scroll view's own rectangle when none is set.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity left after one second
  // Raised whenever the content moved (by drag, inertia, spring or code).
  Signal<> onValueChanged;

  static void Describe(Fields<ScrollRect>& f) {
    f("content", &ScrollRect::content)("viewport", &ScrollRect::viewport)("horizontal", &ScrollRect::horizontal)(
        "vertical", &ScrollRect::vertical)("movementType", &ScrollRect::movementType)("elasticity", &ScrollRect::elasticity)(
        "inertia", &ScrollRect::inertia)("decelerationRate", &ScrollRect::decelerationRate);
  }

  // How far the content is scrolled from its top (or left) rest place, in canvas units.
  float VerticalScrollPosition() const;
  float HorizontalScrollPosition() const;
  void SetVerticalScrollPosition(float position);
  void SetHorizontalScrollPosition(float position);
  // The viewport's size in the content's canvas units.
  Vec2 ViewportSize() const;
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  // A view that scrolls one way only leaves a drag mostly along the other way to the view around it.
  bool TakesDrag(Vec2 travel) const override;
  void LateTick() override;
  void OnDeactivated() override;

 private:
  RectTransform* View() const;
  Vec2 ParentScale() const;
  // Logical-pixel offset that would bring the content back inside the viewport.
  Vec2 BoundsOffset() const;
  void MoveContent(Vec2 anchored);

  bool dragging_ = false;
  Vec2 velocity_;  // canvas units per second (anchored position)
  Vec2 dragStartPointer_;
  Vec2 dragStartContent_;
  Vec2 lastContent_;
};

}  // namespace engine
