/*
 * Plays the reveal that follows a merge. SetItemForm dresses the consumed copies and should come
 * before Execute, which fills in the fixed texts and pictures and starts IEExecute. That routine
 * waits for each phase before starting the next, using ScaleIn to open a region and CountUp to run
 * a number upwards. The copy passed in must already carry its new rank, because the values from
 * before the merge are worked out backwards from it.
 */
#include "equipment/screens/MergeEquipmentVFXPopup.h"

#include <memory>

#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/screens/ItemLook.h"
#include "home/ArtManager.h"
#include "home/CurrencyAnim.h"
#include "home/HomeUi.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tween.h"
#include "services/CommonTweener.h"

void MergeEquipmentVFXPopup::Describe(engine::Fields<MergeEquipmentVFXPopup>& f) {
  PopupUI::Describe(f);
  f("shakeDesiredItem", &MergeEquipmentVFXPopup::shakeDesiredItem)(
      "resultItemTargetScale", &MergeEquipmentVFXPopup::resultItemTargetScale)("items", &MergeEquipmentVFXPopup::items)(
      "gradeLineTemplate", &MergeEquipmentVFXPopup::gradeLineTemplate)("resultItemUI", &MergeEquipmentVFXPopup::resultItemUI)(
      "itemName", &MergeEquipmentVFXPopup::itemName)("itemBG", &MergeEquipmentVFXPopup::itemBG)(
      "levelInfoBefore", &MergeEquipmentVFXPopup::levelInfoBefore)("statsInfoBefore", &MergeEquipmentVFXPopup::statsInfoBefore)(
      "levelInfoAfter", &MergeEquipmentVFXPopup::levelInfoAfter)("statsInfoAfter", &MergeEquipmentVFXPopup::statsInfoAfter)(
      "tapToClose", &MergeEquipmentVFXPopup::tapToClose)("tapToCloseText", &MergeEquipmentVFXPopup::tapToCloseText)(
      "explosionParticleType", &MergeEquipmentVFXPopup::explosionParticleType)(
      "mergeResultPanel", &MergeEquipmentVFXPopup::mergeResultPanel)("levelTextRegion", &MergeEquipmentVFXPopup::levelTextRegion)(
      "statValueTextRegion", &MergeEquipmentVFXPopup::statValueTextRegion)(
      "attackStatTitle", &MergeEquipmentVFXPopup::attackStatTitle)("hpStatTitle", &MergeEquipmentVFXPopup::hpStatTitle)(
      "gradesInfoObj", &MergeEquipmentVFXPopup::gradesInfoObj)("gradesHolder", &MergeEquipmentVFXPopup::gradesHolder);
}

void MergeEquipmentVFXPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  // What is hidden here is brought back step by step by IEExecute.
  home_ui::Show(resultItemUI, false);
  if (tapToClose) tapToClose->onClick.Connect(this, [this] { OnTapToCloseClicked(); });
  home_ui::Show(mergeResultPanel, false);
  home_ui::Show(levelTextRegion, false);
  home_ui::Show(statValueTextRegion, false);
  home_ui::Show(gradesInfoObj, false);
  home_ui::SetColor(statsInfoAfter, {0, 1, 0, 1});
  home_ui::SetColor(levelInfoAfter, {0, 1, 0, 1});
}

