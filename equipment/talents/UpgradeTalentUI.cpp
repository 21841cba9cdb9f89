/*
 * Shows one talent slot's gain and price and carries out its upgrade. SetUp stores the slot and
 * picks the look, Show refreshes prices and videos and registers the panel with the scroller
 * controller, and the gold and video buttons both end in UpgradeEvo. Payment and videos answer
 * through callbacks, so the player's place is checked at the click and again before anything is
 * granted. UpgradeEvo writes the new place and stats first, then tells the controller, the
 * analytics and the badge check.
 */
#include "equipment/talents/UpgradeTalentUI.h"

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "equipment/talents/EvoVideoButton.h"
#include "equipment/talents/TalentEvoScrollerController.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/shop/ShopLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/AnalyticHelperCore.h"
#include "services/LOG_ONGAME.h"
#include "services/NumberExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(UpgradeTalentUI)

namespace {

constexpr engine::Color kAffordable = engine::Color::White();
constexpr engine::Color kShort{1, 0, 0, 1};
constexpr int kShortCoin = 0;

void SetBoth(const engine::Ref<engine::Text>& a, const engine::Ref<engine::Text>& b, const std::string& text) {
  home_ui::SetText(a, text);
  home_ui::SetText(b, text);
}

}  // namespace

// Null when there is no FreeAdsTimer; looked up on every use instead of being kept.
SpecialRewardTimer* UpgradeTalentUI::Timer() {
  return FreeAdsTimer::HasInstance() ? FreeAdsTimer::Instance()->evo_normal.Get() : nullptr;
}

void UpgradeTalentUI::OnCreated() {
  if (engine::Button* b = btnUpgradeByGold.Get()) b->onClick.Connect(this, [this] { OnUpgradeByGoldClick(); });
  if (engine::Button* b = btnUpgradeByADS.Get()) b->onClick.Connect(this, [this] { OnUpgradeByAdsClicked(); });
  if (SpecialRewardTimer* timer = Timer()) {
    // The timer's list keeps this callback and may outlive the panel, so it holds a Ref and does
    // nothing once the panel has gone.
    engine::Ref<UpgradeTalentUI> self(this);
    timer->OnTimeCountDown.push_back([self] {
      if (UpgradeTalentUI* panel = self.Get()) panel->CountTimerAds();
    });
  }
}

// The order matters: CanUpgrade and CheckCoin read the ability and identity stored here, and
// SetVisualInfo reads the abilityType chosen below.
void UpgradeTalentUI::SetUp(const AbilitiesPlayerModel& ability, TalentSlot identity, int videosRequired) {
  _abilities = ability;
  _talentIdentity = identity;
  totalWatchAdRequire = videosRequired;
  const bool canUpgrade = CanUpgrade();
  home_ui::Show(bgPopupForUpgrade, canUpgrade);
  home_ui::Show(bgPopupNoUpgrade, !canUpgrade);
  CheckCoin();
  const auto [level, rank] = identity;
  // Rank 1 of levels 5, 10, 15 and so on is titled as a power-up before the single gains are
  // considered.
  if (rank == 1 && level % 5 == 0) {
    abilityType = AbilityType::PowerUp;
    SetBoth(txtInfoAbility, txtInfoAbility2, "POWER UP");
  } else if (ability.Atk > 0) {
    abilityType = AbilityType::Atk;
    SetBoth(txtInfoAbility, txtInfoAbility2, "Strength");
  } else {
    abilityType = AbilityType::Hp;
    SetBoth(txtInfoAbility, txtInfoAbility2, "Stamina");
  }
  SetVisualInfo();
}

// A player level that is too low replaces the gain text, whatever the kind of ability.
void UpgradeTalentUI::SetVisualInfo() {
  std::string text;
  if (!TalentTrack::LevelReached(_talentIdentity.first)) {
    text = "You need to reach the required level";
  } else if (abilityType == AbilityType::Atk) {
    text = "ATK+" + std::to_string(_abilities.Atk);
  } else if (abilityType == AbilityType::Hp) {
    text = "HP+" + std::to_string(_abilities.HP);
  } else {
    text = "ATK+" + std::to_string(_abilities.Atk) + ", HP+" + std::to_string(_abilities.HP);
  }
  SetBoth(txtInfo, txtInfo2, text);
}

bool UpgradeTalentUI::CanUpgrade() const {
  return TalentTrack::IsNext(_talentIdentity, TalentTrack::Stored(), TalentTrack::RowCount()) &&
         TalentTrack::LevelReached(_talentIdentity.first);
}

// Does not ask whether the slot is next in order; TalentSlotUI adds that test for its badge.
bool UpgradeTalentUI::IsCheckNotiUpgrade() const {
  return TalentTrack::LevelReached(_talentIdentity.first) && DataManager::Instance()->Coin.GetValue() >= _abilities.Gold;
}

