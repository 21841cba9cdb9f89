/*
 * Does the logging and the click sound for PopupUI<T>::Close, which logs first and plays nothing
 * for an inactive or auto-closing popup.
 */
#include "framework/PopupUI.h"

#include "platform/engine/Log.h"
#include "services/SoundManager.h"

namespace TeskSDK::UI::detail {

void PlayCloseClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayGameButton();
}

void LogActiveSelf(bool active) { engine::Log::Info(std::string("active self ") + (active ? "True" : "False")); }

}  // namespace TeskSDK::UI::detail
