/*
 * Keeps a shield object around the heroine and sizes it from attackRadius. The object is hidden at
 * the first frame; level 1 shows it and raises isActivated, which lets Tick and LateTick work, and
 * levels 2 to 5 widen it.
 */
#include "battle/skills/attack/BioShield.h"

#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(BioShield)

void BioShield::OnFirstFrame() {
  AttackSkill::OnFirstFrame();
  SetUpShield();
  if (ShieldObj) ShieldObj->SetActive(false);
}

void BioShield::SetUpShield() {
  if (ShieldObj) ShieldObj->transform().SetLocalScale({attackRadius, kHeight, attackRadius});
}

void BioShield::Tick() {
  if (!HeroineLive() || !isActivated || engine::Time::time() < nextTimeToAttack) return;
  // attackRate is attacks per second: 2 gives a wait of 0.5 seconds, while 0 or less gives no wait
  // and avoids the division.
  nextTimeToAttack = engine::Time::time() + (attackRate > 0 ? 1 / attackRate : 0);
  Attack();
}

void BioShield::LateTick() {
  // The shield stands around her wherever she walks.
  if (isActivated && ShieldObj) ShieldObj->transform().SetPosition(HeroinePosition());
}

void BioShield::Attack() { Invoke("TurnOffHitBox", 0.1f, [this] { TurnOffHitBox(); }); }

void BioShield::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      if (ShieldObj) ShieldObj->SetActive(true);
      SetUpShield();
      isActivated = true;
      return;
    // The factors multiply the current radius, so they build up: 2 becomes 2.6 here and 3.25 at
    // level 3, if nothing else changes it.
    case 2: attackRadius *= 1.3f; break;
    case 3: attackRadius *= 1.25f; break;
    case 4: attackRadius *= 1.2f; break;
    case 5: attackRadius *= 1.05f; break;
    default: return;
  }
  SetUpShield();
}
