// The game's random source: one seedable generator per engine. Integer ranges exclude the
// maximum, float ranges include both ends.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

namespace Random {
void InitState(uint32_t seed);
// [min, max) for integers; returns min when max <= min.
int Range(int min, int max);
// [min, max] for floats.
float Range(float min, float max);
// [0, 1].
float value();
Vec2 insideUnitCircle();
Vec3 insideUnitSphere();
Vec3 onUnitSphere();
}  // namespace Random

}  // namespace engine
