// The reveal of a several-item chest: the items leave the chest one after another, large, and
// settle into their places in the grid at their resting size.
#pragma once

#include <functional>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/TypeRegistry.h"

class CaughtItemsPopup;

class ChestOpenMultipleItemsVFX : public engine::Component {
 public:
  static constexpr float kChestTime = 1.05f;
  static constexpr float kFlyTime = 0.08f;
  static constexpr float kSettleTime = 0.08f;
  static constexpr float kGapTime = 0.2f;

  engine::Ref<CaughtItemsPopup> popup;
  engine::Vec3 multipleItemsDesiredScale{2.5f, 2.5f, 0};
  std::vector<engine::Vec3> fixedMultiplePositions;
  engine::Vec3 multipleItemsStarterScale{0.8f, 0.8f, 0};
  bool canContinue = false;
  bool skipped = false;
  int totalPull = 0;

  void OnCreated() override;

  // Items fly from `itemStarterPos` (the panel's coordinates); `callBack` runs after the last one.
  engine::Routine IEShowItems(engine::Ref<engine::Animator> chestAnim, int pulls, engine::Vec3 itemStarterPos,
                              std::function<void()> callBack);
  void ForceShowAll();

  static void Describe(engine::Fields<ChestOpenMultipleItemsVFX>& f);
};
