// One slot of the row of prizes won during a visit to the dice board.
#pragma once

#include "events/dice/DicePrizes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemPrizzClaimed : public engine::Component {
 public:
  engine::Ref<engine::Text> txtAmount;
  engine::Ref<engine::Image> iconPreview, iconRank;
  engine::Ref<engine::Text> txtName;  // the prize's caption, for rows without art
  IDataTurn dataItem;

  static void Describe(engine::Fields<ItemPrizzClaimed>& f) {
    f("txtAmount", &ItemPrizzClaimed::txtAmount)("iconPreview", &ItemPrizzClaimed::iconPreview)(
        "iconRank", &ItemPrizzClaimed::iconRank)("txtName", &ItemPrizzClaimed::txtName);
  }

  void SetUp(const IDataTurn& data);
  void SetUpDesignBook();
  void SetUpEquipment();
};
