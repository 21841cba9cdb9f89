/*
 * Fills one reward cell from an ItemStagePack: coin and cash each have their own object to show,
 * while types from SilverTurns up share one image whose sprite is chosen by type.
 */
#include "home/offers/ItemStagePackUI.h"

#include "home/HomeUi.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(ItemStagePackUI)

void ItemStagePackUI::Describe(engine::Fields<ItemStagePackUI>& f) {
  f("id", &ItemStagePackUI::id)("icon", &ItemStagePackUI::icon)("txtValue", &ItemStagePackUI::txtValue)(
      "coinObj", &ItemStagePackUI::coinObj)("cashObj", &ItemStagePackUI::cashObj)("spriteIcon", &ItemStagePackUI::spriteIcon);
}

void ItemStagePackUI::Setup(const ItemStagePack& itemStagePack) {
  _itemStagePack = itemStagePack;
  const int type = itemStagePack.typeItem;
  home_ui::Show(coinObj, type == ItemStagePack::Coin);
  home_ui::Show(cashObj, type == ItemStagePack::Cash);
  const bool pictured = type >= ItemStagePack::SilverTurns;
  home_ui::Show(icon, pictured);
  // For a type below SilverTurns this wraps to a huge number, harmless because pictured is tested
  // first. Type 2 gives position 0, and a type past the end of the list keeps the sprite already
  // there.
  const size_t picture = static_cast<size_t>(type - ItemStagePack::SilverTurns);
  if (pictured && icon && picture < spriteIcon.size()) icon->sprite = spriteIcon[picture];
  id = itemStagePack.id;
  home_ui::SetText(txtValue, "X" + NumberExtension::FormatNumber(itemStagePack.value));
}
