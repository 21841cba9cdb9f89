// The prize wheel in a popup: one free spin each calendar day, more for a rewarded video. The
// won piece is drawn when the spin starts and its prize stored at once, before the wheel turns,
// so leaving (or a stop) mid-spin loses nothing; when the wheel stops, ShowRewardWheel shows it.
#pragma once

#include <map>
#include <string>

#include "framework/PopupUI.h"
#include "home/offers/PickerWheel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class DailyWheelPopup : public PopupUI<DailyWheelPopup> {
 public:
  static constexpr const char* kVideo = "home_wheel_spin";
  static constexpr const char* kSource = "daily_wheel";

  engine::Ref<engine::Button> spinBtn;
  engine::Ref<engine::Text> textSpinBtn;
  engine::Ref<Tolvane::PickerWheelUI::PickerWheel> pickerWheel;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> spinRemainText;
  engine::Ref<engine::Button> buttonAds;
  engine::Ref<engine::Text> textNoti;
  Tolvane::PickerWheelUI::WheelPiece wheelPiece;
  std::map<std::string, std::string> eventParams;

  void OnCreated() override;
  void Setup();
  void SpinWheel();
  void OnClickAds();
  void Close() override;

  // Adds what a won piece gives.
  static void GrantPiece(const Tolvane::PickerWheelUI::WheelPiece& piece);

  static void Describe(engine::Fields<DailyWheelPopup>& f);

 private:
  void SetSpinning(bool spinning);
  bool waitingForVideo_ = false;
};
