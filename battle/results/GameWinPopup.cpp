/*
 * Computes and shows a won run's reward, then sends the player on. OnCreated sets the experience
 * and coin totals from config, and SetupContentReward turns them into tiles; in daily mode the
 * tiles come from the mission's own amounts instead. Home also records challenge progress, while
 * Next Level spends energy and loads a level scene.
 */
#include "battle/results/GameWinPopup.h"

#include "battle/results/ChallengeStates.h"
#include "battle/results/RunReward.h"
#include "battle/run/OnGameManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "services/LoadingPanel.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(GameWinPopup)

using result_popup::Mode;
using result_popup::User;

void GameWinPopup::Describe(engine::Fields<GameWinPopup>& f) {
  ResultPopupBase::Describe(f);
  f("btnNextLevel", &GameWinPopup::btnNextLevel);
}

void GameWinPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  isClaim = false;
  // Copied into the popup, so a later change in the config does not alter this daily reward.
  rewardDailyModel = GlobalConfig::Instance()->rewardMissionDaily;
  UserData* user = User();
  const bool canGoOn = user && user->CurrentEnergy() >= kNextLevelEnergy && GameModeConfigs::Instance()->isMainMode;
  if (btnNextLevel) btnNextLevel->gameObject().SetActive(canGoOn);
  ConnectCommon();
  if (btnNextLevel) btnNextLevel->onClick.Connect(this, [this] { OnNextLevelButtonClicked(); });
  // The won level is recorded by now, so F already names the position after it.
  const int f = LevelsConfig::Instance()->GetFormularForEnemy();
  const EndLevelRewardRemoteConfig r = RunReward::EndLevelReward();
  const int p = result_popup::CoinPercent();
  reward.totalExp = RunReward::WinExp(r, f);
  reward.totalCoin = RunReward::WinCoin(RunReward::EndLevelCoins(), r, f, p);
  reward.totalCash = 0;
}

void GameWinPopup::SetupUI() {
  // A win is shown with a zero timer, where the lose popup works out the time left.
  result_popup::ShowFigures(txtEnemiesCount.Get(), txtLevel.Get(), txtTimeScore.Get(), NumberExtension::FormatTimer(0));
}

void GameWinPopup::SetupContentReward() {
  reward.listUI.clear();
  if (Mode() == GAME_MODE::Daily) {
    DailyTiles();
    return;
  }
  if (ItemPackRewardUI* coin = reward.MakeTile(ItemPackRewardUI::Look::Coin)) coin->SetPlain(reward.totalCoin);
  if (ItemPackRewardUI* exp = reward.MakeTile(ItemPackRewardUI::Look::Exp, expSprite)) exp->SetCounted(reward.totalExp);
  const EndLevelRewardRemoteConfig r = RunReward::EndLevelReward();
  // The clamp stops a negative config value from lowering the counter: 3 adds 3, -1 adds 0.
  if (UserData* user = User()) user->SetTotalIngameEquipmentDropped(user->TotalIngameEquipmentDropped() + std::max(0, r.equipment));
  reward.DrawItems(r.equipment);
  reward.DrawBooks(r.book_design);
}

void GameWinPopup::DailyTiles() {
  const DailyModeReward& d = rewardDailyModel;
  if (d.valueGoldRw != 0) {
    if (ItemPackRewardUI* t = reward.MakeTile(ItemPackRewardUI::Look::Coin)) t->SetPlain(d.valueGoldRw);
    // Set even when no tile could be made, so the total does not depend on the display.
    reward.totalCoin = d.valueGoldRw;
  }
  if (d.valueCashRw != 0) {
    if (ItemPackRewardUI* t = reward.MakeTile(ItemPackRewardUI::Look::Cash)) t->SetPlain(d.valueCashRw);
    reward.totalCash = d.valueCashRw;
  }
  // Three consecutive book kinds each get the full value: first 3 with value 2 adds 2 to arr1[3],
  // arr1[4] and arr1[5].
  auto fixedBooks = [this](int first, int value) {
    if (value == 0) return;
    for (int k = first; k < first + 3; ++k) {
      if (ItemPackRewardUI* t = reward.MakeTile(ItemPackRewardUI::Look::Book, ResultReward::BookSprite(k)))
        t->SetCountedAlways(value);
      reward.arr1[static_cast<size_t>(k)] += value;
    }
  };
  fixedBooks(0, d.valueBookAtk);
  fixedBooks(3, d.valueBookHp);
  if (d.valueBookRandom != 0) reward.DrawBooks(d.valueBookRandom);
}

void GameWinPopup::OnHomeButtonClicked() {
  // When Leave refuses, neither the challenge states nor the scene change.
  if (!Leave()) return;
  if (Mode() == GAME_MODE::Challenge) {
    const ModelChallengePlay played = GlobalConfig::Instance()->challengePlayed;
    ChallengeStates::Raise(played.stage, played.typeMode, ChallengeStateMode::Completed);
    // Winning difficulty 0 unlocks 1, and winning 1 unlocks 2; other values unlock nothing. Raise
    // leaves a next difficulty that is already completed as it is.
    if (played.typeMode == 0 || played.typeMode == 1)
      ChallengeStates::Raise(played.stage, played.typeMode + 1, ChallengeStateMode::Unlocked);
  }
  result_popup::GoHome();
}

void GameWinPopup::OnNextLevelButtonClicked() {
  UserData* user = User();
  // Energy is checked again at the tap, because the button was shown from the balance at creation.
  if (left_ || !user || user->CurrentEnergy() < kNextLevelEnergy) return;
  user->SetCurrentEnergy(user->CurrentEnergy() - kNextLevelEnergy);
  Leave();
  LoadingPanel::Instance()->GotoScene(LevelsConfig::Instance()->GetLevelSceneName(),
                                      [] { OnGameManager::Instance()->GamePrepare(); });
}

void GameWinPopup::OnClaimX2ButtonClicked() {
  ClaimTwice(kDoublePlacement, isClaim, true, [] { GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, "Daily_12", 1); });
}
