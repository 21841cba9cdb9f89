/*
 * Shows one threshold's reward and lets the player claim it. Setup derives the state from the
 * stored claim and the points total, and a click acts only on a claimable reward.
 */
#include "events/missions/ThresholdPointRewardElement.h"

#include "events/missions/BeginnerMissionAsset.h"
#include "events/missions/BeginnerMissionPopup.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(ThresholdPointRewardElement)

void ThresholdPointRewardElement::OnCreated() {
  if (engine::Button* b = btn.Get()) b->onClick.Connect(this, [this] { OnBtnClicked(); });
}

void ThresholdPointRewardElement::Setup(int thresholdPoint) {
  using State = BeginnerMissionData::State;
  point = thresholdPoint;
  home_ui::SetText(pointText, std::to_string(point));
  bool openShown = false;
  bool closeShown = false;
  if (BeginnerMissionAsset::IsThresholdPointClaimed(point)) {
    state = State::Claimed;
    // A claimable reward sets neither flag, so both the open and closed looks are hidden and the
    // glow marks it. A total equal to the threshold already counts as reached.
    openShown = true;
  } else if (BeginnerMissionAsset::GetCurrentPoint() < point) {
    state = State::Incomplete;
    closeShown = true;
  } else {
    state = State::Completed;
  }
  if (!isEquipment) {
    home_ui::Show(open, openShown);
    home_ui::Show(close, closeShown);
  }
  home_ui::Show(check, state == State::Claimed);
  home_ui::Show(glowForRewarding, state == State::Completed);
}

void ThresholdPointRewardElement::OnBtnClicked() {
  if (state != BeginnerMissionData::State::Completed) return;
  BeginnerMissionPopup::Missions().ClaimThresholdPoint(point);
  // The redraw reads the stored state again, so a reward that could not be granted stays
  // claimable.
  if (BeginnerMissionPopup* popup = BeginnerMissionPopup::instance()) popup->SetupThresholdPoint();
}
