/*
 * Registers the ground plane once, at creation, under the tag GAME_TAGS::Ground.
 */
#include "battle/rooms/LevelGround.h"

#include "battle/run/GAME_TAGS.h"
#include "platform/physics/PhysicsSystem.h"

ENGINE_REGISTER_COMPONENT(LevelGround)

void LevelGround::OnCreated() { engine::PhysicsSystem::Get().SetGroundPlane(true, layer, GAME_TAGS::Ground); }
