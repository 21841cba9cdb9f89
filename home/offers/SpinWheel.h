// A bare spin button for the prize wheel: it turns the wheel and says so while it turns. It
// grants and shows nothing (the daily wheel popup does that for the game's wheel).
#pragma once

#include "home/offers/PickerWheel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SpinWheel : public engine::Component {
 public:
  engine::Ref<engine::Button> spinBtn;
  engine::Ref<engine::Text> textSpinBtn;
  engine::Ref<Tolvane::PickerWheelUI::PickerWheel> pickerWheel;
  Tolvane::PickerWheelUI::WheelPiece wheelPiece;

  void OnFirstFrame() override;

  static void Describe(engine::Fields<SpinWheel>& f) {
    f("spinBtn", &SpinWheel::spinBtn)("textSpinBtn", &SpinWheel::textSpinBtn)("pickerWheel", &SpinWheel::pickerWheel);
  }
};
