// The revive offer the HUD makes when the heroine dies with offers left: it stops the run, counts
// down five seconds of real time, and either revives her after a watched video or lets the run
// end as lost. However it ends (the video, the refusal, the countdown), it first resumes the run
// and then decides, once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RevivePanel : public engine::Component {
 public:
  static constexpr const char* kPlacement = "game_revival";

  engine::Ref<engine::Text> txtCountdown;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<engine::Button> btnClose;
  bool isRevive = false;
  float timeCountdown = 5;

  // The offer on screen; none while no offer is made.
  static RevivePanel* Open() { return open_.Get(); }

  void OnCreated() override;
  void OnActivated() override;
  void OnFirstFrame() override;
  // The countdown runs on real time, since the offer stops game time.
  void Tick() override;
  void OnDestroyed() override;

  // The whole seconds left; at 0 the offer ends as refused.
  void ChangeText(int amount);
  void OnWatchClicked();
  void OnCloseClicked();
  // The countdown stands still while a video is asked for.
  bool CountingDown() const { return !halted_; }

  static void Describe(engine::Fields<RevivePanel>& f) {
    f("txtCountdown", &RevivePanel::txtCountdown)("btnAds", &RevivePanel::btnAds)("btnClose", &RevivePanel::btnClose)(
        "timeCountdown", &RevivePanel::timeCountdown);
  }

 private:
  void End();
  float elapsed_ = 0;
  int shown_ = -1;
  bool halted_ = false;
  bool ended_ = false;
  inline static engine::Ref<RevivePanel> open_;
};
