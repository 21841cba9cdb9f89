/*
 * Launches the first free rocket at a random visible enemy, with its own walk over the list, since
 * a launch can still be called off after a free rocket is found.
 */
#include "battle/pools/RocketPooling.h"

#include "battle/heroine/Player.h"
#include "battle/pools/PoolSpawn.h"
#include "platform/physics/Rigidbody.h"

ENGINE_REGISTER_COMPONENT(RocketPooling)

Rocket* RocketPooling::SpawnRocket(engine::Vec3 pos, float dmg, float radius) {
  for (const auto& element : rockets) {
    Rocket* rocket = element.Get();
    if (!rocket) continue;
    if (rocket->gameObject().activeSelf()) {
      _isHadObject = false;
      continue;
    }
    _isHadObject = true;
    rocket->transform().SetPosition(pos);
    rocket->transform().SetLocalEulerAngles({-30, 0, 0});
    rocket->explosionDmg = dmg;
    rocket->radius = radius;
    rocket->isSpawnFx = false;
    // Position, damage and radius are already changed when the launch is called off here; the next
    // call overwrites them.
    if (!Player::SeesEnemy()) return nullptr;
    const std::optional<engine::Vec3> target = Player::RandomVisibleTarget();
    if (!target) return nullptr;
    targetPos = *target;
    // Velocity left from an earlier flight is cleared before SetFly.
    if (auto* body = rocket->GetComponent<engine::Rigidbody>()) body->SetVelocity({});
    rocket->SetFly(targetPos);
    rocket->gameObject().SetActive(true);
    return rocket;
  }
  return nullptr;
}
