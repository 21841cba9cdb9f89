/*
 * Fills one badge and text for a given rank and animates them. Setup picks the locked or unlocked
 * look and records it for isActive(), by which GradeSkillsContent chooses the rows to pop. A pop
 * ends at scale 1, and ResetTweenObjs restores that scale at once.
 */
#include "equipment/screens/GradeSkillUI.h"

#include "equipment/EquipmentManager.h"
#include "equipment/screens/ItemLook.h"
#include "home/HomeUi.h"
#include "services/CommonTweener.h"

namespace {
const engine::Color kLocked{0.5f, 0.5f, 0.5f, 1};
const engine::Color kUnlocked{1, 1, 1, 1};

void Pop(engine::Transform& t, float duration) {
  // The callback holds a Ref instead of the Transform, so an object destroyed during the tween is
  // skipped.
  engine::Ref<engine::GameObject> target(&t.gameObject());
  CommonTweener::TweenScaleTo(t, GradeSkillUI::kPopScale, [target] {
    if (engine::GameObject* go = target.Get()) go->transform().SetLocalScale({1, 1, 1});
  }, duration);
}
}  // namespace

void GradeSkillUI::Setup(const IEquipment& item, int index, int rank, const std::string& sprRank, bool isActiveLine) {
  // The parameter means locked, hence the negation: for a copy at rank 2, row 3 is not active.
  isActive_ = !isActiveLine;
  if (engine::Image* icon = iconRank.Get()) {
    ItemLook::SetRankBackground(icon, rank);
    // Comes after SetRankBackground to override its sprite; an empty name keeps that sprite.
    if (!sprRank.empty()) icon->sprite = sprRank;
    if (auto* letter = icon->gameObject().GetComponentInChildren<engine::Text>(true)) {
      letter->SetText(ItemLook::RankLetter(rank));
      letter->color = ItemLook::TextOn(icon->color);
    }
  }
  home_ui::Show(imgLine, isActiveLine);
  if (engine::Text* t = txtDescription.Get()) {
    t->color = isActiveLine ? kLocked : kUnlocked;
    t->SetText(EquipmentManager::Instance()->gradleSkillHandler.GetGradleDescription(item.IType, item.id, rank));
  }
}

void GradeSkillUI::TweenTextLine(float _duration) {
  if (engine::Text* t = txtDescription.Get()) Pop(t->transform(), _duration);
  if (engine::Image* icon = iconRank.Get()) Pop(icon->transform(), _duration);
}

void GradeSkillUI::ResetTweenObjs() {
  if (engine::Text* t = txtDescription.Get()) t->transform().SetLocalScale({1, 1, 1});
  if (engine::Image* icon = iconRank.Get()) icon->transform().SetLocalScale({1, 1, 1});
}

engine::Transform* GradeSkillUI::GetTextDescriptionTransform() const {
  return txtDescription ? &txtDescription->transform() : nullptr;
}

ENGINE_REGISTER_COMPONENT(GradeSkillUI)