void UpgradeTalentUI::CheckCoin() {
  home_ui::SetText(txtGoldValue, NumberExtension::FormatNumber(_abilities.Gold));
  home_ui::SetColor(txtGoldValue, DataManager::Instance()->Coin.GetValue() >= _abilities.Gold ? kAffordable : kShort);
}

void UpgradeTalentUI::Show() {
  // The coins may have changed since SetUp, so the price colour is worked out again at each
  // opening.
  CheckCoin();
  gameObject().SetActive(true);
  CountTimerAds();
  TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance();
  if (controller) {
    engine::Ref<UpgradeTalentUI> self(this);
    // The controller receives the way to close this panel, which lets a tap elsewhere on the list
    // close it.
    controller->HoldUpgradePanel(*this, [self] {
      if (UpgradeTalentUI* panel = self.Get()) panel->Close();
    });
    // Passes the panel's height and its y + height: a panel at y 300 with height 200 gives 200 and
    // 500.
    const engine::Rect at = engine::ScreenLayoutOf(gameObject()).rect;
    controller->ScrollTheScroller(at.height, at.y + at.height, {});
  }
  SetAds();
}

void UpgradeTalentUI::Close() { gameObject().SetActive(false); }

void UpgradeTalentUI::OnUpgradeByGoldClick() {
  // The panel's look may be older than the player's place: only the next slot is ever charged.
  if (!CanUpgrade()) {
    // Refreshes the panel from its own fields, so a stale look with buttons gives way to the
    // current one and nothing is charged.
    SetUp(_abilities, _talentIdentity, totalWatchAdRequire);
    return;
  }
  CCurrency& coin = DataManager::Instance()->Coin;
  if (coin.GetValue() >= _abilities.Gold) {
    engine::Ref<UpgradeTalentUI> self(this);
    // The price is passed as a negative amount, and the upgrade waits for the answer: if the coins
    // were not spent, the slot stays as it is.
    TopUI::Instance()->AddCoin(-_abilities.Gold, kSource, [self](bool spent) {
      if (UpgradeTalentUI* panel = self.Get(); panel && spent) panel->UpgradeEvo();
    });
    return;
  }
  home_ui::Click(LOG_ONGAME::talent_upgrade_coin_failed);
  // Only the missing part is passed on: a price of 500 with 320 coins gives 180.
  ShopLinks::shortfall(kShortCoin, _abilities.Gold - coin.GetValue());
}

void UpgradeTalentUI::OnUpgradeByAdsClicked() {
  // Tested at the click because the cool-down or the player's place may have changed since the
  // buttons were drawn; a refusal only redraws the video part.
  if (!CanUpgrade() || !EvoVideoButton::CanWatch(Timer())) {
    SetAds();
    return;
  }
  engine::Ref<UpgradeTalentUI> self(this);
  // Copied now, because the panel may no longer exist when the video ends.
  const int required = totalWatchAdRequire;
  AdsManager::Instance()->ShowRewardedVideo(kPlacement, [self, required](bool earned) {
    SpecialRewardTimer* videos = Timer();
    if (!earned || !videos) return;
    // Counted even when the panel has gone meanwhile: the count belongs to the track.
    UpgradeTalentUI* panel = self.Get();
    const EvoVideoButton look = panel ? panel->Video() : EvoVideoButton{};
    // Watched stands before the panel test on purpose: the other way round, && would skip the
    // count whenever the panel has gone.
    if (look.Watched(*videos, required) && panel) panel->UpgradeEvo();
  });
}

void UpgradeTalentUI::SetAdWatchedNotifierText() { Video().SetNotifierText(Timer(), totalWatchAdRequire); }
void UpgradeTalentUI::SetAds() { Video().SetAds(Timer(), totalWatchAdRequire); }
void UpgradeTalentUI::CountTimerAds() { Video().CountDown(Timer()); }

void UpgradeTalentUI::UpgradeEvo() {
  // Callbacks can arrive after the place has moved on. Once SetPlayerTalent has run, this slot is
  // no longer next, so a second call cannot add the same gains twice.
  if (!CanUpgrade()) return;
  GlobalConfig::Instance()->beginnerMission.helper.CheckCompleteNormalEvo(1);
  if (SpecialRewardTimer* timer = Timer()) timer->SetTotalWatchRequired(0);
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayUpgradeEvo();
  if (UserData* user = DataManager::Instance()->userData.Get()) {
    // Stored before the controller is told, so that whatever is redrawn in answer can read the new
    // place.
    user->SetPlayerTalent(_talentIdentity);
    user->AddBaseATK(_abilities.Atk);
    user->AddBaseHP(_abilities.HP);
  }
  TopUI::Instance()->UpdateCoin();
  Close();
  // A copy of the pair, so the values passed on do not depend on later changes to the panel's
  // identity.
  const auto [level, rank] = _talentIdentity;
  if (TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance())
    controller->InvokeOnUpgradeEvoTalent(level, rank);
  AnalyticHelperCore::LogEvent(LOG_ONGAME::Talent_Upgrade, "Where", LevelsConfig::Instance()->currentSceneName);
  HomeLinks::checkNotiUpEvo();
}
