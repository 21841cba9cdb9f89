/*
 * Writes the grade description in green, looked up at the rank stored in the copy, so the merge
 * must already be applied to the copy when Setup runs.
 */
#include "equipment/screens/GradeSkillMergeVisual.h"

#include "equipment/EquipmentManager.h"

void GradeSkillMergeVisual::Setup(const IEquipment& item, int index, int rank, bool) {
  curRank = rank;
  stat = Equipment::StatOf(item.IType);
  if (engine::Text* t = txtDescription.Get()) {
    t->color = {0, 1, 0, 1};
    t->SetText(EquipmentManager::Instance()->gradleSkillHandler.GetGradleDescription(item.IType, item.id,
                                                                                      item.GetItemRank(index)));
  }
}

ENGINE_REGISTER_COMPONENT(GradeSkillMergeVisual)
