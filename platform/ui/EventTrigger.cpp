/*
 * Keeps listeners as entries tagged with an event kind and raises the matching ones in the order
 * they were added.
 */
#include "platform/ui/EventTrigger.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener,
                               const Object* owner) {
  Entry& e = triggers.emplace_back();
  e.eventID = type;
  if (owner) e.callback.Connect(owner, std::move(listener));
  else e.callback.Connect(std::move(listener));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
  // Entries that a listener appends during delivery wait for the next event; the second bound
  // covers a list that shrinks.
  const size_t count = triggers.size();
  for (size_t i = 0; i < count && i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Raise(data);
}

ENGINE_REGISTER_COMPONENT(EventTrigger)

}  // namespace engine
