/*
 * A button tap flips `active`, and PanelActive turns that into a shown panel at time scale 0 or a
 * hidden one with the earlier scale restored. `paused_` tells whether this object holds the pause.
 */
#include "home/admin/AdminMode.h"

#include <cstdio>

#include "home/HomeUi.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(AdminMode)

void AdminMode::OnFirstFrame() {
  home_ui::Show(panel, false);
  if (engine::Button* b = adminBtn.Get()) b->onClick.Connect(this, [this] { OnAdminBtnClick(); });
}

void AdminMode::OnDestroyed() {
  // Leaving the scene with the panel up must not leave the next scene frozen.
  if (paused_ && engine::Engine::HasCurrent()) engine::Time::SetTimeScale(resumeScale_);
  paused_ = false;
  Tesk_Singleton::OnDestroyed();
}

void AdminMode::OnAdminBtnClick() {
  active = !active;
  PanelActive(active);
}

void AdminMode::PanelActive(bool set) {
  home_ui::Show(panel, set);
  if (set) {
    // Without this check a repeated PanelActive(true) would save the panel's own 0. Opened at 1.5,
    // opened again and closed, the game gets 1.5 back.
    if (!paused_) {
      resumeScale_ = engine::Time::timeScale();
      paused_ = true;
    }
    engine::Time::SetTimeScale(0);
    char line[96];
    std::snprintf(line, sizeof line, "Game paused\nTime scale on close: %.2f", resumeScale_);
    home_ui::SetText(txtInfo, line);
  } else if (paused_) {
    engine::Time::SetTimeScale(resumeScale_);
    paused_ = false;
  }
}
