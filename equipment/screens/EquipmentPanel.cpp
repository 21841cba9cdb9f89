/*
 * Holds the tab's filter state and passes requests between the inventory list, its header, the
 * merge screen and the information popup. The header's buttons write the filter fields here and
 * then ask the scroller to reload; the header reads `filter` back when it is bound. Gun changes
 * arrive through the header's static signal and switch the weapon models on both previews.
 */
#include "equipment/screens/EquipmentPanel.h"

#include "battle/heroine/PlayerCostume.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "equipment/screens/EquipmentInfoPopup.h"
#include "equipment/screens/EquipmentPopup.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "equipment/screens/MergeItemPopup.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"

void EquipmentPanel::Describe(engine::Fields<EquipmentPanel>& f) {
  f("mergePopup", &EquipmentPanel::mergePopup)("btnActive", &EquipmentPanel::btnActive)(
      "btnDeactive", &EquipmentPanel::btnDeactive)("listWeapon", &EquipmentPanel::listWeapon)(
      "girlListWeapon", &EquipmentPanel::girlListWeapon)("playerCostume", &EquipmentPanel::playerCostume);
}

void EquipmentPanel::OnCreated() {
  Tesk_Singleton::OnCreated();
  // One handler at a time, and none once this panel is gone: the connection ends with it.
  EquipmentPopup::OnEquipWeapon.Clear();
  EquipmentPopup::OnEquipWeapon.Connect(this, [this](int id) { OnChangeWeapon(id); });
  if (MergeItemPopup* merge = mergePopup.Get()) {
    merge->gameObject().SetActive(false);
    merge->Init();
  }
  CheckAllAtRankB();
}

void EquipmentPanel::OnActivated() {
  // The state is reset before the list reloads, because the header takes its button looks from
  // `filter` when it is bound.
  isInSelectingEquipFilter = false;
  isInMergeState = false;
  idClicked = 0;
  filter = InventorySortFilter::Default;
  isInFilter = false;
  EquipmentScrollerController::Instance()->SetUpNewData();
}

void EquipmentPanel::ShowEquipmentInfo(IEquipment& item, int index) {
  UIHelper::ShowPopUp(POPUP_NAME::EquipmentInfoPopup);
  // The instance is looked up only after ShowPopUp; if there is none, nothing is filled in.
  if (EquipmentInfoPopup* popup = PopupUI<EquipmentInfoPopup>::instance()) popup->Setup(item, index, [](bool) {});
}

void EquipmentPanel::ShowOnlyTypeOfEquip(IEquipment_TYPE type) {
  // `filter` stays Default while a single kind is listed, so this flag is what tells the header's
  // All button that there is still something to undo.
  isInSelectingEquipFilter = true;
  filter = InventorySortFilter::Default;
  EquipmentScrollerController::Instance()->FilterInventoryData(type);
}

void EquipmentPanel::RefreshEquipmentContent() {
  EquipmentScrollerController::Instance()->FilterInventoryData(InventorySortFilter::Default, false);
}

void EquipmentPanel::RefreshMergeContent() {
  EquipmentScrollerController::Instance()->FilterInventoryData(InventorySortFilter::HideBook, false);
}

void EquipmentPanel::SetUpEquipmentSlot(const IEquipment* equipment) {
  if (EquipmentPopup* header = equipmentPopup.Get()) header->SetupEquipmentSlot(equipment);
}

void EquipmentPanel::UpdateAfterAddItemToMerge(IEquipment& item, int index, engine::Vec2 itemPos) {
  MergeItemPopup* merge = MergeItemPopup::Instance();
  // The list is told about the copy only when the merge screen reports true for it.
  if (merge && merge->SetupItem(item, index, itemPos))
    EquipmentScrollerController::Instance()->InvokeUpdateAfterMergeItem(item, index);
}

void EquipmentPanel::OnChangeWeapon(int id) {
  // An id of -1 means no gun is worn and hides the models. With id 2, only the model at position 2
  // of each list is shown, so the lists must follow the order of the gun ids.
  ActiveWeapon(id, id == -1);
  CheckAllAtRankB();
}

void EquipmentPanel::ActiveWeapon(int id, bool isDeactive) {
  SetWeapon(listWeapon, id, isDeactive);
  SetWeapon(girlListWeapon, id, isDeactive);
}

void EquipmentPanel::SetWeapon(const std::vector<engine::Ref<engine::GameObject>>& list, int id, bool isDeactive) {
  for (size_t i = 0; i < list.size(); ++i)
    if (engine::GameObject* model = list[i].Get()) model->SetActive(!isDeactive && static_cast<int>(i) == id);
}

// Runs when the panel is created and again on each weapon signal, which the header raises whenever
// it sets up the gun slot, even if the gun is the same.
void EquipmentPanel::CheckAllAtRankB() const {
  const UserData* user = DataManager::Instance()->userData.Get();
  if (user && user->HasAllEquippedItemsAtRankB())
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::WearAllEquipmentRanked, 1);
}

ENGINE_REGISTER_COMPONENT(EquipmentPanel)
