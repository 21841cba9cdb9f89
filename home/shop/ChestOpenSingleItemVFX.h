// The reveal of a one-item chest: the item grows out of the chest to its place, then its name and
// description pop in. A second copy of the item shows beside it when the doubled pull is taken.
#pragma once

#include <functional>

#include "home/shop/CaughtItemElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

class CaughtItemsPopup;

class ChestOpenSingleItemVFX : public engine::Component {
 public:
  static constexpr float kChestTime = 1.05f;
  static constexpr float kGrowTime = 0.5f;
  static constexpr float kTextPopTime = 0.3f;
  static constexpr float kHoldTime = 0.5f;
  // How far the two copies stand apart once the item is doubled.
  static constexpr float kPairGap = 100;

  engine::Ref<CaughtItemsPopup> popup;
  engine::Ref<CaughtItemBase> singleItem;
  engine::Ref<CaughtItemBase> secondItem;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemDes;
  engine::Vec3 singleItemEndPos{0, 0, 0};
  engine::Vec3 singleItemStarterScale{1.3f, 1.3f, 0};
  bool canContinue = false;
  bool skipped = false;

  void OnCreated() override;

  // The timed reveal; `callBack` runs once it has ended (not after a skip).
  engine::Routine IEShowItem(engine::Ref<engine::Animator> chestAnim, std::function<void()> callBack);
  void ForceShowNow();
  void ShowItemAfterClickX2();

  static void Describe(engine::Fields<ChestOpenSingleItemVFX>& f);

 private:
  // Element 0's look, name and description onto the big item and its copy.
  void TakeFirstElement();
  void SetIconShown(bool shown);
  // Ends the tweens this reveal started and only those.
  void KillOwnTweens();
};
