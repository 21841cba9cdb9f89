// The settings of the home screen: the music, sound-effect and vibration switches.
#pragma once

#include "home/settings/SwitchesPopup.h"

class SettingPopup : public SwitchesPopup<SettingPopup> {
 public:
  static void Describe(engine::Fields<SettingPopup>& f) { SwitchesPopup::Describe(f); }
};
