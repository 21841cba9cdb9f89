/*
 * Shows what a copy sells for and passes the player's answer to the callback given to SetupItem.
 * Both answers hide the content before reporting, because the callback may close the owning popup.
 */
#include "equipment/screens/SellItemUI.h"

#include "equipment/EquipUpgradeUtilities.h"
#include "home/HomeUi.h"
#include "services/AnalyticHelperCore.h"

void SellItemUI::OnCreated() {
  if (btnNo) btnNo->onClick.Connect(this, [this] { OnNoButtonClicked(); });
  if (btnYes) btnYes->onClick.Connect(this, [this] { OnYesButtonClicked(); });
}

void SellItemUI::SetupItem(IEquipment& item, int index, std::function<void(bool)> _callback) {
  _item = DefinitionRef(&item);
  _index = index;
  callback = std::move(_callback);
  if (engine::Image* img = imgBook.Get()) img->sprite = item.GetBookSprite();
  // The amounts are read once here and are not refreshed while the panel stays open.
  const auto [gold, books] = EquipUpgradeUtilities::GetSellCost(item, index);
  home_ui::SetText(txtGold, std::to_string(gold));
  home_ui::SetText(txtBook, std::to_string(books));
  home_ui::Show(content, true);
}

void SellItemUI::OnYesButtonClicked() {
  IEquipment* item = _item.Get();
  // Stays false when the definition is not found, so that case takes the same path as a refused
  // sale.
  bool sold = false;
  if (item) {
    sold = item->SellItem(_index, [this] {
      DisableContent();
      Report(true);
      AnalyticHelperCore::LogEvent("Button_Click", "ButtonClickPos", "sell_item");
    });
  }
  // A copy the inventory refuses (gone already, or worn) is not reported as sold.
  if (!sold) {
    DisableContent();
    Report(false);
  }
}

void SellItemUI::OnNoButtonClicked() {
  home_ui::Click();
  DisableContent();
  Report(false);
}

void SellItemUI::DisableContent() { home_ui::Show(content, false); }

void SellItemUI::Report(bool sold) {
  // Calls a copy, so the function stays alive if the callback replaces the member or destroys this
  // panel.
  if (auto cb = callback) cb(sold);  // the callback may close the popup that owns this panel
}

ENGINE_REGISTER_COMPONENT(SellItemUI)
