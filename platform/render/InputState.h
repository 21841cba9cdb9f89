// What the player did since the previous poll: the mouse acting as one finger, the keys the game
// reads, and the window changes that pause or re-layout the game. The renderer fills it from SDL
// events; tests may also feed it directly through the Press/Release methods.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

// Back is a virtual key: Escape on the desktop, the system back button on a phone.
enum class Key : uint8_t { W, A, S, D, Up, Down, Left, Right, Escape, Space, Enter, Back, Count };

enum class PointerPhase { Down, Move, Up };

struct InputState {
  // Pointer: Down and Up are this frame's edges (both are set when a tap starts and ends within one
  // frame); Held is the state after the frame's events.
  bool pointerDown = false;
  bool pointerHeld = false;
  bool pointerUp = false;
  Vec2 pointerPosition;  // logical pixels
  int pointerId = 0;     // the mouse is finger 0

  // Stays set once requested: whoever polls, the game loop sees it.
  bool quitRequested = false;

  bool windowResized = false;  // this frame
  Vec2 windowSize;             // window pixels

  bool focusGained = false;  // this frame
  bool focusLost = false;    // this frame
  bool hasFocus = true;

  bool minimized = false;  // this frame
  bool restored = false;   // this frame
  bool isMinimized = false;

  bool KeyHeld(Key key) const { return key < Key::Count && keysHeld_[Index(key)]; }
  bool KeyPressed(Key key) const { return key < Key::Count && keysPressed_[Index(key)]; }

  // Clears this frame's edges; the held states carry over.
  void BeginFrame();

  void PressPointer(Vec2 position, int id = 0);
  void MovePointer(Vec2 position);
  void ReleasePointer(Vec2 position);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void GainFocus();
  // Releases whatever is held: the matching release events would never arrive.
  void LoseFocus();
  void Minimize();
  void Restore();

 private:
  static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  std::array<bool, kKeyCount> keysHeld_{};
  std::array<bool, kKeyCount> keysPressed_{};
};

}  // namespace engine
