/*
 * Fills a draft card's widgets from its SkillCard and turns a click into the draft's pick. The
 * click makes the manager shut the slots, registers a card picked for the first time as owned,
 * raises its level and, once a short tween ends, has the manager close the panel. The manager
 * raises isReady when it deals a card into the slot; until then clicks are ignored.
 */
#include "battle/skills/SkillCardUI.h"

#include <algorithm>
#include <cctype>

#include "battle/skills/SkillSelctionManager.h"
#include "platform/tween/Tween.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(SkillCardUI)

namespace {
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

void SkillCardUI::OnFirstFrame() {
  if (!wired_ && skillButton) {
    wired_ = true;
    skillButton->onClick.Connect(this, [this] { OnSkillButtonClicked(); });
  }
  SetUpSkillCard();
}

void SkillCardUI::SetUpSkillCard() {
  if (!skill) return;
  if (skillName) skillName->SetText(Upper(skill->skillName));
  if (imgPreview) imgPreview->sprite = skill->imgPreview;
  if (skillDiscription && !skill->IsTopLevel()) skillDiscription->SetText(skill->NextLevelText());
  (skill->IsAttack() ? atkSkillBg : spSkillBg).ApplyTo(cardBg.Get());
  for (size_t i = 0; i < starObjects.size(); ++i)
    if (starObjects[i]) starObjects[i]->gameObject().SetActive(static_cast<int>(i) < skill->TopLevel());
  DrawStars();
}

void SkillCardUI::DrawStars() {
  // A card at level 2 with a top level of 5 shows five stars, the first two yellow and the other
  // three blue.
  const int lit = skill ? skill->skillLevel : 0;
  for (size_t i = 0; i < starObjects.size(); ++i)
    if (starObjects[i]) (static_cast<int>(i) < lit ? starYellow : starBlue).ApplyTo(starObjects[i].Get());
}

void SkillCardUI::OnSkillButtonClicked() {
  if (!isReady || !skill) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton("skill_select_" + skill->name());
  SkillSelctionManager* manager = SkillSelctionManager::HasInstance() ? SkillSelctionManager::Instance() : nullptr;
  if (manager) manager->SelectedSkill();
  if (!skill->IsTopLevel()) {
    // Level 0 marks a card not yet owned, so this test has to come before LevelUp; after it the
    // new card would miss the owned list.
    if (skill->skillLevel <= 0 && manager) manager->AddSkillToLisIcontUI(skill);
    skill->LevelUp();
    DrawStars();
  }
  // The tween's callback holds a Ref, not a bare pointer, because the slot may be gone when the
  // tween ends.
  engine::Ref<SkillCardUI> self(this);
  engine::Tween::Scale(transform(), 1.0f, kPickTime).SetUpdate(true).OnComplete([self] {
    if (SkillCardUI* s = self.Get()) s->TurnOffSkillPanel();
  });
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySellectSkill();
}

void SkillCardUI::TurnOffSkillPanel() {
  if (SkillSelctionManager::HasInstance()) SkillSelctionManager::Instance()->PanelOff();
}
