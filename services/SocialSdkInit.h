// Starts the social SDK and reports app activation at launch and at every resume.
#pragma once

#include "framework/Tesk_Singleton.h"

class SocialSdkInit : public Tesk_PersistentSingleton<SocialSdkInit> {
 public:
  void OnCreated() override;
  void OnAppPause(bool paused) override;
  void OnFirstFrame() override {}
  void InitializeSdk() {}

 private:
  void InitOrActivate();
};
