// The look of a copy in flight: rank background, picture and level. The merge screen flies one
// from the tapped list cell into its slot; the merge result uses four.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DecoyMovingItem : public engine::Component {
 public:
  engine::Ref<engine::Image> itemBg;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> txtLevel;

  static void Describe(engine::Fields<DecoyMovingItem>& f) {
    f("itemBg", &DecoyMovingItem::itemBg)("itemIcon", &DecoyMovingItem::itemIcon)("txtLevel", &DecoyMovingItem::txtLevel);
  }
};
