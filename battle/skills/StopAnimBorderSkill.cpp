#include "battle/skills/StopAnimBorderSkill.h"

#include "battle/skills/SkillSelctionManager.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(StopAnimBorderSkill)

void StopAnimBorderSkill::Tick() {
  if (fired_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (elapsed_ < eventTime) return;
  fired_ = true;
  HidePanelNewSkin();
}

void StopAnimBorderSkill::HidePanelNewSkin() {
  if (!SkillSelctionManager::HasInstance()) return;
  SkillSelctionManager* m = SkillSelctionManager::Instance();
  // The event belongs to the highlight's animation; without a highlight there is no badge to show.
  if (m->isShowPanalNewSkill) m->HidePanelNewSkill(true);
}
