/*
 * Draws numbers and points from the current engine's generator, so they all share one sequence
 * that InitState restarts. The point functions redraw until a point fits, so the number of values
 * they consume varies.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace engine::Random {

namespace {
std::mt19937& Gen() { return Engine::Current().rng(); }
// 24 random bits as a float in [0, 1]; the standard distributions differ between libraries.
float Unit() { return static_cast<float>(Gen()() >> 8) / static_cast<float>((1u << 24) - 1); }
}  // namespace

void InitState(uint32_t seed) { Gen().seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  // Widening first keeps max - min from overflowing int when the range spans both signs.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  // For a span of 10 the limit is 4294967290, so the top six raw values are redrawn.
  uint64_t r;
  do {
    r = Gen()();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Range(float min, float max) { return min + (max - min) * Unit(); }

float value() { return Unit(); }

Vec2 insideUnitCircle() {
  for (;;) {
    // Braces fix the order of the draws, x before y, which keeps seeded results repeatable.
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vec3 insideUnitSphere() {
  for (;;) {
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vec3 onUnitSphere() {
  for (;;) {
    Vec3 p = insideUnitSphere();
    // Points very near the centre are redrawn, as they are too short to give a reliable direction.
    if (p.SqrMagnitude() > 1e-4f) return p.Normalized();
  }
}

}  // namespace engine::Random
