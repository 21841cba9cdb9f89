/*
 * Shows and unlocks the special evolution of one row's level. Setup gives the slot its level and
 * refills bars, texts, icon and panel, since a recycled row hands the same slot another level. It
 * also keeps the price and whether this is the evolution to unlock next; the two upgrade handlers
 * check the latter again before they act. Tokens and videos both lead to Upgraded, which stores
 * the progress, repaints the slot and only then tells the controller and the laid-out rows.
 */
#include "equipment/talents/TalentEvoSpecialSlot.h"

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "equipment/talents/EvoVideoButton.h"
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
  f("progressBarBG", &S::progressBarBG)("progressBarBelow", &S::progressBarBelow)("skillIcon", &S::skillIcon)("selfButton", &S::selfButton)(
      "upgradePanelParent", &S::upgradePanelParent)("upgradePanelNoBtn", &S::upgradePanelNoBtn)(
      "upgradePanelHasBtn", &S::upgradePanelHasBtn)("upgradeButton", &S::upgradeButton)(
      "upgradeWithAdsButton", &S::upgradeWithAdsButton)("upgradePanelHeaderText", &S::upgradePanelHeaderText)(
      "upgradePanelHeaderText2", &S::upgradePanelHeaderText2)("upgradePanelDescriptionText", &S::upgradePanelDescriptionText)(
      "upgradePanelDescriptionText2", &S::upgradePanelDescriptionText2)("tokentPriceText", &S::tokentPriceText)(
      "adsWatchedNotifierText", &S::adsWatchedNotifierText)("turnsLeftToWatchAds", &S::turnsLeftToWatchAds)(
      "timerToWatchAds", &S::timerToWatchAds)("darkPanel", &S::darkPanel)("upgradeNoti", &S::upgradeNoti)(
      "txtCaption", &S::txtCaption)("cellView", &S::cellView);
}

// Null while there is no FreeAdsTimer or it holds no evo_special timer, so code that calls into
// the result has to test it first.
SpecialRewardTimer* TalentEvoSpecialSlot::Timer() {
  return FreeAdsTimer::HasInstance() ? FreeAdsTimer::Instance()->evo_special.Get() : nullptr;
}

void TalentEvoSpecialSlot::OnCreated() {
  if (engine::Button* b = selfButton.Get()) b->onClick.Connect(this, [this] { OnSelfButtonClicked(); });
  if (engine::Button* b = upgradeButton.Get()) b->onClick.Connect(this, [this] { OnUpgradeButtonClicked(); });
  if (engine::Button* b = upgradeWithAdsButton.Get()) b->onClick.Connect(this, [this] { OnUpgradeAdsButtonClicked(); });
  if (SpecialRewardTimer* timer = Timer()) {
    // The callback stays in the timer's list when the slot is destroyed, so it holds a Ref and
    // does nothing once that is empty.
    engine::Ref<TalentEvoSpecialSlot> self(this);
    timer->OnTimeCountDown.push_back([self] {
      if (TalentEvoSpecialSlot* slot = self.Get()) slot->CountDownTextWatchAds();
    });
  }
}

void TalentEvoSpecialSlot::Setup(int rowLevel, TalentEvoScrollerCellView* row) {
  cellView = row;
  // Everything below reads level, so it is set before the first check.
  level = rowLevel;
  CheckHasEvo();
  // Painted before the early return because the bar also runs through rows that have no evolution
  // of their own, such as levels 3 and 4 between 2 and 5.
  SetProgressBGBar();
  if (!hasEvo) {
    Close();
    return;
  }
  SetTokenPrice();
  SetHeader();
  CheckUpgraded();
  SetDescription();
  // Evolutions unlock in order, so each level below the next one counts as unlocked: with 10 next,
  // levels 2 and 5 get the unlocked icon and 10 the locked one.
  SetIcon(level < Evolutions().NextLevel());
  // Needs isCurrentTargetEvo from CheckUpgraded and tokenPrice from SetTokenPrice, so both run
  // earlier. The badge looks at tokens only; videos that could be watched do not light it.
  home_ui::Show(upgradeNoti, isCurrentTargetEvo && Tokens() >= tokenPrice);
  SetAds();
}

