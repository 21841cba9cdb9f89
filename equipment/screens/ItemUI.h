// A cell of the older single-item record (EquipmentItem): rank background, icon and level. No
// equipment screen places it; it is kept for content that still does.
#pragma once

#include <string>
#include <vector>

#include "equipment/EquipmentItem.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemUI : public engine::Component {
 public:
  EquipmentItem equipmentItem;
  engine::Ref<engine::Image> imgBg;
  std::vector<std::string> ranks;  // rank backgrounds by rank
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtLevel;

  void SetUp(const EquipmentItem& item);

  static void Describe(engine::Fields<ItemUI>& f) {
    f("imgBg", &ItemUI::imgBg)("ranks", &ItemUI::ranks)("imgIcon", &ItemUI::imgIcon)("txtLevel", &ItemUI::txtLevel);
  }
};
