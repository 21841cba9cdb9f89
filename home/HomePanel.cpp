/*
 * Sets up the home scene in two steps. Creation starts the music, decides whether the challenge
 * panel shows and connects the buttons; the first frame activates the scene, warms up the talent
 * screen and opens a requested popup. Singletons of other screens are mostly tested before use, so
 * the hub also runs without them.
 */
#include "home/HomePanel.h"

#include "data/DataManager.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "events/EventPopups.h"
#include "framework/UIHelper.h"
#include "home/BattlePanel.h"
#include "home/BottomUI.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/LoadingPanel.h"
#include "services/MusicPlayer.h"

ENGINE_REGISTER_COMPONENT(HomePanel)

void HomePanel::OnCreated() {
  Tesk_PersistentSingleton<HomePanel>::OnCreated();
  // A second copy stops here, so the music and button handlers are set up by the registered
  // instance alone.
  if (_instance.Get() != this) return;
  if (MusicPlayer::HasInstance()) {
    MusicPlayer::Instance()->SetupAudioMusic(MUSIC_TYPE::HOME);
    MusicPlayer::Instance()->SmoothPlay(0.5f);
  }
  LevelsConfig* levels = LevelsConfig::Instance();
  UserData* user = DataManager::Instance()->userData.Get();
  const bool firstStageDone = !levels->stages.empty() && levels->stages[0].ClearedLevelInStage() == IStage::MaxLevelInStage;
  // Show runs for a false answer too, which hides a panel left active in the scene. A missing user
  // counts as an unfinished tutorial.
  home_ui::Show(unlockChallengePanel, firstStageDone && engine::PlayerPrefs::GetInt(IsUnlockedChallengeKey, 0) == 0 &&
                                          user && user->IsCompleteTutor1());

  if (engine::Button* b = btnCloseChallengeTab.Get()) b->onClick.Connect(this, [this] { CloseChallengePanel(); });
  if (engine::Button* b = btnGotoChallengeTab.Get())
    b->onClick.Connect(this, [this] {
      CloseChallengePanel();
      if (BottomUI::HasInstance()) BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Challenge);
    });
  if (engine::Button* b = BtnEventLuckyDice.Get())
    b->onClick.Connect(this, [] {
      if (!engine::SceneManager::SceneExists("EventDice")) {
        engine::Log::Warning("HomePanel: the dice-board scene \"EventDice\" is not in the content");
        return;
      }
      LoadingPanel::Instance()->GotoScene("EventDice", {});
    });
}

void HomePanel::CloseChallengePanel() {
  home_ui::Click();
  home_ui::Show(unlockChallengePanel, false);
  // Both buttons of the panel come through here, so either choice ends the offer for later visits.
  engine::PlayerPrefs::SetInt(IsUnlockedChallengeKey, 1);
}

void HomePanel::OnFirstFrame() {
  if (LoadingPanel::HasInstance()) LoadingPanel::Instance()->ActiveScene();
  if (engine::GameObject* talent = talentPanel.Get()) {
    talent->SetActive(true);
    HomeLinks::talentWarmUp(*talent);
  }
  if (!previewPopup.empty()) {
    // The battle tab's mission popups open with the set-up their buttons give them.
    if (!EventPopups::Open(previewPopup)) UIHelper::ShowPopUp(previewPopup);
    // The name is static and outlives the scene, so it is cleared to keep the popup from opening
    // on every return home.
    previewPopup.clear();
  }
}

void HomePanel::OnPlayButtonClicked() {
  if (BattlePanel::HasInstance()) BattlePanel::Instance()->OnPlayButtonClicked();
}