void MergeEquipmentVFXPopup::SetItemForm(int itemOrder, const engine::Image* background, const engine::Image* icon) {
  if (itemOrder < 0 || itemOrder >= static_cast<int>(items.size())) return;
  DecoyMovingItem* look = items[itemOrder].Get();
  if (!look) return;
  ItemLook::CopyLook(background, look->itemBg.Get());
  ItemLook::CopyLook(icon, look->itemIcon.Get());
  engine::Transform& t = look->transform();
  // Starting at the opposite angle makes the yoyo swing evenly around the upright position: with
  // the default z of -5 it runs from +5 to -5 and back.
  t.SetLocalRotation(engine::Quat::Euler({-shakeDesiredItem.x, -shakeDesiredItem.y, -shakeDesiredItem.z}));
  engine::Tween::LocalRotate(t, shakeDesiredItem, 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
}

void MergeEquipmentVFXPopup::Execute(IEquipment& _resultItem, int itemIndex, std::function<void()> onCompleted) {
  // Kept as a DefinitionRef because IEExecute needs the item many frames later and looks it up
  // again then.
  resultItem = DefinitionRef(&_resultItem);
  resultItemIndex = itemIndex;
  const int r = _resultItem.GetItemRank(itemIndex);
  DecoyMovingItem* result = resultItemUI.Get();
  if (result) home_ui::SetText(result->txtLevel, ItemLook::LevelText(_resultItem.GetItemLevel(itemIndex)));
  if (engine::Text* t = tapToCloseText.Get()) {
    engine::Ref<engine::Text> ref(t);
    engine::Tween::ColorTo(*t, [ref] { return ref->color; }, [ref](engine::Color c) { ref->color = c; }, {0, 0, 0, 1}, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  home_ui::SetText(itemName, _resultItem.itemName);
  const bool attack = Equipment::StatOf(_resultItem.IType) == EQUIPMENT_STATS::ATK;
  home_ui::Show(attackStatTitle, attack);
  home_ui::Show(hpStatTitle, !attack);
  if (engine::Image* header = itemBG.Get()) {
    // Cleared first, so that a rank without a header picture leaves a plain bar in the rank's
    // colour and not the picture set before.
    header->sprite.clear();
    if (const ArtManager* art = ArtManager::Instance()) {
      const std::vector<std::string>& headers = art->mergeItemTextHeaderFxList;
      // The header list starts at rank 1: rank 3 takes entry 2, and a rank outside the list takes
      // none.
      if (r - 1 >= 0 && r - 1 < static_cast<int>(headers.size())) header->sprite = headers[r - 1];
    }
    header->color = ItemLook::RankColor(r);
  }
  if (result) {
    ItemLook::SetRankBackground(result->itemBg.Get(), r);
    ItemLook::SetIcon(result->itemIcon.Get(), _resultItem, r);
    if (engine::Text* level = result->txtLevel.Get()) level->color = ItemLook::TextOn(ItemLook::RankColor(r));
  }
  if (GradeSkillMergeVisual* prototype = gradeLineTemplate.Get(); prototype && gradesHolder) {
    // The template itself stays untouched; its copy goes under gradesHolder and is switched on
    // explicitly, in case the template is inactive.
    engine::GameObject& copy = engine::Instantiate(prototype->gameObject(), &gradesHolder->transform());
    copy.SetActive(true);
    if (auto* line = copy.GetComponent<GradeSkillMergeVisual>()) {
      line->Setup(_resultItem, itemIndex, r, false);
      gradeList.emplace_back(line);
    }
  }
  // r is the rank after the merge. With r = 3 the old level limit reads 30, and the old stat is
  // the one this copy has at rank 2. IEExecute starts its counting from the same two values.
  valueLevelBefore = std::to_string(r * 10);
  valueStatsBefore = std::to_string(_resultItem.GetStats(itemIndex, r - 1));
  home_ui::SetText(levelInfoBefore, valueLevelBefore);
  home_ui::SetText(statsInfoBefore, valueStatsBefore);
  gameObject().SetActive(true);
  StartRoutine(IEExecute(std::move(onCompleted)));
}

// Opens a region from nothing to full size and returns when the tween is done. A null region ends
// at once, so an unset reference skips the phase instead of stalling the sequence.
engine::Routine MergeEquipmentVFXPopup::ScaleIn(engine::GameObject* region, float seconds) {
  if (!region) co_return;
  region->SetActive(true);
  region->transform().SetLocalScale({0, 0, 0});
  // Shared by the tween's callback and this routine, so the flag stays valid whichever of the two
  // goes away first.
  auto done = std::make_shared<bool>(false);
  engine::Tween::Scale(region->transform(), 1.0f, seconds).OnComplete([done] { *done = true; });
  while (!*done) co_await engine::NextFrame{};
}

// One unit per frame, and never past the end: a lower end value (odd remote tables) stops at once.
engine::Routine MergeEquipmentVFXPopup::CountUp(engine::Ref<engine::Text> label, int from, int to) {
  // Going from 30 to 33 shows 31, 32 and 33 on three successive frames, so the time taken grows
  // with the difference.
  for (int v = from; v < to;) {
    ++v;
    home_ui::SetText(label, toValueString + std::to_string(v));
    co_await engine::NextFrame{};
  }
  // Needed when the loop never ran: equal values show that value, and 30 to 25 shows 30.
  home_ui::SetText(label, toValueString + std::to_string(std::max(from, to)));
}

engine::Routine MergeEquipmentVFXPopup::IEExecute(std::function<void()> onCompleted) {
  co_await engine::WaitForSeconds{0.5f};

  // The centre of the burst is where the copies meet; without a particle system they shrink where
  // they stand.
  engine::GameObject* burst = explosionParticleType ? &explosionParticleType->gameObject() : nullptr;
  auto landed = std::make_shared<bool>(false);
  for (size_t i = 0; i < items.size(); ++i) {
    DecoyMovingItem* look = items[i].Get();
    if (!look) continue;
    // Shrinking and flying share one duration, so a copy reaches the meeting point as it vanishes.
    CommonTweener::TweenScaleTo(look->transform(), 0.1f, {}, executingDuration);
    // The meeting point is converted for each look separately, since the tween moves it in local
    // coordinates.
    const engine::Vec3 end =
        burst ? CurrencyAnim::LocalPositionAt(look->gameObject(), CurrencyAnim::ScreenCentre(*burst)) : look->transform().localPosition();
    // Only the first look reports its landing; the others fly for the same time and need no signal
    // of their own.
    CommonTweener::TweenMoveLocalPosition(look->transform(), end, i == 0 ? std::function<void()>([landed] { *landed = true; })
                                                                           : std::function<void()>(), executingDuration);
  }
  // Without a first look no callback would ever set the flag, and the wait below would not end.
  if (items.empty() || !items[0]) *landed = true;
  while (!*landed) co_await engine::NextFrame{};

  for (const auto& look : items) home_ui::Show(look, false);
  if (engine::ParticleSystem* fx = explosionParticleType.Get()) {
    fx->gameObject().SetActive(true);
    fx->Play();
    // A zero speed would never end the wait.
    const float speed = fx->simulationSpeed > 0 ? fx->simulationSpeed : 1.0f;
    // A duration of 1.5 at speed 3 is over in 0.5 seconds; the scaling and the wait both use this
    // real time.
    const float seconds = fx->duration / speed;
    CommonTweener::TweenFromToScale(fx->transform(), 0.2f, 1.4f, seconds, {});
    co_await engine::WaitForSeconds{seconds};
    fx->gameObject().SetActive(false);
  }

  home_ui::Show(mergeResultPanel, true);
  if (DecoyMovingItem* result = resultItemUI.Get()) {
    result->gameObject().SetActive(true);
    auto shown = std::make_shared<bool>(false);
    // Only x of the target scale is used, because this tween takes a single number for the end
    // size.
    CommonTweener::TweenFromToScale(result->transform(), 0, resultItemTargetScale.x, 0.5f, [shown] { *shown = true; });
    while (!*shown) co_await engine::NextFrame{};
  }

  co_await ScaleIn(levelTextRegion.Get(), 0.2f);
  // Looked up again after the waits. If the item is not found, rank, limit and stats all become 0
  // and both counters show 0, so the sequence still runs to its end.
  const IEquipment* item = resultItem.Get();
  const int r = item ? item->GetItemRank(resultItemIndex) : 0;
  const int maxAfter = item ? EquipUpgradeUtilities::GetMaxLevel(*item, resultItemIndex, r) : 0;
  co_await CountUp(levelInfoAfter, r * 10, maxAfter);

  co_await ScaleIn(statValueTextRegion.Get(), 0.2f);
  const int statBefore = item ? item->GetStats(resultItemIndex, r - 1) : 0;
  // Without a rank argument this is the stat at the copy's present rank, while the line above asks
  // for the rank before the merge.
  const int statAfter = item ? item->GetStats(resultItemIndex) : 0;
  co_await CountUp(statsInfoAfter, statBefore, statAfter);

  co_await ScaleIn(gradesInfoObj.Get(), 0.1f);
  // Set before the callback, which can therefore already see Finished() return true.
  finished_ = true;
  if (onCompleted) onCompleted();
}

void MergeEquipmentVFXPopup::OnTapToCloseClicked() { Close(); }

ENGINE_REGISTER_COMPONENT(MergeEquipmentVFXPopup)
