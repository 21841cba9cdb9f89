// One row of the grade list: a rank badge and the grade skill that rank adds to a definition,
// white when the copy's rank has unlocked it, grey and struck through while it is locked.
#pragma once

#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IEquipment;

class GradeSkillUI : public engine::Component {
 public:
  static constexpr float kPopScale = 1.3f;

  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Image> iconRank;
  engine::Ref<engine::Image> imgLine;

  bool isActive() const { return isActive_; }

  // `rank` is the row's rank (1 = B ...); `isActiveLine` marks a grade the copy has not reached.
  void Setup(const IEquipment& item, int index, int rank, const std::string& sprRank, bool isActiveLine);
  // Pops the label and the badge up to 1.3 over `_duration`; each snaps back to 1 at the end.
  void TweenTextLine(float _duration);
  void ResetTweenObjs();
  engine::Transform* GetTextDescriptionTransform() const;

  static void Describe(engine::Fields<GradeSkillUI>& f) {
    f("txtDescription", &GradeSkillUI::txtDescription)("iconRank", &GradeSkillUI::iconRank)("imgLine", &GradeSkillUI::imgLine);
  }

 private:
  bool isActive_ = false;
};
