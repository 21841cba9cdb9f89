// Every scene change goes through GotoScene: the music fades out, the loading screen covers
// the old scene, the new one loads behind it while the bar fills in two phases (the load's own
// progress up to half, then a timed fill), and the caller's continuation runs about 1.2 s after
// the new scene became active. The screen stays up until the receiving scene calls ActiveScene.
// The panel keeps its own object across scenes, so its routine survives the change.
#pragma once

#include <functional>
#include <string>

#include "framework/Tesk_Singleton.h"
#include "platform/ui/Image.h"

class LoadingPanel : public Tesk_PersistentSingleton<LoadingPanel> {
 public:
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Image> progressbar;

  static void Describe(engine::Fields<LoadingPanel>& f);

  void OnCreated() override;
  // Its routines end with it; a change cut off that way must not block every later one.
  void OnDeactivated() override { loading_ = 0; }

  // A second call while a change is still in flight starts a second load, and both
  // continuations run: callers that spend on a change guard against a double tap themselves.
  void GotoScene(const std::string& scene, std::function<void()> then);
  // The same change without the music fade.
  void OnShowIntertitialAdComplete(const std::string& scene, std::function<void()> then);
  // Called by the receiving scene once it is ready to be seen.
  void ActiveScene();

  // From GotoScene until its continuation has run.
  bool IsLoading() const { return loading_ > 0; }

 private:
  void Begin(const std::string& scene, std::function<void()> then);
  engine::Routine IELoadScene(std::string scene, std::function<void()> then);
  engine::Routine IEFinish(std::function<void()> then);
  void SetFill(float amount);

  int loading_ = 0;  // scene changes in flight
};
