// A zone that pulls both leaves of a gate shut while the heroine stands inside it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
class Collider;
}

class DoorClose : public engine::Component {
 public:
  engine::Ref<engine::GameObject> transDoorL;
  engine::Ref<engine::GameObject> transDoorR;

  void OnTriggerStay(engine::Collider& other) override;
  void OnCollisionStay(engine::Collider& other) override { OnTriggerStay(other); }

  static void Describe(engine::Fields<DoorClose>& f) {
    f("transDoorL", &DoorClose::transDoorL);
    f("transDoorR", &DoorClose::transDoorR);
  }
};
