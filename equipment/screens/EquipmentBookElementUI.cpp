/*
 * Fills one design-book cell with its picture, count and kind name.
 */
#include "equipment/screens/EquipmentBookElementUI.h"

#include "equipment/EquipmentManager.h"
#include "equipment/screens/ItemLook.h"
#include "home/HomeUi.h"

void EquipmentBookElementUI::Setup(BookType type, int value) {
  if (engine::Image* img = imgPreview.Get()) img->sprite = EquipmentManager::Instance()->GetBookSprite(type);
  home_ui::SetText(txtValue, cachedX + std::to_string(value));
  home_ui::Show(txtValue, value > 1);
  // The cast relies on BookType and IEquipment_TYPE giving the same kind the same number.
  home_ui::SetText(txtKind, ItemLook::KindName(static_cast<IEquipment_TYPE>(type)) + " books");
}

ENGINE_REGISTER_COMPONENT(EquipmentBookElementUI)
