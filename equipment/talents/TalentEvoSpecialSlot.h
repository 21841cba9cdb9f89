// The special slot of a talent row (levels 2, 5, 10, 15 ...): the evolution of that level with
// its icon, locked until unlocked, and a panel with its header and description. Evolutions are
// unlocked in order, each once the player level reaches it, for evolution tokens or for a number
// of rewarded videos ("evolve_special"); the talent slots of its level are not needed.
#pragma once

#include <string>

#include "equipment/talents/EvoVideoButton.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SpecialRewardTimer;
class TalentEvoScrollerCellView;

class TalentEvoSpecialSlot : public engine::Component {
 public:
  static constexpr const char* kPlacement = "evolve_special";
  static constexpr const char* kSource = "special_evo_upgrade";

  engine::Ref<engine::Image> progressBarBG;
  // The bar's part in this row below the slot, the end of the bar of the row below: a row
  // draws only inside itself.
  engine::Ref<engine::Image> progressBarBelow;
  engine::Ref<engine::Image> skillIcon;
  engine::Ref<engine::Button> selfButton;
  engine::Ref<engine::GameObject> upgradePanelParent;
  engine::Ref<engine::GameObject> upgradePanelNoBtn;
  engine::Ref<engine::GameObject> upgradePanelHasBtn;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> upgradeWithAdsButton;
  engine::Ref<engine::Text> upgradePanelHeaderText;
  engine::Ref<engine::Text> upgradePanelHeaderText2;
  engine::Ref<engine::Text> upgradePanelDescriptionText;
  engine::Ref<engine::Text> upgradePanelDescriptionText2;
  engine::Ref<engine::Text> tokentPriceText;
  engine::Ref<engine::Text> adsWatchedNotifierText;
  engine::Ref<engine::Text> turnsLeftToWatchAds;
  engine::Ref<engine::Text> timerToWatchAds;
  engine::Ref<engine::GameObject> darkPanel;
  engine::Ref<engine::GameObject> upgradeNoti;
  // Without icon art the evolution's header is written under its icon.
  engine::Ref<engine::Text> txtCaption;
  engine::Ref<TalentEvoScrollerCellView> cellView;
  int tokenPrice = 0;
  bool hasEvo = false;
  int level = 0;
  bool isCurrentTargetEvo = false;

  static void Describe(engine::Fields<TalentEvoSpecialSlot>& f);

  void OnCreated() override;

  void Setup(int rowLevel, TalentEvoScrollerCellView* row);
  void OnSelfButtonClicked();
  void OnUpgradeButtonClicked();
  void OnUpgradeAdsButtonClicked();
  void Close();
  void CountDownTextWatchAds();
  void Upgraded();
  bool IsPanelShown() const;
  // The bar toward the next evolution: lit once that evolution is unlocked (or none follows).
  void SetProgressBar(bool active);
  // The sprite shown on the icon now.
  std::string IconSprite() const;

 private:
  static SpecialRewardTimer* Timer();
  void CheckHasEvo();
  void SetTokenPrice();
  void SetHeader();
  void CheckUpgraded();
  void SetDescription();
  void SetIcon(bool unlocked);
  void SetProgressBGBar();
  void SetPriceColor();
  void SetAds();
  void SetAdWatchedNotifierText();
  int VideosRequired() const;
  EvoVideoButton Video() const { return {adsWatchedNotifierText, turnsLeftToWatchAds, timerToWatchAds, darkPanel}; }
};
