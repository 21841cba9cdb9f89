/*
 * Runs a timed choice whose ways out all pass through End. Activation pauses the run, Tick counts
 * down, and a button or the zero leads to End, which destroys the panel; OnDestroyed then resumes
 * the run and reads isRevive to pick revival or game over. The flag ended_ keeps that to one
 * decision, and halted_ holds the countdown while a video is pending.
 */
#include "battle/results/RevivePanel.h"

#include <cmath>

#include "battle/hud/GamePanel.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/Engine.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(RevivePanel)

namespace {
GamePanel* Hud() { return GamePanel::HasInstance() ? GamePanel::Instance() : nullptr; }
}  // namespace

void RevivePanel::OnCreated() {
  open_ = this;
  if (btnAds) btnAds->onClick.Connect(this, [this] { OnWatchClicked(); });
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnCloseClicked(); });
}

void RevivePanel::OnActivated() { OnGameManager::Instance()->GamePause(); }

void RevivePanel::OnFirstFrame() {
  if (GamePanel* hud = Hud()) hud->SetSkillCanvasSorting(false);
}

void RevivePanel::Tick() {
  if (ended_ || halted_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  // Rounding up keeps 5 on screen for the first second: after 0.4 seconds, 4.6 becomes 5. A long
  // frame that overshoots the end is held at 0.
  const int left = std::max(0, static_cast<int>(std::ceil(timeCountdown - elapsed_)));
  if (left != shown_) ChangeText(left);
}

void RevivePanel::ChangeText(int amount) {
  shown_ = amount;
  if (txtCountdown) txtCountdown->SetText(std::to_string(amount));
  if (amount <= 0) End();
}

void RevivePanel::OnWatchClicked() {
  if (ended_ || halted_) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
  // Set before the video is requested, so a callback that comes back at once can still clear it.
  halted_ = true;
  if (!AdsManager::HasInstance()) {
    halted_ = false;
    return;
  }
  engine::Ref<RevivePanel> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kPlacement, [self](bool earned) {
    RevivePanel* p = self.Get();
    // The close button works while the video is pending, so the panel may be gone or ended by now.
    if (!p || p->ended_) return;
    p->halted_ = false;
    if (!earned) return;  // the countdown goes on from where it stood
    p->isRevive = true;
    p->End();
  });
}

void RevivePanel::OnCloseClicked() {
  if (ended_) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
  End();
}

void RevivePanel::End() {
  if (ended_) return;
  // Must be set before Destroy, because OnDestroyed ignores a panel that has not ended.
  ended_ = true;
  engine::Destroy(gameObject());
}

void RevivePanel::OnDestroyed() {
  // Only an offer that ended decides: one torn down with its scene leaves the run alone.
  if (!ended_ || !OnGameManager::HasInstance()) return;
  OnGameManager* game = OnGameManager::Instance();
  game->GameResume();
  if (isRevive) {
    if (GamePanel* hud = Hud()) hud->SetSkillCanvasSorting(true);
    game->GameRevival();
  } else {
    game->GameOver();
  }
}
