// The view of one line in a reward list (chest, end-of-level and adventure rewards): the popup
// that makes the line fills it; the line has no behaviour of its own.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IEquipmentReward : public engine::Component {
 public:
  engine::Ref<engine::Image> itemBg;       // rank background
  engine::Ref<engine::Image> itemPreview;  // hidden for book lines
  int itemTypeID = 0;
  int itemID = 0;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Text> quantityText;
  engine::Ref<engine::Image> iconBook;  // shown for book lines

  static void Describe(engine::Fields<IEquipmentReward>& f) {
    f("itemBg", &IEquipmentReward::itemBg);
    f("itemPreview", &IEquipmentReward::itemPreview);
    f("itemTypeID", &IEquipmentReward::itemTypeID);
    f("itemID", &IEquipmentReward::itemID);
    f("lvText", &IEquipmentReward::lvText);
    f("quantityText", &IEquipmentReward::quantityText);
    f("iconBook", &IEquipmentReward::iconBook);
  }
};
