/*
 * Adds up the bonuses that grades give to worn equipment. Each definition has a table of grade
 * entries indexed by rank, and a copy earns the matching entries from index 1 up to its own rank.
 * The equipped sums walk the three attack or the three health kinds, ask the bound manager for the
 * worn copy and pass its id and rank down to SumOf. The getters at the end choose a grade type
 * and, where needed, turn percent into a fraction or cut to a whole number.
 */
#include "equipment/GradleSkillHandler.h"

#include <cmath>
#include <cstdio>

#include "equipment/EquipmentManager.h"
#include "equipment/IEquipment.h"
#include "platform/engine/Log.h"

namespace {

// These two lists must agree with AttackTables and HpTables: a kind placed in the wrong one has no
// table there and would add 0.
constexpr IEquipment_TYPE kAttackKinds[] = {IEquipment_TYPE::GUN, IEquipment_TYPE::HELMET, IEquipment_TYPE::GLOVE};
constexpr IEquipment_TYPE kHpKinds[] = {IEquipment_TYPE::ARMOR, IEquipment_TYPE::BELT, IEquipment_TYPE::SHOE};

// The shortest text that reads back as the same float, at most seven significant digits and no
// trailing zeros: 10 -> "10", 2.5 -> "2.5", 0.1 -> "0.1".
std::string FormatGeneral(float value) {
  // Seven significant digits with sign, point and exponent take far fewer than 32 characters, so
  // the text is not cut off.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// Finds one grade entry for either table type, or null when the kind has no tables or the id or
// rank is out of range. The pointer leads into the table itself, so it must not be kept across a
// reload of the grades.
template <class Table>
const auto* Entry(const std::vector<Table>* tables, int id, int rank) {
  using Grade = typename decltype(Table::gradeSkills)::value_type;
  // The null is cast because the return type is deduced: each return has to yield the same pointer
  // type, which a bare nullptr does not.
  if (!tables || id < 0 || id >= static_cast<int>(tables->size())) return static_cast<const Grade*>(nullptr);
  const auto& list = (*tables)[id].gradeSkills;
  if (rank < 0 || rank >= static_cast<int>(list.size())) return static_cast<const Grade*>(nullptr);
  return &list[rank];
}

// Entries 1..rank of one table whose type matches, summed in rising rank.
template <class Table, class Type>
float SumOf(const std::vector<Table>* tables, int id, int rank, Type gradeType) {
  // An unknown id gives 0, the same as a definition without matching grades, so callers can add
  // the result unchecked.
  if (!tables || id < 0 || id >= static_cast<int>(tables->size())) return 0;
  const auto& list = (*tables)[id].gradeSkills;
  float sum = 0;
  // Entry 0 is skipped, so a copy of rank 0 earns nothing, and neither does rank -1. With matching
  // values 5, 10 and 15 at entries 1 to 3, rank 2 gives 5 + 10 = 15. The second bound ends the sum
  // early when a table is shorter than the rank.
  for (int k = 1; k <= rank && k < static_cast<int>(list.size()); ++k)
    if (list[k].type == gradeType) sum += list[k].value;
  return sum;
}

void LogWrongKind() { engine::Log::Warning("WRONG!!!!!!!!!"); }

}  // namespace

void GradleSkillHandler::Validate() const {
  // A generic lambda, because the attack and health tables are different types.
  auto check = [](const char* kind, const auto& tables) {
    // Extra tables pass without a message, while the number of grades below must match exactly.
    // Nothing is mended here; the lookups check their bounds and treat a missing entry as no
    // grade.
    if (static_cast<int>(tables.size()) < Equipment::kDefinitionsPerKind)
      engine::Log::Error(std::string("GradleSkillHandler: ") + kind + " has grade tables for " + std::to_string(tables.size()) +
                         " definitions, not " + std::to_string(Equipment::kDefinitionsPerKind));
    for (std::size_t id = 0; id < tables.size(); ++id)
      if (static_cast<int>(tables[id].gradeSkills.size()) != Equipment::kRanks)
        engine::Log::Error(std::string("GradleSkillHandler: ") + kind + " definition " + std::to_string(id) + " has " +
                           std::to_string(tables[id].gradeSkills.size()) + " grades, not one per rank");
  };
  check("guns", guns);
  check("helmets", helmets);
  check("gloves", gloves);
  check("armors", armors);
  check("belts", belts);
  check("shoes", shoes);
}

// Null also serves as the test for "not an attack kind" in the methods below. HpTables does the
// same for health, and no kind has both.
const std::vector<GradeAttackSkills>* GradleSkillHandler::AttackTables(IEquipment_TYPE type) const {
  switch (type) {
    case IEquipment_TYPE::GUN: return &guns;
    case IEquipment_TYPE::HELMET: return &helmets;
    case IEquipment_TYPE::GLOVE: return &gloves;
    default: return nullptr;
  }
}

const std::vector<GradeHPSkills>* GradleSkillHandler::HpTables(IEquipment_TYPE type) const {
  switch (type) {
    case IEquipment_TYPE::ARMOR: return &armors;
    case IEquipment_TYPE::BELT: return &belts;
    case IEquipment_TYPE::SHOE: return &shoes;
    default: return nullptr;
  }
}

// Null covers a kind of the other family as well as an id or rank outside the tables.
const AttackGrade* GradleSkillHandler::AttackEntry(IEquipment_TYPE type, int id, int rank) const {
  return Entry(AttackTables(type), id, rank);
}

const HPGrade* GradleSkillHandler::HpEntry(IEquipment_TYPE type, int id, int rank) const {
  return Entry(HpTables(type), id, rank);
}

Grade_Attack_Type GradleSkillHandler::GetItemAttackSkillType(IEquipment_TYPE _type, int _id, int _rank) const {
  // Only a kind of the wrong family is logged; an id or rank out of range quietly gives None.
  if (!AttackTables(_type)) {
    LogWrongKind();
    return Grade_Attack_Type::None;
  }
  const AttackGrade* grade = AttackEntry(_type, _id, _rank);
  return grade ? grade->type : Grade_Attack_Type::None;
}

// Reads the single entry at _rank, not the sum up to it, and here entry 0 does count. No item has
// to be worn.
float GradleSkillHandler::GetItemAttackSkillValue(IEquipment_TYPE _type, int _id, int _rank) const {
  const AttackGrade* grade = AttackEntry(_type, _id, _rank);
  return grade ? grade->value : 0;
}

Grade_Def_Type GradleSkillHandler::GetItemHpGradeSkillType(IEquipment_TYPE _type, int _id, int _rank) const {
  if (!HpTables(_type)) {
    LogWrongKind();
    return Grade_Def_Type::None;
  }
  const HPGrade* grade = HpEntry(_type, _id, _rank);
  return grade ? grade->type : Grade_Def_Type::None;
}

float GradleSkillHandler::GetItemHpGradeSkillValue(IEquipment_TYPE _type, int _id, int _rank) const {
  const HPGrade* grade = HpEntry(_type, _id, _rank);
  return grade ? grade->value : 0;
}

bool GradleSkillHandler::CheckItemHasNoEquipped(IEquipment_TYPE _type) const {
  // A number that is no kind answers false, which reads as "not bare", so false alone does not
  // prove that something is worn.
  if (!Equipment::IsKind(static_cast<int>(_type))) return false;
  // The manager also checks that the stored id and copy still exist. Without a manager only the
  // stored index can be tested.
  if (manager_) return !manager_->GetEquippedItem(_type);
  return IEquipment::EquipIndexOf(_type) < 0;
}

float GradleSkillHandler::GetIdentifiedAttackSkillValue(Grade_Attack_Type _gradeType, IEquipment_TYPE _type, int _id, int _rank) const {
  // The worn test concerns the kind, not _id: while some helmet is worn, the sum for another
  // helmet definition can be asked for too. With no helmet worn, each helmet sum is 0.
  if (!AttackTables(_type) || CheckItemHasNoEquipped(_type)) return 0;
  return SumOf(AttackTables(_type), _id, _rank, _gradeType);
}

float GradleSkillHandler::GetIdentifiedHpSkillValue(Grade_Def_Type _gradeType, IEquipment_TYPE _type, int _id, int _rank) const {
  if (!HpTables(_type) || CheckItemHasNoEquipped(_type)) return 0;
  return SumOf(HpTables(_type), _id, _rank, _gradeType);
}

// Takes the Damage entries of one item. TotalDamagePercent entries are a separate type, summed
// over the worn items in GetAttackSkillTotalDamagePercent.
float GradleSkillHandler::GetAttackSkillItemDamagePercent(IEquipment_TYPE _idType, int _id, int _rank) const {
  return GetIdentifiedAttackSkillValue(Grade_Attack_Type::Damage, _idType, _id, _rank);
}

// Fills in the stored equipped id, so _rank should be that of the worn copy; an id outside the
// tables gives 0.
float GradleSkillHandler::GetAttackSkillItemDamagePercent(IEquipment_TYPE _idType, int _rank) const {
  return GetAttackSkillItemDamagePercent(_idType, IEquipment::EquipIDOf(_idType), _rank);
}

float GradleSkillHandler::GetHpSkillItemHealthPercent(IEquipment_TYPE _idType, int _id, int _rank) const {
  return GetIdentifiedHpSkillValue(Grade_Def_Type::HP, _idType, _id, _rank);
}

float GradleSkillHandler::GetHpSkillItemHealthPercent(IEquipment_TYPE _idType, int _rank) const {
  return GetHpSkillItemHealthPercent(_idType, IEquipment::EquipIDOf(_idType), _rank);
}

// Turns percent into a fraction, 25 into 0.25. A stat that does not belong to the kind, such as HP
// for a gun, gives 0 because that family has no table for it.
float GradleSkillHandler::GetStatPercentByOne(EQUIPMENT_STATS _statType, IEquipment_TYPE _equipType, int _id, int _rank) const {
  switch (_statType) {
    case EQUIPMENT_STATS::HP: return GetHpSkillItemHealthPercent(_equipType, _id, _rank) / 100.0f;
    case EQUIPMENT_STATS::ATK: return GetAttackSkillItemDamagePercent(_equipType, _id, _rank) / 100.0f;
  }
  return 0;
}

float GradleSkillHandler::GetEquippedStatPercentByOne(EQUIPMENT_STATS _statType, IEquipment_TYPE _idType, int _rank) const {
  return GetStatPercentByOne(_statType, _idType, IEquipment::EquipIDOf(_idType), _rank);
}

std::string GradleSkillHandler::GetGradleDescription(IEquipment_TYPE _type, int _id, int _rank) const {
  // A pointer to the common base lets attack and health grades share the text building below.
  const IGrade* grade = nullptr;
  // A kind that is in neither family is described from the shoes tables.
  if (AttackTables(_type)) grade = AttackEntry(_type, _id, _rank);
  else grade = Entry(HpTables(HpTables(_type) ? _type : IEquipment_TYPE::SHOE), _id, _rank);
  if (!grade) return {};
  // The name keeps the surrounding colour, and the value with its description turns green. A value
  // of 10 and a description of "%" show as a green 10%.
  return grade->name + "<color=#00ff00ff>" + FormatGeneral(grade->value) + grade->description + "</color>";
}

float GradleSkillHandler::EquippedAttackSum(Grade_Attack_Type gradeType) const {
  float sum = 0;
  for (IEquipment_TYPE kind : kAttackKinds) {
    int index = -1;
    const IEquipment* item = manager_ ? manager_->GetEquippedItem(kind, &index) : nullptr;
    // item->id can index the grade tables because SetDefinitions keeps ids equal to positions. If
    // the worn gun gives 5, the glove 3 and no helmet is worn, the sum is 8.
    if (item) sum += GetIdentifiedAttackSkillValue(gradeType, kind, item->id, item->GetItemRank(index));
  }
  return sum;
}

// The health twin of EquippedAttackSum; the two differ in the kinds they walk and in the grade
// type they match.
float GradleSkillHandler::EquippedHpSum(Grade_Def_Type gradeType) const {
  float sum = 0;
  for (IEquipment_TYPE kind : kHpKinds) {
    int index = -1;
    const IEquipment* item = manager_ ? manager_->GetEquippedItem(kind, &index) : nullptr;
    if (item) sum += GetIdentifiedHpSkillValue(gradeType, kind, item->id, item->GetItemRank(index));
  }
  return sum;
}

// Each getter from here on walks the worn items again, so its result follows a change of equipment
// at once, at the price of new lookups per call.
float GradleSkillHandler::GetAttackSkillTotalDamagePercent() const { return EquippedAttackSum(Grade_Attack_Type::TotalDamagePercent); }
float GradleSkillHandler::GetAttackSkillItemCritDamagePercent() const { return EquippedAttackSum(Grade_Attack_Type::CritDamage); }
float GradleSkillHandler::GetAttackSkillItemCritRatio() const { return EquippedAttackSum(Grade_Attack_Type::CritRatio); }
float GradleSkillHandler::GetAttackSkillEnemyStunDuration() const { return EquippedAttackSum(Grade_Attack_Type::StunEnemies); }
float GradleSkillHandler::GetAttackSkillMiniBossStunDuration() const { return EquippedAttackSum(Grade_Attack_Type::StunMiniBoss); }
std::pair<float, float> GradleSkillHandler::GetAttackSkillEnemyAndMiniBossStunDuration() const {
  return {GetAttackSkillEnemyStunDuration(), GetAttackSkillMiniBossStunDuration()};
}
float GradleSkillHandler::GetAttackSKillSkillDamagePercent() const { return EquippedAttackSum(Grade_Attack_Type::SkillDamage); }
float GradleSkillHandler::GetAttackSkillDurationOfActiveSkill() const { return EquippedAttackSum(Grade_Attack_Type::SkillDuration); }
float GradleSkillHandler::GetAttackSkillActiveSkillCoolDown() const { return EquippedAttackSum(Grade_Attack_Type::SkillCooldown); }
// Divided by 100, unlike its neighbours: grades that sum to 20 give 0.2, so callers must not
// divide again.
float GradleSkillHandler::GetAttackSkilllAtkSpeedPercentByOne() const { return EquippedAttackSum(Grade_Attack_Type::PlayerAtkSpeed) / 100.0f; }
float GradleSkillHandler::GetAttackSkillDecreaseEnemyAtkSpeedPercent() const {
  return EquippedAttackSum(Grade_Attack_Type::DecreaseEnemyAtkSpeed);
}
float GradleSkillHandler::GetAttackSkillDecreaseBossAtkSpeedPercent() const {
  return EquippedAttackSum(Grade_Attack_Type::DecreaseBossAtkSpeed);
}
float GradleSkillHandler::GetAttackSkillOneHitChance() const { return EquippedAttackSum(Grade_Attack_Type::OneHit); }

float GradleSkillHandler::GetHpSkillTotalHpPercent() const { return EquippedHpSum(Grade_Def_Type::TotalHP); }
float GradleSkillHandler::GetHpSkillReduceNormalEnemyDamagePercentByOne() const {
  return EquippedHpSum(Grade_Def_Type::ReduceEnemyDamage) / 100.0f;
}
float GradleSkillHandler::GetHpSkillReduceMiniBossDamagePercentByOne() const {
  return EquippedHpSum(Grade_Def_Type::ReduceMiniBossDamage) / 100.0f;
}
float GradleSkillHandler::GetHpSkillReduceBossDamagePercentByOne() const { return EquippedHpSum(Grade_Def_Type::ReduceBossDamage) / 100.0f; }
// The three values are fractions, in the order normal enemy, mini boss, boss: a sum of 15 arrives
// as 0.15.
std::tuple<float, float, float> GradleSkillHandler::GetHpSkillEnemiesReduceDamagePercent() const {
  return {GetHpSkillReduceNormalEnemyDamagePercentByOne(), GetHpSkillReduceMiniBossDamagePercentByOne(),
          GetHpSkillReduceBossDamagePercentByOne()};
}
float GradleSkillHandler::GetHpSkillReduceEnemyHPPercent() const { return EquippedHpSum(Grade_Def_Type::ReduceEnemyHP); }
float GradleSkillHandler::GetHpSkillReduceMiniBossHPPercent() const { return EquippedHpSum(Grade_Def_Type::ReduceMinibossHP); }
float GradleSkillHandler::GetHpSkillReduceBossHpPercent() const { return EquippedHpSum(Grade_Def_Type::ReduceBossHP); }
float GradleSkillHandler::GetHpSkillRegenHP() const { return EquippedHpSum(Grade_Def_Type::Healing); }
// The fraction is dropped after the sum, not per item: 1.5 and 1.5 from two items give 3, while
// 2.9 in all gives 2.
int GradleSkillHandler::GetHpSkillImmortalTimeAdded() const { return static_cast<int>(EquippedHpSum(Grade_Def_Type::ImmortalTime)); }
int GradleSkillHandler::GetHpSkillRevivalTimes() const { return static_cast<int>(EquippedHpSum(Grade_Def_Type::RevivalTime)); }
float GradleSkillHandler::GetHpSkillPlayerSpeedPercent() const { return EquippedHpSum(Grade_Def_Type::PlayerSpeed); }
float GradleSkillHandler::GetHpSkillTotalArmorPercent() const { return EquippedHpSum(Grade_Def_Type::TotalArmorPercent); }
// The percentage applies to the armor added by grades alone. With 50 added and 25 percent, the
// share is 12.5, cut to 12, and the result is 62.
int GradleSkillHandler::GetHpSkillArmorAdded() const {
  const int added = static_cast<int>(EquippedHpSum(Grade_Def_Type::AddArmor));
  const float share = GetHpSkillTotalArmorPercent() * static_cast<float>(added) / 100.0f;
  return added + static_cast<int>(share);
}
// The slow values stay in the units of the grade tables, without the division by 100 that the
// damage reductions get.
float GradleSkillHandler::GetHpSkillSlowEnemyPercent() const { return EquippedHpSum(Grade_Def_Type::SlowEnemy); }
float GradleSkillHandler::GetHpSkillSlowMiniBossPercent() const { return EquippedHpSum(Grade_Def_Type::SlowMiniBoss); }
float GradleSkillHandler::GetHpSkillSlowBossPercent() const { return EquippedHpSum(Grade_Def_Type::SlowBoss); }
