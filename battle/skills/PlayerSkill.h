// The base of every skill component: it lives in the battle scene beside the heroine, binds its
// card's level-up event at its first frame, and applies the level its card has just reached.
// Active skills derive from AttackSkill, passive ones from SupportSkill.
#pragma once

#include <string>

#include "battle/skills/SkillCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class PlayerSkill : public engine::Component {
 public:
  // The card level last applied.
  int SKILL_LEVEL = 0;
  // The card's asset (for example "data/skills/Grenade.json").
  std::string skillControll;
  // Set when level 1 is applied; active skills act only while it is set.
  bool isActivated = false;

  // The shared card; none (logged once by the card) when the asset is missing or unusable.
  SkillCard* Card() const { return skillControll.empty() ? nullptr : SkillCard::Get(skillControll); }

  // Binds the card's level-up event to this component, replacing any earlier binding.
  void OnFirstFrame() override;
  virtual void SetUpSkill();
  void SetLevel(int val);

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    f("skillControll", &PlayerSkill::skillControll);
  }
};

// A passive skill: each pick applies one bonus and nothing runs afterwards.
class SupportSkill : public PlayerSkill {};
