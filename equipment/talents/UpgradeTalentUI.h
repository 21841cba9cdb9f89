// The upgrade panel of one talent slot: the gain and the price, and - only for the next slot
// once the player level allows it - the two ways to upgrade: the slot's gold price, or the
// level's number of rewarded videos ("evolve_normal"), a few a day with a cool-down between.
// The video count is one for the whole track; any upgrade starts it again.
#pragma once

#include "data/ConfigRecords.h"
#include "equipment/talents/EvoVideoButton.h"
#include "equipment/talents/TalentTrack.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SpecialRewardTimer;

class UpgradeTalentUI : public engine::Component {
 public:
  enum class AbilityType { Atk = 0, Hp = 1, PowerUp = 2 };
  static constexpr const char* kPlacement = "evolve_normal";
  static constexpr const char* kSource = "talent_upgrade";

  AbilityType abilityType = AbilityType::Atk;
  engine::Ref<engine::Button> btnUpgradeByGold;
  engine::Ref<engine::Button> btnUpgradeByADS;
  engine::Ref<engine::Text> txtInfoAbility;
  engine::Ref<engine::Text> txtInfoAbility2;
  engine::Ref<engine::Text> txtInfo;
  engine::Ref<engine::Text> txtInfo2;
  engine::Ref<engine::Text> txtGoldValue;
  engine::Ref<engine::GameObject> bgPopupForUpgrade;
  engine::Ref<engine::GameObject> bgPopupNoUpgrade;
  engine::Ref<engine::Text> adsWatchedNotifierText;
  engine::Ref<engine::Text> turnsLeftToWatchAds;
  engine::Ref<engine::Text> timerToWatchAds;
  engine::Ref<engine::GameObject> darkPanel;
  TalentSlot _talentIdentity{0, 0};
  AbilitiesPlayerModel _abilities;
  int totalWatchAdRequire = 0;

  static void Describe(engine::Fields<UpgradeTalentUI>& f) {
    f("btnUpgradeByGold", &UpgradeTalentUI::btnUpgradeByGold)("btnUpgradeByADS", &UpgradeTalentUI::btnUpgradeByADS)(
        "txtInfoAbility", &UpgradeTalentUI::txtInfoAbility)("txtInfoAbility2", &UpgradeTalentUI::txtInfoAbility2)(
        "txtInfo", &UpgradeTalentUI::txtInfo)("txtInfo2", &UpgradeTalentUI::txtInfo2)(
        "txtGoldValue", &UpgradeTalentUI::txtGoldValue)("bgPopupForUpgrade", &UpgradeTalentUI::bgPopupForUpgrade)(
        "bgPopupNoUpgrade", &UpgradeTalentUI::bgPopupNoUpgrade)("adsWatchedNotifierText", &UpgradeTalentUI::adsWatchedNotifierText)(
        "turnsLeftToWatchAds", &UpgradeTalentUI::turnsLeftToWatchAds)("timerToWatchAds", &UpgradeTalentUI::timerToWatchAds)(
        "darkPanel", &UpgradeTalentUI::darkPanel);
  }

  void OnCreated() override;

  void SetUp(const AbilitiesPlayerModel& ability, TalentSlot identity, int videosRequired);
  void Show();
  void Close();
  // The player level reaches the slot's level and the gold covers its price.
  bool IsCheckNotiUpgrade() const;
  // The slot is the next one and the player level reaches it: the look with the buttons.
  bool CanUpgrade() const;
  bool IsShown() const { return gameObject().activeSelf(); }

  void OnUpgradeByGoldClick();
  void OnUpgradeByAdsClicked();
  void CountTimerAds();

 private:
  static SpecialRewardTimer* Timer();
  void CheckCoin();
  void SetVisualInfo();
  void SetAds();
  void SetAdWatchedNotifierText();
  void UpgradeEvo();
  EvoVideoButton Video() const { return {adsWatchedNotifierText, turnsLeftToWatchAds, timerToWatchAds, darkPanel}; }
};
