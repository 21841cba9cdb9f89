// The tile of one reward: the icon of its kind over the tile's background, and its amount.
#pragma once

#include "data/LoginRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RewardDailyElement : public engine::Component {
 public:
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgCoin;
  engine::Ref<engine::Image> imgGems;
  engine::Ref<engine::Image> imgBook;
  engine::Ref<engine::Image> imgEquipment;
  engine::Ref<engine::Text> txtValue;

  // Shows the icon of `type` alone and "X" + value; a kind without an icon (a chest) shows none.
  void SetUp(RewardDaily::Type type, int value);

  static void Describe(engine::Fields<RewardDailyElement>& f) {
    f("imgBg", &RewardDailyElement::imgBg)("imgCoin", &RewardDailyElement::imgCoin)("imgGems", &RewardDailyElement::imgGems)(
        "imgBook", &RewardDailyElement::imgBook)("imgEquipment", &RewardDailyElement::imgEquipment)(
        "txtValue", &RewardDailyElement::txtValue);
  }
};
