/*
 * Plays the reveal of a lone chest item as a coroutine, and can also jump straight to the final
 * layout or set two copies of the item side by side. The look comes from element 0 of the popup's
 * list, so the popup must have filled that list before the reveal reaches the copying step. The
 * coroutine and the tweens meet through canContinue, which the move tween's callback sets and the
 * coroutine waits for. The doubled layout copies nothing itself: it relies on the look given to
 * both items earlier.
 */
#include "home/shop/ChestOpenSingleItemVFX.h"

#include "home/shop/CaughtItemsPopup.h"
#include "platform/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(ChestOpenSingleItemVFX)

void ChestOpenSingleItemVFX::Describe(engine::Fields<ChestOpenSingleItemVFX>& f) {
  f("popup", &ChestOpenSingleItemVFX::popup)("singleItem", &ChestOpenSingleItemVFX::singleItem)(
      "secondItem", &ChestOpenSingleItemVFX::secondItem)("itemName", &ChestOpenSingleItemVFX::itemName)(
      "itemDes", &ChestOpenSingleItemVFX::itemDes)("singleItemEndPos", &ChestOpenSingleItemVFX::singleItemEndPos)(
      "singleItemStarterScale", &ChestOpenSingleItemVFX::singleItemStarterScale);
}

namespace {

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

void RestartChest(const engine::Ref<engine::Animator>& chestAnim) {
  if (engine::Animator* anim = chestAnim.Get()) anim->Play(anim->currentState());
}

}  // namespace

void ChestOpenSingleItemVFX::OnCreated() {
  if (singleItem) singleItem->transform().SetLocalPosition({0, 0, 0});
}

// With no popup, an empty list or a null element 0 nothing is copied, and items and labels keep
// what they had. A missing header empties the name but leaves its colour alone.
void ChestOpenSingleItemVFX::TakeFirstElement() {
  CaughtItemsPopup* owner = popup.Get();
  if (!owner || owner->caughtItemElements.empty() || !owner->caughtItemElements[0]) return;
  const CaughtItemElement& first = *owner->caughtItemElements[0];
  if (singleItem) singleItem->CopyLookFrom(first);
  if (secondItem) secondItem->CopyLookFrom(first);
  if (engine::Text* name = itemName.Get()) {
    name->SetText(first.header ? first.header->text : "");
    if (first.header) name->color = first.header->color;
  }
  if (engine::Text* des = itemDes.Get()) des->SetText(first.itemDes);
}

void ChestOpenSingleItemVFX::SetIconShown(bool shown) {
  if (singleItem) SetShown(singleItem->itemIcon.Get(), shown);
}

// Callers run this before they set scales and positions by hand; a tween still running would write
// over those values on its next step.
void ChestOpenSingleItemVFX::KillOwnTweens() {
  for (engine::Component* c : {static_cast<engine::Component*>(singleItem.Get()), static_cast<engine::Component*>(secondItem.Get()),
                               static_cast<engine::Component*>(itemName.Get()), static_cast<engine::Component*>(itemDes.Get())})
    if (c) engine::Tween::KillTweensOf(c->transform());
}

engine::Routine ChestOpenSingleItemVFX::IEShowItem(engine::Ref<engine::Animator> chestAnim, std::function<void()> callBack) {
  SetShown(singleItem.Get(), false);
  SetShown(itemName.Get(), false);
  SetShown(itemDes.Get(), false);
  SetShown(secondItem.Get(), false);
  canContinue = false;
  skipped = false;
  RestartChest(chestAnim);
  co_await engine::WaitForSeconds{kChestTime};

  if (!skipped && singleItem) {
    TakeFirstElement();
    SetShown(singleItem.Get(), true);
    // The item travels with its icon hidden; the icon appears once the move has ended.
    SetIconShown(false);
    SetShown(secondItem.Get(), false);
    engine::Transform& t = singleItem->transform();
    t.SetLocalPosition({0, 0, 0});
    SetShown(itemName.Get(), false);
    SetShown(itemDes.Get(), false);
    engine::Ref<ChestOpenSingleItemVFX> self(this);
    // The item grows to scale 2 and then drops in one step to singleItemStarterScale, 1.3 by
    // default.
    engine::Tween::Scale(t, 2.0f, kGrowTime).SetEase(engine::Ease::InSine).OnComplete([self] {
      if (self && self->singleItem) self->singleItem->transform().SetLocalScale(self->singleItemStarterScale);
    });
    engine::Tween::LocalMove(t, singleItemEndPos, kGrowTime).SetEase(engine::Ease::InSine).OnComplete([self] {
      if (self) self->canContinue = true;
    });
    co_await engine::WaitUntil{[this] { return canContinue; }};
  }

  canContinue = false;
  SetIconShown(true);
  for (engine::Text* label : {itemName.Get(), itemDes.Get()}) {
    if (!label) continue;
    label->gameObject().SetActive(true);
    // With the default starter scale the label begins at 1.3 * 1.5 = 1.95 and settles at 1.
    label->transform().SetLocalScale(singleItemStarterScale * 1.5f);
    engine::Tween::Scale(label->transform(), 1.0f, kTextPopTime).SetEase(engine::Ease::OutElastic);
  }
  co_await engine::WaitForSeconds{kHoldTime};
  if (callBack) callBack();
}

void ChestOpenSingleItemVFX::ForceShowNow() {
  skipped = true;
  // Stopping the routine also drops its callBack, so whoever skips must show the result itself, as
  // ChestOpenVFX::OnSkipClicked does.
  StopAllRoutines();
  KillOwnTweens();
  canContinue = false;
  // A skip within the first kChestTime seconds comes before the routine has copied the look, so it
  // is copied here too.
  TakeFirstElement();
  SetShown(itemName.Get(), true);
  SetShown(itemDes.Get(), true);
  SetShown(singleItem.Get(), true);
  SetIconShown(true);
  SetShown(secondItem.Get(), false);
  if (singleItem) {
    singleItem->transform().SetLocalScale(singleItemStarterScale);
    singleItem->transform().SetLocalPosition(singleItemEndPos);
  }
  for (engine::Text* label : {itemName.Get(), itemDes.Get()})
    if (label) label->transform().SetLocalScale({1, 1, 1});
}

void ChestOpenSingleItemVFX::ShowItemAfterClickX2() {
  if (!singleItem || !secondItem) return;
  KillOwnTweens();
  secondItem->transform().SetLocalScale(singleItemStarterScale);
  // Each copy stands kPairGap from the end position, on opposite sides: with an end x of 0 they
  // sit at 100 and -100.
  secondItem->transform().SetLocalPosition(singleItemEndPos + engine::Vec3{kPairGap, 0, 0});
  secondItem->gameObject().SetActive(true);
  singleItem->transform().SetLocalScale(singleItemStarterScale);
  singleItem->transform().SetLocalPosition(singleItemEndPos - engine::Vec3{kPairGap, 0, 0});
}
