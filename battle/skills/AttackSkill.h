// An active skill: it copies its card's base speed, rate and radius at its first frame, takes its
// initial damage and live time once (raised by the equipped items' grades), and spaces its
// attacks by the common cooldown rule, never closer than five seconds apart.
#pragma once

#include "battle/skills/PlayerSkill.h"
#include "equipment/SpecialEvoAssetData.h"

class AttackSkill : public PlayerSkill {
 public:
  static constexpr float kMinCooldown = 5;

  float attackSpeed = 0;
  float attackRate = 1;  // attacks per second
  float attackRadius = 0;
  float _liveTime = 0;
  float _attackDmg = 0;
  float reducedCooldown = 0;  // seconds taken off every cooldown
  bool initAttackDamg = false;
  bool initLiveTime = false;

  float liveTime() const { return _liveTime; }
  float attackDmg() const { return _attackDmg; }

  void OnFirstFrame() override;

  // First call only: the value raised by the skill-damage (duration) grade percent.
  void SetInitAttackDmg(float value);
  void SetInitLiveTime(float value);
  // The special evolution's value of that identity, in seconds.
  void SetInitReducedCoolDown(SpecialEvoIdentity identity);
  // Damage rises by p percent and is truncated to a whole number; the others are not rounded.
  void IncreaseAttackDmg(float p);
  void IncreaseAttackSpeed(float p) { attackSpeed = Raise(attackSpeed, p); }
  void IncreaseAttackRate(float p) { attackRate = Raise(attackRate, p); }
  void IncreaseAttackRadius(float p) { attackRadius = Raise(attackRadius, p); }
  void IncreaseLiveTime(float p) { _liveTime = Raise(_liveTime, p); }
  void AddLiveTime(float n) { _liveTime += n; }

  // The game time of the next attack, `extra` seconds added to the skill's own wait.
  float GetNextTimeToAttack(float extra) const;
  // The rule itself: now + 1 / rate + extra, shortened by the cooldown grade percent and by
  // `reduced` seconds, and never sooner than now + kMinCooldown.
  static float NextTimeToAttack(float now, float rate, float extra, float cooldownPercent, float reduced);

  // Level 1 of a damaging skill: the heroine's damage times `factor` as the initial damage
  // (raised by the skill-damage grade), then the special evolution's percent of `identity`.
  void InitDamage(float factor, SpecialEvoIdentity identity);

  // What every active skill asks of the heroine of the moment.
  static bool HeroineLive();
  static engine::Vec3 HeroinePosition();
  static float HeroineDamage();
  // The special evolution's in-game value of that identity (a percent or seconds).
  static float Evo(SpecialEvoIdentity identity);

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    PlayerSkill::Describe(f);
  }

 private:
  static float Raise(float value, float p) { return (p / 100.0f + 1.0f) * value; }
};
