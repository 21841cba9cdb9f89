/*
 * Opens the wheel popup on a tap and keeps a dot in step with SpinWaiting, which is asked on
 * activation and about once a second after that.
 */
#include "home/offers/DailyWheelButton.h"

#include "data/DataManager.h"
#include "data/UserData.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeUi.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Clock.h"

ENGINE_REGISTER_COMPONENT(DailyWheelButton)

bool DailyWheelButton::SpinWaiting() {
  const UserData& user = *DataManager::Instance()->userData;
  // A new day counts even at zero spins, because DailyWheelPopup grants the free spin only when it
  // is set up: 0 left and yesterday's date still light the dot.
  return user.TurnSpinRemain() > 0 || engine::Clock::Now().ToDayText() != user.MyDateTime();
}

void DailyWheelButton::OnCreated() {
  if (button)
    button->onClick.Connect(this, [] {
      home_ui::Click("home_wheel");
      UIHelper::ShowPopUp(POPUP_NAME::DailyWheel);
    });
}

void DailyWheelButton::OnActivated() { Refresh(); }

// Counts unscaled time, so the dot keeps up even while the game is paused at time scale 0.
void DailyWheelButton::Tick() {
  // The day can turn and spins can be used while the tab shows; once a second is plenty.
  sinceRefresh_ += engine::Time::unscaledDeltaTime();
  if (sinceRefresh_ >= 1) Refresh();
}

void DailyWheelButton::Refresh() {
  // Cleared here rather than in Tick, so a refresh on activation starts a full second too.
  sinceRefresh_ = 0;
  home_ui::Show(badge, SpinWaiting());
}
