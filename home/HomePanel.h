// The root of the home scene: starts the home music, hides the loading screen once the hub is up,
// warms up the talent screen, offers the one-time "challenge unlocked" panel and the way into the
// dice-board event.
#pragma once

#include <string>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class HomePanel : public Tesk_PersistentSingleton<HomePanel> {
 public:
  static constexpr const char* IsUnlockedChallengeKey = "Is Unlocked Challenge";

  engine::Ref<engine::GameObject> unlockChallengePanel;
  engine::Ref<engine::Button> btnGotoChallengeTab;
  engine::Ref<engine::Button> btnCloseChallengeTab;
  engine::Ref<engine::Button> BtnEventLuckyDice;
  engine::Ref<engine::GameObject> talentPanel;
  engine::Ref<engine::GameObject> dailyEventPanel;

  // A popup to open once the hub is up (previews and reference images).
  inline static std::string previewPopup;

  void OnCreated() override;
  void OnFirstFrame() override;

  // Every run goes through the battle tab's energy or video path; this entry is kept for
  // content that binds it and leads there too.
  void OnPlayButtonClicked();

  static void Describe(engine::Fields<HomePanel>& f) {
    f("unlockChallengePanel", &HomePanel::unlockChallengePanel)("btnGotoChallengeTab", &HomePanel::btnGotoChallengeTab)(
        "btnCloseChallengeTab", &HomePanel::btnCloseChallengeTab)("BtnEventLuckyDice", &HomePanel::BtnEventLuckyDice)(
        "talentPanel", &HomePanel::talentPanel)("dailyEventPanel", &HomePanel::dailyEventPanel);
  }

 private:
  void CloseChallengePanel();
};
