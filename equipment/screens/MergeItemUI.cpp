/*
 * Fills one candidate cell of the merge list and keeps its selection mark and lock in step with
 * the merge popup, which owns the slots. SetItem stores the copy, paints it and ends in
 * CheckMerge, which works out mark and lock from the popup's slots. After that, add events adjust
 * the cell without a refill. The mark also steers the tap: a marked cell takes its copy out, an
 * unmarked one offers it.
 */
#include "equipment/screens/MergeItemUI.h"

#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "equipment/screens/ItemLook.h"
#include "equipment/screens/MergeItemPopup.h"
#include "home/CurrencyAnim.h"
#include "home/HomeUi.h"

namespace {
// Null while no popup instance exists; the callers then treat the cell as outside a merge.
MergeItemPopup* Merge() { return MergeItemPopup::HasInstance() ? MergeItemPopup::Instance() : nullptr; }
}  // namespace

void MergeItemUI::OnCreated() {
  if (selfBtn) selfBtn->onClick.Connect(this, [this] { OnSelfButtonClicked(); });
}

void MergeItemUI::OnFirstFrame() {
  // The connection ends with this cell.
  EquipmentScrollerController::Instance()->OnUpdateAfterAddingMergeItem.Connect(
      this, [this](const IEquipment& item, int i) { OnUpdateAfterAddItemToMerge(item, i); });
}

void MergeItemUI::SetItem(const DefinitionRef& item, int _index, bool _canMerge) {
  equipmentItem = item;
  index = _index;
  canMerge = _canMerge;
  const IEquipment* def = item.Get();
  if (!def || !def->HasCopy(_index)) {
    gameObject().SetActive(false);
    return;
  }
  const int rank = def->GetItemRank(_index);
  ItemLook::SetIcon(icon.Get(), *def, rank);
  ItemLook::SetRankBackground(bg.Get(), rank);
  if (engine::Text* t = txtLevel.Get()) {
    t->SetText(lv + std::to_string(def->GetItemLevel(_index)));
    t->color = ItemLook::TextOn(ItemLook::RankColor(rank));
  }
  const MergeItemPopup* merge = Merge();
  // The badge needs both a mergeable copy and no merge in progress.
  home_ui::Show(noti, _canMerge && !(merge && merge->isMerging));
  home_ui::Show(equippedIcon, _index == IEquipment::EquipIndexOf(def->IType) && def->id == IEquipment::EquipIDOf(def->IType));
  // Comes last because CheckMerge compares the stored item and index with the slots.
  CheckMerge();
}

// Tests against the copy worn in the main copy's kind, so without a main copy the answer is false.
// Only index and id are compared; CheckMerge adds the same-definition test.
bool MergeItemUI::IsEquipped() const {
  const MergeItemPopup* merge = Merge();
  const IEquipment* main = merge ? merge->mainItem.Get() : nullptr;
  return main && index == main->EquipIndex() && equipmentItem.id == main->EquipID();
}

void MergeItemUI::CheckMerge() {
  SetLock(false);
  const MergeItemPopup* merge = Merge();
  if (!merge || !merge->isMerging) {
    EquippedActiveIcon(false);
    return;
  }
  EquippedActiveIcon(true);
  // Definition and index must both match: with copy 2 in a slot, the cell for copy 3 of that
  // definition is not held. An index of -1 means an empty slot.
  const auto holds = [&](const DefinitionRef& def, int defIndex) { return defIndex != -1 && def == equipmentItem && defIndex == index; };
  if (holds(merge->mainItem, merge->mainIndex) || holds(merge->subItem, merge->subIndex) || holds(merge->subItem2, merge->subIndex2))
    return;
  EquippedActiveIcon(false);
  if (merge->mainIndex == -1) return;
  const IEquipment* main = merge->mainItem.Get();
  const IEquipment* mine = equipmentItem.Get();
  // A joining copy shares the main copy's definition and rank and is not worn. With a rank 2 main
  // copy, a rank 3 copy of the same definition is locked.
  const bool joins = main && mine && !IsEquipped() && merge->mainItem == equipmentItem &&
                     mine->GetItemRank(index) == main->GetItemRank(merge->mainIndex);
  SetLock(!joins);
}

// The added copy's cell gains its mark; other cells keep theirs, so copies chosen earlier stay
// selected. The rank is compared with the popup's main copy, and without one the other cells lock.
void MergeItemUI::OnUpdateAfterAddItemToMerge(const IEquipment& item, int _index) {
  home_ui::Show(noti, false);
  if (equipmentItem.Is(item) && index == _index) {
    EquippedActiveIcon(true);
    return;
  }
  const MergeItemPopup* merge = Merge();
  const IEquipment* main = merge ? merge->mainItem.Get() : nullptr;
  const IEquipment* mine = equipmentItem.Get();
  // The same definition is the same kind and id: two definitions may share a display name.
  if (equipmentItem.Is(item) && main && mine && mine->GetItemRank(index) == main->GetItemRank(merge->mainIndex)) return;
  SetLock(true);
}

void MergeItemUI::OnSelfButtonClicked() {
  MergeItemPopup* merge = Merge();
  if (!merge || merge->isProcessing) return;
  home_ui::Click("merge_choose_item");
  IEquipment* item = equipmentItem.Get();
  if (!item) return;
  if (imgActive && imgActive->activeSelf()) {
    // Cleared before the popup is told, so the next tap on this cell adds the copy again.
    EquippedActiveIcon(false);
    merge->RemoveItem(*item, index);
  } else {
    EquipmentPanel::Instance()->UpdateAfterAddItemToMerge(*item, index, CurrencyAnim::ScreenCentre(gameObject()));
  }
}

void MergeItemUI::SetLock(bool on) {
  home_ui::Show(imgLock, on);
  if (engine::Button* b = selfBtn.Get()) b->SetInteractable(!on);
}

void MergeItemUI::EquippedActiveIcon(bool on) { home_ui::Show(imgActive, on); }

ENGINE_REGISTER_COMPONENT(MergeItemUI)
