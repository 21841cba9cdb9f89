#include "battle/skills/PlayerSkill.h"

#include "platform/engine/Log.h"

void PlayerSkill::OnFirstFrame() {
  SkillCard* card = Card();
  if (!card) {
    engine::Log::Warning(gameObject().name() + ": skill without a usable card '" + skillControll + "'");
    return;
  }
  // The card outlives this scene: a handler left by a destroyed component must do nothing.
  engine::Ref<PlayerSkill> self(this);
  card->EvtLevelUp = [self] {
    if (PlayerSkill* s = self.Get()) s->SetUpSkill();
  };
}

void PlayerSkill::SetUpSkill() {
  if (SkillCard* card = Card()) SKILL_LEVEL = card->skillLevel;
}

void PlayerSkill::SetLevel(int val) {
  if (SkillCard* card = Card()) card->SetLevel(val);
  SKILL_LEVEL = val;
  SetUpSkill();
}
