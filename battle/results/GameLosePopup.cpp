#include "battle/results/GameLosePopup.h"

#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/results/RunReward.h"
#include "battle/results/RunRetry.h"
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

ENGINE_REGISTER_COMPONENT(GameLosePopup)

namespace {

GAME_MODE Mode() { return GameModeConfigs::Instance()->game_mode; }
UserData* User() { return DataManager::Instance()->userData.Get(); }
void Click() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
}

}  // namespace

void GameLosePopup::Describe(engine::Fields<GameLosePopup>& f) {
  PopupUI::Describe(f);
  f("txtTimeScore", &GameLosePopup::txtTimeScore)("txtEnemiesCount", &GameLosePopup::txtEnemiesCount)(
      "txtLevel", &GameLosePopup::txtLevel)("btnHome", &GameLosePopup::btnHome)("btnRetry", &GameLosePopup::btnRetry)(
      "btnClaimX2", &GameLosePopup::btnClaimX2)("itemOrigin", &GameLosePopup::itemOrigin)(
      "content", &GameLosePopup::content)("expSprite", &GameLosePopup::expSprite)(
      "piggyBoard", &GameLosePopup::piggyBoard)("handAnim", &GameLosePopup::handAnim)(
      "timeAnimItem", &GameLosePopup::timeAnimItem)("delay", &GameLosePopup::delay);
}

void GameLosePopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  isReady = false;
  isClamed = false;
  UserData* user = User();
  const bool tutored = user && user->IsCompleteTutor1();
  if (btnRetry)
    btnRetry->gameObject().SetActive(user && user->CurrentEnergy() >= RunRetry::kEnergy && tutored && RunRetry::Offered());
  if (handAnim) handAnim->SetActive(!tutored);
  OnGameManager* game = OnGameManager::Instance();
  percen_reward = RunReward::LoseProgress(game->currentRoomID, static_cast<int>(game->rooms.size()));
  const int f = LevelsConfig::Instance()->GetFormularForEnemy();
  const EndLevelRewardRemoteConfig r = RunReward::EndLevelReward();
  const int p = Player::HasInstance() && Player::Instance()->playerData ? Player::Instance()->playerData->CoinPerCent : 0;
  reward.totalExp = RunReward::LoseExp(r, f, percen_reward);
  reward.totalCoin = RunReward::LoseCoin(RunReward::EndLevelCoins(), r, f, p, percen_reward);
  reward.SetTiles(itemOrigin.Get(), content ? &content->transform() : nullptr);
  if (btnRetry) btnRetry->onClick.Connect(this, [this] { OnReTryButtonClicked(); });
  if (btnHome) btnHome->onClick.Connect(this, [this] { OnHomeButtonClicked(); });
  if (btnClaimX2) btnClaimX2->onClick.Connect(this, [this] { OnClaimX2ButtonClicked(); });
}

void GameLosePopup::WillShowContent() {
  SetupUI();
  SetupContentReward();
}

void GameLosePopup::SetupUI() {
  if (txtEnemiesCount) txtEnemiesCount->SetText(std::to_string(OnGameManager::Instance()->killedEnemy));
  GamePanel* hud = GamePanel::HasInstance() ? GamePanel::Instance() : nullptr;
  if (txtTimeScore) {
    if (Mode() == GAME_MODE::Challenge)
      txtTimeScore->SetText(NumberExtension::FormatTimer(GamePanel::kChallengeSeconds - (hud ? hud->getTimer() : 0)));
    else if (hud && hud->txtTimer)
      txtTimeScore->SetText(hud->txtTimer->text);
  }
  if (txtLevel) {
    txtLevel->SetText(LevelsConfig::Instance()->GetLevelNameForDisplay());
    txtLevel->gameObject().SetActive(GameModeConfigs::Instance()->isMainMode);
  }
}

void GameLosePopup::SetupContentReward() {
  reward.listUI.clear();
  if (Mode() == GAME_MODE::Daily) return;
  if (ItemPackRewardUI* coin = reward.MakeTile(ItemPackRewardUI::Look::Coin)) coin->SetPlain(reward.totalCoin);
  if (ItemPackRewardUI* exp = reward.MakeTile(ItemPackRewardUI::Look::Exp, expSprite)) exp->SetPlain(reward.totalExp);
  reward.DrawBooks(RunReward::LoseBooks(RunReward::EndLevelReward(), percen_reward));
}

void GameLosePopup::DidShowContent() {
  isReady = true;
  StartRoutine(ResultReward::TileSequence(reward.listUI, delay, timeAnimItem));
  if (AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitial([](bool) {}, "");
  UserData* user = User();
  if (piggyBoard && user && user->PiggyBankProcess() != 1.0f)
    ComponentExtension::ActionWaitForSeconds(*this, kPiggyDelay, [this] {
      if (piggyBoard) piggyBoard->SetActive(true);
    });
}

void GameLosePopup::OnReTryButtonClicked() {
  if (!isReady || left_) return;
  if (!RunRetry::Start()) return;
  // Spent once: a second tap before the scene has changed does nothing.
  left_ = true;
  Click();
  OnClaimComplete(false);
}

void GameLosePopup::OnHomeButtonClicked() {
  if (left_) return;
  left_ = true;
  Click();
  OnClaimComplete(false);
  LoadingPanel::Instance()->GotoScene("Home", [] {
    if (AdsManager::HasInstance()) AdsManager::Instance()->HideBanner();
  });
}

void GameLosePopup::OnClaimX2ButtonClicked() {
  Click();
  if (isClamed || left_ || !AdsManager::HasInstance()) return;
  engine::Ref<GameLosePopup> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kDoublePlacement, [self](bool earned) {
    GameLosePopup* p = self.Get();
    if (!p || !earned || p->isClamed) return;
    p->OnClaimComplete(true);
    p->isClamed = true;
    if (p->btnClaimX2)
      if (auto* img = p->btnClaimX2->GetComponent<engine::Image>()) img->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    p->reward.DoubleTiles(false);
  });
}
