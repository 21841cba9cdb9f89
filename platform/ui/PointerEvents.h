// What a pointer did, as the widget layer hands it to the components under it, and the handler
// interfaces a component implements (next to Component) to receive each kind of event. The
// dispatcher looks for a handler from the object under the pointer upwards through its parents.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // logical pixels, y down
  Vec2 pressPosition;  // where the press started
  Vec2 delta;          // movement since the previous event, logical pixels
  // The object whose graphic was hit at the press, and the handler object that took the press.
  Ref<GameObject> pressRaycast;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  // Cleared once the pointer has travelled beyond the drag threshold: a release then is no tap.
  bool eligibleForClick = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
  // Asked once, when the pointer has travelled `travel` past the threshold: a handler that does
  // not move that way lets the drag go to the next one above it, so a sideways row inside a page
  // that scrolls up and down still lets the finger scroll the page.
  virtual bool TakesDrag(Vec2 travel) const {
    (void)travel;
    return true;
  }
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
