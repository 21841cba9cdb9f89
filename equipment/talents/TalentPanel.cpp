/*
 * Links the talent list to the scroller controller and keeps one panel reachable through a static
 * reference. Creation hooks a pointer-up listener, each activation has the controller set up its
 * data, and a tap is passed on to the controller, which closes the upgrade panel. Being seen is a
 * matter of the canvas group, apart from the active state, so an active panel can be hidden and
 * still exist for the layout.
 */
#include "equipment/talents/TalentPanel.h"

#include "equipment/talents/TalentEvoScrollerController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "services/EventTriggerAdapter.h"

ENGINE_REGISTER_COMPONENT(TalentPanel)

void TalentPanel::Describe(engine::Fields<TalentPanel>& f) {
  f("scrollerEventTrigger", &TalentPanel::scrollerEventTrigger)("scrollerParent", &TalentPanel::scrollerParent)(
      "activeProgressBar", &TalentPanel::activeProgressBar)("deactiveProgressBar", &TalentPanel::deactiveProgressBar)(
      "objSymbolATKIconClose", &TalentPanel::objSymbolATKIconClose)("objSymbolHPIconClose", &TalentPanel::objSymbolHPIconClose)(
      "threshholdEvoIconClose", &TalentPanel::threshholdEvoIconClose)("objSymbolATKIconOpen", &TalentPanel::objSymbolATKIconOpen)(
      "objSymbolHPIconOpen", &TalentPanel::objSymbolHPIconOpen)("threshholdEvoIconOpen", &TalentPanel::threshholdEvoIconOpen)(
      "talentLevelBGActive", &TalentPanel::talentLevelBGActive)("talentLevelBGDeactive", &TalentPanel::talentLevelBGDeactive)(
      "progressBarActiveColor", &TalentPanel::progressBarActiveColor)("progressBarDeactiveColor", &TalentPanel::progressBarDeactiveColor)(
      "atkIconOpenColor", &TalentPanel::atkIconOpenColor)("hpIconOpenColor", &TalentPanel::hpIconOpenColor)(
      "threshholdIconOpenColor", &TalentPanel::threshholdIconOpenColor)("iconCloseColor", &TalentPanel::iconCloseColor)(
      "talentLevelBGActiveColor", &TalentPanel::talentLevelBGActiveColor)(
      "talentLevelBGDeactiveColor", &TalentPanel::talentLevelBGDeactiveColor)(
      "specialIconUnlockedColor", &TalentPanel::specialIconUnlockedColor)("specialIconLockedColor", &TalentPanel::specialIconLockedColor);
}

void TalentPanel::OnCreated() {
  // A panel created while another is alive still works, but Instance() goes on returning the
  // first.
  if (!instance_) instance_ = this;
  if (engine::EventTrigger* trigger = scrollerEventTrigger.Get()) {
    // The listener looks the panel up through a Ref at each tap, so a tap that arrives after the
    // panel has gone does nothing.
    engine::Ref<TalentPanel> self(this);
    EventTriggerAdapter::AddEventTriggerListener(*trigger, engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
      if (TalentPanel* panel = self.Get()) panel->OnSelfClicked();
    });
  }
}

void TalentPanel::OnActivated() {
  if (TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance()) controller->SetupScrollerData();
}

// Undoes an earlier SetSeen(false), so the next opening never starts invisible.
void TalentPanel::OnDeactivated() { SetSeen(true); }

void TalentPanel::OnDestroyed() {
  // Only the registered panel clears the reference; a second one being destroyed must not
  // unregister the first.
  if (instance_.Get() == this) instance_.Reset();
}

void TalentPanel::OnSelfClicked() {
  if (TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance()) controller->CloseUpgradePanel();
}

void TalentPanel::SetSeen(bool seen) {
  if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
    group->alpha = seen ? 1.0f : 0.0f;
    // Alpha 0 alone would leave an invisible panel catching taps, so raycasts follow the same
    // flag.
    group->blocksRaycasts = seen;
  }
}
