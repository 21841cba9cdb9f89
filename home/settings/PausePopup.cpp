/*
 * Runs the pause popup's two pages and its ways out of a run. The home button only turns to the
 * quit page, where the player resumes or confirms. Quit and retry share `left_`, which blocks both
 * once either has started a scene change.
 */
#include "home/settings/PausePopup.h"

#include "battle/hud/GamePanel.h"
#include "battle/results/RunRetry.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(PausePopup)

void PausePopup::Describe(engine::Fields<PausePopup>& f) {
  SwitchesPopup::Describe(f);
  f("txtLevel", &PausePopup::txtLevel)("btnHome", &PausePopup::btnHome)("mainPanel", &PausePopup::mainPanel)(
      "quitPanel", &PausePopup::quitPanel)("btnResume", &PausePopup::btnResume)("btnQuit", &PausePopup::btnQuit)(
      "btnRetry", &PausePopup::btnRetry);
}

void PausePopup::OnCreated() {
  SwitchesPopup::OnCreated();
  if (IsStripped()) return;
  // Captured by value in the handlers below, as this local is gone by the time they run.
  auto page = [this](bool quit) {
    PlainClick();
    if (mainPanel) mainPanel->SetActive(!quit);
    if (quitPanel) quitPanel->SetActive(quit);
  };
  if (btnHome) btnHome->onClick.Connect(this, [page] { page(true); });
  if (btnResume) btnResume->onClick.Connect(this, [page] { page(false); });
  if (btnQuit) btnQuit->onClick.Connect(this, [this] { OnButtonHomeClicked(); });
  if (btnRetry) {
    // A daily run is not retried from here: its turns come from the daily panel.
    btnRetry->gameObject().SetActive(RunRetry::Offered());
    btnRetry->onClick.Connect(this, [this] { OnButtonRetryClicked(); });
  }
  // Sets the pages directly instead of through `page`, which would play the click sound on
  // opening.
  if (mainPanel) mainPanel->SetActive(true);
  if (quitPanel) quitPanel->SetActive(false);
}

void PausePopup::OnAnimationCloseFinish() {
  // The popup may close without a battle HUD present, so the panel is looked up only if it exists.
  if (GamePanel::HasInstance())
    if (engine::GameObject* tap = GamePanel::Instance()->tapPanel.Get()) tap->SetActive(true);
  SwitchesPopup::OnAnimationCloseFinish();
}

void PausePopup::OnButtonHomeClicked() {
  if (left_) return;
  left_ = true;
  PlainClick();
  // The run is paused by a time scale of 0; it is restored first so that the next scene doesn't
  // start frozen.
  engine::Time::SetTimeScale(1);
  LoadingPanel::Instance()->GotoScene("Home", nullptr);
}

void PausePopup::OnButtonRetryClicked() {
  if (left_) return;
  PlainClick();
  // The same start as after a loss: the mode's scene and its energy; without the energy the
  // run stays paused.
  engine::Time::SetTimeScale(1);
  // Time already runs when Start is called, so a refusal has to set the scale back to 0.
  if (!RunRetry::Start()) {
    engine::Time::SetTimeScale(0);
    return;
  }
  // Set only after a successful start, so a refused retry leaves both buttons usable.
  left_ = true;
}
