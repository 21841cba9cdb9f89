// One reward of the level grant track: locked, ready to claim once the unlock rule opened it,
// claimed after that. A claim pays coins, or cash when the cell has no coins.
#pragma once

#include "data/GameEnums.h"
#include "data/RemoteRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ExpansionButtonUI : public engine::Component {
 public:
  int level = 0;
  int col = 1;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> claimedObj;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> cashObj;
  engine::Ref<engine::Text> txtValue;
  Status_Button status = Status_Button::Lock;
  ExpansionGrant grant;
  engine::Ref<engine::Button> selfButton;

  void OnCreated() override;
  void SetupUI(const ExpansionGrant& cell, int rowLevel, int column);
  void OnClaimComplete();

  static void Describe(engine::Fields<ExpansionButtonUI>& f) {
    f("lockObj", &ExpansionButtonUI::lockObj)("claimedObj", &ExpansionButtonUI::claimedObj)(
        "coinObj", &ExpansionButtonUI::coinObj)("cashObj", &ExpansionButtonUI::cashObj)("txtValue", &ExpansionButtonUI::txtValue)(
        "selfButton", &ExpansionButtonUI::selfButton);
  }
};
