// One reward of a stage-pack cell: the coin or cash icon, or the picture of its kind (free
// chest turns, design books), with its amount.
#pragma once

#include <string>
#include <vector>

#include "home/offers/StagePackData.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemStagePackUI : public engine::Component {
 public:
  int id = 0;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> txtValue;
  engine::Ref<engine::GameObject> coinObj, cashObj;
  // Pictures of the reward types from free silver-chest turns on (type 2 at position 0).
  std::vector<std::string> spriteIcon;
  ItemStagePack _itemStagePack;

  void Setup(const ItemStagePack& itemStagePack);

  static void Describe(engine::Fields<ItemStagePackUI>& f);
};
