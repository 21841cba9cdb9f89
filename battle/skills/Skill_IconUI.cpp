/*
 * Switches an icon slot between a lock and a card's picture, skipping whichever widget is not set.
 */
#include "battle/skills/Skill_IconUI.h"

ENGINE_REGISTER_COMPONENT(Skill_IconUI)

void Skill_IconUI::SetLock() {
  if (SkillPriew) SkillPriew->gameObject().SetActive(false);
  if (Lock) Lock->SetActive(true);
}

void Skill_IconUI::SetUnLock(const SkillCard& card) {
  if (SkillPriew) {
    SkillPriew->sprite = card.imgPreview;
    SkillPriew->gameObject().SetActive(true);
  }
  if (Lock) Lock->SetActive(false);
}
