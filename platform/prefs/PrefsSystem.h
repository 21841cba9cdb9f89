// Owns the engine's preference store: opens it in the engine's data folder the first time it is
// used, commits the writes of each frame together at the frame's end (and at pause and quit), and
// closes it when the engine goes away, so a crash keeps all of a frame's writes or none.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace engine {

class PrefsSystem : public EngineSystem {
 public:
  PrefsSystem() = default;
  ~PrefsSystem() override;

  // The store, opened on first use; a store that cannot be opened keeps working in memory.
  PrefStore& Store();
  bool Commit();

  void EndFrame() override { Commit(); }
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { Commit(); }
  // After every other system's end of frame, so their last writes join the commit.
  int Order() const override { return 1000; }

 private:
  PrefStore store_;
  bool opened_ = false;
};

}  // namespace engine
