/*
 * Level one places the drone beside the heroine and activates it; its navigation agent is switched
 * on half a second later, and Tick then sends it after her each frame. Tick also gathers time
 * towards the next shot and calls Shoot when a target is there. Shoot turns the muzzle before it
 * asks for a bullet, because the bullet copies the muzzle's rotation. Appear and Follow work on
 * the objects passed to them, which is how DroneS shares them.
 */
#include "battle/skills/attack/Drone.h"

#include <cmath>

#include "battle/heroine/Player.h"
#include "battle/pools/DroneBulletPooling.h"
#include "platform/engine/Engine.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(Drone)

void Drone::Appear(AttackSkill& drone, engine::GameObject* model, std::function<void()> enableAgent) {
  // The offset is added along the world axes, whichever way the heroine faces: with her at (4, 0,
  // 7) the drone appears at (3, 0, 6).
  drone.transform().SetPosition(HeroinePosition() + kStartOffset);
  drone.isActivated = true;
  if (model) model->SetActive(true);
  drone.Invoke("EnableAgent", kEnableAgentDelay, std::move(enableAgent));
}

void Drone::Follow(engine::NavMeshAgent* navAgent) {
  if (HeroineLive() && navAgent && navAgent->enabled()) navAgent->SetDestination(HeroinePosition());
}

void Drone::FaceFlat(engine::Transform& t, engine::Vec3 point) {
  const engine::Vec3 from = t.position();
  const engine::Vec3 flat{point.x - from.x, 0, point.z - from.z};
  // A point straight above or below leaves no flat direction to look along, so the old rotation
  // stays.
  if (flat.SqrMagnitude() > 1e-8f) t.SetRotation(engine::Quat::LookRotation(flat));
}

void Drone::OnFirstFrame() {
  AttackSkill::OnFirstFrame();
  if (droneModel) droneModel->SetActive(false);
  if (agent) agent->SetEnabled(false);
}

void Drone::EnableAgent() {
  if (agent) agent->SetEnabled(true);
}

void Drone::Tick() {
  Follow(agent.Get());
  if (!HeroineLive() || !isActivated) return;
  timer += engine::Time::deltaTime();
  const PlayerFiewOfView* fov = Player::Instance()->fovPlayer.Get();
  if (timer >= fireTime && fov && fov->droneDetected && fov->droneTarget) {
    timer = 0;
    Shoot();
  }
}

void Drone::Shoot() {
  const PlayerFiewOfView* fov = Player::Instance()->fovPlayer.Get();
  if (!fov || !fov->droneTarget) return;
  const engine::Vec3 aim = fov->droneTarget->transform().position();
  if (droneModel) FaceFlat(droneModel->transform(), aim);
  engine::Transform& muzzle = startPoint ? startPoint->transform() : transform();
  FaceFlat(muzzle, aim);
  IBullet* bullet = DroneBulletPooling::HasInstance() ? DroneBulletPooling::Instance()->SpawDroneBullet(muzzle.position())
                                                      : nullptr;
  if (flash) flash->Play();
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayDrone();
  // The flash and the sound have already played, so a shot without a bullet is still seen and
  // heard.
  if (!bullet) return;
  bullet->transform().SetRotation(muzzle.rotation());
  // The fraction is dropped: an attack damage of 12.8 gives the bullet 12.
  bullet->damage = std::trunc(attackDmg());
}

void Drone::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      InitDamage(1.0f / 5.0f, SpecialEvoIdentity::IncreaseDroneFDamg);
      Appear(*this, droneModel.Get(), [this] { EnableAgent(); });
      break;
    case 2:
      IncreaseAttackDmg(50);
      if (flash) flash->gameObject().SetActive(true);
      break;
    case 3:
      IncreaseAttackRadius(10);
      // The wait is assigned, not scaled: 0.3 seconds here and 0.2 at level five, whatever it was
      // before.
      fireTime = 0.3f;
      break;
    case 4: IncreaseAttackDmg(30); break;
    case 5:
      IncreaseAttackRadius(20);
      fireTime = 0.2f;
      break;
    default: break;
  }
}
