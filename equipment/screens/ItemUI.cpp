/*
 * Stores an item record and draws it; a picture from the cell's own ranks replaces the sprite
 * ItemLook set, while the rank colour stays.
 */
#include "equipment/screens/ItemUI.h"

#include "equipment/screens/ItemLook.h"
#include "home/HomeUi.h"

void ItemUI::SetUp(const EquipmentItem& item) {
  equipmentItem = item;
  if (engine::Image* bg = imgBg.Get()) {
    ItemLook::SetRankBackground(bg, item.Rank);
    if (item.Rank >= 0 && item.Rank < static_cast<int>(ranks.size())) bg->sprite = ranks[item.Rank];
  }
  if (engine::Image* icon = imgIcon.Get()) icon->sprite = item.ItemIcon;
  home_ui::SetText(txtLevel, ItemLook::LevelText(item.Level));
}

ENGINE_REGISTER_COMPONENT(ItemUI)
