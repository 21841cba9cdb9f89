#include "battle/results/GameWinPopup.h"

#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/results/ChallengeStates.h"
#include "battle/results/RunReward.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "services/AdsManager.h"
#include "services/ComponentExtension.h"
#include "services/LoadingPanel.h"
#include "services/NumberExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(GameWinPopup)

namespace {

GAME_MODE Mode() { return GameModeConfigs::Instance()->game_mode; }
UserData* User() { return DataManager::Instance()->userData.Get(); }
void Click() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
}

}  // namespace

void GameWinPopup::Describe(engine::Fields<GameWinPopup>& f) {
  PopupUI::Describe(f);
  f("txtTimeScore", &GameWinPopup::txtTimeScore)("txtEnemiesCount", &GameWinPopup::txtEnemiesCount)(
      "txtLevel", &GameWinPopup::txtLevel)("btnHome", &GameWinPopup::btnHome)("btnNextLevel", &GameWinPopup::btnNextLevel)(
      "btnClaimX2", &GameWinPopup::btnClaimX2)("itemOrigin", &GameWinPopup::itemOrigin)("content", &GameWinPopup::content)(
      "expSprite", &GameWinPopup::expSprite)("piggyBoard", &GameWinPopup::piggyBoard)(
      "timeAnimItem", &GameWinPopup::timeAnimItem)("delay", &GameWinPopup::delay);
}

void GameWinPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  isClaim = false;
  rewardDailyModel = GlobalConfig::Instance()->rewardMissionDaily;
  UserData* user = User();
  const bool canGoOn = user && user->CurrentEnergy() >= kNextLevelEnergy && GameModeConfigs::Instance()->isMainMode;
  if (btnNextLevel) btnNextLevel->gameObject().SetActive(canGoOn);
  if (btnHome) btnHome->onClick.Connect(this, [this] { OnHomeButtonClicked(); });
  if (btnNextLevel) btnNextLevel->onClick.Connect(this, [this] { OnNextLevelButtonClicked(); });
  if (btnClaimX2) btnClaimX2->onClick.Connect(this, [this] { OnClaimX2ButtonClicked(); });
  // The won level is recorded by now, so F already names the position after it.
  const int f = LevelsConfig::Instance()->GetFormularForEnemy();
  const EndLevelRewardRemoteConfig r = RunReward::EndLevelReward();
  const int p = Player::HasInstance() && Player::Instance()->playerData ? Player::Instance()->playerData->CoinPerCent : 0;
  reward.totalExp = RunReward::WinExp(r, f);
  reward.totalCoin = RunReward::WinCoin(RunReward::EndLevelCoins(), r, f, p);
  reward.totalCash = 0;
  reward.SetTiles(itemOrigin.Get(), content ? &content->transform() : nullptr);
}

void GameWinPopup::WillShowContent() {
  SetupUI();
  SetupContentReward();
}

void GameWinPopup::SetupUI() {
  if (txtEnemiesCount) txtEnemiesCount->SetText(std::to_string(OnGameManager::Instance()->killedEnemy));
  if (txtTimeScore) {
    if (Mode() == GAME_MODE::Challenge) txtTimeScore->SetText(NumberExtension::FormatTimer(0));
    else if (GamePanel::HasInstance() && GamePanel::Instance()->txtTimer)
      txtTimeScore->SetText(GamePanel::Instance()->txtTimer->text);
  }
  if (txtLevel) {
    txtLevel->SetText(LevelsConfig::Instance()->GetLevelNameForDisplay());
    txtLevel->gameObject().SetActive(GameModeConfigs::Instance()->isMainMode);
  }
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
  if (UserData* user = User()) user->SetTotalIngameEquipmentDropped(user->TotalIngameEquipmentDropped() + std::max(0, r.equipment));
  reward.DrawItems(r.equipment);
  reward.DrawBooks(r.book_design);
}

void GameWinPopup::DailyTiles() {
  const DailyModeReward& d = rewardDailyModel;
  if (d.valueGoldRw != 0) {
    if (ItemPackRewardUI* t = reward.MakeTile(ItemPackRewardUI::Look::Coin)) t->SetPlain(d.valueGoldRw);
    reward.totalCoin = d.valueGoldRw;
  }
  if (d.valueCashRw != 0) {
    if (ItemPackRewardUI* t = reward.MakeTile(ItemPackRewardUI::Look::Cash)) t->SetPlain(d.valueCashRw);
    reward.totalCash = d.valueCashRw;
  }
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

void GameWinPopup::DidShowContent() {
  StartRoutine(ResultReward::TileSequence(reward.listUI, delay, timeAnimItem));
  if (AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitial([](bool) {}, "");
  UserData* user = User();
  if (piggyBoard && user && user->PiggyBankProcess() != 1.0f)
    ComponentExtension::ActionWaitForSeconds(*this, kPiggyDelay, [this] {
      if (piggyBoard) piggyBoard->SetActive(true);
    });
}

void GameWinPopup::OnHomeButtonClicked() {
  // A second tap before the scene has changed would pay the claim twice.
  if (left_) return;
  left_ = true;
  Click();
  OnClaimComplete(false);
  if (Mode() == GAME_MODE::Challenge) {
    const ModelChallengePlay played = GlobalConfig::Instance()->challengePlayed;
    ChallengeStates::Raise(played.stage, played.typeMode, ChallengeStateMode::Completed);
    if (played.typeMode == 0 || played.typeMode == 1)
      ChallengeStates::Raise(played.stage, played.typeMode + 1, ChallengeStateMode::Unlocked);
  }
  LoadingPanel::Instance()->GotoScene("Home", [] {
    if (AdsManager::HasInstance()) AdsManager::Instance()->HideBanner();
  });
}

void GameWinPopup::OnNextLevelButtonClicked() {
  UserData* user = User();
  if (left_ || !user || user->CurrentEnergy() < kNextLevelEnergy) return;
  left_ = true;
  user->SetCurrentEnergy(user->CurrentEnergy() - kNextLevelEnergy);
  Click();
  OnClaimComplete(false);
  LoadingPanel::Instance()->GotoScene(LevelsConfig::Instance()->GetLevelSceneName(),
                                      [] { OnGameManager::Instance()->GamePrepare(); });
}

void GameWinPopup::OnClaimX2ButtonClicked() {
  Click();
  if (isClaim || left_ || !AdsManager::HasInstance()) return;
  engine::Ref<GameWinPopup> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kDoublePlacement, [self](bool earned) {
    GameWinPopup* p = self.Get();
    if (!p || !earned || p->isClaim) return;
    p->OnClaimComplete(true);
    p->isClaim = true;
    if (p->btnClaimX2)
      if (auto* img = p->btnClaimX2->GetComponent<engine::Image>()) img->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    p->reward.DoubleTiles(true);
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, "Daily_12", 1);
  });
}
