// One slot that shows a single copy: the six equipped slots of the equipment tab's header and the
// main, further and result slots of the merge screen. An empty slot shows its kind's empty look.
#pragma once

#include "equipment/screens/DefinitionRef.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemSlotUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> upgradeableNoti;
  // The definition shown, or the kind's first definition for an empty slot.
  DefinitionRef equipmentItem;
  engine::Ref<engine::GameObject> itemHolder;
  int index = -1;
  engine::Ref<engine::Image> itemRankBg;
  engine::Ref<engine::Image> itemPreview;
  engine::Ref<engine::Text> itemLevel;
  engine::Ref<engine::Button> btnClick;
  bool isSetup = false;

  void OnCreated() override;
  // `_rank` above 0 shows that rank's background instead of the copy's own (the merge result).
  void SetUp(const IEquipment& item, int _index, int _rank);
  // Shows no copy (index -1), keeping the definition it names.
  void Clear();
  void CheckUpgradeableNotiEquip();
  void OnBntClicked();

  static void Describe(engine::Fields<ItemSlotUI>& f) {
    f("upgradeableNoti", &ItemSlotUI::upgradeableNoti)("itemHolder", &ItemSlotUI::itemHolder)(
        "itemRankBg", &ItemSlotUI::itemRankBg)("itemPreview", &ItemSlotUI::itemPreview)("itemLevel", &ItemSlotUI::itemLevel)(
        "btnClick", &ItemSlotUI::btnClick);
  }
};
