// The access-code panel that covers the admin popup's controls until the right code is typed.
// The code is a setting of the testers' build ("debugTools.adminAccessCode" in the service
// settings), never part of the program; with no code set the panel never opens.
#pragma once

#include <string>

#include "home/admin/CodeField.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class LoginContent : public engine::Component {
 public:
  static constexpr const char* kAccessCodeSetting = "debugTools.adminAccessCode";

  engine::Ref<CodeField> ifPassword;
  engine::Ref<engine::Button> btnLogin;
  engine::Ref<engine::Button> btnVideo;

  static void Describe(engine::Fields<LoginContent>& f) {
    f("ifPassword", &LoginContent::ifPassword)("btnLogin", &LoginContent::btnLogin)("btnVideo", &LoginContent::btnVideo);
  }

  void OnCreated() override;

  // An exact match uncovers the controls; anything else (a blank too) leaves the panel up.
  void OnButtonLoginClicked();
  void OnButtonVideoClicked() {}

  // The configured code; empty when the settings hold none.
  static std::string AccessCode();
};
