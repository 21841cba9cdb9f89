/*
 * Turns the pickup each physics step and, on the player's touch, stops time, gives the item to her
 * picker and asks for the popup. Trigger and collision contacts share OnContactEnter.
 */
#include "battle/pickups/ItemInGame.h"

#include "battle/pickups/PickupLinks.h"
#include "battle/pickups/PlayerItemPicker.h"
#include "battle/run/GAME_TAGS.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(ItemInGame)

void ItemInGame::PhysicsTick() {
  transform().SetRotation(transform().rotation() * engine::Quat::AngleAxis(spinSpeed, engine::Vec3::Up()));
}

void ItemInGame::OnContactEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  // Switching the object off at the end makes the active test reject a second contact.
  if (!go.CompareTag(GAME_TAGS::TagPlayer) || !gameObject().activeSelf()) return;
  engine::Time::SetTimeScale(0);
  PlayerItemPicker* picker = go.GetComponent<PlayerItemPicker>();
  if (!picker) picker = &go.AddComponent<PlayerItemPicker>();
  picker->PickItem(equipment);
  // The popup gives the time back with its button; without one the run goes on at once.
  if (!PickupLinks::showPickedItem(static_cast<int>(equipment.type), equipment.id, equipment.rank))
    engine::Time::SetTimeScale(1);
  gameObject().SetActive(false);
}
