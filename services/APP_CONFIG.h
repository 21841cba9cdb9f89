// The product's store, policy and support links. They are product settings, kept together here
// so that a release changes them in one place.
#pragma once

struct APP_CONFIG {
  // "{0}" stands for the application identifier.
  static constexpr const char* ANDROID_STORE = "https://play.google.com/store/apps/details?id={0}";
  static constexpr const char* IOS_STORE = "https://apps.apple.com/app/id{0}";
  static constexpr const char* PolycyLink = "https://roomraid.example.com/privacy-policy";
  static constexpr const char* SupportEmail = "support@roomraid.example.com";
};
