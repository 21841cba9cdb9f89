// One ability slot of a talent row: its icon shows the kind of gain, open once upgraded, a badge
// marks the next slot while it can be bought, and a tap opens the slot's own upgrade panel.
#pragma once

#include "data/ConfigRecords.h"
#include "equipment/talents/TalentTrack.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class TalentEvoScrollerCellView;
class UpgradeTalentUI;

class TalentSlotUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> iconNoti;
  engine::Ref<engine::Button> btnOpenUpgrade;
  engine::Ref<UpgradeTalentUI> upgradeTalentUI;
  engine::Ref<engine::Image> imgUpgradeAbilities;
  // Without icon art the kind and the gain are written out: on the icon, and beside it.
  engine::Ref<engine::Text> txtKind;
  engine::Ref<engine::Text> txtGain;
  engine::Ref<TalentEvoScrollerCellView> talentEvoScrollerCellView;
  int currentRank = 0;  // the ability's index within its row, from 0
  int indexLevel = 0;   // the row's level - 1

  static void Describe(engine::Fields<TalentSlotUI>& f);


  const AbilitiesPlayerModel& _abilitiesPlayer() const { return abilities_; }
  TalentSlot Identity() const { return {indexLevel + 1, currentRank % TalentTrack::kSlotsPerLevel + 1}; }

  void OnCreated() override;
  void SetUp(int levelIndex, int rankIndex, const AbilitiesPlayerModel& ability, int videosRequired);
  void CheckUpgradeNoti();
  void OnUpgradeButtonClick();

 private:
  void SetAbilityVisual(bool upgraded);
  AbilitiesPlayerModel abilities_;
};
