// A scripted player for headless runs. It looks at the screen as a person would (which control
// is shown, where the enemies, the next door and the boss's warning rings are) and acts only
// through the pointer: taps on the controls and the on-screen stick. It plays one run from the
// tap that starts it to the result popup as a careful player would: it takes the draft's cards
// that fight for her first, accepts every healing offer (a video), keeps its distance from the
// bosses, steps aside from enemy bullets, refuses the revive offer, leaves the result by Home
// (the single claim) and then reports the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {
class Button;
class Renderer;
class GameObject;
}  // namespace engine
class SkillSelctionManager;

class AutoPlayer {
 public:
  enum class Outcome { None, Won, Lost };

  // `playFromHub`: on the hub it taps the battle tab's Play (off when something else starts the
  // run from there).
  explicit AutoPlayer(engine::Renderer& renderer, bool playFromHub = true)
      : renderer_(renderer), playFromHub_(playFromHub) {}

  // The input of the frame about to run; call it once before each frame.
  void BeforeFrame();
  // The run has ended, its result was left by Home and the hub is up.
  bool Finished() const { return finished_; }

  Outcome outcome() const { return outcome_; }
  // One line: the outcome, the run's game time, kills, level reached and the reward claimed.
  std::string Report() const;

 private:
  // What the screen asks for this frame, in the order a player would look.
  bool TapWhatIsShown();
  void Steer();
  // The draft: the heal offer first, then the card a player wants most.
  void Draft(const SkillSelctionManager& draft);
  // The in-run healing button, once per showing.
  bool TapHealing();
  // The way out of an enemy bullet's line, if one is coming at her.
  std::optional<engine::Vec3> Dodge(engine::Vec3 at) const;
  void NoteRun();

  // A press in this frame and the release in the next one.
  void Tap(const engine::GameObject& widget);
  bool TapIfUsable(const engine::Button* button);
  void HoldStick(engine::Vec2 direction);
  // True when the finger was on the stick and has just been lifted (a tap waits a frame then).
  bool ReleaseStick();
  // A popup is tapped once it has been on screen long enough to have come to rest.
  bool Settled(const void* popup);
  // The stick direction that walks the heroine along `worldDirection` as the camera shows it.
  std::optional<engine::Vec2> ScreenDirection(engine::Vec3 from, engine::Vec3 worldDirection) const;
  // The way to walk towards `goal`: along the navigation path's next corner when there is one.
  engine::Vec3 WayTowards(engine::Vec3 from, engine::Vec3 goal) const;

  engine::Renderer& renderer_;
  bool playFromHub_ = true;
  int64_t frame_ = 0;
  bool releasePending_ = false;
  engine::Vec2 releaseAt_;
  bool stickHeld_ = false;
  engine::Vec2 stickCentre_;
  int64_t nextTapFrame_ = 0;
  bool finished_ = false;
  bool leftResult_ = false;
  bool sawPlay_ = false;
  const void* popup_ = nullptr;
  int64_t popupSince_ = 0;
  // A healing offer that was taken waits for its video; it is not tapped again meanwhile.
  int64_t healAskedAt_ = -1;
  const void* healOffer_ = nullptr;

  Outcome outcome_ = Outcome::None;
  float runTime_ = 0;
  int kills_ = 0;
  int level_ = 0;
  int coins_ = 0, exp_ = 0, items_ = 0, books_ = 0;
};
