// Dresses the heroine for a test through the real inventory: one copy of a kind's first
// definition, worn, at the rank that unlocks exactly the given grades (entry k at rank k).
#pragma once

#include <initializer_list>
#include <utility>

#include "equipment/EquipmentManager.h"

namespace equipment_test {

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
  GradleSkillHandler& g = EquipmentManager::Instance()->gradleSkillHandler;
  auto& tables = kind == IEquipment_TYPE::GUN ? g.guns : kind == IEquipment_TYPE::HELMET ? g.helmets : g.gloves;
  detail::Wear<AttackGrade>(kind, tables, grades);
}

inline void WearGrades(IEquipment_TYPE kind, std::initializer_list<std::pair<Grade_Def_Type, float>> grades) {
  GradleSkillHandler& g = EquipmentManager::Instance()->gradleSkillHandler;
  auto& tables = kind == IEquipment_TYPE::ARMOR ? g.armors : kind == IEquipment_TYPE::BELT ? g.belts : g.shoes;
  detail::Wear<HPGrade>(kind, tables, grades);
}

}  // namespace equipment_test
