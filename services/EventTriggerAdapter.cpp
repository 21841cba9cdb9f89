#include "services/EventTriggerAdapter.h"

// The listener owns the callback by move, and tests it at each event, so an empty one does
// nothing.
void EventTriggerAdapter::AddEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                                  std::function<void(engine::PointerEventData&)> callback) {
  trigger.AddListener(eventType, [callback = std::move(callback)](engine::PointerEventData& data) {
    if (callback) callback(data);
  });
}
