// Pointer events for code that is not a control: listeners per event kind, added at run time
// (screens wire drags and presses of plain images this way).
#pragma once

#include <deque>
#include <functional>

#include "platform/engine/Signal.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

enum class EventTriggerType { PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, BeginDrag = 13, EndDrag = 14 };

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Signal<PointerEventData&> callback;
  };
  // A deque, so that a listener may add entries while an event is being delivered.
  std::deque<Entry> triggers;

  static void Describe(Fields<EventTrigger>&) {}

  // Appends an entry for `type`; the listener ends with `owner` when one is given.
  void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener,
                   const Object* owner = nullptr);

  void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }

 private:
  void Fire(EventTriggerType type, PointerEventData& data);
};

}  // namespace engine
