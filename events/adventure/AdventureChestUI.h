// One goal card of the adventure popup: survive the level fast, clear it, or survive it very fast.
// A goal not reached yet offers to replay the level for energy; a reached one pays coins or cash
// once.
#pragma once

#include "data/IStage.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class AdventureChestUI : public engine::Component {
 public:
  static constexpr int kEnergyCost = 5;

  engine::Ref<engine::Text> txtTimeSurvival;
  engine::Ref<engine::Text> txtCurrencyValue;
  engine::Ref<engine::Button> buttonClaim;
  engine::Ref<engine::Button> buttonStart;
  engine::Ref<engine::GameObject> survivalTxtObj;
  engine::Ref<engine::GameObject> clearLevelTxtObj;
  engine::Ref<engine::GameObject> gemObj;
  engine::Ref<engine::GameObject> goldObj;
  Adventure _adventure;
  int _id = 0;
  int _stage = 0;
  int _level = 0;
  int cashEarning = 10;
  float timeClear = 0;

  void OnCreated() override;
  void SetUp(const Adventure& adventure, int id, int stage, int level);
  void SetClaimedUI();
  void SetUnLockUI();
  void SetLockUI();
  void OnClickStartBtn();
  void OnClickClaimBtn();

  // The amount of a goal's kind, whatever its currency.
  static int EarningOf(Adventure::TYPE_ADVENTURE kind);

  static void Describe(engine::Fields<AdventureChestUI>& f) {
    f("txtTimeSurvival", &AdventureChestUI::txtTimeSurvival)("txtCurrencyValue", &AdventureChestUI::txtCurrencyValue)(
        "buttonClaim", &AdventureChestUI::buttonClaim)("buttonStart", &AdventureChestUI::buttonStart)(
        "survivalTxtObj", &AdventureChestUI::survivalTxtObj)("clearLevelTxtObj", &AdventureChestUI::clearLevelTxtObj)(
        "gemObj", &AdventureChestUI::gemObj)("goldObj", &AdventureChestUI::goldObj);
  }

 private:
  IStage* Stage() const;
};
