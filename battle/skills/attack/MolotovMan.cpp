/*
 * Throws the bottles of a volley around the heroine and sizes their fires. OnFirstFrame takes the
 * starting scale of the fire effect from the pool and counts the throw points; SetUpSkill then
 * raises that scale together with the attack radius, so the flames grow with the area they stand
 * for. Volley pairs each bottle with the throw point of the same index and hands it the damage,
 * life time, radius and scale of that moment.
 */
#include "battle/skills/attack/MolotovMan.h"

#include <string>

#include "battle/heroine/Player.h"
#include "battle/pools/MolotovFirePooling.h"
#include "battle/pools/MolotovPooling.h"
#include "battle/pools/NadePooling.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(MolotovMan)

namespace {
engine::GameObject* ThrowPoint(int i) {
  if (!Player::HasInstance()) return nullptr;
  const auto& points = Player::Instance()->molotovTransform;
  // An index past the end and an empty slot both give null, so callers need one test for either.
  return i < static_cast<int>(points.size()) ? points[static_cast<size_t>(i)].Get() : nullptr;
}
}  // namespace

void MolotovMan::OnFirstFrame() {
  Launcher::OnFirstFrame();
  molotovSize = 1;
  SetInitLiveTime(kBaseLiveTime);
  // This replaces the scale outright, so it has to come before the level upgrades multiply it; run
  // later, it would wipe out their growth.
  if (MolotovFirePooling::HasInstance()) molotovFireVfxScale = MolotovFirePooling::Instance()->GetMolotovFireVfxScaleSize();
  int points = 0;
  for (int i = 0; i < kMostBottles; ++i)
    if (ThrowPoint(i)) ++points;
  if (points < kMostBottles)
    engine::Log::Error(gameObject().name() + ": the heroine has " + std::to_string(points) + " molotov throw points, " +
                       std::to_string(kMostBottles) + " are needed; bottles without a point are not thrown");
}

void MolotovMan::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1: {
      isActivated = true;
      SetInitAttackDmg(HeroineDamage() * kDamageFactor);
      SetInitReducedCoolDown(SpecialEvoIdentity::ReduceMolotovCoolDown);
      const float p = Evo(SpecialEvoIdentity::IncreaseMolotovExplodeRange);
      IncreaseAttackRadius(p);
      // The raise is a percentage: with p at 20, a scale of 0.4 becomes 0.4 * 1.2 = 0.48.
      molotovFireVfxScale *= 1 + p / 100;
      molotovAmount = 1;
      break;
    }
    case 2:
      molotovAmount = 2;
      IncreaseAttackRadius(50);
      molotovFireVfxScale *= 1.5f;
      break;
    case 3:
      molotovAmount = 3;
      IncreaseLiveTime(20);
      break;
    case 4: IncreaseAttackDmg(30); break;
    case 5: molotovAmount = 4; break;
    default: break;
  }
}

engine::Routine MolotovMan::Volley() {
  co_await engine::WaitForSeconds{kThrowDelay};
  // The amount is read after the delay, so a level gained during the delay already counts.
  const int n = molotovAmount;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* point = ThrowPoint(i);
    // A skipped bottle still keeps its share of the circle, because the angles below depend on n
    // and not on the number thrown.
    if (!point || !MolotovPooling::HasInstance()) continue;
    Molotov* bottle = MolotovPooling::Instance()->SpawnMolotov(HeroinePosition() + engine::Vec3{0, kThrowHeight, 0});
    if (!bottle) continue;
    bottle->transform().SetLocalScale({molotovSize, molotovSize, molotovSize});
    // With four bottles the turns are 0, -90, -180 and -270 degrees.
    bottle->transform().SetEulerAngles({0, -(360.0f / static_cast<float>(n)) * static_cast<float>(i), 0});
    if (bottle->rb) {
      bottle->rb->SetVelocity({});
      bottle->rb->SetVelocity(
          NadePooling::CalculateVelocity(point->transform().position(), bottle->transform().position(), kFlightTime));
    }
    bottle->Seek(attackDmg(), liveTime(), attackRadius, molotovFireVfxScale);
  }
}
