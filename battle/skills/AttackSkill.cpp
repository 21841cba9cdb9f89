/*
 * Holds the numbers an active skill fights with and the rules that change them. The first frame
 * copies speed, rate and radius from the card, while damage and live time wait for their one-time
 * setters. Later raises build on the current value, so they compound. The heroine and evolution
 * lookups fall back to zero or false when their singleton is absent.
 */
#include "battle/skills/AttackSkill.h"

#include <algorithm>
#include <cmath>

#include "battle/heroine/Player.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Engine.h"

namespace {
const GradleSkillHandler& Grades() { return EquipmentManager::Instance()->gradleSkillHandler; }
}  // namespace

void AttackSkill::OnFirstFrame() {
  PlayerSkill::OnFirstFrame();
  if (SkillCard* card = Card()) {
    attackSpeed = card->baseAttackSpeed;
    attackRate = card->baseAttackRate;
    attackRadius = card->baseAttackRadius;
  }
}

void AttackSkill::SetInitAttackDmg(float value) {
  if (initAttackDamg) return;
  initAttackDamg = true;
  _attackDmg = value + value * Grades().GetAttackSKillSkillDamagePercent() / 100.0f;
}

void AttackSkill::SetInitLiveTime(float value) {
  if (initLiveTime) return;
  initLiveTime = true;
  _liveTime = value + value * Grades().GetAttackSkillDurationOfActiveSkill() / 100.0f;
}

void AttackSkill::SetInitReducedCoolDown(SpecialEvoIdentity identity) { reducedCooldown = Evo(identity); }

// Meant for one call per skill: the initial damage is taken once, but the evolution percent is
// applied on every call.
void AttackSkill::InitDamage(float factor, SpecialEvoIdentity identity) {
  SetInitAttackDmg(HeroineDamage() * factor);
  IncreaseAttackDmg(Evo(identity));
}

bool AttackSkill::HeroineLive() { return Player::HasInstance() && Player::Instance()->isLive; }

engine::Vec3 AttackSkill::HeroinePosition() {
  return Player::HasInstance() ? Player::Instance()->transform().position() : engine::Vec3{};
}

float AttackSkill::HeroineDamage() {
  if (!Player::HasInstance() || !Player::Instance()->playerData) return 0;
  return Player::Instance()->playerData->GetDamage();
}

float AttackSkill::Evo(SpecialEvoIdentity identity) {
  return GlobalConfig::HasInstance()
             ? static_cast<float>(GlobalConfig::Instance()->specialEvoData.GetValueToIngame(identity))
             : 0.0f;
}

// The fraction is lost at each raise: 15 raised by 10 percent is 16.5 and is stored as 16.
void AttackSkill::IncreaseAttackDmg(float p) { _attackDmg = std::trunc(Raise(_attackDmg, p)); }

float AttackSkill::GetNextTimeToAttack(float extra) const {
  return NextTimeToAttack(engine::Time::time(), attackRate, extra, Grades().GetAttackSkillActiveSkillCoolDown(),
                          reducedCooldown);
}

float AttackSkill::NextTimeToAttack(float now, float rate, float extra, float cooldownPercent, float reduced) {
  // A rate of 0 never reaches here from content (such cards are refused), but a raise could
  // not bring it back either: the wait is then only the floor.
  const float wait = rate > 0 ? 1.0f / rate : 0.0f;
  const float base = now + wait + extra;
  // The percent shortens wait and extra together, then the flat seconds come off. With now 100,
  // rate 0.1, extra 0, 20 percent and 1 second, 110 becomes 107; with rate 1 the floor gives 105.
  const float next = base - (base - now) * cooldownPercent / 100.0f - reduced;
  return std::max(next, now + kMinCooldown);
}
