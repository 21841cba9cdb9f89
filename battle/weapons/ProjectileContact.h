// What stops a thrown or fired projectile: the ground, obstacles and walls, and for most of them
// an enemy as well.
#pragma once

#include "battle/run/GAME_TAGS.h"
#include "platform/engine/GameObject.h"

namespace ProjectileContact {
inline bool IsSolid(const engine::GameObject& go) {
  return go.CompareTag(GAME_TAGS::Ground) || go.CompareTag(GAME_TAGS::Obstacles) || go.CompareTag(GAME_TAGS::Wall);
}
inline bool IsSolidOrEnemy(const engine::GameObject& go) { return IsSolid(go) || go.CompareTag(GAME_TAGS::TagEnemy); }
}  // namespace ProjectileContact
