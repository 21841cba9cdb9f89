/*
 * Shows one copy in a slot and handles the tap on it. SetUp stores the definition and index that
 * the upgrade mark and the tap work from. While the panel is merging, a tap takes the copy out;
 * otherwise a filled slot opens its details and an empty one filters the list by its kind.
 */
#include "equipment/screens/ItemSlotUI.h"

#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/ItemLook.h"
#include "equipment/screens/MergeItemPopup.h"
#include "home/HomeUi.h"

void ItemSlotUI::OnCreated() {
  if (btnClick) btnClick->onClick.Connect(this, [this] { OnBntClicked(); });
}

void ItemSlotUI::SetUp(const IEquipment& item, int _index, int _rank) {
  // Hidden first, so a slot that ends up empty does not keep the mark of its previous copy.
  home_ui::Show(upgradeableNoti, false);
  equipmentItem = DefinitionRef(&item);
  index = _index;
  isSetup = _index >= 0 && item.HasCopy(_index);
  if (isSetup) {
    // A _rank of 0 or less falls back to the copy's own rank. The level shown comes from the copy
    // either way.
    const int rank = _rank > 0 ? _rank : item.GetItemRank(_index);
    ItemLook::SetIcon(itemPreview.Get(), item, rank);
    ItemLook::SetRankBackground(itemRankBg.Get(), rank);
    if (engine::Text* t = itemLevel.Get()) {
      t->SetText(ItemLook::LevelText(item.GetItemLevel(_index)));
      t->color = ItemLook::TextOn(ItemLook::RankColor(rank));
    }
    CheckUpgradeableNotiEquip();
  }
  home_ui::Show(itemHolder, isSetup);
}

void ItemSlotUI::Clear() {
  home_ui::Show(upgradeableNoti, false);
  index = -1;
  isSetup = false;
  home_ui::Show(itemHolder, false);
}

void ItemSlotUI::CheckUpgradeableNotiEquip() {
  const IEquipment* item = equipmentItem.Get();
  // HasInstance is asked first, so the mark also works without a panel.
  const bool merging = EquipmentPanel::HasInstance() && EquipmentPanel::Instance()->isInMergeState;
  home_ui::Show(upgradeableNoti, item && EquipUpgradeUtilities::IsCanLevelUp(*item, index) &&
                                     EquipUpgradeUtilities::IsEnoughCoin(*item, index) && !merging);
}

void ItemSlotUI::OnBntClicked() {
  home_ui::Click();
  IEquipment* item = equipmentItem.Get();
  if (!item) return;
  EquipmentPanel* panel = EquipmentPanel::Instance();
  if (panel->isInMergeState) {
    // The slot is emptied on screen, but index stays, as RemoveItem needs it to name the copy.
    isSetup = false;
    home_ui::Show(itemHolder, false);
    if (MergeItemPopup* merge = MergeItemPopup::Instance()) merge->RemoveItem(*item, index);
  } else if (isSetup) {
    panel->ShowEquipmentInfo(*item, index);
  } else {
    panel->ShowOnlyTypeOfEquip(item->IType);
  }
}

ENGINE_REGISTER_COMPONENT(ItemSlotUI)
