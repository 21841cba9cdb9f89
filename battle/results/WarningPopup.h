// The difficulty warning the home battle tab opens before a campaign level when the heroine
// looks too weak for it: play anyway (for 5 energy, or after a watched video when the tab was in
// its play-by-video state) or go and upgrade the equipment. Opening it marks the level's warning
// as shown.
#pragma once

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"

class WarningPopup : public PopupUI<WarningPopup> {
 public:
  static constexpr int kPlayEnergy = 5;
  static constexpr const char* kPlayPlacement = "home_play";

  engine::Ref<engine::Button> btnContinue;
  engine::Ref<engine::Button> btnUpgrade;
  engine::Ref<engine::Button> btnClose;

  static void Describe(engine::Fields<WarningPopup>& f) {
    PopupUI::Describe(f);
    f("btnContinue", &WarningPopup::btnContinue)("btnUpgrade", &WarningPopup::btnUpgrade)("btnClose", &WarningPopup::btnClose);
  }

  void OnCreated() override;
  // Called by the opener: whether it is the home battle tab, and whether its play path is the video one.
  void SetupBtn(bool inHome, bool isPlayAds);
  void Play();
  // After the level scene has loaded: the play counter, the run's set-up, the daily quest.
  static void GotoPlay();

  // Play has started a level load (once: a second tap changes nothing).
  bool IsPlaying() const { return playing_; }

 private:
  bool inHome_ = false;
  bool isPlayAds_ = false;
  bool playing_ = false;
};