void TalentEvoSpecialSlot::CheckHasEvo() {
  // A level whose entry the list does not hold has no slot.
  hasEvo = SpecialEvoAssetData::HasSpecialEvo(level) && Evolutions().EntryAtLevel(level);
  // Set both ways, as a recycled row can go from a level without an evolution to one that has it.
  gameObject().SetActive(hasEvo);
}

void TalentEvoSpecialSlot::SetTokenPrice() {
  tokenPrice = Evolutions().GetTokenPrice(level);
  home_ui::SetText(tokentPriceText, NumberExtension::FormatNumber(tokenPrice));
}

void TalentEvoSpecialSlot::SetHeader() {
  SetBoth(upgradePanelHeaderText, upgradePanelHeaderText2, Evolutions().GetHeaderTitle(level));
  home_ui::SetText(txtCaption, Evolutions().GetHeaderTitle(level));
}

void TalentEvoSpecialSlot::SetDescription() {
  SetBoth(upgradePanelDescriptionText, upgradePanelDescriptionText2, Evolutions().GetDescription(level));
}

namespace {

void PaintBar(engine::Image* bar, bool shown, bool active) {
  TalentPanel* look = TalentPanel::Instance();
  if (!bar) return;
  // Visibility is set even without a TalentPanel; the sprite and colour then stay as they were.
  bar->gameObject().SetActive(shown);
  if (!look) return;
  bar->sprite = active ? look->activeProgressBar : look->deactiveProgressBar;
  bar->color = active ? look->progressBarActiveColor : look->progressBarDeactiveColor;
}

}  // namespace

void TalentEvoSpecialSlot::SetProgressBGBar() {
  SetProgressBar(Evolutions().AfterSpecialTalentUpgraded(level));
  // Asks about level - 1 because this part continues the bar of the row below: row 6 paints its
  // lower part with the same answer for level 5 that row 5 uses for its own bar, so the two pieces
  // match. Level 2 has no lower part, as level 1 shows no bar.
  PaintBar(progressBarBelow.Get(), level > 2, Evolutions().AfterSpecialTalentUpgraded(level - 1));
}

void TalentEvoSpecialSlot::SetProgressBar(bool active) { PaintBar(progressBarBG.Get(), level > 1, active); }

void TalentEvoSpecialSlot::CheckUpgraded() {
  // One of the two panel variants shows at a time: the one with buttons for the evolution to
  // unlock next, the plain one for those already unlocked or still further up.
  isCurrentTargetEvo = Evolutions().IsCurrentTarget(level);
  home_ui::Show(upgradePanelHasBtn, isCurrentTargetEvo);
  home_ui::Show(upgradePanelNoBtn, !isCurrentTargetEvo);
}

void TalentEvoSpecialSlot::SetIcon(bool unlocked) {
  engine::Image* icon = skillIcon.Get();
  if (!icon) return;
  // The name is the folder path, then the evolution's icon name, then a suffix while it is locked.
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
  // Registered before the panel is shown, so that a panel held by another owner closes first. A
  // second tap on this slot only replaces the close function and does not close its own panel.
  if (controller) controller->HoldUpgradePanel(*this, [self] {
      if (TalentEvoSpecialSlot* slot = self.Get()) slot->Close();
    });
  home_ui::Show(upgradePanelParent, true);
  // The price colour and the video state are refreshed on each opening, since tokens and videos
  // may have changed since Setup.
  SetPriceColor();
  SetAds();
  if (controller && upgradePanelParent) {
    // Measured after the panel is shown, so the rectangle is that of the open panel. Its lower
    // edge is y plus height, as y grows downward, and the empty callback is allowed because
    // ScrollTheScroller tests it.
    const engine::Rect at = engine::ScreenLayoutOf(*upgradePanelParent).rect;
    controller->ScrollTheScroller(at.height, at.y + at.height, {});
  }
}

void TalentEvoSpecialSlot::Close() { home_ui::Show(upgradePanelParent, false); }

