/*
 * Gives each rank its row and pops the unlocked ones together. RowCount limits both steps, and the
 * pop relies on the state that Setup left in the rows.
 */
#include "equipment/screens/GradeSkillsContent.h"

#include <algorithm>

#include "platform/engine/Log.h"

// Row 0 is not counted: four entries give 3, and an empty listUI gives -1, which is clamped to 0.
int GradeSkillsContent::RowCount() const {
  // Rows past the last rank would read grades that no table has.
  return std::clamp(static_cast<int>(listUI.size()) - 1, 0, Equipment::kTopRank);
}

void GradeSkillsContent::Setup(const IEquipment& _item, int index) {
  item = DefinitionRef(&_item);
  const int rank = _item.GetItemRank(index);
  if (static_cast<int>(listUI.size()) - 1 > Equipment::kTopRank)
    engine::Log::Warning("GradeSkillsContent '" + gameObject().name() + "': " + std::to_string(listUI.size()) +
                         " rows, only ranks up to SSS have grades; the rest stay as they are");
  for (int k = 1; k <= RowCount(); ++k) {
    GradeSkillUI* row = listUI[k].Get();
    if (!row) continue;
    row->gameObject().SetActive(true);
    const std::string sprite = k < static_cast<int>(ranks.size()) ? ranks[k] : std::string();
    // A copy at rank 2 unlocks rows 1 and 2 and leaves row 3 locked.
    row->Setup(_item, index, k, sprite, rank < k);
  }
}

void GradeSkillsContent::TweenGradeSkillUIs(std::function<void()> _onComplete) {
  for (int k = 1; k <= RowCount(); ++k)
    if (GradeSkillUI* row = listUI[k].Get(); row && row->isActive()) row->TweenTextLine(duration);
  // Waits as long as the pops started just above, and passes an empty callback through without
  // calling it.
  StartRoutine(IEWaitThen(std::move(_onComplete)));
}

engine::Routine GradeSkillsContent::IEWaitThen(std::function<void()> then) {
  co_await engine::WaitForSeconds{duration};
  if (then) then();
}

void GradeSkillsContent::ResetTweenGradeSkills() {
  for (const auto& row : listUI)
    if (row) row->ResetTweenObjs();
}

ENGINE_REGISTER_COMPONENT(GradeSkillsContent)
