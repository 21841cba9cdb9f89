// Links out of the game: the store page, the privacy policy and a support mail.
#pragma once

#include <string>

class AppHelper {
 public:
  // The store page of this app (the Android link with the application identifier filled in).
  static std::string GetAppUrl();
  static void GoToPolicyLink();
  // A support mail addressed and titled, with the device model and version in the body.
  static void SendEmail();
  // The mail link SendEmail opens.
  static std::string SupportMailLink();
  // URL-escaped text in which spaces read "%20", as mail programs expect, not "+".
  static std::string MyEscapeURL(const std::string& text);
  static bool IsNewVersion() { return false; }
};
