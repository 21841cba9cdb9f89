/*
 * Fills in the run's figures, reveals the tiles with an interstitial behind them, and puts the
 * double claim behind a rewarded video. These functions keep no state: the popup passes in its
 * widgets and callbacks, and the singletons are looked up again on each call.
 */
#include "battle/results/ResultPopup.h"

#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "services/AdsManager.h"
#include "services/ComponentExtension.h"
#include "services/LoadingPanel.h"
#include "services/SoundManager.h"

namespace result_popup {

GAME_MODE Mode() { return GameModeConfigs::Instance()->game_mode; }
UserData* User() { return DataManager::Instance()->userData.Get(); }
void Click() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
}

int CoinPercent() {
  return Player::HasInstance() && Player::Instance()->playerData ? Player::Instance()->playerData->CoinPerCent : 0;
}

void ShowFigures(engine::Text* kills, engine::Text* level, engine::Text* time, const std::string& challengeTime) {
  if (kills) kills->SetText(std::to_string(OnGameManager::Instance()->killedEnemy));
  if (time) {
    // The clock is copied as text from the HUD, so both show the same string; without a HUD timer
    // the label keeps what it had.
    if (Mode() == GAME_MODE::Challenge) time->SetText(challengeTime);
    else if (GamePanel::HasInstance() && GamePanel::Instance()->txtTimer) time->SetText(GamePanel::Instance()->txtTimer->text);
  }
  if (level) {
    level->SetText(LevelsConfig::Instance()->GetLevelNameForDisplay());
    level->gameObject().SetActive(GameModeConfigs::Instance()->isMainMode);
  }
}

void RevealContent(engine::Component& popup, const ResultReward& reward, float delay, float timeAnimItem,
                   engine::GameObject* piggyBoard) {
  popup.StartRoutine(ResultReward::TileSequence(reward.listUI, delay, timeAnimItem));
  if (AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitial([](bool) {}, "");
  UserData* user = User();
  if (!piggyBoard || !user || user->PiggyBankProcess() == 1.0f) return;
  // The board is looked up again after the wait, since it may be destroyed within that second.
  engine::Ref<engine::GameObject> board(piggyBoard);
  ComponentExtension::ActionWaitForSeconds(popup, kPiggyDelay, [board] {
    if (engine::GameObject* b = board.Get()) b->SetActive(true);
  });
}

void GoHome() {
  LoadingPanel::Instance()->GotoScene("Home", [] {
    if (AdsManager::HasInstance()) AdsManager::Instance()->HideBanner();
  });
}

void DoubleClaim(engine::Component& popup, const char* placement, std::function<bool()> canPay, std::function<void()> pay) {
  Click();
  // Asked here and again when the video ends, because the popup may have been left or the claim
  // paid in between.
  if (!canPay() || !AdsManager::HasInstance()) return;
  engine::Ref<engine::Component> self(&popup);
  AdsManager::Instance()->ShowRewardedVideo(placement, [self, canPay, pay](bool earned) {
    // The order matters: ClaimTwice builds canPay and pay around a raw popup pointer, so self must
    // be tested before either one runs.
    if (!self.Get() || !earned || !canPay()) return;
    pay();
  });
}

// Only the colour changes. The button still takes taps, and canPay is what turns them away.
void GreyOut(engine::Button* button) {
  if (!button) return;
  if (auto* img = button->GetComponent<engine::Image>()) img->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
}

}  // namespace result_popup
