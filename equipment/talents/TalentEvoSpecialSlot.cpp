#include "equipment/talents/TalentEvoSpecialSlot.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "equipment/talents/TalentEvoScrollerCellView.h"
#include "equipment/talents/TalentEvoScrollerController.h"
#include "equipment/talents/TalentPanel.h"
#include "equipment/talents/TalentTrack.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/NumberExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(TalentEvoSpecialSlot)

namespace {

constexpr engine::Color kAffordable = engine::Color::White();
constexpr engine::Color kShort{1, 0, 0, 1};
constexpr const char* kOpenSound = "special_evo";

SpecialEvoAssetData& Evolutions() { return GlobalConfig::Instance()->specialEvoData; }
int Tokens() { return DataManager::Instance()->EvoToken.GetValue(); }

void SetBoth(const engine::Ref<engine::Text>& a, const engine::Ref<engine::Text>& b, const std::string& text) {
  home_ui::SetText(a, text);
  home_ui::SetText(b, text);
}

}  // namespace

void TalentEvoSpecialSlot::Describe(engine::Fields<TalentEvoSpecialSlot>& f) {
  using S = TalentEvoSpecialSlot;
  f("progressBarBG", &S::progressBarBG)("skillIcon", &S::skillIcon)("selfButton", &S::selfButton)(
      "upgradePanelParent", &S::upgradePanelParent)("upgradePanelNoBtn", &S::upgradePanelNoBtn)(
      "upgradePanelHasBtn", &S::upgradePanelHasBtn)("upgradeButton", &S::upgradeButton)(
      "upgradeWithAdsButton", &S::upgradeWithAdsButton)("upgradePanelHeaderText", &S::upgradePanelHeaderText)(
      "upgradePanelHeaderText2", &S::upgradePanelHeaderText2)("upgradePanelDescriptionText", &S::upgradePanelDescriptionText)(
      "upgradePanelDescriptionText2", &S::upgradePanelDescriptionText2)("tokentPriceText", &S::tokentPriceText)(
      "adsWatchedNotifierText", &S::adsWatchedNotifierText)("turnsLeftToWatchAds", &S::turnsLeftToWatchAds)(
      "timerToWatchAds", &S::timerToWatchAds)("darkPanel", &S::darkPanel)("upgradeNoti", &S::upgradeNoti)(
      "txtCaption", &S::txtCaption)("cellView", &S::cellView);
}

SpecialRewardTimer* TalentEvoSpecialSlot::Timer() {
  return FreeAdsTimer::HasInstance() ? FreeAdsTimer::Instance()->evo_special.Get() : nullptr;
}

void TalentEvoSpecialSlot::OnCreated() {
  if (engine::Button* b = selfButton.Get()) b->onClick.Connect(this, [this] { OnSelfButtonClicked(); });
  if (engine::Button* b = upgradeButton.Get()) b->onClick.Connect(this, [this] { OnUpgradeButtonClicked(); });
  if (engine::Button* b = upgradeWithAdsButton.Get()) b->onClick.Connect(this, [this] { OnUpgradeAdsButtonClicked(); });
  if (SpecialRewardTimer* timer = Timer()) {
    engine::Ref<TalentEvoSpecialSlot> self(this);
    timer->OnTimeCountDown.push_back([self] {
      if (TalentEvoSpecialSlot* slot = self.Get()) slot->CountDownTextWatchAds();
    });
  }
}

void TalentEvoSpecialSlot::Setup(int rowLevel, TalentEvoScrollerCellView* row) {
  cellView = row;
  level = rowLevel;
  // A level whose entry the list does not hold has no slot.
  hasEvo = SpecialEvoAssetData::HasSpecialEvo(level) && Evolutions().EntryAtLevel(level);
  gameObject().SetActive(hasEvo);
  SetProgressBGBar();
  if (!hasEvo) {
    Close();
    return;
  }
  tokenPrice = Evolutions().GetTokenPrice(level);
  home_ui::SetText(tokentPriceText, NumberExtension::FormatNumber(tokenPrice));
  SetBoth(upgradePanelHeaderText, upgradePanelHeaderText2, Evolutions().GetHeaderTitle(level));
  home_ui::SetText(txtCaption, Evolutions().GetHeaderTitle(level));
  CheckUpgraded();
  SetBoth(upgradePanelDescriptionText, upgradePanelDescriptionText2, Evolutions().GetDescription(level));
  SetIcon(level < Evolutions().NextLevel());
  home_ui::Show(upgradeNoti, isCurrentTargetEvo && Tokens() >= tokenPrice);
  SetAds();
}

