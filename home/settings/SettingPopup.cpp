/*
 * Registers the settings popup as a component; SwitchesPopup supplies its behaviour.
 */
#include "home/settings/SettingPopup.h"

ENGINE_REGISTER_COMPONENT(SettingPopup)
