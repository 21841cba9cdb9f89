/*
 * Tick refreshes the target, then the aim, then the fire timer, and all three stand still while
 * the heroine is dead or the skill is inactive. A reload holds back only the aim.
 */
#include "battle/skills/PlayerWeapon.h"

#include "battle/heroine/Player.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(PlayerWeapon)

void PlayerWeapon::OnFirstFrame() {
  AttackSkill::OnFirstFrame();
  // The card's magazine size replaces the one set in content; without a card the content values
  // stay.
  if (SkillCard* card = Card()) cartridgeSize = bulletAmount = card->cartridgeSize;
}

void PlayerWeapon::Tick() {
  if (!HeroineLive() || !isActivated) return;
  Player* p = Player::Instance();
  targetPoint = p->fovPlayer ? p->fovPlayer->currentTarget : engine::Ref<engine::GameObject>();
  engine::GameObject* target = targetPoint.Get();
  if (target && !onReload)
    if (engine::GameObject* aim = aimLookAt.Get()) {
      const engine::Vec3 at = target->transform().position();
      aim->transform().SetPosition({at.x, kAimHeight, at.z});
    }
  const float now = engine::Time::time();
  if (now < nextTimeToFire) return;
  // This rhythm bypasses the five-second floor of AttackSkill: a rate of 1 gives one second, and
  // 1.1 about 0.91.
  nextTimeToFire = now + 1.0f / attackRate;
  Fire();
}

void PlayerWeapon::ReloadDone() {
  bulletAmount = cartridgeSize;
  onReload = false;
}

void PlayerWeapon::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 2: IncreaseAttackRate(10); break;
    case 3: IncreaseAttackDmg(15); break;
    case 4: IncreaseAttackRate(20); break;
    case 5: IncreaseAttackDmg(30); break;
    default: break;  // level 1 leaves the gun as it is, switched off
  }
}
