/*
 * Keeps pointer, key and window state as lasting flags plus one-frame edges. BeginFrame has to run
 * before a frame's events, or the last frame's edges are seen again. Edges are raised on a real
 * change of state, so a repeated key press or focus gain adds none.
 */
#include "platform/render/InputState.h"

namespace engine {

void InputState::BeginFrame() {
  pointerDown = false;
  pointerUp = false;
  windowResized = false;
  focusGained = false;
  focusLost = false;
  minimized = false;
  restored = false;
  keysPressed_.fill(false);
}

void InputState::PressPointer(Vec2 position, int id) {
  pointerPosition = position;
  pointerId = id;
  pointerDown = true;
  pointerHeld = true;
}

void InputState::MovePointer(Vec2 position) { pointerPosition = position; }

void InputState::ReleasePointer(Vec2 position) {
  pointerPosition = position;
  // A release with nothing held still moves the pointer but raises no edge.
  if (!pointerHeld) return;
  pointerHeld = false;
  pointerUp = true;
}

void InputState::PressKey(Key key) {
  if (!(key < Key::Count)) return;
  if (!keysHeld_[Index(key)]) keysPressed_[Index(key)] = true;
  keysHeld_[Index(key)] = true;
}

void InputState::ReleaseKey(Key key) {
  if (!(key < Key::Count)) return;
  keysHeld_[Index(key)] = false;
}

void InputState::GainFocus() {
  if (!hasFocus) focusGained = true;
  hasFocus = true;
}

void InputState::LoseFocus() {
  if (hasFocus) focusLost = true;
  hasFocus = false;
  // Raises pointerUp if the pointer was held.
  ReleasePointer(pointerPosition);
  keysHeld_.fill(false);
}

void InputState::Minimize() {
  if (!isMinimized) minimized = true;
  isMinimized = true;
}

void InputState::Restore() {
  if (isMinimized) restored = true;
  isMinimized = false;
}

}  // namespace engine
