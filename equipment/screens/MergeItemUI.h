// One candidate copy in the merge screen's list: rank background, picture, level, the mergeable
// badge (before a main copy is chosen), the selection mark of a copy in a slot, the equipped mark
// and a lock on copies that cannot join the chosen main copy. A tap hands the copy to the merge
// screen, or takes a selected one out again.
#pragma once

#include "equipment/screens/DefinitionRef.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MergeItemUI : public engine::Component {
 public:
  static constexpr const char* lv = "LV";

  DefinitionRef equipmentItem;
  int index = -1;
  int listID = 0;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Button> selfBtn;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::GameObject> imgLock;
  engine::Ref<engine::GameObject> imgActive;
  engine::Ref<engine::GameObject> noti;
  engine::Ref<engine::GameObject> equippedIcon;
  bool canMerge = false;

  void OnCreated() override;
  void OnFirstFrame() override;

  // A copy removed since the list was built hides its cell.
  void SetItem(const DefinitionRef& item, int _index, bool _canMerge);
  void CheckMerge();
  void OnUpdateAfterAddItemToMerge(const IEquipment& item, int _index);
  void OnUpdateAfterRemoveItemOnMerge(const IEquipment& item, int _index) {}
  void OnSelfButtonClicked();
  void SetLock(bool on);
  void EquippedActiveIcon(bool on);
  bool IsEquipped() const;

  static void Describe(engine::Fields<MergeItemUI>& f) {
    f("bg", &MergeItemUI::bg)("icon", &MergeItemUI::icon)("selfBtn", &MergeItemUI::selfBtn)("txtLevel", &MergeItemUI::txtLevel)(
        "imgLock", &MergeItemUI::imgLock)("imgActive", &MergeItemUI::imgActive)("noti", &MergeItemUI::noti)(
        "equippedIcon", &MergeItemUI::equippedIcon);
  }
};
