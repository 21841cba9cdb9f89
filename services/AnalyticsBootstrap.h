// Starts the analytics back end: runs its dependency check once per process and reports the
// answer through `onInitialized`. Analytics events are dropped until the check has reported
// the back end available, and for the whole process when it failed. The remote configuration
// waits for the same answer.
#pragma once

#include "framework/Tesk_Singleton.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Task.h"

enum class BackendStatus { Init = 0, Ready = 1, Failed = 2 };

class AnalyticsBootstrap : public Tesk_PersistentSingleton<AnalyticsBootstrap> {
 public:
  // The dependency check, completed when its answer arrived (RemoteConfig's EndLoad continues it).
  engine::Task theTask;
  inline static BackendStatus backendStatus = BackendStatus::Init;
  bool isReady = false;
  // Raised once, on the main thread, with true exactly when the back end is ready.
  engine::Signal<bool> onInitialized;

  static bool IsReady() { return backendStatus == BackendStatus::Ready; }
  // Whether the check has answered (either way) in this process.
  static bool HasReported() { return backendStatus != BackendStatus::Init; }

  void OnCreated() override;

  // A fresh process's state, for a new engine in the same process (tests).
  static void ResetProcessState();

 private:
  void OnCheckResult(int status);
  inline static bool checkStarted_ = false;
};
