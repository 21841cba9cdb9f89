#include "battle/enemies/EnemyLinks.h"

std::function<std::optional<engine::Vec3>()> EnemyLinks::decoyPosition;
std::function<void(float)> EnemyLinks::companionBeaten;
std::function<void(engine::Vec3)> EnemyLinks::companionAvoidBossSkill;

void EnemyLinks::Reset() {
  decoyPosition = [] { return std::optional<engine::Vec3>(); };
  companionBeaten = [](float) {};
  companionAvoidBossSkill = [](engine::Vec3) {};
}

namespace {
// Must stay below the three definitions: statics of one file are initialised in order, and Reset
// assigns to them.
const bool linksReady [[maybe_unused]] = (EnemyLinks::Reset(), true);
}
