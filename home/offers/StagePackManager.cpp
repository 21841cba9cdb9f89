/*
 * Connects the shop's cells with the store. Creation loads bundles and catalogue entries into two
 * lists that share one index, the bundle id, and fills the cells from them. A tap arrives through
 * the cells' shared signal and starts a purchase, whose completion opens the reward popup.
 */
#include "home/offers/StagePackManager.h"

#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/OfferPopups.h"
#include "home/offers/StagePackReward.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(StagePackManager)

void StagePackManager::Describe(engine::Fields<StagePackManager>& f) {
  f("listItemStagePackUI", &StagePackManager::listItemStagePackUI)("stagePackAsset", &StagePackManager::stagePackAsset);
}

void StagePackManager::OnCreated() {
  listItemStagePack = stage_packs::Load(stagePackAsset);
  listIAPPack.clear();
  for (int i = 0; i < stage_packs::kPacks; ++i) listIAPPack.push_back(offer_popups::Entry(stage_packs::kFirstEntry + i));
  // The signal is static and outlives any one section. Clearing it first leaves this section as
  // its sole listener, so one tap starts one purchase.
  StagePackElementUI::OnClickStagePack.Clear();
  StagePackElementUI::OnClickStagePack.Connect(this, [this](int id) { OnClickStagePack(id); });
  // Cells are filled right away and again when prices arrive, since a cell stays unbuyable until
  // then.
  IAPHelper::Instance()->pricesKnown.Connect(this, [this] { SetupCells(); });
  SetupCells();
}

void StagePackManager::SetupCells() {
  for (size_t i = 0; i < listItemStagePackUI.size(); ++i) {
    StagePackElementUI* cell = listItemStagePackUI[i].Get();
    if (!cell) continue;
    // Bundles that could not be read are not offered at all.
    const bool offered = i < listItemStagePack.size();
    cell->gameObject().SetActive(offered);
    if (offered) cell->SetupStagePackUI(i < listIAPPack.size() ? &listIAPPack[i] : nullptr, listItemStagePack[i]);
  }
}

void StagePackManager::OnClickStagePack(int id) {
  // Both lists are checked: after a failed load listItemStagePack is empty, so every id is refused
  // here.
  if (id < 0 || id >= static_cast<int>(listIAPPack.size()) || id >= static_cast<int>(listItemStagePack.size())) {
    engine::Log::Error("StagePackManager: no bundle " + std::to_string(id));
    return;
  }
  home_ui::Click("shop_stage_pack");
  IAPHelper::Instance()->BuyProductID(listIAPPack[static_cast<size_t>(id)].packId, this,
                                      [this](int pack, const std::string& src) { OnCompleteBuyPack(pack, src); });
}

void StagePackManager::OnCompleteBuyPack(int id, const std::string& src) {
  const StagePackGrant& grant = IAPHelper::Instance()->LastStagePack();
  // LastStagePack holds just the latest grant, so bundle and product id must both match before it
  // is shown as this purchase's result.
  if (grant.pack != id || grant.source != src) {
    engine::Log::Error("StagePackManager: the completion of bundle " + std::to_string(id) + " has no grant to show");
    return;
  }
  stage_pack_reward::Show(grant);
}
