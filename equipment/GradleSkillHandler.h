// The grade calculator: holds every definition's grade table and answers the grade share of one
// copy's own stat, the whole-body sums over the equipped copies of the attack kinds (gun, helmet,
// glove) or the health kinds (armor, belt, shoe), and the text line of one grade. A kind that has
// nothing equipped adds nothing anywhere. Every answer reads the equipped state when asked.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "equipment/EquipmentTypes.h"
#include "equipment/IGrade.h"
#include "platform/prefs/RecordJson.h"

class EquipmentManager;

class GradleSkillHandler {
 public:
  std::vector<GradeAttackSkills> guns, helmets, gloves;
  std::vector<GradeHPSkills> armors, belts, shoes;

  // The inventory whose equipped copies the whole-body sums read.
  void Bind(const EquipmentManager* manager) { manager_ = manager; }
  // Logs every definition whose table is missing or holds other than one entry per rank.
  void Validate() const;

  // One grade entry of a definition (rank from 0). A wrong kind logs "WRONG!!!!!!!!!" and gives
  // None; an entry that does not exist gives None without the line. Values: 0 in both cases.
  Grade_Attack_Type GetItemAttackSkillType(IEquipment_TYPE _type, int _id, int _rank) const;
  float GetItemAttackSkillValue(IEquipment_TYPE _type, int _id, int _rank) const;
  Grade_Def_Type GetItemHpGradeSkillType(IEquipment_TYPE _type, int _id, int _rank) const;
  float GetItemHpGradeSkillValue(IEquipment_TYPE _type, int _id, int _rank) const;

  // True when the kind has no equipped copy; false for a value outside the six kinds.
  bool CheckItemHasNoEquipped(IEquipment_TYPE _type) const;

  // Grades of type `_gradeType` over entries 1.._rank of one definition; 0 while the kind has
  // nothing equipped, for a kind outside the group and for a definition without a table.
  float GetIdentifiedAttackSkillValue(Grade_Attack_Type _gradeType, IEquipment_TYPE _type, int _id, int _rank) const;
  float GetIdentifiedHpSkillValue(Grade_Def_Type _gradeType, IEquipment_TYPE _type, int _id, int _rank) const;

  float GetAttackSkillItemDamagePercent(IEquipment_TYPE _idType, int _id, int _rank) const;
  float GetAttackSkillItemDamagePercent(IEquipment_TYPE _idType, int _rank) const;  // equipped definition
  float GetHpSkillItemHealthPercent(IEquipment_TYPE _idType, int _id, int _rank) const;
  float GetHpSkillItemHealthPercent(IEquipment_TYPE _idType, int _rank) const;
  // The copy's own grade share as a fraction of one.
  float GetStatPercentByOne(EQUIPMENT_STATS _statType, IEquipment_TYPE _equipType, int _id, int _rank) const;
  float GetEquippedStatPercentByOne(EQUIPMENT_STATS _statType, IEquipment_TYPE _idType, int _rank) const;

  // name + "<color=#00ff00ff>" + value + description + "</color>"; empty for an entry that
  // does not exist. A kind outside 0..4 reads the shoe tables.
  std::string GetGradleDescription(IEquipment_TYPE _type, int _id, int _rank) const;

  // ---- whole body: the equipped gun + helmet + glove ----
  float GetAttackSkillTotalDamagePercent() const;
  float GetAttackSkillItemCritDamagePercent() const;
  float GetAttackSkillItemCritRatio() const;
  float GetAttackSkillEnemyStunDuration() const;
  float GetAttackSkillMiniBossStunDuration() const;
  std::pair<float, float> GetAttackSkillEnemyAndMiniBossStunDuration() const;
  float GetAttackSKillSkillDamagePercent() const;
  float GetAttackSkillDurationOfActiveSkill() const;
  float GetAttackSkillActiveSkillCoolDown() const;
  float GetAttackSkilllAtkSpeedPercentByOne() const;
  float GetAttackSkillDecreaseEnemyAtkSpeedPercent() const;
  float GetAttackSkillDecreaseBossAtkSpeedPercent() const;
  float GetAttackSkillOneHitChance() const;

  // ---- whole body: the equipped armor + belt + shoe ----
  float GetHpSkillTotalHpPercent() const;
  float GetHpSkillReduceNormalEnemyDamagePercentByOne() const;
  float GetHpSkillReduceMiniBossDamagePercentByOne() const;
  float GetHpSkillReduceBossDamagePercentByOne() const;
  // (normal enemies, mini-bosses, bosses), each a fraction of one.
  std::tuple<float, float, float> GetHpSkillEnemiesReduceDamagePercent() const;
  float GetHpSkillReduceEnemyHPPercent() const;
  float GetHpSkillReduceMiniBossHPPercent() const;
  float GetHpSkillReduceBossHpPercent() const;
  float GetHpSkillRegenHP() const;
  int GetHpSkillImmortalTimeAdded() const;
  int GetHpSkillRevivalTimes() const;
  float GetHpSkillPlayerSpeedPercent() const;
  float GetHpSkillTotalArmorPercent() const;
  int GetHpSkillArmorAdded() const;
  float GetHpSkillSlowEnemyPercent() const;
  float GetHpSkillSlowMiniBossPercent() const;
  float GetHpSkillSlowBossPercent() const;

  static void Describe(engine::RecordFields<GradleSkillHandler>& f) {
    f.Field("guns", &GradleSkillHandler::guns)
        .Field("helmets", &GradleSkillHandler::helmets)
        .Field("gloves", &GradleSkillHandler::gloves)
        .Field("armors", &GradleSkillHandler::armors)
        .Field("belts", &GradleSkillHandler::belts)
        .Field("shoes", &GradleSkillHandler::shoes);
  }

 private:
  const std::vector<GradeAttackSkills>* AttackTables(IEquipment_TYPE type) const;
  const std::vector<GradeHPSkills>* HpTables(IEquipment_TYPE type) const;
  const AttackGrade* AttackEntry(IEquipment_TYPE type, int id, int rank) const;
  const HPGrade* HpEntry(IEquipment_TYPE type, int id, int rank) const;
  // The sum of one grade type over the equipped copies of the group's three kinds.
  float EquippedAttackSum(Grade_Attack_Type gradeType) const;
  float EquippedHpSum(Grade_Def_Type gradeType) const;

  const EquipmentManager* manager_ = nullptr;
};
