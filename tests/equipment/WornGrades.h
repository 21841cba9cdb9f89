// Dresses the heroine for a test through the real inventory: one copy of a kind's first
// definition, worn, at the rank that unlocks exactly the given grades (entry k at rank k).
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "equipment/EquipmentManager.h"

namespace equipment_test {

// The grade tables of a kind's definitions.
inline std::vector<GradeAttackSkills>& AttackTables(IEquipment_TYPE kind) {
  GradleSkillHandler& g = EquipmentManager::Instance()->gradleSkillHandler;
  return kind == IEquipment_TYPE::GUN ? g.guns : kind == IEquipment_TYPE::HELMET ? g.helmets : g.gloves;
}
inline std::vector<GradeHPSkills>& HpTables(IEquipment_TYPE kind) {
  GradleSkillHandler& g = EquipmentManager::Instance()->gradleSkillHandler;
  return kind == IEquipment_TYPE::ARMOR ? g.armors : kind == IEquipment_TYPE::BELT ? g.belts : g.shoes;
}

namespace detail {
template <class Grade, class Tables>
void Wear(IEquipment_TYPE kind, Tables& tables, std::initializer_list<std::pair<decltype(Grade::type), float>> grades) {
  if (tables.empty()) tables.resize(1);
  auto& entries = tables[0].gradeSkills;
  entries.assign(Equipment::kRanks, Grade{});
  int rank = 0;
  for (auto [type, value] : grades) {
    ++rank;
    entries[rank].type = type;
    entries[rank].value = value;
  }
  IEquipment& item = (*EquipmentManager::Instance()->GetListItem(static_cast<int>(kind)))[0];
  item.items = {IEquipment::CodeOf(RankFromOne(rank + 1), 1)};
  item.SaveItemsToPlayerPref();
  item.SetEquipID(0);
  item.SetEquipIndex(0);
}
}  // namespace detail

inline void WearGrades(IEquipment_TYPE kind, std::initializer_list<std::pair<Grade_Attack_Type, float>> grades) {
  detail::Wear<AttackGrade>(kind, AttackTables(kind), grades);
}

inline void WearGrades(IEquipment_TYPE kind, std::initializer_list<std::pair<Grade_Def_Type, float>> grades) {
  detail::Wear<HPGrade>(kind, HpTables(kind), grades);
}

}  // namespace equipment_test
