/*
 * Draws one owned copy in a cell and opens its details on a tap. SetItem stores the definition and
 * copy index and runs SetUp, which reads rank and level afresh from the definition and ends in
 * CheckEquip for the lock and the worn mark. The tap handler uses the same stored pair.
 */
#include "equipment/screens/EquipmentItemUI.h"

#include "data/DataManager.h"
#include "data/TutorialManager.h"
#include "equipment/EquipUtilities.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentScreenLinks.h"
#include "equipment/screens/ItemLook.h"
#include "home/HomeUi.h"

void EquipmentItemUI::OnCreated() {
  if (btnClick) btnClick->onClick.Connect(this, [this] { OnBtnClick(); });
}

void EquipmentItemUI::SetItem(const DefinitionRef& item, int _index) {
  equipmentItem = item;
  index = _index;
  SetUp();
}

void EquipmentItemUI::SetUp() {
  IEquipment* item = equipmentItem.Get();
  if (!item || !item->HasCopy(index)) {
    gameObject().SetActive(false);
    return;
  }
  const int rank = item->GetItemRank(index);
  const UserData* user = DataManager::Instance()->userData.Get();
  // While the first tutorial is unfinished, filling a cell with a rank B glove also hands that
  // copy to the tutorial link, and each refill hands it over again.
  if (item->IType == IEquipment_TYPE::GLOVE && TutorialManager::Instance()->isInTutoral && user && !user->IsCompleteTutor1() &&
      rank == static_cast<int>(RANK_TYPE::B))
    EquipmentScreenLinks::tutorialSetItemParam(*item, index);
  ItemLook::SetIcon(imgIcon.Get(), *item, rank);
  ItemLook::SetRankBackground(imgBg.Get(), rank);
  if (engine::Text* t = txtLevel.Get()) {
    t->SetText(ItemLook::LevelText(item->GetItemLevel(index)));
    t->color = ItemLook::TextOn(ItemLook::RankColor(rank));
  }
  CheckEquip();
}

void EquipmentItemUI::CheckEquip() {
  // Clears a lock left from the cell's earlier use, which also makes its button tappable again.
  SetLock(false);
  const IEquipment* item = equipmentItem.Get();
  EquippedActiveIcon(item && EquipUtilities::IsEquiped(*item, index));
}

void EquipmentItemUI::SetLock(bool isLock) {
  home_ui::Show(imgLock, isLock);
  if (engine::Button* b = btnClick.Get()) b->SetInteractable(!isLock);
}

void EquipmentItemUI::EquippedActiveIcon(bool active) { home_ui::Show(imgActive, active); }

void EquipmentItemUI::OnBtnClick() {
  home_ui::Click("equip_show_item");
  if (IEquipment* item = equipmentItem.Get()) EquipmentPanel::Instance()->ShowEquipmentInfo(*item, index);
}

ENGINE_REGISTER_COMPONENT(EquipmentItemUI)
