/*
 * Compares the typed text with the configured code and, on a match, deactivates its own game
 * object, which is the cover over the admin controls. A wrong entry returns silently and stays in
 * the field.
 */
#include "home/admin/LoginContent.h"

#include "home/HomeUi.h"
#include "platform/engine/Log.h"
#include "platform/services/ServiceSettings.h"

ENGINE_REGISTER_COMPONENT(LoginContent)

void LoginContent::OnCreated() {
  if (engine::Button* b = btnLogin.Get()) b->onClick.Connect(this, [this] { OnButtonLoginClicked(); });
  if (engine::Button* b = btnVideo.Get()) b->onClick.Connect(this, [this] { OnButtonVideoClicked(); });
}

std::string LoginContent::AccessCode() {
  return engine::ServiceSettings::Load().GetString(kAccessCodeSetting);
}

void LoginContent::OnButtonLoginClicked() {
  home_ui::Click();
  const std::string code = AccessCode();
  // Has to come before the comparison: a blank field would equal a blank code and uncover the
  // controls.
  if (code.empty()) {
    // Names the setting, never a value: the log is shared with bug reports.
    engine::Log::Warning(std::string("LoginContent: no access code in the setting ") + kAccessCodeSetting +
                         "; the admin controls stay locked");
    return;
  }
  const CodeField* field = ifPassword.Get();
  if (!field || field->text() != code) return;
  gameObject().SetActive(false);
}
