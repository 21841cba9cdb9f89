/*
 * Steers the rocket drone and fires its shells in pairs. Each Tick follows the heroine, sorts her
 * visible enemies by their distance from the drone, turns the model and the first muzzle towards
 * the nearest, and copies the muzzle's rotation to the second. The turn is gradual, but firing
 * waits only for the cooldown, so shells leave along the muzzle's present direction even when it
 * has not yet come round to the enemy.
 */
#include "battle/skills/attack/DroneS.h"

#include <algorithm>
#include <limits>

#include "battle/heroine/NearestFirst.h"
#include "battle/heroine/Player.h"
#include "battle/pools/DroneSBulletPooling.h"
#include "battle/skills/attack/Drone.h"
#include "platform/engine/Engine.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(DroneS)

void DroneS::OnFirstFrame() {
  AttackSkill::OnFirstFrame();
  if (droneModel) droneModel->SetActive(false);
  if (agent) agent->SetEnabled(false);
}

void DroneS::EnableAgent() {
  if (agent) agent->SetEnabled(true);
}

float DroneS::Distance(engine::Vec3 a) const {
  const engine::Transform& from = droneModel ? droneModel->transform() : transform();
  return engine::Vec3::Distance(from.position(), a);
}

void DroneS::Tick() {
  Drone::Follow(agent.Get());
  // Follow has already run, so the drone keeps up with the heroine while no enemy is in view.
  if (!isActivated || !Player::SeesEnemy()) return;
  // The heroine's visible list is sorted in place, nearest to the drone first.
  auto& targets = Player::Instance()->fovPlayer->visibleTargets;
  const auto distance = [this](const engine::Ref<engine::GameObject>& t) {
    // An empty reference gets the largest distance and sorts last, so an empty front entry means
    // there is nothing to aim at.
    return t ? Distance(t->transform().position()) : std::numeric_limits<float>::max();
  };
  SortNearestFirst(targets, distance);
  if (targets.empty() || !targets.front()) return;
  const engine::Vec3 aim = targets.front()->transform().position();
  const float dt = engine::Time::deltaTime();

  if (droneModel) {
    engine::Transform& model = droneModel->transform();
    const engine::Vec3 flat{aim.x - model.position().x, 0, aim.z - model.position().z};
    if (flat.SqrMagnitude() > 1e-8f) {
      // Only the yaw of the blended rotation is kept, so the model stays level. At 60 frames a
      // second the factor is 10 / 60, so each frame closes about a sixth of the angle that
      // remains.
      const engine::Quat turned = engine::Quat::Slerp(model.rotation(), engine::Quat::LookRotation(flat), dt * kModelTurn);
      model.SetRotation(engine::Quat::Euler(0, turned.EulerAngles().y, 0));
    }
  }
  if (startPoint) {
    engine::Transform& muzzle = startPoint->transform();
    // Unlike the model's direction, this one keeps the difference in height, so the muzzle also
    // tilts up or down.
    const engine::Vec3 to = aim + engine::Vec3{0, kAimLift, 0} - muzzle.position();
    if (to.SqrMagnitude() > 1e-8f)
      muzzle.SetRotation(engine::Quat::Slerp(muzzle.rotation(), engine::Quat::LookRotation(to), rotateSpeed * dt));
    if (startPoint1) startPoint1->transform().SetRotation(muzzle.rotation());
  }
  if (engine::Time::time() >= nextTimeToFire) {
    // The next time is set before firing, so an attempt that gets no shell still uses up the
    // cooldown.
    nextTimeToFire = GetNextTimeToAttack(0);
    if (Fire() && SoundManager::HasInstance()) SoundManager::Instance()->PlayDroneSShoot();
  }
}

bool DroneS::Fire() {
  if (!DroneSBulletPooling::HasInstance()) return false;
  DroneSBulletPooling& pool = *DroneSBulletPooling::Instance();
  const engine::Transform& first = startPoint ? startPoint->transform() : transform();
  // Without a second muzzle both shells start from the same place.
  const engine::Transform& second = startPoint1 ? startPoint1->transform() : first;
  BulletDroneS* a = pool.SpawDroneBullet(first.position(), attackDmg(), attackRadius);
  BulletDroneS* b = pool.SpawDroneBullet(second.position(), attackDmg(), attackRadius);
  // Both shells take the first muzzle's rotation, so they set out in the same direction.
  if (b) b->transform().SetRotation(first.rotation());
  if (a) a->transform().SetRotation(first.rotation());
  return a != nullptr;
}

void DroneS::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      InitDamage(2, SpecialEvoIdentity::IncreaseDroneSDamg);
      Drone::Appear(*this, droneModel.Get(), [this] { EnableAgent(); });
      break;
    case 2: IncreaseAttackDmg(50); break;
    case 3: IncreaseAttackRadius(10); break;
    case 4: IncreaseAttackDmg(30); break;
    case 5: IncreaseAttackRadius(20); break;
    default: break;
  }
}
