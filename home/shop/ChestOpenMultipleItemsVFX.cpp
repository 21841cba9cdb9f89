/*
 * Plays the results of a chest as a coroutine over the popup's own elements. IEShowItems records
 * every slot and hides the elements, then for each item waits until its fly and settle tweens
 * raise canContinue. ForceShowAll is the short cut: it uses the recorded slots and totalPull to
 * put the batch straight into its final state.
 */
#include "home/shop/ChestOpenMultipleItemsVFX.h"

#include "home/shop/CaughtItemsPopup.h"
#include "platform/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(ChestOpenMultipleItemsVFX)

void ChestOpenMultipleItemsVFX::Describe(engine::Fields<ChestOpenMultipleItemsVFX>& f) {
  f("popup", &ChestOpenMultipleItemsVFX::popup)("multipleItemsDesiredScale", &ChestOpenMultipleItemsVFX::multipleItemsDesiredScale);
}

namespace {

std::vector<engine::Ref<CaughtItemElement>>* Elements(const engine::Ref<CaughtItemsPopup>& popup) {
  CaughtItemsPopup* owner = popup.Get();
  return owner ? &owner->caughtItemElements : nullptr;
}

// Where a widget sits inside its parent: its anchored place plus the transform's offset.
engine::Vec3 PlaceOf(const engine::GameObject& go) {
  const engine::Vec3 offset = go.transform().localPosition();
  if (const auto* rect = go.GetComponent<engine::RectTransform>())
    return {rect->anchoredPosition.x + offset.x, rect->anchoredPosition.y + offset.y, offset.z};
  return offset;
}

}  // namespace

void ChestOpenMultipleItemsVFX::OnCreated() {
  auto* elements = Elements(popup);
  // Taken before a reveal enlarges anything, since this is the resting size the items return to;
  // without a first element the default of 0.8 stays.
  if (elements && !elements->empty() && (*elements)[0]) multipleItemsStarterScale = (*elements)[0]->transform().localScale();
}

engine::Routine ChestOpenMultipleItemsVFX::IEShowItems(engine::Ref<engine::Animator> chestAnim, int pulls,
                                                      engine::Vec3 itemStarterPos, std::function<void()> callBack) {
  totalPull = pulls;
  auto* elements = Elements(popup);
  fixedMultiplePositions.clear();
  if (elements)
    for (auto& element : *elements) {
      if (!element) {
        // An empty place for a missing element keeps the positions on the same indices as the
        // elements.
        fixedMultiplePositions.push_back({});
        continue;
      }
      element->gameObject().SetActive(false);
      fixedMultiplePositions.push_back(element->transform().localPosition());
    }
  canContinue = false;
  skipped = false;
  if (engine::Animator* anim = chestAnim.Get()) anim->Play(anim->currentState());
  co_await engine::WaitForSeconds{kChestTime};

  const int shown = elements ? std::min(totalPull, static_cast<int>(elements->size())) : 0;
  for (int i = 0; i < shown && !skipped; ++i) {
    CaughtItemElement* element = (*elements)[i].Get();
    if (!element) continue;
    engine::Transform& t = element->transform();
    element->gameObject().SetActive(true);
    // The offset that puts the element on the spawn point, wherever its slot is.
    const engine::Vec3 slot = fixedMultiplePositions[i];
    // Must be worked out while the element still stands in its slot. With an anchored x of 100, a
    // slot offset of 0 and a spawn x of 0, the new offset is 0 + (0 - 100) = -100, which draws the
    // element at 100 - 100 = 0.
    t.SetLocalPosition(slot + (itemStarterPos - PlaceOf(element->gameObject())));
    t.SetLocalScale(multipleItemsDesiredScale);
    engine::Ref<ChestOpenMultipleItemsVFX> self(this);
    engine::Ref<CaughtItemElement> item(element);
    engine::Tween::LocalMove(t, slot, kFlyTime).SetEase(engine::Ease::InSine).OnComplete([self, item] {
      // The tween can finish after either object is gone, so both are held as references and
      // checked.
      if (!self || !item) return;
      const engine::Vec3 rest = self->multipleItemsStarterScale;
      engine::Tween::Scale(item->transform(), rest.x, kSettleTime)
          .SetEase(engine::Ease::InSine)
          .OnComplete([self] {
            if (self) self->canContinue = true;
          });
    });
    co_await engine::WaitUntil{[this] { return canContinue; }};
    canContinue = false;
    // An item takes about 0.08 + 0.08 + 0.2 = 0.36 seconds, so ten of them after the chest's 1.05
    // need roughly 4.65.
    co_await engine::WaitForSeconds{kGapTime};
  }
  if (callBack) callBack();
}

void ChestOpenMultipleItemsVFX::ForceShowAll() {
  // Keeps the loop in IEShowItems from starting another item if it is resumed.
  skipped = true;
  StopAllRoutines();
  auto* elements = Elements(popup);
  if (!elements) return;
  const engine::Vec3 rest = multipleItemsStarterScale;
  // Before the first IEShowItems totalPull is 0, so nothing is shown.
  for (int i = 0; i < totalPull && i < static_cast<int>(elements->size()); ++i) {
    CaughtItemElement* element = (*elements)[i].Get();
    if (!element) continue;
    // Running tweens must end first, or they would overwrite the position and scale set below.
    engine::Tween::KillTweensOf(element->transform());
    if (i < static_cast<int>(fixedMultiplePositions.size())) element->transform().SetLocalPosition(fixedMultiplePositions[i]);
    element->transform().SetLocalScale({rest.x, rest.x, rest.x});
    element->gameObject().SetActive(true);
  }
}
