// The on-screen stick: a press on it and a drag away from the background's centre give a
// direction with each axis in -1..1 (up is +1), nothing inside the dead zone, at most length 1;
// the handle follows the finger. On the desktop WASD and the arrow keys steer while no finger
// is on it. Hiding the stick (deactivating its object) drops its input.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Joystick : public Component,
                 public PointerDownHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public PointerUpHandler {
 public:
  float deadZone = 0.1f;
  float handleRange = 1;  // how far the handle travels, in background radii
  // The stick's ring; the joystick's own rectangle when none is set.
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  bool keyboard = true;

  static void Describe(Fields<Joystick>& f) {
    f("deadZone", &Joystick::deadZone)("handleRange", &Joystick::handleRange)("background", &Joystick::background)(
        "handle", &Joystick::handle)("keyboard", &Joystick::keyboard);
  }

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vec2 Direction() const { return input_; }
  void ResetInput();

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void Tick() override;
  void OnDeactivated() override;

 private:
  void FollowPointer(Vec2 position);
  void PlaceHandle(Vec2 offsetInRadii);
  RectTransform* Ring() const;

  Vec2 input_;
  bool touching_ = false;
  bool keysMoved_ = false;
};

}  // namespace engine
