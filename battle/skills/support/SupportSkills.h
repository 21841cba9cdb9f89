// The passive skills. Each pick of a support card applies the value of the level just reached,
// once, on top of what earlier picks did; nothing runs between picks. The skills that raise
// attack skills list them in content; empty entries are passed over.
#pragma once

#include <array>
#include <vector>

#include "battle/skills/AttackSkill.h"
#include "battle/skills/PlayerSkill.h"

class PlayerData;
class PlayerMovement;

// The shared step: the level's value through the skill's own operation.
class LevelValueSupport : public SupportSkill {
 public:
  using Values = std::array<float, 5>;

  void SetUpSkill() override;
  virtual const Values& LevelValues() const = 0;
  virtual void Apply(float value) = 0;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    SupportSkill::Describe(f);
  }

 protected:
  static PlayerData* Data();
  static PlayerMovement* Movement();
  // Runs `raise` on every set entry of a list of attack skills.
  template <class F>
  static void ForEach(const std::vector<engine::Ref<AttackSkill>>& skills, F raise) {
    for (const auto& s : skills)
      if (AttackSkill* skill = s.Get()) raise(*skill);
  }
};

#define SUPPORT_VALUES(...)                                       \
  const Values& LevelValues() const override {                    \
    static constexpr Values kValues{__VA_ARGS__};                 \
    return kValues;                                               \
  }

// Attack speed of the listed skills.
class EnergyCube : public LevelValueSupport {
 public:
  std::vector<engine::Ref<AttackSkill>> attackSkills;
  SUPPORT_VALUES(10, 10, 10, 10, 10)
  void Apply(float v) override { IncreaseAttackSpeed(v); }
  void IncreaseAttackSpeed(float val);
  static void Describe(engine::Fields<EnergyCube>& f) {
    LevelValueSupport::Describe(f);
    f("attackSkills", &EnergyCube::attackSkills);
  }
};

// The heroine's move speed.
class EnergyDrink : public LevelValueSupport {
 public:
  SUPPORT_VALUES(2, 3, 4, 5, 6)
  void Apply(float v) override { IncreasePlayerSpeed(v); }
  void IncreasePlayerSpeed(float percent);
  static void Describe(engine::Fields<EnergyDrink>& f) { LevelValueSupport::Describe(f); }
};

// Experience per seed.
class ExpGain : public LevelValueSupport {
 public:
  SUPPORT_VALUES(5, 7, 10, 12, 15)
  void Apply(float v) override { ExpGainValue(v); }
  void ExpGainValue(float percent);
  static void Describe(engine::Fields<ExpGain>& f) { LevelValueSupport::Describe(f); }
};

// The run's coin bonus percent; each level replaces the last.
class GoldGain : public LevelValueSupport {
 public:
  SUPPORT_VALUES(5, 7, 10, 15, 20)
  void Apply(float v) override { GoldGainValue(v); }
  void GoldGainValue(float percent);
  static void Describe(engine::Fields<GoldGain>& f) { LevelValueSupport::Describe(f); }
};

// Damage of the listed skills, then the heroine's.
class HiPowerBullet : public LevelValueSupport {
 public:
  std::vector<engine::Ref<AttackSkill>> attackSkills;
  SUPPORT_VALUES(10, 20, 30, 40, 50)
  void Apply(float v) override { IncreaseAttackDmg(v); }
  void IncreaseAttackDmg(float val);
  static void Describe(engine::Fields<HiPowerBullet>& f) {
    LevelValueSupport::Describe(f);
    f("attackSkills", &HiPowerBullet::attackSkills);
  }
};

// The heroine's pickup radius, grown from its own copy taken at the first frame.
class HiPowerMagnet : public LevelValueSupport {
 public:
  float lootRadius = 0;
  SUPPORT_VALUES(15, 20, 25, 30, 30)
  void OnFirstFrame() override;
  void Apply(float v) override { IncreaseLootRadius(v); }
  void IncreaseLootRadius(float percen);
  static void Describe(engine::Fields<HiPowerMagnet>& f) { LevelValueSupport::Describe(f); }
};

// Radius of the listed skills.
class Poison : public LevelValueSupport {
 public:
  std::vector<engine::Ref<AttackSkill>> skillsToApply;
  SUPPORT_VALUES(3, 4, 4, 5, 5)
  void Apply(float v) override { IncreaseAttackRadius(v); }
  void IncreaseAttackRadius(float percen);
  static void Describe(engine::Fields<Poison>& f) {
    LevelValueSupport::Describe(f);
    f("skillsToApply", &Poison::skillsToApply);
  }
};

// The heroine's maximum health (her health stays).
class Stonk : public LevelValueSupport {
 public:
  SUPPORT_VALUES(3, 5, 8, 12, 15)
  void Apply(float v) override { IncreaseMaxHp(v); }
  void IncreaseMaxHp(float percent);
  static void Describe(engine::Fields<Stonk>& f) { LevelValueSupport::Describe(f); }
};

// Points added to each of her three damage reductions, each capped at 60.
class StrongBody : public LevelValueSupport {
 public:
  SUPPORT_VALUES(5, 2, 3, 4, 5)
  void Apply(float v) override { IncreaseDefendVal(v); }
  void IncreaseDefendVal(float percent);
  static void Describe(engine::Fields<StrongBody>& f) { LevelValueSupport::Describe(f); }
};

// Live time of the listed skills.
class ToxicChemical : public LevelValueSupport {
 public:
  std::vector<engine::Ref<AttackSkill>> skillsToApply;
  SUPPORT_VALUES(2, 4, 6, 8, 10)
  void Apply(float v) override { IncreaseSkillEffectLiveTime(v); }
  void IncreaseSkillEffectLiveTime(float percent);
  static void Describe(engine::Fields<ToxicChemical>& f) {
    LevelValueSupport::Describe(f);
    f("skillsToApply", &ToxicChemical::skillsToApply);
  }
};

#undef SUPPORT_VALUES

// Only its level is kept; it raises nothing.
class TechnologyBattery : public SupportSkill {
 public:
  std::vector<engine::Ref<AttackSkill>> skillsToApply;
  static void Describe(engine::Fields<TechnologyBattery>& f) {
    SupportSkill::Describe(f);
    f("skillsToApply", &TechnologyBattery::skillsToApply);
  }
};