void TalentEvoSpecialSlot::SetProgressBGBar() {
  engine::Image* bar = progressBarBG.Get();
  if (!bar) return;
  bar->gameObject().SetActive(level > 1);
  if (level > 1) SetProgressBar(Evolutions().AfterSpecialTalentUpgraded(level));
}

void TalentEvoSpecialSlot::SetProgressBar(bool active) {
  engine::Image* bar = progressBarBG.Get();
  TalentPanel* look = TalentPanel::Instance();
  if (!bar || !look) return;
  bar->sprite = active ? look->activeProgressBar : look->deactiveProgressBar;
  bar->color = active ? look->progressBarActiveColor : look->progressBarDeactiveColor;
}

void TalentEvoSpecialSlot::CheckUpgraded() {
  isCurrentTargetEvo = Evolutions().IsCurrentTarget(level);
  home_ui::Show(upgradePanelHasBtn, isCurrentTargetEvo);
  home_ui::Show(upgradePanelNoBtn, !isCurrentTargetEvo);
}

void TalentEvoSpecialSlot::SetIcon(bool unlocked) {
  engine::Image* icon = skillIcon.Get();
  if (!icon) return;
  icon->sprite = std::string(TalentPanel::specialEvoIconResourcePath) + Evolutions().GetIconResourceName(level) +
                 (unlocked ? "" : TalentPanel::speacilEvoIconDeactiveSuffix);
  if (TalentPanel* look = TalentPanel::Instance()) icon->color = unlocked ? look->specialIconUnlockedColor : look->specialIconLockedColor;
}

std::string TalentEvoSpecialSlot::IconSprite() const { return skillIcon ? skillIcon->sprite : std::string(); }

bool TalentEvoSpecialSlot::IsPanelShown() const { return upgradePanelParent && upgradePanelParent->activeSelf(); }

void TalentEvoSpecialSlot::SetPriceColor() {
  home_ui::SetColor(tokentPriceText, Tokens() >= tokenPrice ? kAffordable : kShort);
}

void TalentEvoSpecialSlot::OnSelfButtonClicked() {
  home_ui::Click(kOpenSound);
  TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance();
  engine::Ref<TalentEvoSpecialSlot> self(this);
  if (controller) controller->HoldUpgradePanel(*this, [self] {
      if (TalentEvoSpecialSlot* slot = self.Get()) slot->Close();
    });
  home_ui::Show(upgradePanelParent, true);
  if (TalentEvoScrollerCellView* row = cellView.Get()) row->transform().SetAsLastSibling();
  SetPriceColor();
  SetAds();
  if (controller && upgradePanelParent) {
    const engine::Rect at = engine::ScreenLayoutOf(*upgradePanelParent).rect;
    controller->ScrollTheScroller(at.height, at.y + at.height, {});
  }
}

void TalentEvoSpecialSlot::Close() { home_ui::Show(upgradePanelParent, false); }

void TalentEvoSpecialSlot::OnUpgradeButtonClicked() {
  // Only the next entry is ever unlocked, so only its price is ever charged.
  CheckUpgraded();
  if (!isCurrentTargetEvo) return;
  const int price = Evolutions().GetEvoTokenPriceWithPrefIndex(Evolutions().UnlockedCount());
  if (Tokens() < price) {
    home_ui::Click(kSource);
    return;
  }
  engine::Ref<TalentEvoSpecialSlot> self(this);
  DataManager::Instance()->EvoToken.Minus(price, kSource, [self](bool spent) {
    TalentEvoSpecialSlot* slot = self.Get();
    if (!slot) return;
    if (spent) slot->Upgraded();
    else home_ui::Click(kSource);
  });
}

