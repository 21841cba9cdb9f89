/*
 * Offers to go on or to upgrade, with inHome_ deciding what the buttons do. At home, continue
 * starts the campaign level and upgrade calls the ResultLinks callback; otherwise continue just
 * closes and upgrade loads the home scene. Play costs energy or, with isPlayAds_ set, a watched
 * video, and both routes end in GotoPlay through the load callback.
 */
#include "battle/results/WarningPopup.h"

#include "battle/results/ResultLinks.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "platform/engine/Log.h"
#include "services/AdsManager.h"
#include "services/LoadingPanel.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(WarningPopup)

namespace {
void HideBanner() {
  if (AdsManager::HasInstance()) AdsManager::Instance()->HideBanner();
}
}  // namespace

void WarningPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  // Marked as soon as the popup is created, whatever the player then picks.
  if (IStage* stage = LevelsConfig::Instance()->CurrentStageData()) stage->SetShowedWarningLevel(stage->CurrentLevelInStage(), 1);
  if (btnClose) btnClose->onClick.Connect(this, [this] { Close(); });
  if (btnContinue)
    btnContinue->onClick.Connect(this, [this] {
      if (inHome_) Play();
      else Close();
    });
  if (btnUpgrade)
    btnUpgrade->onClick.Connect(this, [this] {
      if (inHome_) {
        Close();
        ResultLinks::directToUpgrade();
        return;
      }
      GlobalConfig::Instance()->isShowWarning = true;
      LoadingPanel::Instance()->GotoScene("Home", HideBanner);
    });
}

void WarningPopup::SetupBtn(bool inHome, bool isPlayAds) {
  engine::Log::Info(std::string("WarningPopup: inHome ") + (inHome ? "true" : "false") + ", isPlayAds " +
                    (isPlayAds ? "true" : "false"));
  inHome_ = inHome;
  isPlayAds_ = isPlayAds;
}

void WarningPopup::Play() {
  // Stops a second tap from starting another load or video while one is under way.
  if (playing_) return;
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Campaign);
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
  const std::string scene = LevelsConfig::Instance()->GetLevelSceneName();
  if (!isPlayAds_) {
    playing_ = true;
    LoadingPanel::Instance()->GotoScene(scene, [] {
      // Energy is taken in the load callback, not at the tap. The video route has no such step, as
      // the video is its payment.
      if (UserData* user = DataManager::Instance()->userData.Get()) user->SetCurrentEnergy(user->CurrentEnergy() - kPlayEnergy);
      GotoPlay();
    });
    return;
  }
  if (!AdsManager::HasInstance()) return;
  // Set after the ads check, so a tap without an ads manager leaves Play available.
  playing_ = true;
  engine::Ref<WarningPopup> self(this);
  // The scene name is captured by value, so the load can go ahead even if the popup is gone; self
  // is needed only to release playing_.
  AdsManager::Instance()->ShowRewardedVideo(kPlayPlacement, [self, scene](bool watched) {
    // A free run is earned by the video only: without it the warning stays, and Play can be tried again.
    if (!watched) {
      if (WarningPopup* p = self.Get()) p->playing_ = false;
      return;
    }
    LoadingPanel::Instance()->GotoScene(scene, GotoPlay);
  });
}

// Runs as a load callback, when the popup may no longer exist, so it works through singletons
// alone. Counting here means that an unwatched video adds neither a played stage nor quest
// progress.
void WarningPopup::GotoPlay() {
  if (UserData* user = DataManager::Instance()->userData.Get()) user->SetTotalPlayedMainStage(user->TotalPlayedMainStage() + 1);
  OnGameManager::Instance()->GamePrepare();
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, "Daily_01", 1);
}
