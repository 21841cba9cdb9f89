// The row of prizes won during this visit to the dice board, newest on the right; once there are
// more prizes than slots it shows the newest. It keeps copies, so a prize stays as it was won
// after the board is redrawn.
#pragma once

#include <string>
#include <vector>

#include "events/dice/DicePrizes.h"
#include "events/dice/ItemPrizzClaimed.h"
#include "framework/Tesk_Singleton.h"

class ManagerPrizzClaimed : public TeskSDK::Singleton::Tesk_Singleton<ManagerPrizzClaimed> {
 public:
  std::vector<engine::Ref<ItemPrizzClaimed>> listItemClaimed;
  std::vector<IDataTurn> idataHandle;  // oldest first
  std::string iconRankDefault = "frame_default";
  std::string iconCash = "cash";

  static void Describe(engine::Fields<ManagerPrizzClaimed>& f) {
    f("listItemClaimed", &ManagerPrizzClaimed::listItemClaimed)("iconRankDefault", &ManagerPrizzClaimed::iconRankDefault)(
        "iconCash", &ManagerPrizzClaimed::iconCash);
  }

  void SetDatClaimed(const IDataTurn& idata);
  void SetFull();
};
