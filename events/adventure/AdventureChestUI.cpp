/*
 * Shows one goal of one level and handles its claim and its replay. SetUp stores the goal, its
 * place and its payout, then picks the claimed, claimable or locked look; the click handlers later
 * work from those stored values. A claim checks the stage's record again, marks the goal, pays it,
 * and has the popup and the home screen renew their badges.
 */
#include "events/adventure/AdventureChestUI.h"

#include <charconv>

#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "events/adventure/AdventureChestPopup.h"
#include "events/rewards/RewardGrants.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(AdventureChestUI)

namespace {

constexpr int kClaimed = 2;

// The shortest text that reads back as the same float ("480", "3.5").
std::string FloatText(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

void AdventureChestUI::OnCreated() {
  if (engine::Button* b = buttonClaim.Get()) b->onClick.Connect(this, [this] { OnClickClaimBtn(); });
  if (engine::Button* b = buttonStart.Get()) b->onClick.Connect(this, [this] { OnClickStartBtn(); });
}

// Null for a stage outside the list; SetUp then shows the locked look and a claim does nothing.
IStage* AdventureChestUI::Stage() const {
  std::vector<IStage>& stages = LevelsConfig::Instance()->stages;
  return _stage >= 0 && _stage < static_cast<int>(stages.size()) ? &stages[_stage] : nullptr;
}

int AdventureChestUI::EarningOf(Adventure::TYPE_ADVENTURE kind) {
  const EarnCash& earn = RemoteConfig::Instance()->CashFlow.Earn;
  switch (kind) {
    case Adventure::TYPE_ADVENTURE::SURVIVAL: return earn.adventure_5minutes;
    case Adventure::TYPE_ADVENTURE::CLEAR_LEVEL: return earn.adventure_clear_level;
    case Adventure::TYPE_ADVENTURE::SURVIVALMASTER: return earn.adventure_3minutes;
  }
  // Reached only by a kind without a case above, which then earns 0.
  return 0;
}

void AdventureChestUI::SetUp(const Adventure& adventure, int id, int stage, int level) {
  _adventure = adventure;
  _id = id;
  _stage = stage;
  _level = level;
  IStage* s = Stage();
  // -1 marks a stage that isn't in the list.
  timeClear = s ? s->GetTimePlayLevel(level) : -1;
  const bool clearGoal = adventure.typeAdventure == Adventure::TYPE_ADVENTURE::CLEAR_LEVEL;
  home_ui::Show(survivalTxtObj, !clearGoal);
  home_ui::Show(clearLevelTxtObj, clearGoal);
  // Kept in the field so that a claim pays the very amount written on the card.
  cashEarning = EarningOf(adventure.typeAdventure);
  const bool gold = adventure.typeCurrency == Adventure::TYPE_CURRENCY::GOLD;
  home_ui::Show(goldObj, gold);
  home_ui::Show(gemObj, !gold);
  home_ui::SetText(txtCurrencyValue, std::to_string(cashEarning));
  home_ui::SetText(txtTimeSurvival, FloatText(adventure.timeClear));
  // Claimed is asked first, so a paid goal never shows its claim button again, whatever
  // IsAdventureOpened answers for it.
  if (s && s->IsAdventureClaimed(adventure.typeAdventure, level)) SetClaimedUI();
  else if (s && s->IsAdventureOpened(adventure.typeAdventure, level)) SetUnLockUI();
  else SetLockUI();
}

void AdventureChestUI::SetClaimedUI() {
  home_ui::Show(buttonClaim, false);
  home_ui::Show(buttonStart, false);
}

void AdventureChestUI::SetUnLockUI() {
  home_ui::Show(buttonClaim, true);
  home_ui::Show(buttonStart, false);
}

void AdventureChestUI::SetLockUI() {
  home_ui::Show(buttonClaim, false);
  home_ui::Show(buttonStart, true);
}

void AdventureChestUI::OnClickStartBtn() {
  home_ui::Click("start_game_adventure");
  UserData* user = DataManager::Instance()->userData.Get();
  // Four energy is too little and the click ends here; with five or more the replay starts.
  if (!user || user->CurrentEnergy() < kEnergyCost) return;
  const std::string scene = LevelsConfig::Instance()->GetLevelSceneNameByAdventure(_stage, _level);
  // The energy is taken in the callback, not at the click. The callback captures nothing and
  // fetches the user data afresh, so it doesn't depend on this card still existing.
  LoadingPanel::Instance()->GotoScene(scene, [] {
    OnGameManager::Instance()->GamePrepare();
    if (UserData* u = DataManager::Instance()->userData.Get()) u->SetCurrentEnergy(u->CurrentEnergy() - kEnergyCost);
  });
}

void AdventureChestUI::OnClickClaimBtn() {
  IStage* s = Stage();
  // Asks the stage again instead of relying on the visible button, as the goal's status may have
  // changed since SetUp.
  if (!s || s->IsAdventureClaimed(_adventure.typeAdventure, _level) || !s->IsAdventureOpened(_adventure.typeAdventure, _level))
    return;
  home_ui::Click("adventure_claim");
  // Marked before the payout, so a repeated click is turned away by the test above.
  s->SetStatusAdventure(_adventure.typeAdventure, _level, kClaimed);
  if (_adventure.typeCurrency == Adventure::TYPE_CURRENCY::GOLD) RewardGrants::AddCoin(cashEarning, "adventure_claim");
  else RewardGrants::AddGem(cashEarning, "adventure_claim");
  SetClaimedUI();
  // The paid goal may have been what lit an arrow's badge, so the badges are worked out again.
  if (AdventureChestPopup* popup = AdventureChestPopup::instance()) popup->CheckNoties();
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiAdventureChest);
}
