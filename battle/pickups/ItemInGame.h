// An equipment item lying in a level: it turns on the spot, and the heroine's touch stops time,
// hands her the item for the rest of the run and opens the popup that describes it (whose
// button gives the time back). Each pickup is taken once.
#pragma once

#include "battle/pickups/EquipmentPicked.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class ItemInGame : public engine::Component {
 public:
  EquipmentPicked equipment;
  float spinSpeed = 5;

  void PhysicsTick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContactEnter(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContactEnter(other); }
  void OnContactEnter(engine::Collider& other);

  static void Describe(engine::Fields<ItemInGame>& f) {
    f("equipment", &ItemInGame::equipment)("spinSpeed", &ItemInGame::spinSpeed);
  }
};
