/*
 * Activates the social SDK at creation and on each resume, initialising it first when needed.
 * While the SDK still reports itself uninitialised, a resume calls Init again.
 */
#include "services/SocialSdkInit.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/services/SocialSdk.h"

ENGINE_REGISTER_COMPONENT(SocialSdkInit)

void SocialSdkInit::OnCreated() {
  Tesk_PersistentSingleton<SocialSdkInit>::OnCreated();
  InitOrActivate();
}

void SocialSdkInit::OnAppPause(bool paused) {
  if (!paused) InitOrActivate();
}

void SocialSdkInit::InitOrActivate() {
  engine::SocialSdk& sdk = engine::SocialSdk::Get();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init([] { engine::SocialSdk::Get().ActivateApp(); }, [](bool) {});
}
