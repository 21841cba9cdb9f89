/*
 * Connects a button to a PickerWheel: a tap disables the button and starts a spin, and the wheel's
 * end handler enables it again.
 */
#include "home/offers/SpinWheel.h"

#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(SpinWheel)

void SpinWheel::OnFirstFrame() {
  if (!spinBtn) return;
  spinBtn->onClick.Connect(this, [this] {
    Tolvane::PickerWheelUI::PickerWheel* wheel = pickerWheel.Get();
    if (!wheel || wheel->IsSpinning()) return;
    spinBtn->SetInteractable(false);
    home_ui::SetText(textSpinBtn, "SPINNING");
    // Both handlers are set at each tap and before Spin, because the wheel clears them when a spin
    // ends.
    wheel->onSpinStartEvent = [] {};
    // The end handler runs seconds later, so it checks this reference in case the component is
    // gone by then.
    engine::Ref<SpinWheel> self(this);
    wheel->onSpinEndEvent = [self](const Tolvane::PickerWheelUI::WheelPiece&) {
      if (!self) return;
      if (self->spinBtn) self->spinBtn->SetInteractable(true);
      home_ui::SetText(self->textSpinBtn, "SPIN");
    };
    // A wheel without pieces does not turn: the button comes back at once.
    if (wheel->Spin() < 0) {
      spinBtn->SetInteractable(true);
      home_ui::SetText(textSpinBtn, "SPIN");
    }
  });
}
