// The grade list of the item information popup: one GradeSkillUI row per rank from B up, for
// the copy shown, and the short pop of the unlocked rows after a level-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "equipment/screens/DefinitionRef.h"
#include "equipment/screens/GradeSkillUI.h"
#include "platform/engine/TypeRegistry.h"

class GradeSkillsContent : public engine::Component {
 public:
  static constexpr float duration = 0.5f;

  DefinitionRef item;  // not read by the list's own steps
  // Row k belongs to rank k; row 0 is the editor's to use.
  std::vector<engine::Ref<GradeSkillUI>> listUI;
  // Rank pictures by rank from 0.
  std::vector<std::string> ranks;

  // Fills rows 1 up to the last row that has both a rank and a picture slot (SSS at most).
  void Setup(const IEquipment& item, int index);
  // Pops every unlocked row; `_onComplete` (may be empty) follows 0.5 s later, whether or not a
  // row popped. The wait is this list's routine: it ends with the list.
  void TweenGradeSkillUIs(std::function<void()> _onComplete);
  void ResetTweenGradeSkills();
  // The rows the list fills.
  int RowCount() const;

  static void Describe(engine::Fields<GradeSkillsContent>& f) {
    f("listUI", &GradeSkillsContent::listUI)("ranks", &GradeSkillsContent::ranks);
  }

 private:
  engine::Routine IEWaitThen(std::function<void()> then);
};
