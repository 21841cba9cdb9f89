// The green line of the merge result: the grade skill that a merge has just unlocked, read at
// the copy's rank after the merge.
#pragma once

#include "equipment/EquipmentTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

class IEquipment;

class GradeSkillMergeVisual : public engine::Component {
 public:
  engine::Ref<engine::Text> txtDescription;
  float beforeValue = 0, destinatedValue = 0;  // not read
  int curRank = 0;
  EQUIPMENT_STATS stat = EQUIPMENT_STATS::ATK;

  void Setup(const IEquipment& item, int index, int rank, bool isLast);

  static void Describe(engine::Fields<GradeSkillMergeVisual>& f) { f("txtDescription", &GradeSkillMergeVisual::txtDescription); }
};
