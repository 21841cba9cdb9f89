// The detail of one super item before it is bought: its picture, name and description, its stat
// as a rank-S copy at level 1, the grade lines it brings (those of ranks above S marked as such),
// its price and the buy button that takes the product through the store.
#pragma once

#include <string>
#include <vector>

#include "equipment/screens/DefinitionRef.h"
#include "equipment/screens/InfomationItemUI.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SuperItemInfoPopup : public PopupUI<SuperItemInfoPopup> {
 public:
  static constexpr int kShownRank = 3;  // rank S, counted from 0
  static constexpr int kShownLevel = 1;

  std::vector<engine::Ref<InfomationItemUI>> listUI;  // by rank; lines from 1 are filled
  std::vector<std::string> ranks;                     // rank sprites by rank index
  engine::Ref<engine::Text> txtDescript;
  engine::Ref<engine::Button> closeButton, buyButton;
  engine::Ref<engine::GameObject> atkBox, hpBox;
  engine::Ref<engine::Text> txtValue, txtName, txtPrice;
  engine::Ref<engine::Image> previewItem;
  DefinitionRef item;
  int id = -1;  // the equipment kind; -1 until set
  int statsValue = 0;

  void OnCreated() override;
  void OnDeactivated() override;
  // Fills the popup for the super item of kind `id`, sold at `strPrice` (empty while unknown).
  void SetupUI(int id, const std::string& strPrice);
  void OnClickBuy();

  static void Describe(engine::Fields<SuperItemInfoPopup>& f);
};
