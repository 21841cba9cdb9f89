/*
 * Throws a grenade: takes a free one, fixes the target in the arming callback, then launches it
 * after activation with a velocity computed from where it stands.
 */
#include "battle/pools/NadePooling.h"

#include <cmath>

#include "battle/heroine/Player.h"
#include "battle/pools/PoolSpawn.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(NadePooling)

Grenade* NadePooling::SpawnNade(engine::Vec3 pos, float dmg, float radius) {
  return PoolSpawn::Take<Grenade>(
      nades, false, _isHadObject, *this, pos,
      [&](Grenade& g) {
        g.explosionDmg = dmg;
        g.radius = radius;
        // With no current target the throw aims at its own start, which leaves only an upward
        // velocity.
        targetPos = Player::CurrentTargetPosition().value_or(pos);
      },
      [this](Grenade& g) {
        if (auto* body = g.GetComponent<engine::Rigidbody>()) {
          body->SetVelocity({});
          body->SetVelocity(CalculateVelocity(targetPos, g.transform().position(), kFlightTime));
        }
        if (SoundManager::HasInstance()) SoundManager::Instance()->PlayThrowExplosion();
      });
}

engine::Vec3 NadePooling::CalculateVelocity(engine::Vec3 target, engine::Vec3 origin, float time) {
  const engine::Vec3 d = target - origin;
  engine::Vec3 v;
  if (d.Magnitude() > 0.00001f) {
    v.x = d.x / time;
    v.z = d.z / time;
  }
  // With gravity 9.81, a target at the same height and time 0.5, v.y is 1.5 * 2.4525, about 3.68.
  v.y = 1.5f * (d.y / time + 0.5f * std::fabs(engine::PhysicsSystem::Get().gravity().y) * time);
  return v;
}
