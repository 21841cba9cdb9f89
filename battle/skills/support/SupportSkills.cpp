/*
 * Passes the support skills' level values on to the attack skills and the heroine.
 * LevelValueSupport::SetUpSkill picks the value of the current level and gives it to Apply; the
 * other methods put an effect into force, on a list of skills or on the heroine's data or
 * movement. Data and Movement give null without a heroine, and the effect on her is then left out.
 */
#include "battle/skills/support/SupportSkills.h"

#include "battle/heroine/Player.h"

ENGINE_REGISTER_COMPONENT(EnergyCube)
ENGINE_REGISTER_COMPONENT(EnergyDrink)
ENGINE_REGISTER_COMPONENT(ExpGain)
ENGINE_REGISTER_COMPONENT(GoldGain)
ENGINE_REGISTER_COMPONENT(HiPowerBullet)
ENGINE_REGISTER_COMPONENT(HiPowerMagnet)
ENGINE_REGISTER_COMPONENT(Poison)
ENGINE_REGISTER_COMPONENT(Stonk)
ENGINE_REGISTER_COMPONENT(StrongBody)
ENGINE_REGISTER_COMPONENT(ToxicChemical)
ENGINE_REGISTER_COMPONENT(TechnologyBattery)

void LevelValueSupport::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  // Levels count from 1 and the values from 0, so level 3 reads index 2; a level outside the list
  // applies no value.
  if (SKILL_LEVEL < 1 || SKILL_LEVEL > static_cast<int>(LevelValues().size())) return;
  if (SKILL_LEVEL == 1) isActivated = true;
  Apply(LevelValues()[static_cast<size_t>(SKILL_LEVEL - 1)]);
}

PlayerData* LevelValueSupport::Data() { return Player::HasInstance() ? Player::Instance()->playerData.Get() : nullptr; }

PlayerMovement* LevelValueSupport::Movement() {
  return Player::HasInstance() ? Player::Instance()->playerMovement.Get() : nullptr;
}

void EnergyCube::IncreaseAttackSpeed(float val) {
  ForEach(attackSkills, [val](AttackSkill& s) { s.IncreaseAttackSpeed(val); });
}

void EnergyDrink::IncreasePlayerSpeed(float percent) {
  // The factor works on the present speed, so raises compound: 10 percent twice gives 1.21 times
  // the starting speed, not 1.2.
  if (PlayerMovement* m = Movement()) m->moveSpeed *= 1 + percent / 100;
}

void ExpGain::ExpGainValue(float percent) {
  if (PlayerData* d = Data()) d->IncreaseExpLootInPercentage(percent);
}

void GoldGain::GoldGainValue(float percent) {
  // The cast drops the fraction, so 12.5 percent is passed on as 12.
  if (PlayerData* d = Data()) d->IncreaseCoinInPercentage(static_cast<int>(percent));
}

void HiPowerBullet::IncreaseAttackDmg(float val) {
  ForEach(attackSkills, [val](AttackSkill& s) { s.IncreaseAttackDmg(val); });
  if (PlayerData* d = Data()) d->IncreaseDamageInPercentage(val);
}

void HiPowerMagnet::OnFirstFrame() {
  LevelValueSupport::OnFirstFrame();
  // IncreaseLootRadius grows this copy and writes it over the heroine's radius, so the copy has to
  // start from hers; otherwise the first raise would replace her radius with an unrelated one.
  if (PlayerData* d = Data()) lootRadius = d->lootRadius;
}

void HiPowerMagnet::IncreaseLootRadius(float percen) {
  lootRadius *= 1 + percen / 100;
  if (PlayerData* d = Data()) d->lootRadius = lootRadius;
}

void Poison::IncreaseAttackRadius(float percen) {
  ForEach(skillsToApply, [percen](AttackSkill& s) { s.IncreaseAttackRadius(percen); });
}

void Stonk::IncreaseMaxHp(float percent) {
  // Without the heroine's data the raise is dropped, not kept for later.
  if (PlayerData* d = Data()) d->IncreaseMaxHealthInPercentage(percent);
}

void StrongBody::IncreaseDefendVal(float percent) {
  if (PlayerData* d = Data()) d->ReduceBeatenDamageInPercentage(percent);
}

void ToxicChemical::IncreaseSkillEffectLiveTime(float percent) {
  ForEach(skillsToApply, [percent](AttackSkill& s) { s.IncreaseLiveTime(percent); });
}
