// One slot of the small strip of owned skills: the card's picture, or a lock while the slot is empty.
#pragma once

#include "battle/skills/SkillCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

class Skill_IconUI : public engine::Component {
 public:
  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::Image> SkillPriew;
  engine::Ref<engine::GameObject> Lock;

  void SetLock();
  void SetUnLock(const SkillCard& card);
  bool IsLocked() const { return Lock && Lock->activeSelf(); }

  static void Describe(engine::Fields<Skill_IconUI>& f) {
    f("Bg", &Skill_IconUI::Bg)("SkillPriew", &Skill_IconUI::SkillPriew)("Lock", &Skill_IconUI::Lock);
  }
};
