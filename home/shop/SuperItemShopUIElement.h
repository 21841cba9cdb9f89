// One super-item tile of the shop: the product's name and its price text. A tap opens the item's
// detail popup, which takes the tile's kind and price through OnClickBuySuperItem.
#pragma once

#include <functional>
#include <string>

#include "data/ConfigRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SuperItemShopUIElement : public engine::Component {
 public:
  int id = 0;  // the equipment kind of the tile, 0 to 5
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Button> btn;
  std::string price;   // the store's price text; empty until the store has reported
  std::string packId;  // the product of the tile; empty for a tile without a catalogue entry

  // The open detail popup's SetupUI(kind, price); empty while no detail popup is open.
  inline static std::function<void(int id, const std::string& price)> OnClickBuySuperItem;

  void OnCreated() override;
  // Fills the tile from its catalogue entry; a tile without one (null) keeps its scene texts.
  void SetUp(const IAPProductModel* product);
  // Takes the store's price text again (the store may report after the tile was filled).
  void RefreshPrice();
  void OnClick();

  static void Describe(engine::Fields<SuperItemShopUIElement>& f) {
    f("id", &SuperItemShopUIElement::id)("txtTitle", &SuperItemShopUIElement::txtTitle)("icon", &SuperItemShopUIElement::icon)(
        "txtPrice", &SuperItemShopUIElement::txtPrice)("btn", &SuperItemShopUIElement::btn);
  }
};
