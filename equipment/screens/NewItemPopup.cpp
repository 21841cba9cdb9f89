/*
 * Shows one copy by keeping its definition and index and reading rank and level from them when
 * SetItem is called.
 */
#include "equipment/screens/NewItemPopup.h"

#include "equipment/screens/ItemLook.h"
#include "home/HomeUi.h"

void NewItemPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnBtnClick(); });
}

void NewItemPopup::SetItem(IEquipment& item, int _index) {
  equipmentItem = DefinitionRef(&item);
  index = _index;
  SetUpContent();
}

// Does nothing when the reference finds no definition, which leaves the earlier picture and level
// in place.
void NewItemPopup::SetUpContent() {
  const IEquipment* item = equipmentItem.Get();
  if (!item) return;
  const int rank = item->GetItemRank(index);
  ItemLook::SetIcon(imgIcon.Get(), *item, rank);
  ItemLook::SetRankBackground(imgBg.Get(), rank);
  home_ui::SetText(txtLevel, ItemLook::LevelText(item->GetItemLevel(index)));
}

void NewItemPopup::OnBtnClick() { home_ui::Click(); }

ENGINE_REGISTER_COMPONENT(NewItemPopup)