void TalentEvoSpecialSlot::OnUpgradeAdsButtonClicked() {
  CheckUpgraded();
  SpecialRewardTimer* timer = Timer();
  if (!isCurrentTargetEvo || !timer || !timer->IsAvailableToday() || !timer->IsReady()) {
    SetAds();
    return;
  }
  engine::Ref<TalentEvoSpecialSlot> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kPlacement, [self](bool earned) {
    TalentEvoSpecialSlot* slot = self.Get();
    SpecialRewardTimer* t = Timer();
    if (!earned || !t) {
      home_ui::Click(kSource);
      return;
    }
    t->WatchedAd();
    if (!slot) return;  // counted all the same: the count carries over to the next target
    slot->SetAdWatchedNotifierText();
    home_ui::Show(slot->adsWatchedNotifierText, false);
    home_ui::Show(slot->timerToWatchAds, true);
    home_ui::Show(slot->darkPanel, true);
    t->DoTime();
    slot->CheckPlayerWatchEnoughAds();
  });
}

void TalentEvoSpecialSlot::CheckPlayerWatchEnoughAds() {
  SpecialRewardTimer* timer = Timer();
  if (!timer) return;
  // At least: a count carried over from an entry that needed more still unlocks.
  if (timer->TotalWatchRequired() >= Evolutions().GetAdWatchTimesRequire(Evolutions().UnlockedCount())) {
    CheckUpgraded();
    if (isCurrentTargetEvo) Upgraded();
    return;
  }
  if (!timer->IsAvailableToday()) {
    timer->ClearTime();
    home_ui::Show(adsWatchedNotifierText, true);
    home_ui::Show(timerToWatchAds, false);
    home_ui::Show(darkPanel, true);
  }
}

void TalentEvoSpecialSlot::SetAdWatchedNotifierText() {
  SpecialRewardTimer* timer = Timer();
  const int watched = timer ? timer->TotalWatchRequired() : 0;
  const int perDay = timer ? timer->maxTurnToWatchForADay : 0;
  const int today = timer ? timer->TotalTurnWatchedToday() : 0;
  const int required = Evolutions().GetAdWatchTimesRequire(Evolutions().UnlockedCount());
  // Once every entry is unlocked nothing more is required.
  const int left = Evolutions().AllUnlocked() ? 0 : std::max(0, required - watched);
  home_ui::SetText(adsWatchedNotifierText, std::to_string(left));
  home_ui::SetText(turnsLeftToWatchAds, "Turn(s) left: " + std::to_string(std::max(0, perDay - today)) + "/" + std::to_string(perDay));
}

void TalentEvoSpecialSlot::SetAds() {
  SetAdWatchedNotifierText();
  SpecialRewardTimer* timer = Timer();
  const bool turnLeft = timer && timer->IsAvailableToday();
  const bool ready = timer && timer->IsReady();
  home_ui::Show(darkPanel, !(turnLeft && ready));
  home_ui::Show(adsWatchedNotifierText, turnLeft && ready);
  home_ui::Show(timerToWatchAds, turnLeft && !ready);
}

void TalentEvoSpecialSlot::CountDownTextWatchAds() {
  SpecialRewardTimer* timer = Timer();
  if (!timer) return;
  if (timer->IsReady()) {
    home_ui::Show(adsWatchedNotifierText, true);
    home_ui::Show(timerToWatchAds, false);
    home_ui::Show(darkPanel, false);
    return;
  }
  home_ui::SetText(timerToWatchAds, NumberExtension::FormatTimer(static_cast<float>(timer->CurProgressTimeLeft())));
}

void TalentEvoSpecialSlot::Upgraded() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayUpgradeEvo();
  home_ui::Show(upgradeNoti, false);
  GlobalConfig::Instance()->beginnerMission.helper.CheckCompleteSpecialEvo(1);
  if (SpecialRewardTimer* timer = Timer()) timer->SetTotalWatchRequired(0);
  if (UserData* user = DataManager::Instance()->userData.Get()) user->SetPlayerSpecialEvoIndex(Evolutions().UnlockedCount() + 1);
  Close();
  isCurrentTargetEvo = false;
  home_ui::Show(upgradePanelNoBtn, true);
  home_ui::Show(upgradePanelHasBtn, false);
  SetIcon(true);
  TopUI::Instance()->UpdateEvoToken(false);
  TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance();
  if (!controller) return;
  controller->InvokeOnSpecialEvoUpgrade(level);
  // Unlocked ahead of the talents: the line climbs to this evolution.
  if (TalentTrack::Stored().first >= level) return;
  for (TalentEvoScrollerCellView* row : controller->LaidOutRows()) {
    controller->cacheCellView = row;
    row->UpgradeBGForRightEvoColumn(level);
  }
}
