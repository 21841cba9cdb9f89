// One owned copy in the equipment tab's list: rank background, picture, level, the equipped mark
// and a lock mark; a tap opens the copy's information popup.
#pragma once

#include "equipment/screens/DefinitionRef.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class EquipmentItemUI : public engine::Component {
 public:
  static constexpr const char* lv = "LV";

  DefinitionRef equipmentItem;
  int index = -1;
  int listID = 0;
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::GameObject> imgLock;
  engine::Ref<engine::GameObject> imgActive;

  void OnCreated() override;
  void SetItem(const DefinitionRef& item, int _index);
  // Fills the cell from the copy's stored code; a copy removed since the list was collected
  // hides its cell instead of showing a rank it no longer has.
  void SetUp();
  void CheckEquip();
  void SetLock(bool isLock);
  void EquippedActiveIcon(bool active);
  void OnBtnClick();

  static void Describe(engine::Fields<EquipmentItemUI>& f) {
    f("imgBg", &EquipmentItemUI::imgBg)("imgIcon", &EquipmentItemUI::imgIcon)("txtLevel", &EquipmentItemUI::txtLevel)(
        "btnClick", &EquipmentItemUI::btnClick)("imgLock", &EquipmentItemUI::imgLock)("imgActive", &EquipmentItemUI::imgActive);
  }
};
