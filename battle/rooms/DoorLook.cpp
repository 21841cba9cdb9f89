/*
 * Copies the state of the Door on the same object into its leaves' shape colours; a missing door,
 * leaf or shape is skipped.
 */
#include "battle/rooms/DoorLook.h"

#include "battle/rooms/Door.h"
#include "battle/run/ShapeRenderer.h"

ENGINE_REGISTER_COMPONENT(DoorLook)

void DoorLook::Apply() {
  const Door* door = GetComponent<Door>();
  if (!door) return;
  const engine::Color c = door->LeavesOpen() ? openColor : closedColor;
  for (const auto* leaf : {door->transDoorL.Get(), door->transDoorR.Get()})
    if (leaf)
      if (auto* shape = leaf->GetComponent<ShapeRenderer>()) shape->color = c;
}
