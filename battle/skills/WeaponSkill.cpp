/*
 * Copies the base card's gun name and picture onto the skill's own card when the two differ, and
 * passes each level set-up on to WeaponUpgradeInfo after the base class has run.
 */
#include "battle/skills/WeaponSkill.h"

#include "battle/skills/SkillSelctionManager.h"
#include "battle/weapons/WeaponUpgradeInfo.h"

ENGINE_REGISTER_COMPONENT(WeaponSkill)

void WeaponSkill::OnFirstFrame() {
  AttackSkill::OnFirstFrame();
  SkillCard* own = Card();
  if (!own || !SkillSelctionManager::HasInstance()) return;
  if (SkillCard* base = SkillSelctionManager::Instance()->GetWeaponSkill(); base && base != own) {
    own->skillName = base->skillName;
    own->imgPreview = base->imgPreview;
  }
}

void WeaponSkill::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  WeaponUpgradeInfo::Instance()->ApplyLevel(SKILL_LEVEL);
}
