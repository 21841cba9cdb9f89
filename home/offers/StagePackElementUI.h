// One stage-pack cell of the shop: the bundle's title, its rewards, its price and a struck
// reference price of six times as much. The whole cell is the buy button; a tap on any cell is
// announced through OnClickStagePack with the bundle's id.
#pragma once

#include <vector>

#include "data/ConfigRecords.h"
#include "home/offers/ItemStagePackUI.h"
#include "home/offers/StagePackData.h"
#include "platform/engine/Signal.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class StagePackElementUI : public engine::Component {
 public:
  static constexpr double kReferenceFactor = 6;
  // The stage-pack section listens here; it connects with itself as owner, so a listener ends
  // with its section.
  inline static engine::Signal<int> OnClickStagePack;

  int id = 0;
  engine::Ref<engine::Text> title, txtPrice, txtOriginValue;
  engine::Ref<engine::Button> selfButton;
  std::vector<engine::Ref<ItemStagePackUI>> itemUI;
  StagePackElement _stagePack;

  void OnCreated() override;
  // Fills the cell; without a catalogue entry only the rewards are shown.
  void SetupStagePackUI(const IAPProductModel* iAPProduct, const StagePackElement& stagePack);

  static void Describe(engine::Fields<StagePackElementUI>& f);
};
