/*
 * Settles a lost run on screen: the rooms reached give a share, the share scales experience and
 * coins on creation and later the books, and the tiles show the results. Retry is accepted only
 * after the content has been shown and needs RunRetry to start; Home needs only a successful
 * Leave.
 */
#include "battle/results/GameLosePopup.h"

#include "battle/hud/GamePanel.h"
#include "battle/results/RunReward.h"
#include "battle/results/RunRetry.h"
#include "battle/run/OnGameManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(GameLosePopup)

using result_popup::Mode;
using result_popup::User;

void GameLosePopup::Describe(engine::Fields<GameLosePopup>& f) {
  ResultPopupBase::Describe(f);
  f("btnRetry", &GameLosePopup::btnRetry)("handAnim", &GameLosePopup::handAnim);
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
  // With no user data, tutored is false, so the hand is shown and Retry is hidden.
  if (handAnim) handAnim->SetActive(!tutored);
  OnGameManager* game = OnGameManager::Instance();
  // Must come before the amounts below, and is kept in a field because the books are drawn from it
  // later.
  percen_reward = RunReward::LoseProgress(game->currentRoomID, static_cast<int>(game->rooms.size()));
  const int f = LevelsConfig::Instance()->GetFormularForEnemy();
  const EndLevelRewardRemoteConfig r = RunReward::EndLevelReward();
  const int p = result_popup::CoinPercent();
  reward.totalExp = RunReward::LoseExp(r, f, percen_reward);
  reward.totalCoin = RunReward::LoseCoin(RunReward::EndLevelCoins(), r, f, p, percen_reward);
  ConnectCommon();
  if (btnRetry) btnRetry->onClick.Connect(this, [this] { OnReTryButtonClicked(); });
}

void GameLosePopup::SetupUI() {
  const float played = GamePanel::HasInstance() ? GamePanel::Instance()->getTimer() : 0;
  // Shows the time left, not the time played; without a GamePanel, played is 0 and the full
  // kChallengeSeconds is shown.
  result_popup::ShowFigures(txtEnemiesCount.Get(), txtLevel.Get(), txtTimeScore.Get(),
                            NumberExtension::FormatTimer(GamePanel::kChallengeSeconds - played));
}

void GameLosePopup::SetupContentReward() {
  reward.listUI.clear();
  // The list is cleared first, so a lost daily run ends with no tiles in it.
  if (Mode() == GAME_MODE::Daily) return;
  if (ItemPackRewardUI* coin = reward.MakeTile(ItemPackRewardUI::Look::Coin)) coin->SetPlain(reward.totalCoin);
  if (ItemPackRewardUI* exp = reward.MakeTile(ItemPackRewardUI::Look::Exp, expSprite)) exp->SetPlain(reward.totalExp);
  reward.DrawBooks(RunReward::LoseBooks(RunReward::EndLevelReward(), percen_reward));
}

void GameLosePopup::DidShowContent() {
  isReady = true;
  ResultPopupBase::DidShowContent();
}

void GameLosePopup::OnReTryButtonClicked() {
  if (!isReady || left_) return;
  // A refused start keeps the popup open, with Home still available.
  if (!RunRetry::Start()) return;
  // Spent once: a second tap before the scene has changed does nothing.
  Leave();
}

void GameLosePopup::OnHomeButtonClicked() {
  if (Leave()) result_popup::GoHome();
}

void GameLosePopup::OnClaimX2ButtonClicked() { ClaimTwice(kDoublePlacement, isClamed, false); }
