// Turns the pointer of the input state into widget events: the press goes to the topmost
// raycast-target graphic under the pointer (canvases in sort order, later siblings first,
// subtrees whose canvas group does not block raycasts and inactive objects skipped) and to the
// first handler from that object upwards. Moving beyond the drag threshold starts a drag on the
// nearest drag handler and turns the press into no tap, so a list scrolled by a finger that
// began on a button does not click the button on release.
#pragma once

#include <vector>

#include "platform/render/InputState.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Canvas;
class GameObject;

class PointerDispatcher {
 public:
  // Logical pixels the pointer may travel before a press becomes a drag.
  float dragThreshold = 10;

  void Process(const InputState& input, const std::vector<Canvas*>& canvases);
  // Ends a press without a tap (focus lost, pointer taken away).
  void Cancel();

  // The object of the topmost raycast target under `point`; null over nothing.
  static GameObject* Raycast(Vec2 point, const std::vector<Canvas*>& canvases);

  bool IsPressed() const { return down_; }
  const PointerEventData& Current() const { return data_; }

 private:
  void Press(Vec2 pos, int id, const std::vector<Canvas*>& canvases);
  void Move(Vec2 pos);
  void Release(Vec2 pos, const std::vector<Canvas*>& canvases);

  PointerEventData data_;
  bool down_ = false;
};

}  // namespace engine
