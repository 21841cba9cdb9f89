// The pause of a run: the same three switches as the settings, resume (the close button), a
// page that asks before quitting to "Home", and a retry through the mode's own start and cost.
// Closing shows the HUD's tap layer again; the next tap there resumes the run.
#pragma once

#include "home/settings/SwitchesPopup.h"
#include "platform/ui/Text.h"

class PausePopup : public SwitchesPopup<PausePopup> {
 public:
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::GameObject> mainPanel;
  engine::Ref<engine::GameObject> quitPanel;
  engine::Ref<engine::Button> btnResume;
  engine::Ref<engine::Button> btnQuit;
  engine::Ref<engine::Button> btnRetry;

  static void Describe(engine::Fields<PausePopup>& f);

  void OnCreated() override;
  void OnAnimationCloseFinish() override;
  void OnButtonHomeClicked();
  void OnButtonRetryClicked();
  // Quit or retry has started a scene change (once: a second tap changes nothing).
  bool HasLeft() const { return left_; }

 private:
  bool left_ = false;
};