void TalentEvoSpecialSlot::OnUpgradeButtonClicked() {
  // Only the next entry is ever unlocked, so only its price is ever charged.
  CheckUpgraded();
  if (!isCurrentTargetEvo) return;
  // The count of unlocked entries is also the index of the next one: with 2 unlocked, index 2 is
  // the third entry. The price is read afresh here rather than taken from tokenPrice, which dates
  // from Setup.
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
  // When no video can be watched now, or this is not the next evolution, the tap only refreshes
  // the video display.
  if (!isCurrentTargetEvo || !EvoVideoButton::CanWatch(Timer())) {
    SetAds();
    return;
  }
  engine::Ref<TalentEvoSpecialSlot> self(this);
  // Read before the video starts, so the count is judged by the number that applied at the tap.
  const int required = VideosRequired();
  AdsManager::Instance()->ShowRewardedVideo(kPlacement, [self, required](bool earned) {
    SpecialRewardTimer* videos = Timer();
    if (!earned || !videos) {
      home_ui::Click(kSource);
      return;
    }
    // Counted even when the slot has gone meanwhile: the count carries over to the next target.
    TalentEvoSpecialSlot* slot = self.Get();
    const EvoVideoButton look = slot ? slot->Video() : EvoVideoButton{};
    // Watched stands first in the condition so that it runs even without a slot; testing the slot
    // first would skip the count.
    if (!look.Watched(*videos, required) || !slot) return;
    // The target may have moved on while the video played, so it is checked again before
    // unlocking.
    slot->CheckUpgraded();
    if (slot->isCurrentTargetEvo) slot->Upgraded();
  });
}

// The AllUnlocked test also keeps the lookup from being asked for an index past the last entry.
int TalentEvoSpecialSlot::VideosRequired() const {
  // Once every entry is unlocked nothing more is asked for.
  return Evolutions().AllUnlocked() ? 0 : Evolutions().GetAdWatchTimesRequire(Evolutions().UnlockedCount());
}

void TalentEvoSpecialSlot::SetAdWatchedNotifierText() { Video().SetNotifierText(Timer(), VideosRequired()); }
void TalentEvoSpecialSlot::SetAds() { Video().SetAds(Timer(), VideosRequired()); }
void TalentEvoSpecialSlot::CountDownTextWatchAds() { Video().CountDown(Timer()); }

// Reached from both the token and the video path after each has checked that this is the next
// evolution; it makes no such check itself and must not be called without one.
void TalentEvoSpecialSlot::Upgraded() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayUpgradeEvo();
  home_ui::Show(upgradeNoti, false);
  GlobalConfig::Instance()->beginnerMission.helper.CheckCompleteSpecialEvo(1);
  if (SpecialRewardTimer* timer = Timer()) timer->SetTotalWatchRequired(0);
  // With 2 unlocked this stores 3. It comes before the signal below, so that rows are told of the
  // unlock only after it is stored.
  if (UserData* user = DataManager::Instance()->userData.Get()) user->SetPlayerSpecialEvoIndex(Evolutions().UnlockedCount() + 1);
  Close();
  // Set by hand along with the two panel variants, so the slot shows its unlocked state at once
  // without another Setup.
  isCurrentTargetEvo = false;
  home_ui::Show(upgradePanelNoBtn, true);
  home_ui::Show(upgradePanelHasBtn, false);
  SetIcon(true);
  TopUI::Instance()->UpdateEvoToken(false);
  TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance();
  if (!controller) return;
  // Raised for each unlock, while the line below grows only when the talents are behind.
  controller->InvokeOnSpecialEvoUpgrade(level);
  // Unlocked ahead of the talents: the line climbs to this evolution.
  if (TalentTrack::Stored().first >= level) return;
  // With talents stored at level 7, unlocking level 10 gets here, while a stored level of 10 or
  // more has returned above. Only laid-out rows are told.
  for (TalentEvoScrollerCellView* row : controller->LaidOutRows()) {
    controller->cacheCellView = row;
    row->UpgradeBGForRightEvoColumn(level);
  }
}
