// The look of a copy in flight: the chest popup's item look (rank background and picture) with
// the copy's level. The merge screen flies one from the tapped list cell into its slot; the merge
// result uses four.
#pragma once

#include "home/shop/CaughtItemElement.h"

class DecoyMovingItem : public CaughtItemBase {
 public:
  engine::Ref<engine::Text> txtLevel;

  static void Describe(engine::Fields<DecoyMovingItem>& f) {
    CaughtItemBase::Describe(f);
    f("txtLevel", &DecoyMovingItem::txtLevel);
  }
};
