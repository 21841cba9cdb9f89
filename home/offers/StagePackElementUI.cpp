/*
 * Fills one shop cell from a bundle and its catalogue entry, and announces taps on it.
 * SetupStagePackUI can run repeatedly on the same cell: once prices are known, another call
 * replaces the loading text and enables the button.
 */
#include "home/offers/StagePackElementUI.h"

#include <algorithm>
#include <cctype>

#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(StagePackElementUI)

void StagePackElementUI::Describe(engine::Fields<StagePackElementUI>& f) {
  f("id", &StagePackElementUI::id)("title", &StagePackElementUI::title)("txtPrice", &StagePackElementUI::txtPrice)(
      "txtOriginValue", &StagePackElementUI::txtOriginValue)("selfButton", &StagePackElementUI::selfButton)(
      "itemUI", &StagePackElementUI::itemUI);
}

void StagePackElementUI::OnCreated() {
  // The handler reads `id` at the moment of the tap, so a cell set up after its creation announces
  // its current bundle.
  if (selfButton) selfButton->onClick.Connect(this, [this] { OnClickStagePack.Raise(id); });
}

void StagePackElementUI::SetupStagePackUI(const IAPProductModel* iAPProduct, const StagePackElement& stagePack) {
  _stagePack = stagePack;
  id = stagePack.id;
  // With 5 rewards and 4 cells, `shown` is 4: the fifth reward is not displayed and an error is
  // logged. With 3 rewards, the fourth cell is hidden.
  const size_t shown = std::min(itemUI.size(), stagePack.listItem.size());
  if (shown < stagePack.listItem.size())
    engine::Log::Error("StagePackElementUI '" + gameObject().name() + "': bundle " + std::to_string(id) + " has " +
                       std::to_string(stagePack.listItem.size()) + " rewards for " + std::to_string(itemUI.size()) + " reward cells");
  for (size_t k = 0; k < itemUI.size(); ++k) {
    home_ui::Show(itemUI[k], k < shown);
    if (k < shown && itemUI[k]) itemUI[k]->Setup(stagePack.listItem[k]);
  }
  // Title, prices and the button's state keep whatever they had before.
  if (!iAPProduct) return;
  std::string name = iAPProduct->name;
  // toupper is undefined for negative values other than EOF, hence the unsigned char parameter.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  home_ui::SetText(title, name);
  const IAPHelper& store = *IAPHelper::Instance();
  // Nothing is sold before the store has said what it costs.
  const bool known = store.PricesKnown();
  home_ui::SetText(txtPrice, known ? store.PriceLabel(iAPProduct->packId) : std::string("Loading..."));
  home_ui::SetText(txtOriginValue, store.PriceLabel(iAPProduct->packId, kReferenceFactor));
  if (selfButton) selfButton->SetInteractable(known);
}
