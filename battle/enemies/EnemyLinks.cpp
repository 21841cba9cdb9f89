#include "battle/enemies/EnemyLinks.h"

std::function<float()> EnemyLinks::decreaseEnemyAtkSpeedPercent;
std::function<float()> EnemyLinks::decreaseBossAtkSpeedPercent;
std::function<float()> EnemyLinks::reduceEnemyHPPercent;
std::function<float()> EnemyLinks::reduceMiniBossHPPercent;
std::function<float()> EnemyLinks::reduceBossHpPercent;
std::function<float()> EnemyLinks::slowEnemyPercent;
std::function<float()> EnemyLinks::slowMiniBossPercent;
std::function<float()> EnemyLinks::slowBossPercent;
std::function<engine::Vec2()> EnemyLinks::totalStunTime;
std::function<std::optional<engine::Vec3>()> EnemyLinks::decoyPosition;
std::function<void(float)> EnemyLinks::companionBeaten;
std::function<void(engine::Vec3)> EnemyLinks::companionAvoidBossSkill;

void EnemyLinks::Reset() {
  auto none = [] { return 0.0f; };
  decreaseEnemyAtkSpeedPercent = none;
  decreaseBossAtkSpeedPercent = none;
  reduceEnemyHPPercent = none;
  reduceMiniBossHPPercent = none;
  reduceBossHpPercent = none;
  slowEnemyPercent = none;
  slowMiniBossPercent = none;
  slowBossPercent = none;
  totalStunTime = [] { return engine::Vec2{}; };
  decoyPosition = [] { return std::optional<engine::Vec3>(); };
  companionBeaten = [](float) {};
  companionAvoidBossSkill = [](engine::Vec3) {};
}

namespace {
const bool linksReady [[maybe_unused]] = (EnemyLinks::Reset(), true);
}
