/*
 * Turns the back end's asynchronous dependency answer into a process-wide status, a completed task
 * and a signal. The status and the started flag are static, so they outlive the component that
 * asked.
 */
#include "services/AnalyticsBootstrap.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/AnalyticsBackend.h"

ENGINE_REGISTER_COMPONENT(AnalyticsBootstrap)

void AnalyticsBootstrap::ResetProcessState() {
  // Both statics go back together: with checkStarted_ still true, the next bootstrap would never
  // ask and the status would stay Init.
  backendStatus = BackendStatus::Init;
  checkStarted_ = false;
}

void AnalyticsBootstrap::OnCreated() {
  Tesk_PersistentSingleton<AnalyticsBootstrap>::OnCreated();
  // A later copy is on its way out; a second check would report twice in one process.
  if (_instance.Get() != this || checkStarted_) return;
  checkStarted_ = true;
  engine::Ref<AnalyticsBootstrap> self(this);
  engine::AnalyticsBackend::Get().CheckDependenciesAsync([self](engine::DependencyStatus status) {
    if (AnalyticsBootstrap* bootstrap = self.Get()) {
      bootstrap->OnCheckResult(static_cast<int>(status));
    } else {
      // If the component is gone when the answer arrives, only the static status is set, which is
      // enough for IsReady; no task completes and no signal is raised.
      backendStatus = status == engine::DependencyStatus::Available ? BackendStatus::Ready : BackendStatus::Failed;
    }
  });
}

void AnalyticsBootstrap::OnCheckResult(int statusValue) {
  const auto status = static_cast<engine::DependencyStatus>(statusValue);
  theTask = engine::Task::Create();
  if (status != engine::DependencyStatus::Available) {
    engine::Log::Error(std::string("AnalyticsBootstrap: could not resolve the analytics dependencies: ") +
                       engine::AnalyticsBackend::StatusName(status));
    backendStatus = BackendStatus::Failed;
    isReady = false;
    theTask.Complete(engine::TaskStatus::Faulted, engine::AnalyticsBackend::StatusName(status));
  } else {
    isReady = true;
    // Set before the task completes and the signal is raised, so code that runs from either
    // already sees the final status.
    backendStatus = BackendStatus::Ready;
    theTask.Complete(engine::TaskStatus::Succeeded);
  }
  if (onInitialized.HasListeners()) onInitialized.Raise(backendStatus == BackendStatus::Ready);
}
