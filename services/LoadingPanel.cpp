#include "services/LoadingPanel.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "services/MusicPlayer.h"

void LoadingPanel::Describe(engine::Fields<LoadingPanel>& f) {
  f("canvas", &LoadingPanel::canvas)("progressbar", &LoadingPanel::progressbar);
}

void LoadingPanel::OnCreated() {
  Tesk_PersistentSingleton::OnCreated();
  if (_instance.Get() == this) gameObject().KeepAcrossScenes();
}

// A second call while a change is in flight starts a second load and both continuations run:
// callers that spend (a play button tapped twice) guard themselves.
void LoadingPanel::GotoScene(const std::string& scene, std::function<void()> then) {
  if (auto* music = TeskSDK::Utility::MusicPlayer::Instance()) music->SmoothPause(0.1f, true);
  Begin(scene, std::move(then));
}

void LoadingPanel::OnShowIntertitialAdComplete(const std::string& scene, std::function<void()> then) {
  Begin(scene, std::move(then));
}

void LoadingPanel::Begin(const std::string& scene, std::function<void()> then) {
  // The fill phase counts physics steps and the wait counts game time: from a paused game
  // (time scale 0) neither would ever end.
  if (engine::Time::timeScale() <= 0) {
    engine::Log::Info("LoadingPanel: time scale was 0 at the change to \"" + scene + "\", set to 1");
    engine::Time::SetTimeScale(1);
  }
  if (canvas) canvas->SetActive(true);
  if (!gameObject().activeInHierarchy()) {
    engine::Log::Error("LoadingPanel: inactive, cannot change to scene \"" + scene + "\"");
    return;
  }
  ++loading_;
  StartRoutine(IELoadScene(scene, std::move(then)));
}

void LoadingPanel::ActiveScene() {
  if (canvas) canvas->SetActive(false);
}

void LoadingPanel::SetFill(float amount) {
  if (progressbar) progressbar->SetFillAmount(amount);
}

engine::Routine LoadingPanel::IELoadScene(std::string scene, std::function<void()> then) {
  if (canvas) canvas->SetActive(true);
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(scene);
  op->allowSceneActivation = false;
  for (bool first = true;; first = false) {
    if (!first && op->progress() >= 0.9f) op->allowSceneActivation = true;
    if (op->isDone()) break;
    SetFill(op->progress() * 0.5f);
    co_await engine::NextFrame{};
  }
  if (op->failed()) {
    // The old scene is still there: running the continuation would report a change that
    // never happened.
    engine::Log::Error("LoadingPanel: scene \"" + scene + "\" failed to load: " + op->error());
    if (loading_ > 0) --loading_;
    if (canvas) canvas->SetActive(false);
    co_return;
  }
  const float step = engine::Time::fixedDeltaTime();
  float remaining = 1.0f;
  do {
    remaining -= step;
    if (progressbar) SetFill(progressbar->fillAmount + step);
    co_await engine::NextPhysicsStep{};
  } while (remaining > 0);
  SetFill(1);
  co_await engine::WaitForSeconds{0.2f};
  StartRoutine(IEFinish(std::move(then)));
}

engine::Routine LoadingPanel::IEFinish(std::function<void()> then) {
  co_await engine::NextPhysicsStep{};
  if (loading_ > 0) --loading_;
  if (then) then();
}

ENGINE_REGISTER_COMPONENT(LoadingPanel)
