// The shop's stage-pack section: four bundles (catalogue entries 12 to 15) in their cells. A tap
// on a cell buys its bundle; the grant pays the bundle out and hands this section the completion,
// which shows what was granted in the shop reward popup.
#pragma once

#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "home/offers/StagePackData.h"
#include "home/offers/StagePackElementUI.h"
#include "platform/engine/TypeRegistry.h"

class StagePackManager : public engine::Component {
 public:
  std::vector<engine::Ref<StagePackElementUI>> listItemStagePackUI;
  // The bundles' content asset; read with today's remote amounts when the section is created.
  std::string stagePackAsset = stage_packs::kAsset;
  std::vector<StagePackElement> listItemStagePack;
  std::vector<IAPProductModel> listIAPPack;

  void OnCreated() override;

  // Takes bundle `id` (catalogue entry 12 + id).
  void OnClickStagePack(int id);
  // The grant's completion for bundle `id` (0 to 3), `src` the product id.
  void OnCompleteBuyPack(int id, const std::string& src);

  static void Describe(engine::Fields<StagePackManager>& f);

 private:
  void SetupCells();
};
