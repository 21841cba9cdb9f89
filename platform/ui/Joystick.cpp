/*
 * Turns a touch or held keys into one direction vector and moves the handle to match. Touch has
 * priority: from press to release the keys are ignored, and each pointer position is measured
 * against the ring's current screen rectangle. Release and deactivation both go through the same
 * reset.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Screen.h"

namespace engine {

RectTransform* Joystick::Ring() const {
  if (RectTransform* b = background.Get()) return b;
  return gameObject().GetComponent<RectTransform>();
}

void Joystick::PlaceHandle(Vec2 offset) {
  RectTransform* h = handle.Get();
  RectTransform* ring = Ring();
  if (!h || !ring) return;
  // The handle sits in the ring's space: its radius in canvas units is half the ring's width.
  Vec2 size = ring->Size();
  // A ring 200 units wide with a range of 1 moves the handle up to 100 units.
  h->anchoredPosition = offset * (size.x * 0.5f * handleRange);
}

void Joystick::ResetInput() {
  input_ = {};
  touching_ = false;
  keysMoved_ = false;
  PlaceHandle({});
}

void Joystick::FollowPointer(Vec2 p) {
  RectTransform* ring = Ring();
  if (!ring) return;
  Rect r = ring->ScreenRect();
  float radius = r.width * 0.5f;
  if (radius <= 0) return;
  Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  Vec2 v{(p.x - centre.x) / radius, (centre.y - p.y) / radius};  // screen y grows downwards
  float m = v.Magnitude();
  // Beyond the rim only the length is cut, so the direction stays that of the finger.
  if (m > 1) v = v / m;
  PlaceHandle(v);
  // The dead zone silences the input only; the handle has already moved.
  input_ = m < deadZone ? Vec2{} : v;
}

void Joystick::OnPointerDown(PointerEventData& data) {
  touching_ = true;
  FollowPointer(data.position);
}

void Joystick::OnDrag(PointerEventData& data) {
  if (touching_) FollowPointer(data.position);
}

void Joystick::OnPointerUp(PointerEventData&) { ResetInput(); }

void Joystick::OnDeactivated() { ResetInput(); }

void Joystick::Tick() {
  if (touching_ || !keyboard) return;
  Screen* screen = Screen::Find();
  if (!screen) return;
  const InputState& in = screen->input();
  // Opposite keys cancel each other out to 0.
  Vec2 v{static_cast<float>((in.KeyHeld(Key::D) || in.KeyHeld(Key::Right)) - (in.KeyHeld(Key::A) || in.KeyHeld(Key::Left))),
         static_cast<float>((in.KeyHeld(Key::W) || in.KeyHeld(Key::Up)) - (in.KeyHeld(Key::S) || in.KeyHeld(Key::Down)))};
  if (v.x != 0 || v.y != 0) {
    // Without this a diagonal would have length 1.41 and steer faster than a single key.
    v = v.Normalized();
    input_ = v;
    PlaceHandle(v);
    keysMoved_ = true;
  } else if (keysMoved_) {
    // Runs once after the keys are let go, so idle ticks leave the input alone.
    ResetInput();
  }
}

ENGINE_REGISTER_COMPONENT(Joystick)

}  // namespace engine
