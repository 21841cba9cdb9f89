// Wires a code callback to one pointer event of a trigger, handing it the event's pointer data.
#pragma once

#include <functional>

#include "platform/ui/EventTrigger.h"

class EventTriggerAdapter {
 public:
  static void AddEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                      std::function<void(engine::PointerEventData&)> callback);
};
